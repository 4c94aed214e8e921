#pragma once
// The wait of an asset loader: completes when an asset operation is done (succeeded, failed, or
// ended by its last release), or fails with OperationCanceledException as soon as `token` is
// cancelled, whichever comes first. It never throws the operation's own failure: the caller reads
// the handle afterwards. Main thread only.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/AsyncOperationHandle.h"

namespace Orvex::UI::internal {

Engine::Task<void> WaitForAssetOperation(Engine::AsyncOperationHandle<> handle, Engine::CancellationToken token);

}  // namespace Orvex::UI::internal
