/*
 * Builds the navigation bar from its template beside a real navigation stack and checks where its
 * items lead, when they are visible and what the inbox badge shows. The fixture fills the
 * dependency container and the main links first, because the bar picks up its services and the
 * missions link while it is being made. Screens then drive the bar: each carries a definition
 * listing item identifiers, and adding it to the stack makes the bar fade items in or out. For the
 * badge, a scripted inbox feeds the announcement task, which writes to the same badge store the
 * bar's indicators read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/notifications/TaskNotificationActions.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"
#include "game/content/presentation/Tiers.h"
#include "game/missions/screens/MissionOverviewView.h"
#include "game/profile/screens/UserProfileView.h"
#include "game/progression/presentation/TierOverview.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerScreen.h"
#include "game/settings/screens/SettingView.h"
#include "game/shop/presentation/EventShopView.h"
#include "game/ui/templates/ScreenLinks.h"
#include "shell/liveops/bootstrap/LiveOpsModule.h"
#include "shell/liveops/inbox/AnnouncementTaskNotification.h"
#include "shell/liveops/inbox/AnnouncementView.h"
#include "shell/navigation/NavigationBar.h"
#include "shell/navigation/NavigationBarTemplate.h"
#include "shell/tests/NavigationTestSupport.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/script/ClientState.h"
#include "startup/script/ClientReaders.h"
#include "engine/ui/reader/ScreenReader.h"

namespace VNT::Shell::Testing {
namespace {

using Orvex::Presentation::UINavigationBarItem;
using Orvex::Presentation::UIViewController;
using Orvex::Presentation::UIViewControllerPresentationMode;

// A screen with the definition the bar reads.
class Screen : public UIViewController {
 public:
  // Starts out as a plain definition with no items set. A test that wants items has to fill in the
  // list before adding the screen, since the bar reads it from there.
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> definition =
      std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  // Hands over the canvas and canvas group that the base class keeps as its root ones.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> baseDefinition() const override { return definition; }
};

// A screen ready for the stack. Left as it is, it asks for no bar items, which is what makes
// "Details" clear the bar.
std::shared_ptr<Screen> MakeScreen(const std::string& name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  auto screen = object->AddComponent<Screen>();
  screen->Supply(object->AddComponent<Engine::Canvas>(), object->AddComponent<Engine::CanvasGroup>());
  return screen;
}

// The marketing inbox as the badge task reads it: the messages' read flags, answered at once.
class ScriptedInbox final : public Orvex::Actions::ScriptableActionOutput<LiveOps::AnnouncementList>,
                            public LiveOps::IAnnouncementGetAllAction {
 public:
  // One flag per message, and the length is the number of messages. A test replaces the whole
  // vector to change the inbox.
  std::vector<bool> read;

 protected:
  // Builds a new list from the flags as they are at the time of the call, using the position as
  // id. {true, true, false} gives messages "0", "1" and "2", of which "2" is unread. Nothing is
  // awaited, so the answer involves no delay.
  Engine::Task<LiveOps::AnnouncementList> GenerateOutputAsync() override {
    LiveOps::AnnouncementList list;
    for (std::size_t i = 0; i < read.size(); ++i)
      list.push_back(std::make_shared<LiveOps::Announcement>(LiveOps::Announcement{.id = std::to_string(i), .isRead = read[i]}));
    co_return list;
  }
};

// The bar as the main scene makes it, in a window beside its stack; the missions overview's link
// added by its module as the main router's; the badges' store and presenter.
class NavigationBarTemplateTest : public ::testing::Test {
 protected:
  // Clears the container, registers the services, adds the missions link, and then builds the
  // window and wakes it. The container and the links are shared by the whole process, so starting
  // from empty keeps earlier tests out. Making the bar before the registrations would leave it
  // without them.
  NavigationBarTemplateTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    container.RegisterSingleton<Missions::IMissionOverviewTilePresenter>(presenter);
    container.RegisterSingleton<Orvex::Content::ITier>(std::make_shared<Orvex::Content::Tier>());
    container.RegisterSingleton<Account::IUser>(std::make_shared<Account::UserSessionVariable>());
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(
        Engine::GameObject::Create("Ticker")->AddComponent<Startup::TimestampTickerApplicationStateListener>());
    // The very store that the badge test hands to its task, so a count written by the task reaches
    // the presenter on the bar.
    container.RegisterSingleton<Orvex::UI::ITaskNotificationDataSource>(badges);
    container.Register<Orvex::UI::ITaskNotificationGetAllAction, Orvex::UI::TaskNotificationGetAllAction>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Orvex::UI::ITaskNotificationIndicatorPresenter, Orvex::UI::TaskNotificationIndicatorPresenter>();
    UI::Templates::ClearMainLinks();
    // Added before MakeNavigationBar, which is how the bar comes to use the module's link rather
    // than one of its own.
    UI::Templates::AddMainLink(missionsLink);

    window = Engine::GameObject::Create("Window");
    window->SetActive(false);
    Engine::RectTransform::GetOrAdd(*window);
    window->AddComponent<Engine::Canvas>();
    auto navigation = Engine::GameObject::Create("NavigationController", window.get());
    // The window and the navigation object are both off while they are wired. Turning on the
    // navigation object below has no effect yet under an inactive parent; turning on the window
    // then wakes both together, after the stack has its template and bar.
    navigation->SetActive(false);
    auto view = Engine::GameObject::Create("View", navigation.get());
    stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
    bar = MakeNavigationBar(*window, stack);
    stack->SetTemplate(Engine::RectTransform::GetOrAdd(*view).SharedAs<Engine::RectTransform>(), bar, {}, true);
    navigation->SetActive(true);
    window->SetActive(true);
    engine.RunFrames(1);
  }
  // Empties the same shared registries that the tests fill: links, services and prefabs.
  ~NavigationBarTemplateTest() override {
    UI::Templates::ClearMainLinks();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AssetRegistry::Clear();
  }

  // The order has to match the first five entries of NavigationBarItemIdentifiers(), because the
  // first test compares the two lists by index.
  std::vector<std::shared_ptr<UINavigationBarItem>> Items() const {
    return {bar->_tierButton, bar->_missionsNavigationBarItem, bar->_seasonResetTrackerNavigationBarItem,
            bar->_inboxNavigationBarItem, bar->_eventNavigationBarItem};
  }
  // Reads the canvas group on the item's own object, so an item must have one before it is passed
  // in.
  static float Alpha(const UINavigationBarItem& item) { return item.GetGameObject()->GetComponent<Engine::CanvasGroup>()->alpha(); }

  // Declared first, so it is built before the members below and destroyed after them. The objects
  // they hold are released while the engine is still there.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::UI::TaskNotificationCachedDataSource> badges = std::make_shared<Orvex::UI::TaskNotificationCachedDataSource>(
      std::make_shared<Orvex::UI::TaskNotificationDataSource>(), std::make_shared<Orvex::Core::InMemoryCache>());
  std::shared_ptr<RemoteVariables> remote = std::make_shared<RemoteVariables>();
  std::shared_ptr<ScriptedMissionPresenter> presenter = std::make_shared<ScriptedMissionPresenter>();
  // Kept as a member so that a test can check that the bar holds this same object.
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> missionsLink =
      UI::Templates::MakeLink("MissionOverviewOfTheModule", "vnt://missions", Engine::TypeOf<Missions::MissionOverviewView>());
  std::shared_ptr<Engine::GameObject> window;
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
  std::shared_ptr<NavigationBar> bar;
};

// Five items keep their links in fields on the bar, while the profile and settings items carry
// theirs on a button. The two tables below follow that split.
TEST_F(NavigationBarTemplateTest, EachItemRoutesToTheViewTypeOfItsScreenThroughTheModulesLinkWhereThereIsOne) {
  // Compares pointers, so an equal link created separately would not pass.
  EXPECT_EQ(bar->_userMissionOverviewDeeplinkDefinition, missionsLink) << "the mission module's own link";
  const struct {
    const char* item;
    std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
    Engine::TypeId viewType;
  } cases[] = {
      {kTierItem, bar->_tierDeeplinkDefinition, Engine::TypeOf<Progression::TierOverviewView>()},
      {kMissionsItem, bar->_userMissionOverviewDeeplinkDefinition, Engine::TypeOf<Missions::MissionOverviewView>()},
      {kSeasonResetTrackerItem, bar->_seasonResetTrackerDeeplinkDefinition, Engine::TypeOf<SeasonReset::SeasonResetTrackerView>()},
      {kInboxItem, bar->_inboxDeeplinkDefinition, Engine::TypeOf<LiveOps::AnnouncementView>()},
      {kEventShopItem, bar->_eventDeeplinkDefinition, Engine::TypeOf<Shop::EventShopView>()},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.link) << c.item;
    EXPECT_EQ(c.link->type.SystemType(), c.viewType) << c.item;
    EXPECT_FALSE(c.link->viewControllerTemplate.empty()) << c.item;
  }
  // The five in the bar's order, then the profile and settings items, each found by its
  // identifier; the screens' list names them all.
  const auto items = Items();
  const auto ids = NavigationBarItemIdentifiers();
  // Five items with fields plus two with buttons make seven identifiers. Stopping here on any
  // other count also protects the indexing below, which reads positions 5 and 6.
  ASSERT_EQ(ids.size(), items.size() + 2);
  for (std::size_t i = 0; i < items.size(); ++i) {
    ASSERT_TRUE(items[i]) << ids[i]->value;
    EXPECT_EQ(bar->GetItemByIdentifier(*ids[i]), items[i]) << ids[i]->value;
  }
  const struct {
    std::shared_ptr<Orvex::Presentation::UINavigationBarItemIdentifier> id;
    Engine::TypeId viewType;
  } linked[] = {{ids[items.size()], Engine::TypeOf<Profile::UserProfileView>()},
                {ids[items.size() + 1], Engine::TypeOf<Settings::SettingView>()}};
  for (const auto& c : linked) {
    const auto item = bar->GetItemByIdentifier(*c.id);
    ASSERT_TRUE(item) << c.id->value;
    const auto button = item->GetGameObject()->GetComponent<Orvex::Presentation::BaseDeeplinkButton>();
    ASSERT_TRUE(button) << c.id->value;
    // The button holds its link as a more general type. The cast is needed to reach the view type,
    // and the check after it catches a link of another kind.
    const auto link = std::dynamic_pointer_cast<Orvex::Presentation::DeeplinkDefinition>(button->_deeplinkDefinition);
    ASSERT_TRUE(link) << c.id->value;
    EXPECT_EQ(link->type.SystemType(), c.viewType) << c.id->value;
  }
}

TEST_F(NavigationBarTemplateTest, AScreenListingTheItemsFadesInThoseItsRulesAdmitAndAFullScreenWithoutThemFadesThemOut) {
  // No event shop open and the trackers' switch off.
  for (const auto& item : Items()) EXPECT_EQ(Alpha(*item), 0) << item->GetGameObject()->Name() << ": unseen before any screen";
  // Home lists every identifier, so what stays away is kept back by the items' own rules and not
  // by the screen.
  auto home = MakeScreen("Home");
  home->definition->navigationBarItems = NavigationBarItemIdentifiers();
  stack->Add(home, false, UIViewControllerPresentationMode::FullScreen);
  // Thirty frames let the fade run out, so that alpha can be compared with exactly 1 or 0.
  engine.RunFrames(30);
  for (const auto& item : {bar->_tierButton, bar->_missionsNavigationBarItem, bar->_inboxNavigationBarItem}) {
    EXPECT_EQ(item->state(), UINavigationBarItem::State::Visible) << item->GetGameObject()->Name();
    EXPECT_EQ(Alpha(*item), 1) << item->GetGameObject()->Name();
  }
  // There are two ways to be absent: the event item stays in place, hidden with alpha 0, while the
  // tracker's whole object is switched off.
  EXPECT_EQ(bar->_eventNavigationBarItem->state(), UINavigationBarItem::State::Hidden) << "no event shop is open";
  EXPECT_EQ(Alpha(*bar->_eventNavigationBarItem), 0);
  EXPECT_FALSE(bar->_seasonResetTrackerNavigationBarItem->GetGameObject()->ActiveSelf()) << "the trackers' switch is off";

  // The script runner reads the bar after its stack's screens.
  const auto screens = Script::VisibleScreens();
  // The bar comes last and the top screen right before it. The ASSERT guards the size() - 2 below,
  // which would wrap around on a shorter list.
  ASSERT_GE(screens.size(), 2u);
  EXPECT_EQ(screens[screens.size() - 2].root.get(), home->GetGameObject());
  EXPECT_EQ(screens.back().root.get(), bar->GetGameObject());

  // This screen lists no items and is full screen, so the three that were visible must fade out
  // again.
  stack->Add(MakeScreen("Details"), false, UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(30);
  for (const auto& item : {bar->_tierButton, bar->_missionsNavigationBarItem, bar->_inboxNavigationBarItem}) {
    EXPECT_EQ(item->state(), UINavigationBarItem::State::Hidden) << item->GetGameObject()->Name();
    EXPECT_EQ(Alpha(*item), 0) << item->GetGameObject()->Name();
  }
}

// The inbox item's badge as the player reads it, fed by the shipped announcement badge task type:
// shown while a message is unread, gone once every one is read, back when an unread one arrives.
TEST_F(NavigationBarTemplateTest, TheInboxItemsBadgeShowsWhileAMarketingMessageIsUnread) {
  // The content path is a process-wide setting. It is put back right after the load and before the
  // first ASSERT, so a failure there cannot leave the path changed for other tests.
  const std::string previous = Engine::ConfigAssetFiles::ContentPath();
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  // The types are registered before the load so that the asset can be built as the announcement
  // task the cast asks for.
  LiveOps::LiveOpsModule().RegisterAssetTypes();
  auto task = std::dynamic_pointer_cast<LiveOps::AnnouncementTaskNotification>(
      Orvex::Core::ConfigAssetRegistry::Load("TaskNotification.Announcement"));
  Engine::ConfigAssetFiles::SetContentPath(previous);
  ASSERT_TRUE(task && task->identifier);
  // Ties the asset to the bar: if the identifiers differed, the task would count under one name
  // while the inbox item listened to another.
  EXPECT_EQ(task->identifier->value, kInboxBadge) << "the badge the inbox item counts";
  auto inbox = std::make_shared<ScriptedInbox>();
  // The base part receives the restriction handler, the badge store and the bus, and the derived
  // part receives the inbox. The call names the base class because the derived Constructor hides
  // the overload.
  task->TaskNotificationDefinition::Constructor(std::make_shared<Orvex::Presentation::ContentRestrictionHandler>(), badges,
                                                Orvex::Core::MessageBus::Default());
  task->Constructor(inbox);

  auto home = MakeScreen("Home");
  home->definition->navigationBarItems = NavigationBarItemIdentifiers();
  stack->Add(home, false, UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(30);
  Script::InstallClientReaders();
  // Reads the screens anew on each call and returns the kind and text of the badge, such as "badge
  // 1", or "none" if nothing is found at that path. A hidden badge therefore shows up as a missing
  // element.
  const auto readBadge = [&]() -> std::string {
    const auto screens = Engine::Reader::Read(Script::VisibleScreens());
    const auto target = Engine::Reader::Find(screens, "NavigationBar/Inbox/Badge");
    return target.element ? Engine::Reader::KindName(target.element->kind) + std::string(" ") + target.element->text : "none";
  };

  // The steps build on each other, as the task and its store carry over from one to the next, so
  // their order matters. The number counts the task, not the messages: two unread messages give
  // "badge 1", and so does one. It goes away when both are read and returns when a third, unread
  // message is added.
  const struct {
    const char* when;
    std::vector<bool> read;
    std::function<void()> trigger;
    const char* shown;
  } steps[] = {
      {"the main window schedules the badges with two unread", {false, false}, [&] { task->ScheduleAsync().Forget(); }, "badge 1"},
      {"one of them read", {true, false}, [] { Orvex::Core::MessageBus::Default()->Publish(LiveOps::AnnouncementReadMessage{}); }, "badge 1"},
      {"both read", {true, true}, [] { Orvex::Core::MessageBus::Default()->Publish(LiveOps::AnnouncementReadMessage{}); }, "none"},
      {"an unread message arrives", {true, true, false},
       [] { Orvex::Core::MessageBus::Default()->Publish(LiveOps::AnnouncementReceivedMessage{}); }, "badge 1"},
  };
  EXPECT_EQ(readBadge(), "none") << "before the badges are scheduled";
  for (const auto& step : steps) {
    SCOPED_TRACE(step.when);
    // The flags are set before the trigger, because the trigger is what makes the task ask the
    // inbox again. The three frames after it let the new count reach the bar.
    inbox->read = step.read;
    step.trigger();
    engine.RunFrames(3);
    EXPECT_EQ(readBadge(), step.shown);
  }
}

}  // namespace
}  // namespace VNT::Shell::Testing
