#include "main/driver/Scenes.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/safearea/UISafeAreaProvider.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/notifications/TaskNotificationCollection.h"
#include "framework/presentation/tabs/LayoutDefinition.h"
#include "framework/services/authentication/AuthenticationPlatformFactory.h"
#include "framework/services/authentication/GuestAuthenticationPlatformHandler.h"
#include "framework/services/authentication/googleplaygames/GooglePlayGamesAuthenticationPlatformHandler.h"
#include "game/friends/logic/FriendLookUp.h"
#include "game/match/bootstrap/MatchOverlayAssetTypes.h"
#include "game/modes/data/ModesConstants.h"
#include "game/progression/rewards/router/RewardRouter.h"
#include "game/ui/LoadingScreenStyles.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "main/RestartApplicationStateListener.h"
#include "game/ui/templates/TemplateParts.h"
#include "main/VNTApplication.h"
#include "main/driver/Links.h"
#include "main/driver/Session.h"
#include "main/driver/Setup.h"
#include "shell/loadscreen/LoadScreenWindow.h"
#include "framework/services/performance/RefreshRateManager.h"
#include "shell/main/MainTabViewController.h"
#include "shell/main/MainWindow.h"
#include "shell/navigation/NavigationBar.h"
#include "shell/navigation/NavigationBarTemplate.h"
#include "shell/transitions/ScreenTransitions.h"
#include "shell/session/SessionCreateView.h"
#include "shell/session/SessionWindow.h"
#include "startup/ApplicationStateManager.h"
#include "startup/DeeplinkApplicationStateListener.h"
#include "startup/DependencyContainerApplicationStateListener.h"
#include "startup/SplashWindow.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "startup/UtilApplicationStateListener.h"
#include "startup/overlays/AlertOverlayApplicationStateListener.h"
#include "startup/overlays/OverlayApplicationStateListener.h"
#include "startup/overlays/ToastOverlayApplicationStateListener.h"
#include "game/missions/screens/MissionApplicationStateListener.h"
#include "game/missions/screens/MissionScreenTemplates.h"
#include "startup/script/ClientState.h"
#include "shell/liveops/AdvertisementApplicationStateListener.h"
#include "shell/liveops/AppsFlyerApplicationStateListener.h"
#include "shell/liveops/CleverTapApplicationStateListener.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "shell/liveops/FirebaseApplicationStateListener.h"
#include "shell/liveops/PharloApplicationStateListener.h"
#include "engine/platform/LocalNotifications.h"
#include "game/notifications/local/NotificationAssetTypes.h"
#include "game/notifications/presentation/LocalMobileNotificationApplicationStateListener.h"
#include "game/notifications/presentation/MobileNotificationManagerApplicationStateListener.h"
#include "game/notifications/presentation/RemoteMobileNotificationApplicationStateListener.h"
#include "game/progression/presentation/templates/ServerStatusOverlayTemplate.h"
#include "game/leagues/screens/presentation/MatchOverlayLinks.h"
#include "game/progression/season-reset/presentation/PostSeasonResetOverlayDefinitions.h"
#include "game/shop/presentation/StoreOverlayLink.h"
#include "shell/main/ForceUpdate.h"
#include "shell/review/AppReview.h"
#include "framework/ui/components/UITextView.h"
#include "game/navigation/MainTabBarView.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"

namespace VNT::Driver {

bool GiveLoadingScreenStyles(Session& session) {
  auto screen = VNT::UI::UILoadingScreenSingleton::Instance();
  if (!screen) return true;
  const auto problems = VNT::UI::ReadLoadingScreenStyles(*screen);
  if (!problems.empty()) Fail(session, problems.front());
  return problems.empty();
}

using namespace VNT::UI::Templates;

namespace {

// A navigation controller under `parent` with its view.
// `makeBar` (when given) makes the stack's navigation bar before the stack wakes.
std::shared_ptr<Orvex::Presentation::UINavigationController> MakeNavigationController(
    Engine::GameObject* parent,
    const std::function<std::shared_ptr<Orvex::Presentation::UINavigationBar>(std::shared_ptr<Orvex::Presentation::UINavigationController>)>&
        makeBar = {}) {
  auto object = Engine::GameObject::Create("NavigationController", parent);
  object->SetActive(false);
  // The screens embed in the view: both fill the window.
  Stretch(Engine::RectTransform::GetOrAdd(*object));
  auto viewObject = Engine::GameObject::Create("View", object.get());
  auto view = Engine::RectTransform::GetOrAdd(*viewObject).SharedAs<Engine::RectTransform>();
  Stretch(*view);
  auto navigation = object->AddComponent<Orvex::Presentation::UINavigationController>();
  navigation->SetTemplate(view, makeBar ? makeBar(navigation) : nullptr, {}, true);
  object->SetActive(true);
  return navigation;
}

// The loading screen's template is editor data vnt lacks: empty appear and disappear timelines let
// its animated show and hide end (the league-join step joins once the screen has appeared). Its
// styles are data (GiveLoadingScreenStyles).
void GiveLoadingScreenTimelines() {
  auto screen = VNT::UI::UILoadingScreenSingleton::Instance();
  if (!screen) return;
  if (!screen->_appearAnimationController)
    screen->_appearAnimationController = screen->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
  if (!screen->_disappearAnimationController)
    screen->_disappearAnimationController = screen->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
}

void RegisterSplash(Session& session) {
  Session* run = &session;
  Engine::SceneManager::RegisterScene("Splash", [run](Engine::Scene& scene) {
    auto object = Engine::GameObject::CreateInScene("SplashWindow", scene);
    object->AddComponent<Engine::Canvas>();
    auto window = object->AddComponent<VNT::Startup::SplashWindow>();
    for (const char* key : ConfigAssetKeys())
      if (Engine::AssetRegistry::Contains(ConfigReferenceKey(key))) window->_configAssets.emplace_back(ConfigReferenceKey(key));
    window->_application = [] { return VNT::VNTApplication::Instance(); };
    window->onStepCompleted.Add([](const char* step, double seconds) {
      Print(std::string("splash step ") + step + ": " + std::to_string(static_cast<int>(seconds * 1000)) + " ms");
    });
    // Headless, no player can tap a retry: every failure ends the run, naming the registrator or
    // initializer that ended the application's start.
    window->onStartupFailed.Add([run](const char*, std::exception_ptr error, bool) {
      const std::string& part = VNT::VNTApplication::Instance()->failedPart();
      if (part.empty())
        run->failure = error;
      else
        Fail(*run, "the " + part + " failed: " + ErrorText(error));
    });
  });
}

// A played session reads the toasts on screen above the screens; a new session's listener takes
// the place of the last one's.
void ReadInScripts(int& source, VNT::Script::OverlaySource read) {
  if (source) VNT::Script::RemoveOverlaySource(source);
  source = VNT::Script::AddOverlaySource(std::move(read));
}

// The toasts' template, built in code where the game has an editor one: a banner with one text,
// printed when it is shown ("toast: <text>"), read in scripts as "Toast".
void AttachToastTemplate(VNT::Startup::ToastOverlayApplicationStateListener& toasts) {
  auto root = toasts.GetGameObject();
  auto container = Part("Toasts", root);
  auto offScreen = Part("ToastsOffScreen", root);
  auto templateObject = Part("Toast", offScreen.get());
  templateObject->SetActive(false);
  auto view = templateObject->AddComponent<VNT::Startup::ToastView>();
  view->_canvasGroup = templateObject->AddComponent<Engine::CanvasGroup>().get();
  view->_text = Part("Text", templateObject.get())->AddComponent<Orvex::UI::UITextView>().get();
  view->_title = Part("Title", templateObject.get())->AddComponent<Orvex::UI::UITextView>().get();
  toasts._toastTemplate = view.get();
  toasts._container = &Engine::RectTransform::GetOrAdd(*container);
  toasts._offScreenContainer = &Engine::RectTransform::GetOrAdd(*offScreen);
  toasts.onToastShow.Add([](VNT::Startup::ToastView* shown) {
    if (!shown) return;
    std::string text = shown->_title.get() ? shown->_title.get()->text() : "";
    const std::string body = shown->_text.get() ? shown->_text.get()->text() : "";
    if (!body.empty()) text += (text.empty() ? "" : " / ") + body;
    Print("toast: " + text);
  });
  static int source = 0;
  std::weak_ptr<VNT::Startup::ToastOverlayApplicationStateListener> weak = toasts.SharedAs<VNT::Startup::ToastOverlayApplicationStateListener>();
  ReadInScripts(source, [weak] {
    std::vector<Engine::Reader::ScreenRoot> shown;
    if (auto listener = weak.lock(); listener && !listener->IsDestroyed())
      for (const auto& [id, view] : listener->dequeued())
        if (view && view->GetGameObject()) shown.push_back({.name = "Toast", .root = view->GetGameObject()->SharedAs<Engine::GameObject>()});
    return shown;
  });
}

// The mission toasts' template (the missions module's), printed when one is shown ("mission toast:
// mission <id> <from> -> <to>/<threshold>"), read in scripts as "MissionToast".
void AttachMissionToastTemplate(VNT::Missions::MissionApplicationStateListener& missionToasts) {
  VNT::Missions::GiveMissionToastTemplate(missionToasts);
  missionToasts.onToastShow.Add([](VNT::Missions::MissionCompletedToastView* shown) {
    if (!shown || !shown->_previousMission || !shown->_claimAbleMission) return;
    const auto& mission = *shown->_claimAbleMission;
    Print("mission toast: mission " + std::to_string(mission.id) + " " + std::to_string(shown->_previousMission->progress) + " -> " +
          std::to_string(mission.progress) + "/" + std::to_string(mission.content ? mission.content->threshold : 0));
  });
  static int source = 0;
  std::weak_ptr<VNT::Missions::MissionApplicationStateListener> weak = missionToasts.SharedAs<VNT::Missions::MissionApplicationStateListener>();
  ReadInScripts(source, [weak] {
    std::vector<Engine::Reader::ScreenRoot> shown;
    auto listener = weak.lock();
    if (listener && !listener->IsDestroyed() && listener->currentToast() && listener->currentToast()->GetGameObject())
      shown.push_back({.name = "MissionToast", .root = listener->currentToast()->GetGameObject()->SharedAs<Engine::GameObject>()});
    return shown;
  });
}

void RegisterSession(Session& session) {
  Session* run = &session;
  Engine::SceneManager::RegisterScene("Session", [run](Engine::Scene& scene) {
    // A listener that throws ends the run by name: the client must not go on half-composed.
    static bool failureHooked = false;
    if (!failureHooked) {
      failureHooked = true;
      VNT::Startup::ApplicationStateManager::ListenerFailed().Add(
          [run](const std::string& listener, const char* operation, std::exception_ptr error) {
            Fail(*run, "the application-state listener " + listener + " failed in " + operation + ": " + ErrorText(error));
            // The scene's objects wake after its builder: the window must not start the session.
            if (auto window = run->sessionWindow.lock()) window->SetActive(false);
          });
    }
    auto object = Engine::GameObject::CreateInScene("ApplicationStateManager", scene);
    object->SetActive(false);
    auto manager = object->AddComponent<VNT::Startup::ApplicationStateManager>();
    auto add = [&object](auto* tag) {
      using L = std::remove_pointer_t<decltype(tag)>;
      return std::static_pointer_cast<VNT::Startup::BaseApplicationStateListener>(
          Engine::GameObject::Create(Engine::TypeName<L>(), object.get())->template AddComponent<L>());
    };
    // The list's order is every call's order (docs/architecture.md, "Lifecycle"): the five built-in
    // listeners, then the platform services, then the overlays' parent with the toasts and alerts,
    // which hold what arrives before the main menu runs.
    auto toasts = std::static_pointer_cast<VNT::Startup::ToastOverlayApplicationStateListener>(
        add(static_cast<VNT::Startup::ToastOverlayApplicationStateListener*>(nullptr)));
    AttachToastTemplate(*toasts);
    // The notifications' parent with the local listener on the installed scheduler, with the
    // local notification types and their channel from the configuration (LocalNotificationTypes.cpp).
    auto notifications = add(static_cast<VNT::Notifications::MobileNotificationManagerApplicationStateListener*>(nullptr));
    auto local = std::static_pointer_cast<VNT::Notifications::LocalMobileNotificationApplicationStateListener>(
        add(static_cast<VNT::Notifications::LocalMobileNotificationApplicationStateListener*>(nullptr)));
    local->scheduler = Engine::LocalNotificationScheduler().Installed();
    local->_collection = VNT::Notifications::LoadLocalNotifications();
    local->_channelCollection = VNT::Notifications::LoadLocalNotificationChannels();
    // The push listener beside it, fed by the push service's listener below; its definitions are
    // editor data.
    auto remote = std::static_pointer_cast<VNT::Notifications::RemoteMobileNotificationApplicationStateListener>(
        add(static_cast<VNT::Notifications::RemoteMobileNotificationApplicationStateListener*>(nullptr)));
    remote->_collection = std::make_shared<VNT::Notifications::RemoteMobileNotificationCollection>();
    notifications->childApplicationStateListeners = {local, remote};
    auto firebase = std::static_pointer_cast<VNT::LiveOps::FirebaseApplicationStateListener>(
        add(static_cast<VNT::LiveOps::FirebaseApplicationStateListener*>(nullptr)));
    std::weak_ptr<VNT::Notifications::RemoteMobileNotificationApplicationStateListener> remoteListener = remote;
    firebase->onMessageReceived.Add([remoteListener](const Engine::Firebase::FirebaseMessage& message) {
      if (auto listener = remoteListener.lock()) listener->HandleOnFirebaseMessage(message);
    });
    auto overlays = add(static_cast<VNT::Startup::OverlayApplicationStateListener*>(nullptr));
    // The mission toasts beside the toasts and alerts: they too wait for the main menu.
    auto missionToasts = std::static_pointer_cast<VNT::Missions::MissionApplicationStateListener>(
        add(static_cast<VNT::Missions::MissionApplicationStateListener*>(nullptr)));
    AttachMissionToastTemplate(*missionToasts);
    overlays->childApplicationStateListeners = {toasts, add(static_cast<VNT::Startup::AlertOverlayApplicationStateListener*>(nullptr)),
                                                missionToasts};
    // The marketing listener's link to the remote variables: it defines them with the service and
    // hands them each fetched value (the same asset the container hands out).
    auto marketing = std::static_pointer_cast<VNT::LiveOps::CleverTapApplicationStateListener>(
        add(static_cast<VNT::LiveOps::CleverTapApplicationStateListener*>(nullptr)));
    if (const auto* entry = Engine::AssetRegistry::Find(ConfigReferenceKey("RemoteConfigCollection")))
      marketing->_remoteConfigCollection = std::dynamic_pointer_cast<VNT::LiveOps::RemoteConfigCollection>(
          std::static_pointer_cast<Orvex::Core::BaseConfigAsset>(entry->load()));
    manager->_listeners = {add(static_cast<VNT::Startup::UtilApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::Startup::DependencyContainerApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::RestartApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::Startup::DeeplinkApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::Startup::TimestampTickerApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::Shell::UpdateApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::Shell::AppReviewApplicationStateListener*>(nullptr)),
                           marketing,
                           add(static_cast<VNT::LiveOps::AppsFlyerApplicationStateListener*>(nullptr)),
                           add(static_cast<VNT::LiveOps::PharloApplicationStateListener*>(nullptr)),
                           firebase,
                           add(static_cast<VNT::LiveOps::AdvertisementApplicationStateListener*>(nullptr)),
                           notifications,
                           overlays};
    std::string names;
    for (const auto& listener : manager->_listeners) {
      names += (names.empty() ? "" : ", ") + VNT::Startup::ApplicationStateManager::ListenerName(*listener);
      std::string children;
      for (const auto& child : listener->childApplicationStateListeners)
        children += (children.empty() ? "" : ", ") + VNT::Startup::ApplicationStateManager::ListenerName(*child);
      if (!children.empty()) names += " (" + children + ")";
    }
    Print("application-state listeners: " + names);
    object->SetActive(true);

    // Over every screen, kept across scenes; the retry shows after 3 s, so a run can wait for it.
    VNT::Progression::PlaceServerStatusOverlay(scene, {.sessionScene = "Session", .forceUpdateScene = "ForceUpdate", .retryDelaySeconds = 3});

    auto windowObject = Engine::GameObject::CreateInScene("SessionWindow", scene);
    windowObject->SetActive(false);
    run->sessionWindow = windowObject;
    // A root canvas's rect takes the screen: the screens stretched inside it get the screen's size.
    Engine::RectTransform::GetOrAdd(*windowObject);
    windowObject->AddComponent<Engine::Canvas>();
    auto window = windowObject->AddComponent<VNT::Shell::SessionWindow>();
    window->_navigationController = MakeNavigationController(windowObject.get());
    run->sessionNavigation = window->_navigationController;
    // The sign-in platforms (kept across scenes: a later session scene's copy removes itself) and the
    // router that opens the session's screens.
    auto platforms = Engine::GameObject::CreateInScene("AuthenticationPlatformFactory", scene);
    platforms->SetActive(false);
    platforms->AddComponent<Orvex::Authentication::GuestAuthenticationPlatformHandler>();
    platforms->AddComponent<Orvex::Authentication::GooglePlayGamesAuthenticationPlatformHandler>();
    platforms->AddComponent<Orvex::Authentication::AuthenticationPlatformFactory>();
    platforms->SetActive(true);
    auto routerObject = Engine::GameObject::CreateInScene("Router", scene);
    routerObject->SetActive(false);
    routerObject->AddComponent<Orvex::Presentation::Router>()->SetParts(run->sessionLinks, {}, window->_navigationController);
    routerObject->SetActive(true);
    window->onSessionFailed.Add([run](std::exception_ptr error) {
      Fail(*run, "the session check ended without a way on: " + ErrorText(error));
    });
    run->checkStart = Clock::now();
    GiveLoadingScreenTimelines();
    if (!GiveLoadingScreenStyles(*run)) return;
    windowObject->SetActive(true);
  });
}

void RegisterLoadScreen(Session& session) {
  Session* run = &session;
  Engine::SceneManager::RegisterScene("LoadScreen", [run](Engine::Scene& scene) {
    auto windowObject = Engine::GameObject::CreateInScene("LoadScreenWindow", scene);
    windowObject->SetActive(false);
    windowObject->AddComponent<Engine::Canvas>();
    auto window = windowObject->AddComponent<VNT::Shell::LoadScreenWindow>();
    window->_navigationController = MakeNavigationController(windowObject.get());
    auto screenObject = Engine::GameObject::Create("LoadScreen", windowObject.get());
    screenObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*screenObject);
    screenObject->AddComponent<Engine::Canvas>();
    screenObject->AddComponent<Engine::CanvasGroup>();
    auto controller = screenObject->AddComponent<VNT::Shell::LoadScreenViewController>();
    controller->view = screenObject->AddComponent<VNT::Shell::LoadScreenView>();
    window->loadScreenController = controller;
    screenObject->SetActive(true);
    windowObject->SetActive(true);
    run->loadScreen = controller;
  });
}

// The main window with the tab screen (its tabs' pages are empty), its tab bar, the router
// with the overlay queue "main" (last week's league replay, the versus overlay and the match report
// as its links, then the post-season-reset gate), the quick match's "quickmatch" and "quickmatch_skip", the weekend league's
// "WeekendLeague" and "WeekendLeague_Skip", "friendduel" and "season_reset" from the configuration, and the game's
// badge task types.
void RegisterMain(Session& session) {
  Session* run = &session;
  Engine::SceneManager::RegisterScene("Main", [run](Engine::Scene& scene) {
    run->reachedMain = true;
    run->mainMenuStarted = false;
    run->loadingScreenHidden = false;
    run->mainSince = Clock::now();
    auto windowObject = Engine::GameObject::CreateInScene("MainWindow", scene);
    windowObject->SetActive(false);
    // A root canvas's rect takes the screen: the screens stretched inside it get the screen's size.
    Engine::RectTransform::GetOrAdd(*windowObject);
    windowObject->AddComponent<Engine::Canvas>();
    // The navigation bar across the top, above the tab screen (made after it in the window): its
    // items' links are the modules' main links, added before the main scene is built.
    std::shared_ptr<VNT::Shell::NavigationBar> navigationBar;
    auto navigation = MakeNavigationController(windowObject.get(), [&](std::shared_ptr<Orvex::Presentation::UINavigationController> stack) {
      navigationBar = VNT::Shell::MakeNavigationBar(*windowObject, std::move(stack));
      return navigationBar;
    });
    auto routerObject = Engine::GameObject::CreateInScene("Router", scene);
    routerObject->SetActive(false);
    auto router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto mainQueue = std::make_shared<Orvex::Presentation::OverlayCollection>();
    mainQueue->identifier = std::string(Orvex::Presentation::IRouter::OverlayConstants::main);
    mainQueue->GetAll() = {LeagueReplayOverlay()};
    std::vector<std::shared_ptr<Orvex::Presentation::OverlayCollection>> queues = {mainQueue};
    // The quick match's and the weekend league's watched and skipped match queues (the replay, then
    // the report; the report alone), the friend duel's and the post-season-reset sequence's (the one
    // its gate runs) come from the configuration; the collection's, the match report's and the
    // sequence's types are not known yet when the main scene is built.
    Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
    VNT::Match::RegisterMatchOverlayAssetTypes();
    VNT::SeasonReset::RegisterPostSeasonResetOverlayAssetTypes();
    for (const std::string& identifier :
         {std::string(Orvex::Presentation::IRouter::OverlayConstants::quickmatch),
         std::string(Orvex::Presentation::IRouter::OverlayConstants::quickmatchSkip),
         std::string(VNT::Modes::MatchModeName(VNT::Modes::MatchMode::WeekendLeague)),
          VNT::Modes::VNTMatchModeConstants::playerPrefKeys::GetOverlaySkipIdentifier(VNT::Modes::MatchMode::WeekendLeague),
          std::string("friendduel"), std::string(VNT::SeasonReset::PostSeasonResetOverlayDefinition::kQueue)}) {
      try {
        auto queue = std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
            Orvex::Core::ConfigAssetRegistry::Load("OverlayCollection." + identifier));
        if (queue) queues.push_back(std::move(queue));
        else Print("overlay queue \"" + identifier + "\" is no overlay collection");
      } catch (const std::exception& failure) {
        Print("overlay queue \"" + identifier + "\" missing: " + failure.what());
      }
    }
    // The post-season-reset gate, last in the "main" queue as in the configuration's: every start of
    // the main menu asks it, and while a season-reset reward waits it runs "season_reset".
    try {
      auto gate = std::dynamic_pointer_cast<VNT::SeasonReset::PostSeasonResetOverlayDefinition>(
          Orvex::Core::ConfigAssetRegistry::Load("Overlay.PostSeasonReset"));
      if (gate) mainQueue->GetAll().push_back(std::move(gate));
      else Print("overlay \"Overlay.PostSeasonReset\" is no post-season-reset gate");
    } catch (const std::exception& failure) {
      Print(std::string("overlay \"Overlay.PostSeasonReset\" missing: ") + failure.what());
    }
    std::string names;
    for (const auto& queue : queues)
      names += (names.empty() ? "" : ", ") + queue->identifier + " (" + std::to_string(queue->GetAll().size()) + ")";
    Print("overlay queues: " + names);
    // The friends preload of the load screen has filled the look-up by now.
    if (Orvex::Core::DependencyContainer::Instance().IsRegistered(Engine::TypeOf<VNT::Friends::IFriendLookUp>()))
      Print("friend look-up: " + std::to_string(Orvex::Core::DependencyContainer::Instance().Resolve<VNT::Friends::IFriendLookUp>()->Count()) +
            " friends");
    VNT::Leagues::GiveMatchOverlaysTheirLinks(queues);
    router->SetParts(MainLinks(), queues, navigation);
    routerObject->SetActive(true);
    // The new players and their badges' marks live with the main scene; badges find it there.
    Engine::GameObject::CreateInScene("NewPlayerManager", scene)->AddComponent<VNT::Players::NewPlayerManager>();
    // The reward router lives with the main scene: every grant is presented through its screens.
    Engine::GameObject::CreateInScene("RewardRouter", scene)->AddComponent<VNT::Progression::RewardRouter>();
    // The scene's safe-area service: the rewarded videos' listeners pause it while a video plays.
    Engine::GameObject::CreateInScene("SafeAreaProvider", scene)->AddComponent<Orvex::UI::UISafeAreaProvider>();
    // The scene's refresh-rate service: screens' animations (the training centre's slots) boost it.
    Engine::GameObject::CreateInScene("RefreshRateManager", scene)->AddComponent<Orvex::Performance::RefreshRateManager>();

    auto tabObject = Engine::GameObject::Create("MainTab", windowObject.get());
    tabObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*tabObject);
    tabObject->AddComponent<Engine::Canvas>();
    tabObject->AddComponent<Engine::CanvasGroup>();
    auto tabs = tabObject->AddComponent<VNT::Shell::MainTabViewController>();
    tabs->view = tabObject->AddComponent<VNT::Shell::MainTabView>();
    // The bar is part of the tab screen, as the player sees it: a reader of the screen finds it there.
    auto barObject = Engine::GameObject::Create("MainTabBar", tabObject.get());
    Engine::RectTransform::GetOrAdd(*barObject);
    auto bar = barObject->AddComponent<VNT::Startup::MainTabBarView>();
    GiveMainTabs(*run, *tabs, *bar);
    tabs->_storeOverlayDeepLinkDefinition = VNT::Shop::MakeStoreOverlayLink();
    // The tab screen's own appear and disappear (short ones of our own for the editor's timelines)
    // and the game's tab animator, which then plays the current page's: the Home grid's first
    // appear reveals the tiles the tab screen hid.
    tabs->SetAnimations(TimedSequence(tabObject.get(), "Appear", 0.2f), TimedSequence(tabObject.get(), "Disappear", 0.2f));
    auto tabDefinition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
    tabDefinition->transitionAnimator = std::make_shared<VNT::Shell::Transitions::MainTabViewControllerTransitionAnimator>();
    // The main menu shows every item of the navigation bar (each still asks its own rule).
    tabDefinition->navigationBarItems = VNT::Shell::NavigationBarItemIdentifiers();
    tabs->definition = tabDefinition;
    tabObject->SetActive(true);
    // Drawn and hit above the tab screen: last among the window's children.
    if (navigationBar) navigationBar->GetGameObject()->SetAsLastSibling();

    auto window = windowObject->AddComponent<VNT::Shell::MainWindow>();
    window->tabViewController = tabs;
    window->navigationController = navigation;
    window->taskNotificationCollection = MakeBadgeTasks();
    window->mainTabBarView = bar.get();
    window->onLoadingScreenHidden.Add([run] {
      run->loadingScreenHidden = true;
      Print("loading screen hidden, on the background layer: " + std::to_string(Milliseconds(Clock::now() - run->mainSince)) +
            " ms after \"Main\" became active");
    });
    std::weak_ptr<Orvex::Presentation::UINavigationController> weak = navigation;
    navigation->OnViewControllerDidAppear.Add([weak](std::shared_ptr<Orvex::Presentation::UIViewController>) {
      auto stack = weak.lock();
      if (!stack) return;
      std::string names;
      for (const auto& screen : stack->allViewControllers())
        names += (names.empty() ? "" : " > ") + (screen && screen->GetGameObject() ? screen->GetGameObject()->Name() : "?");
      Print("screen stack: " + names);
    });
    run->mainNavigation = navigation;
    GiveLoadingScreenTimelines();
    if (!GiveLoadingScreenStyles(*run)) return;
    windowObject->SetActive(true);
  });
}

}  // namespace

void RegisterScenes(Session& session) {
  VNT::Shell::RegisterSessionViewTypes();
  // The routers' screens are the modules' templates, registered by their module entries at the
  // start-up's presentation place; the links only name them.
  session.sessionLinks = SessionLinks();
  Session* run = &session;
  RegisterSplash(session);
  RegisterSession(session);
  RegisterLoadScreen(session);
  RegisterMain(session);
  // The deleted account's farewell scene: its screen is editor data vnt lacks.
  Engine::SceneManager::RegisterScene("Deleted", [run](Engine::Scene&) { run->accountDeleted = true; });
  // The scene of an excluded version: the store button alone.
  Engine::SceneManager::RegisterScene("ForceUpdate", [](Engine::Scene& scene) {
    auto object = Engine::GameObject::CreateInScene("ForceUpdate", scene);
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto button = object->AddComponent<VNT::UI::BaseButton>();
    object->AddComponent<VNT::Shell::ForceUpdateView>()->_updateButton = button.get();
    object->SetActive(true);
  });
  Engine::SceneManager::RegisterScene("Quit", [](Engine::Scene& scene) {
    auto object = Engine::GameObject::CreateInScene("QuitWindow", scene);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<VNT::Shell::QuitWindow>();
  });
}

}  // namespace VNT::Driver
