// Periodic timers on Windows: timeSetEvent with resolution 0. The callback gets a
// key into a table of live timers rather than a pointer, so that a callback the
// system still runs after timeKillEvent finds nothing instead of freed memory
// (timeKillEvent is not made synchronous: see PeriodicTimer.h).
#include "platform/PeriodicTimer.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace lumora::platform {
namespace {

using SharedTick = std::shared_ptr<const PeriodicTimer::Tick>;

struct TickTable {
  std::mutex mutex;
  std::unordered_map<DWORD_PTR, SharedTick> ticks;
  DWORD_PTR lastKey = 0;
};

TickTable& Table() {
  static TickTable table;
  return table;
}

void CALLBACK TimerCallback(UINT, UINT, DWORD_PTR key, DWORD_PTR, DWORD_PTR) {
  SharedTick tick;
  {
    std::lock_guard lock(Table().mutex);
    const auto found = Table().ticks.find(key);
    if (found == Table().ticks.end()) return;
    tick = found->second;
  }
  try {
    (*tick)();
  } catch (...) {  // nothing may unwind into the system's timer thread
  }
}

}  // namespace

struct PeriodicTimer::State {
  DWORD_PTR key = 0;
  MMRESULT id = 0;
};

PeriodicTimer::PeriodicTimer(unsigned interval, Tick tick) : state_(std::make_unique<State>()) {
  if (interval == 0 || interval > kMaximumInterval) return;
  auto& table = Table();
  {
    std::lock_guard lock(table.mutex);
    state_->key = ++table.lastKey;  // never reused: a late callback of a dead timer can only miss
    table.ticks.emplace(state_->key, std::make_shared<const Tick>(std::move(tick)));
  }
  state_->id = timeSetEvent(interval, 0, &TimerCallback, state_->key, TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
  if (state_->id == 0) {
    std::lock_guard lock(table.mutex);
    table.ticks.erase(state_->key);
  }
}

PeriodicTimer::~PeriodicTimer() {
  if (state_->id == 0) return;
  timeKillEvent(state_->id);
  std::lock_guard lock(Table().mutex);
  Table().ticks.erase(state_->key);
}

bool PeriodicTimer::Running() const { return state_->id != 0; }

}  // namespace lumora::platform
