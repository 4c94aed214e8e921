/*
 * Holds the queue that carries actions from other threads to the main thread. Actions run and are
 * destroyed outside the lock, so they may call Invoke themselves.
 */
#include "framework/services/ads-client/MainThreadDispatcher.h"

#include <deque>
#include <mutex>

#include "engine/async/MainThread.h"
#include "engine/base/Console.h"

namespace Orvex::AdsClient {

namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> actions;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void MainThreadDispatcherRuntime::Update() { MainThreadDispatcher::Drain(); }

void MainThreadDispatcherRuntime::OnDestroy() {
  Core::PersistentSceneSingleton<MainThreadDispatcherRuntime>::OnDestroy();
  // Declared outside the locked block so that the dropped actions are destroyed after the lock is
  // released; a captured object's destructor may then queue again without deadlock.
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(TheQueue().mutex);
    dropped.swap(TheQueue().actions);
  }
}

namespace MainThreadDispatcher {

void Setup() { MainThreadDispatcherRuntime::Instance(); }

void Invoke(std::function<void()> action, bool runImmediately) {
  if (!action) return;
  // An immediate action overtakes those already queued, and its exceptions reach the caller
  // instead of the log.
  if (runImmediately && Engine::MainThread::IsCurrent()) {
    action();
    return;
  }
  std::lock_guard lock(TheQueue().mutex);
  TheQueue().actions.push_back(std::move(action));
}

void Drain() {
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(TheQueue().mutex);
      if (TheQueue().actions.empty()) return;
      action = std::move(TheQueue().actions.front());
      TheQueue().actions.pop_front();
    }
    try {
      action();
    } catch (...) {
      Engine::Console::LogException(std::current_exception());
    }
  }
}

}  // namespace MainThreadDispatcher

}  // namespace Orvex::AdsClient
