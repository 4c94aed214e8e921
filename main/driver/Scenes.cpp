/*
 * Registers a builder callback for each start-up scene under the scene's name and ties the
 * builders together through the driver's session. The builders capture the session by raw pointer,
 * so it must outlive the registrations, and they leave in it the windows, navigation controllers,
 * start times and flags that other driver code reads. "Session" and "Main" take the same path:
 * compose the parts, store them in the session, load the loading screen's styles, and only then
 * activate the window. A failure is recorded on the session through Fail, or directly in its
 * failure field.
 */
#include "main/driver/Scenes.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "main/VNTApplication.h"
#include "main/driver/Session.h"
#include "main/driver/Setup.h"
#include "shell/scenes/SceneComposition.h"
#include "shell/scenes/SceneLinks.h"
#include "startup/ApplicationStateManager.h"
#include "startup/SplashWindow.h"

namespace VNT::Driver {

// However many problems come back, only the first reaches Fail; the "Session" and "Main" builders
// return on false before they activate their window.
bool GiveLoadingScreenStyles(Session& session) {
  const auto problems = VNT::Shell::PrepareLoadingScreen();
  if (!problems.empty()) Fail(session, problems.front());
  return problems.empty();
}

namespace {

// Composes the splash window on a canvas object and hooks its two events: finished steps are
// printed, a failed start-up ends up on the session.
void RegisterSplash(Session& session) {
  Session* run = &session;
  Engine::SceneManager::RegisterScene("Splash", [run](Engine::Scene& scene) {
    auto object = Engine::GameObject::CreateInScene("SplashWindow", scene);
    object->AddComponent<Engine::Canvas>();
    auto window = object->AddComponent<VNT::Startup::SplashWindow>();
    // A key without a registered asset is skipped, so the window gets references only to assets
    // the registry holds.
    for (const char* key : ConfigAssetKeys())
      if (Engine::AssetRegistry::Contains(ConfigReferenceKey(key))) window->_configAssets.emplace_back(ConfigReferenceKey(key));
    // A callable instead of the instance itself: the application is looked up when the window asks
    // for it, not while the scene is being built.
    window->_application = [] { return VNT::VNTApplication::Instance(); };
    window->onStepCompleted.Add([](const char* step, double seconds) {
      // The cast drops the fraction instead of rounding: 0.0129 seconds prints as 12 ms.
      Print(std::string("splash step ") + step + ": " + std::to_string(static_cast<int>(seconds * 1000)) + " ms");
    });
    // Headless, no player can tap a retry: every failure ends the run, naming the registrator or
    // initializer that ended the application's start.
    window->onStartupFailed.Add([run](const char*, std::exception_ptr error, bool) {
      // With no part named, the original exception is kept as the run's failure; otherwise Fail
      // gets a new text that puts the part's name before the error's own text.
      const std::string& part = VNT::VNTApplication::Instance()->failedPart();
      if (part.empty())
        run->failure = error;
      else
        Fail(*run, "the " + part + " failed: " + ErrorText(error));
    });
  });
}

// Composes the scene of the session check, sign-in and first-start screens, and routes both
// listener failures and a failed check into Fail.
void RegisterSession(Session& session) {
  Session* run = &session;
  Engine::SceneManager::RegisterScene("Session", [run](Engine::Scene& scene) {
    // A listener that throws ends the run by name: the client must not go on half-composed.
    static bool failureHooked = false;
    // The listener event is static and outlives the scene, so the flag keeps a second build of
    // "Session" from adding the handler again and handling each failure twice.
    if (!failureHooked) {
      failureHooked = true;
      VNT::Startup::ApplicationStateManager::ListenerFailed().Add(
          [run](const std::string& listener, const char* operation, std::exception_ptr error) {
            Fail(*run, "the application-state listener " + listener + " failed in " + operation + ": " + ErrorText(error));
            // The scene's objects wake after its builder: the window must not start the session.
            if (auto window = run->sessionWindow.lock()) window->SetActive(false);
          });
    }
    auto parts = VNT::Shell::BuildSessionScene(
        scene, {.print = Print,
                .remoteConfigCollection = []() -> std::shared_ptr<Orvex::Core::BaseConfigAsset> {
                  // A missing entry is allowed and gives null. The static cast does no check at
                  // run time, so the asset registered under this key must really be a
                  // BaseConfigAsset.
                  const auto* entry = Engine::AssetRegistry::Find(ConfigReferenceKey("RemoteConfigCollection"));
                  return entry ? std::static_pointer_cast<Orvex::Core::BaseConfigAsset>(entry->load()) : nullptr;
                },
                .links = run->sessionLinks,
                .onSessionFailed = [run](std::exception_ptr error) {
                  Fail(*run, "the session check ended without a way on: " + ErrorText(error));
                }});
    // Stored before the window is activated, because the listener-failure handler and WatchSignIn
    // reach the window and the navigation through the session.
    run->sessionWindow = parts.window;
    run->sessionNavigation = parts.navigation;
    // RoutePrinter subtracts this from the time of the session-completed message, so its "session
    // check" figure also includes reading the loading screen's styles below.
    run->checkStart = Clock::now();
    if (!GiveLoadingScreenStyles(*run)) return;
    parts.window->SetActive(true);
  });
}

void RegisterLoadScreen(Session& session) {
  Session* run = &session;
  Engine::SceneManager::RegisterScene("LoadScreen", [run](Engine::Scene& scene) { run->loadScreen = VNT::Shell::BuildLoadScreenScene(scene); });
}

// The main window as the shell composes it (SceneComposition.h), with vnt's links, the "main"
// queue's league overlays and the league rewards' claim, the tabs from the layout and the game's badge task types.
void RegisterMain(Session& session) {
  Session* run = &session;
  Engine::SceneManager::RegisterScene("Main", [run](Engine::Scene& scene) {
    // The flags and the start time are set before anything is composed: the loading-screen
    // callback below sets loadingScreenHidden and reads mainSince, and a reset placed after the
    // composition could wipe out its result. A second visit to "Main" starts them afresh.
    run->reachedMain = true;
    run->mainMenuStarted = false;
    run->loadingScreenHidden = false;
    run->mainSince = Clock::now();
    auto parts = VNT::Shell::BuildMainScene(
        scene, {.print = Print,
                .links = VNT::Shell::MainLinks(),
                .mainOverlays = {VNT::Shell::LeagueReplayOverlay(), VNT::Shell::PlayOffProgressionOverlay(),
                                 VNT::Shell::LeagueWorldChampionOverlay(), VNT::Shell::LeagueRewardOverlay(),
                                 VNT::Shell::QuickGameSeasonRewardOverlay(), VNT::Shell::WeekendLeagueQualificationOverlay()},
                .giveTabs = [run](VNT::Shell::MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar) { GiveMainTabs(*run, tabs, bar); },
                .badgeTasks = MakeBadgeTasks(),
                .onLoadingScreenHidden = [run] {
                  run->loadingScreenHidden = true;
                  Print("loading screen hidden, on the background layer: " + std::to_string(Milliseconds(Clock::now() - run->mainSince)) +
                        " ms after \"Main\" became active");
                }});
    auto navigation = parts.navigation;
    // The controller owns the handler added below, so capturing a shared pointer there would make
    // the controller keep itself alive.
    std::weak_ptr<Orvex::Presentation::UINavigationController> weak = navigation;
    navigation->OnViewControllerDidAppear.Add([weak](std::shared_ptr<Orvex::Presentation::UIViewController>) {
      auto stack = weak.lock();
      if (!stack) return;
      std::string names;
      // Two screens named A and B print as "A > B"; an entry that is null or has no game object
      // prints as "?", so the depth of the stack still shows.
      for (const auto& screen : stack->allViewControllers())
        names += (names.empty() ? "" : " > ") + (screen && screen->GetGameObject() ? screen->GetGameObject()->Name() : "?");
      Print("screen stack: " + names);
    });
    // Kept ahead of the style check, so the session knows the navigation even when the run ends on
    // the next line.
    run->mainNavigation = navigation;
    if (!GiveLoadingScreenStyles(*run)) return;
    parts.window->SetActive(true);
  });
}

}  // namespace

// Call this before the first of these scenes loads. The "Session" builder reads sessionLinks when
// it runs, not when it is registered, so the links only have to be in place by then. The qualified
// call picks the shell's SessionLinks, not the driver's function of the same name.
void RegisterScenes(Session& session) {
  VNT::Shell::RegisterSceneViewTypes();
  // The routers' screens are the modules' templates, registered by their module entries at the
  // start-up's presentation place; the links only name them.
  session.sessionLinks = VNT::Shell::SessionLinks();
  Session* run = &session;
  RegisterSplash(session);
  RegisterSession(session);
  RegisterLoadScreen(session);
  RegisterMain(session);
  // The deleted account's farewell scene: its screen is editor data vnt lacks.
  Engine::SceneManager::RegisterScene("Deleted", [run](Engine::Scene&) { run->accountDeleted = true; });
  // These last two scenes leave nothing in the session, so their builders capture nothing.
  Engine::SceneManager::RegisterScene("ForceUpdate", [](Engine::Scene& scene) { VNT::Shell::BuildForceUpdateScene(scene); });
  Engine::SceneManager::RegisterScene("Quit", [](Engine::Scene& scene) { VNT::Shell::BuildQuitScene(scene); });
}

}  // namespace VNT::Driver
