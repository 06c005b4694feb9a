// The in-process measures of tests/bench/run.sh on the plug-in's side: the plug-in's
// objects linked into this program, driven through nbExecAction by a small fake
// host (its script processor stands for the host running a subroutine), with the
// host's main thread played by this program's main thread pumping messages as
// lumora-host does. Each command prints "name value" lines, values in nanoseconds:
//
//   lumora_bench_plugin open FILE            open to playing in-process: "open_ns"
//                                            from the open action to the OnPlaying
//                                            subroutine, "raised_ns" to libVLC
//                                            raising Playing
//   lumora_bench_plugin events FILE COUNT    event delivery, one line per event:
//                                            libVLC's Playing/Paused raised (taken in
//                                            the engine's own callback, on libVLC's
//                                            thread) -> the OnPlaying/OnPaused
//                                            subroutine reaching the host
//   lumora_bench_plugin init-free COUNT      qvVlcInit + qvVlcFree, one line per pair,
//                                            then whether libvlccore stayed mapped
//   lumora_bench_plugin options              the options a new player passes to
//                                            libvlc_new, one a line (the plain
//                                            programs are given the same)
//   lumora_bench_plugin get-position FILE COUNT
//                                            qvVlcPlayerGet "Position" on a paused
//                                            player, COUNT calls, the mean per call
//
// The plain libVLC counterparts are in plain/plain_player.c. Main thread only, but
// for the raise timestamps, which libVLC's threads write.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/HostText.h"
#include "platform/MessageWindow.h"
#include "platform/Window.h"
#include "engine/LibVlc.h"
#include "engine/StartOptions.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::bench {
namespace {

using test::ExecAction;

constexpr std::int32_t kInit = 1, kFree = 2, kCreate = 4, kDestroy = 5, kMrl = 6, kPlay = 7, kPause = 8,
                       kPlayerGet = 11;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

platform::WindowId gRectangle = 0;
std::atomic<std::int64_t> gRaised{0};    // when libVLC raised the awaited event
std::string gLastSubroutine;             // the label of the last GoSub the plug-in sent
std::int64_t gSubroutineAt = 0;          // when it reached the host
std::string gPosition;                   // the last value written to [pos]
bool LUMORA_STDCALL AnswerRectangle(std::int32_t code, char** text);
void LUMORA_STDCALL RunScriptLine(const char* line);

// The host's side of the calls kept lean, so that the figures are the plug-in's.
void LUMORA_STDCALL AddAction(std::int32_t, const char*, const char*, const std::uint8_t*, std::int32_t,
                              std::int32_t) {}
void LUMORA_STDCALL HostProc() {}
void LUMORA_STDCALL GetVar(const char*, char**) {}
void LUMORA_STDCALL SetVar(const char* name, const char* value) {
  if (std::strcmp(name, "[pos]") == 0) gPosition = value;
}

void RegisterAsHost() {
  nbRegisterPlugIn(&AddAction, &HostProc, &GetVar, &SetVar);
  nbRegisterScriptProcessor(&RunScriptLine);
  nbRegisterInterfaceAccess(&AnswerRectangle);
}

bool LUMORA_STDCALL AnswerRectangle(std::int32_t code, char** text) {
  if (code != 7 || *text == nullptr || std::string(*text) != "Screen") return false;
  platform::ReplaceHostText(*text, std::to_string(gRectangle));
  return true;
}

void LUMORA_STDCALL RunScriptLine(const char* line) {
  const std::int64_t now = NowNs();
  const char* quote = std::strchr(line, '"');
  if (quote == nullptr) return;
  const char* end = std::strchr(quote + 1, '"');
  gLastSubroutine.assign(quote + 1, end == nullptr ? std::strlen(quote + 1) : static_cast<std::size_t>(end - quote - 1));
  gSubroutineAt = now;
}

// Pumps messages as the host's loop does until the subroutine `label` has run.
bool WaitForSubroutine(const std::string& label, int milliseconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (gLastSubroutine != label) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    platform::RunMessageLoop(10);
  }
  return true;
}

// A page with the Rectangle "Screen", the plug-in initialised and registered as
// the host does it, and a player in the Rectangle that plays on open.
struct Publication {
  platform::Window page{0, {0, 0, 640, 480}, "page", true};
  platform::Window screen{page.Id(), {0, 0, 320, 240}, "Screen", true};

  Publication() {
    gRectangle = screen.Id();
    RegisterAsHost();
    ExecAction(kInit, {"", ""});
    ExecAction(kCreate, {"Screen", "", "AutoPlay=True", "OnPlaying=Playing;OnPaused=Paused"});
  }
  ~Publication() {
    ExecAction(kDestroy, {"All"});
    ExecAction(kFree, {});
  }

  TDorVlcPLayer* Player() { return DorVlc() ? DorVlc()->Find("Screen", false) : nullptr; }

  bool OpenAndPlay(const std::string& file) {
    ExecAction(kMrl, {"Screen", "MediaFile", file});
    return WaitForSubroutine("Playing", 10000);
  }
};

int Events(const std::string& file, int count) {
  Publication publication;
  TDorVlcPLayer* player = publication.Player();
  if (player == nullptr) return 1;
  player->Engine().OnMediaPlayerEvent = [](const libvlc_event_t* event, TVlcPlayer&) {
    if (event->type == libvlc_MediaPlayerPlaying || event->type == libvlc_MediaPlayerPaused) gRaised = NowNs();
  };
  if (!publication.OpenAndPlay(file)) return 1;
  for (int i = 0; i < count; ++i) {
    const bool pause = i % 2 == 0;
    gRaised = 0;
    gLastSubroutine.clear();
    ExecAction(pause ? kPause : kPlay, {"Screen"});
    if (!WaitForSubroutine(pause ? "Paused" : "Playing", 10000) || gRaised == 0) return 1;
    std::printf("event_ns %lld\n", static_cast<long long>(gSubroutineAt - gRaised));
  }
  return 0;
}

// Whether libvlccore is still mapped: then the next qvVlcInit is not a load from scratch.
bool CoreMapped() {
  std::FILE* maps = std::fopen("/proc/self/maps", "r");
  char line[4096];
  bool mapped = false;
  while (maps != nullptr && !mapped && std::fgets(line, sizeof line, maps) != nullptr) {
    mapped = std::strstr(line, "libvlccore") != nullptr;
  }
  if (maps != nullptr) std::fclose(maps);
  return mapped;
}

int Open(const std::string& file) {
  Publication publication;
  TDorVlcPLayer* player = publication.Player();
  if (player == nullptr) return 1;
  player->Engine().OnMediaPlayerEvent = [](const libvlc_event_t* event, TVlcPlayer&) {
    if (event->type == libvlc_MediaPlayerPlaying) gRaised = NowNs();
  };
  const std::int64_t start = NowNs();
  if (!publication.OpenAndPlay(file)) return 1;
  std::printf("open_ns %lld\nraised_ns %lld\n", static_cast<long long>(gSubroutineAt - start),
              static_cast<long long>(gRaised - start));
  return 0;
}

int InitFree(int count) {
  RegisterAsHost();
  for (int i = 0; i < count; ++i) {
    const std::int64_t start = NowNs();
    ExecAction(kInit, {"", ""});
    ExecAction(kFree, {});
    std::printf("init_free_ns %lld\n", static_cast<long long>(NowNs() - start));
  }
  std::printf("core_mapped_after_free %d\n", CoreMapped() ? 1 : 0);
  return 0;
}

int Options() {
  Publication publication;
  TDorVlcPLayer* player = publication.Player();
  if (player == nullptr) return 1;
  TLibVlc libVlc;  // never creates its instance: only the option list is wanted
  AddStartOptions(libVlc, player->Engine().StartOptions());
  for (const std::string& option : libVlc.Options()) std::printf("option %s\n", option.c_str());
  return 0;
}

int GetPosition(const std::string& file, int count) {
  Publication publication;
  if (!publication.OpenAndPlay(file)) return 1;
  gLastSubroutine.clear();
  ExecAction(kPause, {"Screen"});
  if (!WaitForSubroutine("Paused", 10000)) return 1;
  const std::int64_t start = NowNs();
  for (int i = 0; i < count; ++i) ExecAction(kPlayerGet, {"Screen", "Position", "pos"});  // the host passes it without brackets
  std::printf("call_ns %lld\n", static_cast<long long>((NowNs() - start) / count));
  return gPosition.empty() ? 1 : 0;
}

}  // namespace
}  // namespace lumora::bench

int main(int argc, char** argv) {
  using namespace lumora::bench;
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "events" && argc == 4) return Events(argv[2], std::atoi(argv[3]));
  if (command == "open" && argc == 3) return Open(argv[2]);
  if (command == "init-free" && argc == 3) return InitFree(std::atoi(argv[2]));
  if (command == "options" && argc == 2) return Options();
  if (command == "get-position" && argc == 4) return GetPosition(argv[2], std::atoi(argv[3]));
  std::fprintf(stderr,
               "usage: lumora_bench_plugin open FILE | events FILE COUNT | init-free COUNT | options | get-position FILE COUNT\n");
  return 2;
}
