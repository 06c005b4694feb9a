// From opening a local file to the Playing notification: through TVlcPlayer (its
// own instance, options, events posted to the main thread and pumped there)
// against the same steps done with libVLC directly (an instance, a media player,
// an event callback that wakes the waiting thread). Same file, same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/VlcPlayer.h"
#include "platform/MessageWindow.h"
#include "platform/Window.h"
#include "tests/support/TestMedia.h"
#include "vlc/FunctionTable.h"
#include "vlc/VlcLoader.h"

namespace {

using lumora::vlc::Vlc;

// Dummy video, audio and interface modules, no console chatter and no saved configuration, so no
// window or sound device is opened; the TVlcPlayer variant is given only the first two.
const char* const kOptions[] = {"--vout=dummy", "--aout=dummy", "--intf=dummy", "--quiet", "--ignore-config"};

// The library is loaded once before the loop, so each iteration times only player creation, the
// open and the wait for Playing.
void OpenToPlayingThroughTVlcPlayer(benchmark::State& state) {
  lumora::vlc::VlcLoadLibrary("", true);
  lumora::platform::Window host(0, {0, 0, 640, 480}, "host", true);
  const std::string file = lumora::test::TestMediaPath("long.mkv");
  for (auto _ : state) {
    auto player = std::make_unique<lumora::TVlcPlayer>(host.Id());
    player->StartOptions().startOptions = {"--vout=dummy", "--aout=dummy"};
    bool playing = false;
    player->OnMediaPlayerPlaying = [&](lumora::TVlcPlayer&) { playing = true; };
    player->AutoPlay = true;
    player->OpenFile(file);
    // Events are posted to the main thread, so this loop must pump messages itself; ten seconds
    // bound the wait if Playing never comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!playing && std::chrono::steady_clock::now() < deadline) lumora::platform::RunMessageLoop(1);
    if (!playing) state.SkipWithError("no Playing notification");
    state.PauseTiming();  // the player's teardown is not part of the measure
    player.reset();
    state.ResumeTiming();
  }
  lumora::vlc::VlcUnloadLibrary(true);
}
// Five iterations in each of five repetitions: 25 opens of the same file per run.
BENCHMARK(OpenToPlayingThroughTVlcPlayer)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

// Set on libVLC's event thread and read by the waiting thread, so `playing` is only touched under
// `mutex`.
struct PlayingSignal {
  std::mutex mutex;
  std::condition_variable changed;
  bool playing = false;
};

void OpenToPlayingWithLibVlcDirectly(benchmark::State& state) {
  lumora::vlc::VlcLoadLibrary("", true);
  const std::string file = lumora::test::TestMediaPath("long.mkv");
  for (auto _ : state) {
    PlayingSignal signal;
    // All five entries of kOptions.
    libvlc_instance_t* instance = Vlc().libvlc_new(std::size(kOptions), kOptions);
    libvlc_media_player_t* player = Vlc().libvlc_media_player_new(instance);
    Vlc().libvlc_event_attach(
        Vlc().libvlc_media_player_event_manager(player), libvlc_MediaPlayerPlaying,
        [](const libvlc_event_t*, void* data) {
          auto* signal = static_cast<PlayingSignal*>(data);
          std::lock_guard<std::mutex> guard(signal->mutex);
          signal->playing = true;
          signal->changed.notify_all();
        },
        &signal);
    libvlc_media_t* media = Vlc().libvlc_media_new_path(instance, file.c_str());
    Vlc().libvlc_media_player_set_media(player, media);
    // The player keeps its own reference to the media, so only this local one is given up.
    Vlc().libvlc_media_release(media);
    Vlc().libvlc_media_player_play(player);
    {
      std::unique_lock<std::mutex> lock(signal.mutex);
      // The predicate covers an event raised before the wait starts and spurious wake-ups; false
      // after ten seconds means no Playing.
      if (!signal.changed.wait_for(lock, std::chrono::seconds(10), [&] { return signal.playing; })) {
        state.SkipWithError("no Playing event");
      }
    }
    // Teardown is left out of the measure here too, matching the other benchmark.
    state.PauseTiming();
    Vlc().libvlc_media_player_stop(player);
    Vlc().libvlc_media_player_release(player);
    Vlc().libvlc_release(instance);
    state.ResumeTiming();
  }
  lumora::vlc::VlcUnloadLibrary(true);
}
BENCHMARK(OpenToPlayingWithLibVlcDirectly)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

}  // namespace
