#include "shell/scenes/SceneComposition.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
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
#include "framework/services/performance/RefreshRateManager.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/safearea/UISafeAreaProvider.h"
#include "game/friends/logic/FriendLookUp.h"
#include "game/leagues/screens/presentation/MatchOverlayLinks.h"
#include "game/leagues/screens/presentation/WeekendLeagueProgressTemplates.h"
#include "game/match/bootstrap/MatchOverlayAssetTypes.h"
#include "game/missions/screens/MissionApplicationStateListener.h"
#include "game/missions/screens/MissionScreenTemplates.h"
#include "game/modes/data/ModesConstants.h"
#include "game/navigation/MainTabBarView.h"
#include "game/notifications/local/NotificationAssetTypes.h"
#include "game/notifications/logic/MobileNotificationMessages.h"
#include "game/notifications/presentation/LocalMobileNotificationApplicationStateListener.h"
#include "game/notifications/presentation/MobileNotificationManagerApplicationStateListener.h"
#include "game/notifications/presentation/RemoteMobileNotificationApplicationStateListener.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"
#include "game/progression/presentation/templates/ServerStatusOverlayTemplate.h"
#include "game/progression/rewards/router/RewardRouter.h"
#include "game/progression/season-reset/presentation/PostSeasonResetOverlayDefinitions.h"
#include "game/ui/LoadingScreenStyles.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "game/ui/templates/TemplateParts.h"
#include "shell/liveops/AdvertisementApplicationStateListener.h"
#include "shell/liveops/AppsFlyerApplicationStateListener.h"
#include "shell/liveops/AppsFlyerObjectScript.h"
#include "shell/liveops/CleverTapApplicationStateListener.h"
#include "shell/liveops/FirebaseApplicationStateListener.h"
#include "shell/liveops/PharloApplicationStateListener.h"
#include "shell/loadscreen/LoadScreenWindow.h"
#include "shell/main/ForceUpdate.h"
#include "shell/main/MainTabViewController.h"
#include "shell/main/MainWindow.h"
#include "shell/navigation/NavigationBar.h"
#include "shell/navigation/NavigationBarTemplate.h"
#include "shell/review/AppReview.h"
#include "shell/scenes/RestartApplicationStateListener.h"
#include "shell/scenes/SceneLinks.h"
#include "shell/session/SessionCreateView.h"
#include "shell/session/SessionWindow.h"
#include "shell/transitions/ScreenTransitions.h"
#include "startup/ApplicationStateManager.h"
#include "startup/DeeplinkApplicationStateListener.h"
#include "startup/DependencyContainerApplicationStateListener.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "startup/UtilApplicationStateListener.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "startup/overlays/AlertOverlayApplicationStateListener.h"
#include "startup/overlays/OverlayApplicationStateListener.h"
#include "startup/overlays/ToastOverlayApplicationStateListener.h"
#include "startup/script/ClientState.h"

namespace VNT::Shell {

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

// A played session reads the toasts on screen above the screens; a new session's listener takes
// the place of the last one's.
void ReadInScripts(int& source, VNT::Script::OverlaySource read) {
  if (source) VNT::Script::RemoveOverlaySource(source);
  source = VNT::Script::AddOverlaySource(std::move(read));
}

// The toasts' template, built in code where the game has an editor one: a banner with one text,
// printed when it is shown ("toast: <text>"), read in scripts as "Toast".
void AttachToastTemplate(VNT::Startup::ToastOverlayApplicationStateListener& toasts, const PrintLine& print) {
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
  toasts.onToastShow.Add([print](VNT::Startup::ToastView* shown) {
    if (!shown) return;
    std::string text = shown->_title.get() ? shown->_title.get()->text() : "";
    const std::string body = shown->_text.get() ? shown->_text.get()->text() : "";
    if (!body.empty()) text += (text.empty() ? "" : " / ") + body;
    print("toast: " + text);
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
void AttachMissionToastTemplate(VNT::Missions::MissionApplicationStateListener& missionToasts, const PrintLine& print) {
  VNT::Missions::GiveMissionToastTemplate(missionToasts);
  missionToasts.onToastShow.Add([print](VNT::Missions::MissionCompletedToastView* shown) {
    if (!shown || !shown->_previousMission || !shown->_claimAbleMission) return;
    const auto& mission = *shown->_claimAbleMission;
    print("mission toast: mission " + std::to_string(mission.id) + " " + std::to_string(shown->_previousMission->progress) + " -> " +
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

// The listeners' announcements of opened and received notifications, one line each (identifier and
// source; the texts are the type's, the push data is not printed). The bus holds subscribers weakly:
// the printer of the latest session scene is kept.
class NotificationAnnouncementPrinter final : public Orvex::Core::ISubscriber<VNT::Notifications::NotificationOpenedMessage>,
                                              public Orvex::Core::ISubscriber<VNT::Notifications::NotificationReceivedMessage> {
 public:
  explicit NotificationAnnouncementPrinter(PrintLine print) : print_(std::move(print)) {}
  void OnMessage(const VNT::Notifications::NotificationOpenedMessage& message) override {
    if (print_) print_("notification opened: " + message.identifier + " (" + message.source + ")");
  }
  void OnMessage(const VNT::Notifications::NotificationReceivedMessage& message) override {
    if (print_) print_("notification received: " + message.identifier + " (" + message.source + ")");
  }

 private:
  PrintLine print_;
};

void PrintNotificationAnnouncements(const PrintLine& print) {
  static std::shared_ptr<NotificationAnnouncementPrinter> printer;
  if (printer) Orvex::Core::MessageBus::Default()->Unsubscribe(printer);
  printer = std::make_shared<NotificationAnnouncementPrinter>(print);
  Orvex::Core::MessageBus::Default()->Subscribe(printer);
}

// The application state manager's listeners under `object`, in the order of every call
// (docs/architecture.md, "Lifecycle").
void AddApplicationStateListeners(Engine::GameObject& object, VNT::Startup::ApplicationStateManager& manager,
                                  const SessionSceneHooks& hooks) {
  auto add = [&object](auto* tag) {
    using L = std::remove_pointer_t<decltype(tag)>;
    return std::static_pointer_cast<VNT::Startup::BaseApplicationStateListener>(
        Engine::GameObject::Create(Engine::TypeName<L>(), &object)->template AddComponent<L>());
  };
  // The five built-in listeners, then the platform services, then the overlays' parent with the
  // toasts and alerts, which hold what arrives before the main menu runs.
  auto toasts = std::static_pointer_cast<VNT::Startup::ToastOverlayApplicationStateListener>(
      add(static_cast<VNT::Startup::ToastOverlayApplicationStateListener*>(nullptr)));
  AttachToastTemplate(*toasts, hooks.print);
  // The notifications' parent with the local listener on the installed scheduler, with the local
  // notification types and their channel from the configuration.
  auto notifications = add(static_cast<VNT::Notifications::MobileNotificationManagerApplicationStateListener*>(nullptr));
  auto local = std::static_pointer_cast<VNT::Notifications::LocalMobileNotificationApplicationStateListener>(
      add(static_cast<VNT::Notifications::LocalMobileNotificationApplicationStateListener*>(nullptr)));
  local->scheduler = Engine::LocalNotificationScheduler().Installed();
  local->_collection = VNT::Notifications::LoadLocalNotifications();
  local->_channelCollection = VNT::Notifications::LoadLocalNotificationChannels();
  // The push listener beside it, fed by the push service's listener below, with the push message
  // types from the configuration; what it announces is printed.
  auto remote = std::static_pointer_cast<VNT::Notifications::RemoteMobileNotificationApplicationStateListener>(
      add(static_cast<VNT::Notifications::RemoteMobileNotificationApplicationStateListener*>(nullptr)));
  remote->_collection = VNT::Notifications::LoadRemoteNotifications();
  PrintNotificationAnnouncements(hooks.print);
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
  AttachMissionToastTemplate(*missionToasts, hooks.print);
  overlays->childApplicationStateListeners = {toasts, add(static_cast<VNT::Startup::AlertOverlayApplicationStateListener*>(nullptr)),
                                              missionToasts};
  // The marketing listener's link to the remote variables: it defines them with the service and
  // hands them each fetched value (the same asset the container hands out).
  auto marketing = std::static_pointer_cast<VNT::LiveOps::CleverTapApplicationStateListener>(
      add(static_cast<VNT::LiveOps::CleverTapApplicationStateListener*>(nullptr)));
  if (hooks.remoteConfigCollection)
    if (auto asset = hooks.remoteConfigCollection())
      marketing->_remoteConfigCollection = std::dynamic_pointer_cast<VNT::LiveOps::RemoteConfigCollection>(asset);
  VNT::LiveOps::GiveTriggeredOfferTemplate(*marketing);
  VNT::LiveOps::GiveLiveOpsPopupLinks(*marketing);
  // The attribution listener with the scene's attribution component beside it: without one it
  // neither starts the service nor hears the invites the player follows.
  auto attribution = std::static_pointer_cast<VNT::LiveOps::AppsFlyerApplicationStateListener>(
      add(static_cast<VNT::LiveOps::AppsFlyerApplicationStateListener*>(nullptr)));
  attribution->appsFlyerObjectScript = attribution->GetGameObject()->AddComponent<VNT::LiveOps::AppsFlyerObjectScript>();
  manager._listeners = {add(static_cast<VNT::Startup::UtilApplicationStateListener*>(nullptr)),
                        add(static_cast<VNT::Startup::DependencyContainerApplicationStateListener*>(nullptr)),
                        add(static_cast<RestartApplicationStateListener*>(nullptr)),
                        add(static_cast<VNT::Startup::DeeplinkApplicationStateListener*>(nullptr)),
                        add(static_cast<VNT::Startup::TimestampTickerApplicationStateListener*>(nullptr)),
                        add(static_cast<VNT::Shell::UpdateApplicationStateListener*>(nullptr)),
                        add(static_cast<VNT::Shell::AppReviewApplicationStateListener*>(nullptr)),
                        marketing,
                        attribution,
                        add(static_cast<VNT::LiveOps::PharloApplicationStateListener*>(nullptr)),
                        firebase,
                        add(static_cast<VNT::LiveOps::AdvertisementApplicationStateListener*>(nullptr)),
                        notifications,
                        overlays};
}

// The overlay queues of the main scene's router: "main" (last week's league replay, then the
// post-season-reset gate) and those of the configuration.
std::vector<std::shared_ptr<Orvex::Presentation::OverlayCollection>> MakeOverlayQueues(const MainSceneHooks& hooks) {
  const PrintLine& print = hooks.print;
  auto mainQueue = std::make_shared<Orvex::Presentation::OverlayCollection>();
  mainQueue->identifier = std::string(Orvex::Presentation::IRouter::OverlayConstants::main);
  mainQueue->GetAll() = hooks.mainOverlays;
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
      else print("overlay queue \"" + identifier + "\" is no overlay collection");
    } catch (const std::exception& failure) {
      print("overlay queue \"" + identifier + "\" missing: " + failure.what());
    }
  }
  // The post-season-reset gate, last in the "main" queue as in the configuration's: every start of
  // the main menu asks it, and while a season-reset reward waits it runs "season_reset".
  try {
    auto gate = std::dynamic_pointer_cast<VNT::SeasonReset::PostSeasonResetOverlayDefinition>(
        Orvex::Core::ConfigAssetRegistry::Load("Overlay.PostSeasonReset"));
    if (gate) mainQueue->GetAll().push_back(std::move(gate));
    else print("overlay \"Overlay.PostSeasonReset\" is no post-season-reset gate");
  } catch (const std::exception& failure) {
    print(std::string("overlay \"Overlay.PostSeasonReset\" missing: ") + failure.what());
  }
  std::string names;
  for (const auto& queue : queues)
    names += (names.empty() ? "" : ", ") + queue->identifier + " (" + std::to_string(queue->GetAll().size()) + ")";
  print("overlay queues: " + names);
  return queues;
}

}  // namespace

void RegisterSceneViewTypes() { RegisterSessionViewTypes(); }

std::vector<std::string> PrepareLoadingScreen() {
  auto screen = VNT::UI::UILoadingScreenSingleton::Instance();
  if (!screen) return {};
  if (!screen->_appearAnimationController)
    screen->_appearAnimationController = screen->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
  if (!screen->_disappearAnimationController)
    screen->_disappearAnimationController = screen->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
  return VNT::UI::ReadLoadingScreenStyles(*screen);
}

SessionSceneParts BuildSessionScene(Engine::Scene& scene, const SessionSceneHooks& hooks) {
  SessionSceneParts parts;
  auto object = Engine::GameObject::CreateInScene("ApplicationStateManager", scene);
  object->SetActive(false);
  auto manager = object->AddComponent<VNT::Startup::ApplicationStateManager>();
  AddApplicationStateListeners(*object, *manager, hooks);
  std::string names;
  for (const auto& listener : manager->_listeners) {
    names += (names.empty() ? "" : ", ") + VNT::Startup::ApplicationStateManager::ListenerName(*listener);
    std::string children;
    for (const auto& child : listener->childApplicationStateListeners)
      children += (children.empty() ? "" : ", ") + VNT::Startup::ApplicationStateManager::ListenerName(*child);
    if (!children.empty()) names += " (" + children + ")";
  }
  hooks.print("application-state listeners: " + names);
  object->SetActive(true);

  // Over every screen, kept across scenes; the retry shows after 3 s, so a run can wait for it.
  VNT::Progression::PlaceServerStatusOverlay(scene, {.sessionScene = "Session", .forceUpdateScene = "ForceUpdate", .retryDelaySeconds = 3});

  auto windowObject = Engine::GameObject::CreateInScene("SessionWindow", scene);
  windowObject->SetActive(false);
  parts.window = windowObject;
  // A root canvas's rect takes the screen: the screens stretched inside it get the screen's size.
  Engine::RectTransform::GetOrAdd(*windowObject);
  windowObject->AddComponent<Engine::Canvas>();
  auto window = windowObject->AddComponent<SessionWindow>();
  window->_navigationController = MakeNavigationController(windowObject.get());
  parts.navigation = window->_navigationController;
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
  routerObject->AddComponent<Orvex::Presentation::Router>()->SetParts(hooks.links, {}, window->_navigationController);
  routerObject->SetActive(true);
  if (hooks.onSessionFailed) window->onSessionFailed.Add(hooks.onSessionFailed);
  return parts;
}

std::shared_ptr<LoadScreenViewController> BuildLoadScreenScene(Engine::Scene& scene) {
  auto windowObject = Engine::GameObject::CreateInScene("LoadScreenWindow", scene);
  windowObject->SetActive(false);
  windowObject->AddComponent<Engine::Canvas>();
  auto window = windowObject->AddComponent<LoadScreenWindow>();
  window->_navigationController = MakeNavigationController(windowObject.get());
  auto screenObject = Engine::GameObject::Create("LoadScreen", windowObject.get());
  screenObject->SetActive(false);
  Engine::RectTransform::GetOrAdd(*screenObject);
  screenObject->AddComponent<Engine::Canvas>();
  screenObject->AddComponent<Engine::CanvasGroup>();
  auto controller = screenObject->AddComponent<LoadScreenViewController>();
  controller->view = screenObject->AddComponent<LoadScreenView>();
  window->loadScreenController = controller;
  screenObject->SetActive(true);
  windowObject->SetActive(true);
  return controller;
}

MainSceneParts BuildMainScene(Engine::Scene& scene, const MainSceneHooks& hooks) {
  MainSceneParts parts;
  auto windowObject = Engine::GameObject::CreateInScene("MainWindow", scene);
  windowObject->SetActive(false);
  parts.window = windowObject;
  // A root canvas's rect takes the screen: the screens stretched inside it get the screen's size.
  Engine::RectTransform::GetOrAdd(*windowObject);
  windowObject->AddComponent<Engine::Canvas>();
  // The navigation bar across the top, above the tab screen (made after it in the window): its
  // items' links are the modules' main links, added before the main scene is built.
  std::shared_ptr<NavigationBar> navigationBar;
  auto navigation = MakeNavigationController(windowObject.get(), [&](std::shared_ptr<Orvex::Presentation::UINavigationController> stack) {
    navigationBar = MakeNavigationBar(*windowObject, std::move(stack));
    return navigationBar;
  });
  parts.navigation = navigation;
  auto routerObject = Engine::GameObject::CreateInScene("Router", scene);
  routerObject->SetActive(false);
  auto router = routerObject->AddComponent<Orvex::Presentation::Router>();
  auto queues = MakeOverlayQueues(hooks);
  // The friends preload of the load screen has filled the look-up by now.
  if (Orvex::Core::DependencyContainer::Instance().IsRegistered(Engine::TypeOf<VNT::Friends::IFriendLookUp>()))
    hooks.print("friend look-up: " +
                std::to_string(Orvex::Core::DependencyContainer::Instance().Resolve<VNT::Friends::IFriendLookUp>()->Count()) + " friends");
  VNT::Leagues::GiveMatchOverlaysTheirLinks(queues);
  VNT::Leagues::GiveWeekendLeagueOverlaysTheirLinks(queues);
  router->SetParts(hooks.links, queues, navigation);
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
  auto tabs = tabObject->AddComponent<MainTabViewController>();
  tabs->view = tabObject->AddComponent<MainTabView>();
  // The bar is part of the tab screen, as the player sees it: a reader of the screen finds it there.
  auto barObject = Engine::GameObject::Create("MainTabBar", tabObject.get());
  Engine::RectTransform::GetOrAdd(*barObject);
  auto bar = barObject->AddComponent<VNT::Startup::MainTabBarView>();
  if (hooks.giveTabs) hooks.giveTabs(*tabs, *bar);
  tabs->_storeOverlayDeepLinkDefinition = StoreOverlayLink();
  // The tab screen's own appear and disappear (short ones of our own for the editor's timelines)
  // and the game's tab animator, which then plays the current page's: the Home grid's first
  // appear reveals the tiles the tab screen hid.
  tabs->SetAnimations(TimedSequence(tabObject.get(), "Appear", 0.2f), TimedSequence(tabObject.get(), "Disappear", 0.2f));
  auto tabDefinition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  tabDefinition->transitionAnimator = std::make_shared<Transitions::MainTabViewControllerTransitionAnimator>();
  // The main menu shows every item of the navigation bar (each still asks its own rule).
  tabDefinition->navigationBarItems = NavigationBarItemIdentifiers();
  tabs->definition = tabDefinition;
  tabObject->SetActive(true);
  // Drawn and hit above the tab screen: last among the window's children.
  if (navigationBar) navigationBar->GetGameObject()->SetAsLastSibling();

  auto window = windowObject->AddComponent<MainWindow>();
  window->tabViewController = tabs;
  window->navigationController = navigation;
  window->taskNotificationCollection = hooks.badgeTasks;
  window->mainTabBarView = bar.get();
  if (hooks.onLoadingScreenHidden) window->onLoadingScreenHidden.Add(hooks.onLoadingScreenHidden);
  return parts;
}

void BuildForceUpdateScene(Engine::Scene& scene) {
  auto object = Engine::GameObject::CreateInScene("ForceUpdate", scene);
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto button = object->AddComponent<VNT::UI::BaseButton>();
  object->AddComponent<ForceUpdateView>()->_updateButton = button.get();
  object->SetActive(true);
}

void BuildQuitScene(Engine::Scene& scene) {
  auto object = Engine::GameObject::CreateInScene("QuitWindow", scene);
  object->AddComponent<Engine::Canvas>();
  object->AddComponent<QuitWindow>();
}

}  // namespace VNT::Shell
