#pragma once
// The engine's built-in resources beside the content-delivery system.
//
//   co_await Resources::UnloadUnusedAssets();   // frees what no live object uses; ends next frame
//
// Nothing here keeps loaded assets of its own (every asset is shared-owned by its users), so the
// unload only waits one frame; unloadRequests() counts the requests. Main thread.
#include "engine/async/Task.h"

namespace Engine::Resources {

Task<void> UnloadUnusedAssets();
int unloadRequests();
void ResetForTests();

}  // namespace Engine::Resources
