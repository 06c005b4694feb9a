/* Plain libVLC, the baseline of tests/bench/run.sh: the same steps the plug-in
 * takes, written directly against libVLC with nothing around them. libVLC is
 * loaded with dlopen, as the plug-in loads it, so that loading is measured the
 * same way on both sides. The libVLC options follow "--" on the command line
 * (run.sh passes the plug-in's own). Times in nanoseconds of CLOCK_MONOTONIC.
 *
 *   plain_player open FILE -- OPTIONS...       "open_ns N": libvlc_new, a media
 *                                              player, a media from the path, play,
 *                                              until the main thread sees
 *                                              MediaPlayerPlaying; "raised_ns N":
 *                                              until libVLC raised it
 *   plain_player play FILE -- OPTIONS...       plays FILE to its end (EndReached)
 *   plain_player players N FILE -- OPTIONS...  N instances, each with a media
 *                                              player holding a media of FILE,
 *                                              as the plug-in gives each player its
 *                                              own instance; then releases them
 *   plain_player events FILE COUNT -- OPTIONS...
 *                                              COUNT lines "event_ns N": pause and
 *                                              resume in turn, from libVLC raising
 *                                              Paused/Playing (in the callback) to
 *                                              the main thread waking for it
 *   plain_player init-free COUNT -- OPTIONS... COUNT lines "init_free_ns N":
 *                                              dlopen, libvlc_new, libvlc_release,
 *                                              dlclose; then "core_mapped_after_free
 *                                              0|1" (whether libvlccore stayed)
 *   plain_player get-position FILE COUNT -- OPTIONS...
 *                                              one line "call_ns N": the mean of
 *                                              COUNT libvlc_media_player_get_position
 *                                              calls on a paused player
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <vlc/vlc.h>

static int64_t now_ns(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

/* The libVLC functions used here, looked up in the library dlopen gave. */
static struct {
  void* module;
  libvlc_instance_t* (*new_instance)(int, const char* const*);
  void (*release)(libvlc_instance_t*);
  libvlc_media_player_t* (*player_new)(libvlc_instance_t*);
  void (*player_release)(libvlc_media_player_t*);
  libvlc_event_manager_t* (*player_event_manager)(libvlc_media_player_t*);
  int (*event_attach)(libvlc_event_manager_t*, libvlc_event_type_t, libvlc_callback_t, void*);
  libvlc_media_t* (*media_new_path)(libvlc_instance_t*, const char*);
  void (*media_release)(libvlc_media_t*);
  void (*set_media)(libvlc_media_player_t*, libvlc_media_t*);
  int (*play)(libvlc_media_player_t*);
  void (*set_pause)(libvlc_media_player_t*, int);
  void (*stop)(libvlc_media_player_t*);
  float (*get_position)(libvlc_media_player_t*);
} vlc;

static int load_libvlc(void) {
  vlc.module = dlopen("libvlc.so.5", RTLD_NOW | RTLD_LOCAL);
  if (vlc.module == NULL) return fprintf(stderr, "%s\n", dlerror()), 0;
#define BIND(field, name) \
  if ((*(void**)&vlc.field = dlsym(vlc.module, name)) == NULL) return fprintf(stderr, "no %s\n", name), 0
  BIND(new_instance, "libvlc_new");
  BIND(release, "libvlc_release");
  BIND(player_new, "libvlc_media_player_new");
  BIND(player_release, "libvlc_media_player_release");
  BIND(player_event_manager, "libvlc_media_player_event_manager");
  BIND(event_attach, "libvlc_event_attach");
  BIND(media_new_path, "libvlc_media_new_path");
  BIND(media_release, "libvlc_media_release");
  BIND(set_media, "libvlc_media_player_set_media");
  BIND(play, "libvlc_media_player_play");
  BIND(set_pause, "libvlc_media_player_set_pause");
  BIND(stop, "libvlc_media_player_stop");
  BIND(get_position, "libvlc_media_player_get_position");
#undef BIND
  return 1;
}

/* The last event of interest, raised on libVLC's thread, awaited by the main thread. */
static struct {
  pthread_mutex_t mutex;
  pthread_cond_t changed;
  int type;
  int64_t raised;
} signal_ = {PTHREAD_MUTEX_INITIALIZER, PTHREAD_COND_INITIALIZER, -1, 0};

static void on_event(const libvlc_event_t* event, void* data) {
  (void)data;
  const int64_t raised = now_ns();
  pthread_mutex_lock(&signal_.mutex);
  signal_.type = event->type;
  signal_.raised = raised;
  pthread_cond_broadcast(&signal_.changed);
  pthread_mutex_unlock(&signal_.mutex);
}

/* Waits up to `seconds` for the event `type`; its raise time in *raised. */
static int wait_for(int type, int seconds, int64_t* raised) {
  struct timespec deadline;
  clock_gettime(CLOCK_REALTIME, &deadline);
  deadline.tv_sec += seconds;
  pthread_mutex_lock(&signal_.mutex);
  while (signal_.type != type) {
    if (pthread_cond_timedwait(&signal_.changed, &signal_.mutex, &deadline) != 0) break;
  }
  const int seen = signal_.type == type;
  if (raised != NULL) *raised = signal_.raised;
  signal_.type = -1;
  pthread_mutex_unlock(&signal_.mutex);
  return seen;
}

struct player {
  libvlc_instance_t* instance;
  libvlc_media_player_t* player;
};

/* An instance, a media player with the events attached, and the media of `file` set. */
static int open_player(struct player* p, const char* file, int argc, const char* const* argv) {
  p->instance = vlc.new_instance(argc, argv);
  if (p->instance == NULL) return 0;
  p->player = vlc.player_new(p->instance);
  if (p->player == NULL) return 0;
  libvlc_event_manager_t* events = vlc.player_event_manager(p->player);
  const libvlc_event_type_t types[] = {libvlc_MediaPlayerPlaying, libvlc_MediaPlayerPaused,
                                       libvlc_MediaPlayerEndReached, libvlc_MediaPlayerEncounteredError};
  for (size_t i = 0; i < sizeof types / sizeof types[0]; ++i) vlc.event_attach(events, types[i], on_event, NULL);
  libvlc_media_t* media = vlc.media_new_path(p->instance, file);
  if (media == NULL) return 0;
  vlc.set_media(p->player, media);
  vlc.media_release(media);
  return 1;
}

static void close_player(struct player* p) {
  if (p->player != NULL) {
    vlc.stop(p->player);
    vlc.player_release(p->player);
  }
  if (p->instance != NULL) vlc.release(p->instance);
}

static int open_and_play(struct player* p, const char* file, int argc, const char* const* argv) {
  return open_player(p, file, argc, argv) && vlc.play(p->player) == 0 && wait_for(libvlc_MediaPlayerPlaying, 10, NULL);
}

static int cmd_open(const char* file, int argc, const char* const* argv) {
  struct player p = {0};
  int64_t raised = 0;
  const int64_t start = now_ns();
  const int ok = open_player(&p, file, argc, argv) && vlc.play(p.player) == 0 &&
                 wait_for(libvlc_MediaPlayerPlaying, 10, &raised);
  const int64_t end = now_ns();
  if (ok) printf("open_ns %lld\nraised_ns %lld\n", (long long)(end - start), (long long)(raised - start));
  close_player(&p);
  return ok ? 0 : 1;
}

static int cmd_play(const char* file, int argc, const char* const* argv) {
  struct player p = {0};
  int ok = open_and_play(&p, file, argc, argv) && wait_for(libvlc_MediaPlayerEndReached, 120, NULL);
  close_player(&p);
  return ok ? 0 : 1;
}

static int cmd_players(int count, const char* file, int argc, const char* const* argv) {
  struct player* players = calloc((size_t)count, sizeof *players);
  int ok = players != NULL;
  for (int i = 0; ok && i < count; ++i) ok = open_player(&players[i], file, argc, argv);
  for (int i = 0; players != NULL && i < count; ++i) close_player(&players[i]);
  free(players);
  return ok ? 0 : 1;
}

static int cmd_events(const char* file, int count, int argc, const char* const* argv) {
  struct player p = {0};
  int ok = open_and_play(&p, file, argc, argv);
  for (int i = 0; ok && i < count; ++i) {
    const int pause = i % 2 == 0;
    int64_t raised = 0;
    if (pause) vlc.set_pause(p.player, 1);
    else vlc.play(p.player);
    ok = wait_for(pause ? libvlc_MediaPlayerPaused : libvlc_MediaPlayerPlaying, 10, &raised);
    const int64_t woken = now_ns();
    if (ok) printf("event_ns %lld\n", (long long)(woken - raised));
  }
  close_player(&p);
  return ok ? 0 : 1;
}

static int cmd_get_position(const char* file, int count, int argc, const char* const* argv) {
  struct player p = {0};
  int ok = open_and_play(&p, file, argc, argv);
  if (ok) {
    vlc.set_pause(p.player, 1);
    ok = wait_for(libvlc_MediaPlayerPaused, 10, NULL);
  }
  if (ok) {
    volatile float sink = 0;
    const int64_t start = now_ns();
    for (int i = 0; i < count; ++i) sink = vlc.get_position(p.player);
    (void)sink;
    printf("call_ns %lld\n", (long long)((now_ns() - start) / count));
  }
  close_player(&p);
  return ok ? 0 : 1;
}

/* Whether libvlccore is still mapped: then the next load is not a load from scratch. */
static int core_mapped(void) {
  FILE* maps = fopen("/proc/self/maps", "r");
  char line[4096];
  int mapped = 0;
  while (maps != NULL && !mapped && fgets(line, sizeof line, maps) != NULL) mapped = strstr(line, "libvlccore") != NULL;
  if (maps != NULL) fclose(maps);
  return mapped;
}

/* The libVLC library is loaded for every iteration here, so it is not loaded at start. */
static int cmd_init_free(int count, int argc, const char* const* argv) {
  for (int i = 0; i < count; ++i) {
    const int64_t start = now_ns();
    if (!load_libvlc()) return 1;
    libvlc_instance_t* instance = vlc.new_instance(argc, argv);
    if (instance == NULL) return 1;
    vlc.release(instance);
    dlclose(vlc.module);
    printf("init_free_ns %lld\n", (long long)(now_ns() - start));
  }
  printf("core_mapped_after_free %d\n", core_mapped());
  return 0;
}

int main(int argc, char** argv) {
  int dashes = 1;
  while (dashes < argc && strcmp(argv[dashes], "--") != 0) ++dashes;
  const int nargs = dashes - 1; /* arguments of the command, its name included */
  const int vlc_argc = dashes < argc ? argc - dashes - 1 : 0;
  const char* const* vlc_argv = (const char* const*)argv + dashes + 1;
  const char* command = nargs >= 1 ? argv[1] : "";
  setvbuf(stdout, NULL, _IOLBF, 0);
  if (strcmp(command, "init-free") == 0 && nargs == 2) return cmd_init_free(atoi(argv[2]), vlc_argc, vlc_argv);
  if (!load_libvlc()) return 1;
  if (strcmp(command, "open") == 0 && nargs == 2) return cmd_open(argv[2], vlc_argc, vlc_argv);
  if (strcmp(command, "play") == 0 && nargs == 2) return cmd_play(argv[2], vlc_argc, vlc_argv);
  if (strcmp(command, "players") == 0 && nargs == 3) return cmd_players(atoi(argv[2]), argv[3], vlc_argc, vlc_argv);
  if (strcmp(command, "events") == 0 && nargs == 3) return cmd_events(argv[2], atoi(argv[3]), vlc_argc, vlc_argv);
  if (strcmp(command, "get-position") == 0 && nargs == 3) {
    return cmd_get_position(argv[2], atoi(argv[3]), vlc_argc, vlc_argv);
  }
  fprintf(stderr, "usage: plain_player open|play FILE | players N FILE | events FILE COUNT | init-free COUNT |"
                  " get-position FILE COUNT, then -- and the libVLC options\n");
  return 2;
}
