#pragma once
// Brings the ads SDK's reports from its threads to the main thread.
//
//   MainThreadDispatcher::Setup();                       // main thread, when the application loads
//   MainThreadDispatcher::Invoke([=] { … }, true);       // from any thread
//
// Invoke runs the action at once when `runImmediately` is true and the caller is on the main
// thread; otherwise it appends the action to the queue. Once in every frame (the update of the
// kept-across-scenes component MainThreadDispatcherRuntime) the queue is drained on the main
// thread: one action is taken under the queue's lock, the lock released, the action run, and so on
// until the queue is empty, so actions queued while draining run in the same frame. The queue is
// the one locked structure; a failing action is logged and the drain goes on. When the component
// is destroyed (the engine stops) what is still queued is dropped.
#include <functional>

#include "framework/core/container/Singleton.h"

namespace Orvex::AdsClient {

class MainThreadDispatcherRuntime final : public Core::PersistentSceneSingleton<MainThreadDispatcherRuntime> {
 protected:
  void Update() override;
  void OnDestroy() override;
};

namespace MainThreadDispatcher {
// Makes sure the runtime component exists; main thread.
void Setup();
void Invoke(std::function<void()> action, bool runImmediately);
// Runs what is queued, including what is queued meanwhile; main thread.
void Drain();
}  // namespace MainThreadDispatcher

}  // namespace Orvex::AdsClient
