#pragma once
// The server status overlay as the designers place it in the session scene: a canvas over every
// screen (the loading screen's too) with a panel per state — "NoConnection" (title, description, the
// "Spinner"), "Maintenance" (title,
// explanation, countdown, the "RetryButton"), "TokenSuspension" (title, user id, kind, end) — its
// texts from the "ServerStatus" table, the retry after `retryDelaySeconds` reloading
// `sessionScene`. While shown it takes every touch, so nothing below it can be tapped.
// Scripts read it above every other screen as "ServerStatus" (startup/script's overlay sources),
// whichever session scene placed the copy that is kept.
#include <memory>
#include <string>

namespace Engine {
class Scene;
}

namespace VNT::Progression {

class ApiStatusManager;

struct ServerStatusOverlayScenes {
  std::string sessionScene;
  std::string forceUpdateScene;
  int retryDelaySeconds = 60;
};

// The overlay's object in `scene`, awake. The overlay is kept across scene loads: while one is kept,
// it is returned and no copy is placed (a copy would remove itself); null when another instance of
// the overlay (not placed here) is the kept one.
std::shared_ptr<ApiStatusManager> PlaceServerStatusOverlay(Engine::Scene& scene, const ServerStatusOverlayScenes& scenes);

}  // namespace VNT::Progression
