// Message windows on Linux: records in the window registry and its one FIFO queue
// (see WindowRegistry.h for the lock). Posting is the only cross-thread path; the
// thread that pumps is the main thread and runs every handler, with no lock held.
#include "platform/MessageWindow.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/posix/WindowRegistry.h"

namespace lumora::platform {
namespace {

using posix::PostedMessage;
using posix::Registry;
using posix::WindowRecord;

// A message taken off the queue together with its window's handler, which the
// shared pointer keeps alive even if the handler destroys its own window.
struct Delivery {
  std::shared_ptr<const MessageWindow::Handler> handler;
  PostedMessage message;
};

std::intptr_t Invoke(const MessageWindow::Handler* handler, unsigned message, std::uintptr_t wParam,
                     std::intptr_t lParam) {
  if (handler == nullptr || !*handler) return 0;
  try {
    return (*handler)(message, wParam, lParam);
  } catch (...) {
    return 0;  // handlers must not throw; Windows could not carry it out of its window procedure either
  }
}

// Takes the first queued message for `window` (for any window when 0), or when
// none is queued, a due timer's message, as Windows ranks them. Under the lock.
bool TakeLocked(WindowId window, Delivery& delivery) {
  auto& registry = Registry();
  bool taken = false;
  for (auto it = registry.queue.begin(); it != registry.queue.end(); ++it) {
    if (window != 0 && it->window != window) continue;
    delivery.message = *it;
    registry.queue.erase(it);
    taken = true;
    break;
  }
  if (!taken && !registry.TakeDueTimerLocked(window, delivery.message)) return false;
  const WindowRecord* record = registry.FindLocked(delivery.message.window);
  delivery.handler = record != nullptr ? record->handler : nullptr;
  return true;
}

bool Take(WindowId window, Delivery& delivery) {
  std::lock_guard lock(Registry().mutex);
  return TakeLocked(window, delivery);
}

void Dispatch(const Delivery& delivery) {
  const auto& m = delivery.message;
  Invoke(delivery.handler.get(), m.message, m.wParam, m.lParam);
}

// Each delivery lives for one message only and dies outside the lock: it may hold
// the last reference to a handler whose window the handler destroyed.
void DispatchQueued(WindowId window) {
  for (;;) {
    Delivery delivery;
    if (!Take(window, delivery)) return;
    Dispatch(delivery);
  }
}

}  // namespace

struct MessageWindow::State {
  std::shared_ptr<const Handler> handler;
};

MessageWindow::MessageWindow(Handler handler) : state_(std::make_unique<State>()) {
  state_->handler = std::make_shared<const Handler>(std::move(handler));
  WindowRecord record;
  record.handler = state_->handler;
  auto& registry = Registry();
  std::lock_guard lock(registry.mutex);
  id_ = registry.AddLocked(std::move(record));
}

MessageWindow::~MessageWindow() {
  std::vector<WindowRecord> removed;
  {
    std::lock_guard lock(Registry().mutex);
    removed = Registry().RemoveLocked(id_);
  }
}

bool PostMessageTo(WindowId window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  auto& registry = Registry();
  {
    std::lock_guard lock(registry.mutex);
    if (registry.FindLocked(window) == nullptr) return false;
    registry.queue.push_back(PostedMessage{window, message, wParam, lParam});
  }
  registry.posted.notify_all();
  return true;
}

std::intptr_t SendMessageTo(WindowId window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  std::shared_ptr<const MessageWindow::Handler> handler;
  {
    std::lock_guard lock(Registry().mutex);
    const WindowRecord* record = Registry().FindLocked(window);
    if (record == nullptr) return 0;
    handler = record->handler;
  }
  return Invoke(handler.get(), message, wParam, lParam);
}

void PumpWindowMessages(WindowId window) {
  if (window != 0) DispatchQueued(window);
}

void RunMessageLoop(int milliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0);
  auto& registry = Registry();
  for (;;) {
    Delivery delivery;
    {
      std::unique_lock lock(registry.mutex);
      while (!TakeLocked(0, delivery)) {
        if (Clock::now() >= deadline) return;  // the time is up with nothing to dispatch
        // Wakes for a posted message, a timer set meanwhile, the next due timer or the deadline.
        registry.posted.wait_until(lock, std::min(deadline, registry.NextTimerDueLocked()));
      }
    }
    Dispatch(delivery);
    // Checked after each message so that a steady stream cannot hold the loop past its time.
    if (Clock::now() >= deadline) return;
  }
}

void PumpPendingMessages() { DispatchQueued(0); }

void WaitForMessages(int milliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0);
  auto& registry = Registry();
  std::unique_lock lock(registry.mutex);
  for (;;) {
    const auto now = Clock::now();
    if (!registry.queue.empty() || registry.NextTimerDueLocked() <= now || now >= deadline) return;
    registry.posted.wait_until(lock, std::min(deadline, registry.NextTimerDueLocked()));
  }
}

}  // namespace lumora::platform
