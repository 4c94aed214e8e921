/*
 * Raises a plain counter before the one-frame wait, so a request counts even while still pending.
 */
#include "engine/core/Resources.h"

#include "engine/core/Waits.h"

namespace Engine::Resources {

namespace {
int gUnloadRequests = 0;
}

Task<void> UnloadUnusedAssets() {
  ++gUnloadRequests;
  co_await NextFrame();
}

int unloadRequests() { return gUnloadRequests; }
void ResetForTests() { gUnloadRequests = 0; }

}  // namespace Engine::Resources
