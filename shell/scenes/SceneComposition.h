#pragma once
// What the start-up's scenes hold, composed from the game's modules: the application-state
// listeners of "Session" with the toasts' and notifications' parts, the server status overlay, the
// session and load-screen windows, and "Main"'s window with the tab screen, the navigation bar, the
// overlay queues and the scene's services. The entry point registers the scenes and keeps its own
// run's state; it names none of the modules' types (the parts it keeps are declared here only).
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Orvex::Core {
class BaseConfigAsset;
}
namespace Orvex::Presentation {
class DeeplinkCollection;
class OverlayDefinition;
class UINavigationController;
}  // namespace Orvex::Presentation
namespace Orvex::UI {
class TaskNotificationCollection;
}
namespace VNT::Startup {
class MainTabBarView;
}  // namespace VNT::Startup

namespace VNT::Shell {

class LoadScreenViewController;
class MainTabViewController;

using PrintLine = std::function<void(const std::string&)>;

// The view types the session's routes name (the shell's session screens).
void RegisterSceneViewTypes();

// The loading screen's template is editor data the client lacks: empty appear and disappear
// timelines let its animated show and hide end (the league-join step joins once the screen has
// appeared), and its styles are read from data. Returns the styles not read (the first one should
// end the start).
std::vector<std::string> PrepareLoadingScreen();

struct SessionSceneParts {
  // Inactive: the caller starts it once its own parts are set.
  std::shared_ptr<Engine::GameObject> window;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
};

struct SessionSceneHooks {
  PrintLine print;
  // The remote variables' collection the marketing listener defines (null: none).
  std::function<std::shared_ptr<Orvex::Core::BaseConfigAsset>()> remoteConfigCollection;
  std::shared_ptr<Orvex::Presentation::DeeplinkCollection> links;
  std::function<void(std::exception_ptr)> onSessionFailed;
};

// "Session": the application state manager with its listeners in their order (printed as
// "application-state listeners: ..."), started; the server status overlay above every screen; the
// sign-in platforms; the session window with its stack and its router over `links`.
SessionSceneParts BuildSessionScene(Engine::Scene& scene, const SessionSceneHooks& hooks);

// "LoadScreen": the load-screen window with its screen, started.
std::shared_ptr<LoadScreenViewController> BuildLoadScreenScene(Engine::Scene& scene);

struct MainSceneHooks {
  PrintLine print;
  std::shared_ptr<Orvex::Presentation::DeeplinkCollection> links;
  // The "main" queue's overlays before the post-season-reset gate.
  std::vector<std::shared_ptr<Orvex::Presentation::OverlayDefinition>> mainOverlays;
  // The tabs and their bar's buttons, given while the tab screen is built.
  std::function<void(MainTabViewController&, VNT::Startup::MainTabBarView&)> giveTabs;
  std::shared_ptr<Orvex::UI::TaskNotificationCollection> badgeTasks;
  std::function<void()> onLoadingScreenHidden;
};

struct MainSceneParts {
  // Inactive: the caller starts it once its own parts are set.
  std::shared_ptr<Engine::GameObject> window;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
};

// "Main": the main window with the navigation bar, the tab screen and its tab bar; the router with
// the overlay queue "main" (`mainOverlays`, then the post-season-reset gate) and the
// configured match, duel and season-reset queues (printed as "overlay queues: ..."); the scene's
// new players, reward router, safe-area and refresh-rate services.
MainSceneParts BuildMainScene(Engine::Scene& scene, const MainSceneHooks& hooks);

// The scene of an excluded version: the store button alone.
void BuildForceUpdateScene(Engine::Scene& scene);
void BuildQuitScene(Engine::Scene& scene);

}  // namespace VNT::Shell
