#include "framework/ui/assets/AssetLoadWait.h"

#include "engine/async/TaskCompletionSource.h"

namespace Orvex::UI::internal {

Engine::Task<void> WaitForAssetOperation(Engine::AsyncOperationHandle<> handle, Engine::CancellationToken token) {
  token.ThrowIfCancellationRequested();
  Engine::TaskCompletionSource<void> gate;
  auto registration = token.Register([gate] { gate.TrySetCanceled(); });
  handle.Operation()->completion.Task().OnCompleted([gate] { gate.TrySetResult(); });
  auto wait = gate.Task();
  co_await wait;  // a cancellation has already run the registration: nothing to undo then
  registration.Dispose();
}

}  // namespace Orvex::UI::internal
