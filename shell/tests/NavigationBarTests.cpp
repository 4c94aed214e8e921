/*
 * Exercises the shell's navigation bar on engine objects built in code: its toggles, its
 * visibility rules, and the event-shop, balance and missions items. The free functions build
 * screens, items and missions, and NavigationBarTest holds the state the cases share: the
 * container registrations, the clock, the remote variables and the log of applied styles. Two
 * derived fixtures add a navigation stack and a bar, one wired by hand and one composed with the
 * progression module. Cases usually set remote values and the clock first, then build the object,
 * raise an event or hand over data, run frames and read the result. That order matters, because
 * objects are built inactive and wake only once their parts are set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/navigation/BalanceNavigationBarView.h"
#include "shell/navigation/EventShopBalanceNavigationBarItemView.h"
#include "shell/navigation/EventShopSchedule.h"
#include "shell/navigation/MissionNavigationBarItemView.h"
#include "shell/navigation/NavigationBar.h"
#include "shell/navigation/NavigationBarItemVisibilityValidators.h"
#include "shell/tests/NavigationTestSupport.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/ui/components/UIImageView.h"
#include "game/content/GameContentActions.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/bootstrap/ProgressionModule.h"
#include "game/progression/presentation/SeasonResetTrackerNavigationBarItemView.h"
#include "game/progression/presentation/TierOverview.h"
#include "game/progression/presentation/UserNavigationBarItemView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Shell::Testing {
namespace {

using Missions::UserMissionViewModel;
using Missions::UserMissionViewModelPtr;
using Orvex::Presentation::UIViewController;
using Orvex::Presentation::UIViewControllerPresentationMode;

// Makes an object that has a RectTransform, as a child of the parent if one is given and as a root
// if it is null.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

class OverviewView : public UIViewController::View {};
class TierView : public UIViewController::View {};

// A screen whose view is of the type its deep link names.
class Screen : public UIViewController {
 public:
  // Stays null for a screen made with MakeScreen<void>, which therefore matches no deep link's
  // view type.
  std::shared_ptr<View> view;
  // Held by pointer so that a case can swap in another kind of definition, or null, on a screen
  // that already exists.
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> definition =
      std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  // Fills the inherited canvas fields, which code outside the class hierarchy has no other way to
  // set here.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
  std::shared_ptr<View> baseView() const override { return view; }
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> baseDefinition() const override { return definition; }
};

// TView is the type of the screen's view, placed on a child object so that a deep link can match
// it. With void the branch is discarded at compile time and the screen has no view, which is
// enough for "Home" and for the visibility rules.
template <class TView>
std::shared_ptr<Screen> MakeScreen(const std::string& name) {
  auto object = Ui(name);
  auto screen = object->AddComponent<Screen>();
  screen->Supply(object->AddComponent<Engine::Canvas>(), object->AddComponent<Engine::CanvasGroup>());
  if constexpr (!std::is_void_v<TView>) screen->view = Ui("View", object.get())->AddComponent<TView>();
  return screen;
}

// An item with its parts; `beforeWake` sets what the item's template holds before it wakes.
template <class TItem = Orvex::Presentation::UINavigationBarItem>
std::shared_ptr<TItem> MakeItem(const std::string& name, const std::function<void(TItem&)>& beforeWake = {}) {
  auto object = Ui(name);
  // Keeps the components asleep while they are added and wired. Activating the object first would
  // wake the item without its button, canvas or definition.
  object->SetActive(false);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto button = object->AddComponent<Orvex::UI::UIButton>();
  auto item = object->AddComponent<TItem>();
  item->SetParts(canvas, group, button, std::make_shared<Engine::Testing::SequenceControllerStub>(),
                 std::make_shared<Engine::Testing::SequenceControllerStub>());
  auto definition = std::make_shared<Orvex::Presentation::UINavigationBarItemDefinition>();
  // Two different layers, so that a case can tell where the item stands: the balance case expects
  // sorting layer 7 while the item is in front and 0 once it is back.
  definition->defaultLayer = 0;
  definition->foregroundLayer = 7;
  item->SetDefinition(definition);
  // Runs after the definition is set, so the callback may write to item.definition(), and before
  // activation, so the item wakes with whatever the callback added.
  if (beforeWake) beforeWake(*item);
  object->SetActive(true);
  return item;
}

// Builds a mission with a threshold of 1. Mission(true, false, 5) has progress 1 and claim time 0
// and so is claimable in collection 5; Mission(false, true, 3) has progress 1 and claim time 1;
// with both flags false the progress is 0 and the mission is still active.
UserMissionViewModelPtr Mission(bool claimable, bool claimed, std::int64_t collection, bool group = false) {
  auto mission = std::make_shared<UserMissionViewModel>();
  mission->content = std::make_shared<Missions::MissionViewModel>();
  // Claimable: reached its threshold unclaimed; claimed: a claim time (a claimed mission shows full).
  mission->content->threshold = 1;
  mission->progress = claimable || claimed ? 1 : 0;
  mission->claimedTimestamp = claimed ? 1 : 0;
  mission->content->isGroup = group;
  mission->content->collection = std::make_shared<Missions::MissionCollectionViewModel>();
  mission->content->collection->id = collection;
  return mission;
}

// Base of the fixtures here. Its fields are initialised before the constructor body runs, so the
// remote variables and the presenter already exist when they are registered.
class NavigationBarTest : public ::testing::Test {
 protected:
  NavigationBarTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is a process-wide instance, so registrations left by an earlier case have to
    // go before this one's are made.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    container.RegisterSingleton<Missions::IMissionOverviewTilePresenter>(presenter);
    // The ticker is a component on an engine object, which is why running frames is what delivers
    // ticks to the registered items.
    ticker = Engine::GameObject::Create("Ticker")->AddComponent<Startup::TimestampTickerApplicationStateListener>();
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    // With a zero offset the server time equals the device time, so SetNow moves both and the shop
    // windows can be written as plain seconds.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    // Lies inside the 1000 to 2000 and 1000 to 3000 windows used below, so those shops are open
    // unless a case moves the clock.
    SetNow(1500);
  }
  // The body runs before the base fixture's fields are destroyed, so the container lets go of the
  // presenter and the ticker while the engine harness still exists. Clearing the registry also
  // drops the prefab factories, which capture the fixture.
  ~NavigationBarTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AssetRegistry::Clear();
  }

  // The first call installs the clock override and later calls move that same one, so a single
  // override lasts for the whole case.
  void SetNow(std::int64_t timestamp) {
    const auto now = Engine::DateTime::FromUnixSeconds(timestamp, Engine::DateTimeKind::Utc);
    if (clock) clock->Set(now);
    else clock = std::make_unique<Engine::ScopedDeviceClock>(now);
  }

  // The missions item with its parts, woken.
  std::shared_ptr<MissionNavigationBarItemView> MakeMissionsItem() {
    // Each call points spinner, content, checkmark and amount at the new item's parts, so after a
    // second call those fields no longer refer to the first item.
    auto object = Ui("MissionsItem");
    object->SetActive(false);
    auto view = object->AddComponent<MissionNavigationBarItemView>();
    spinner = Ui("Spinner", object.get())->AddComponent<Spinner>();
    content = Ui("Content", object.get())->AddComponent<Engine::CanvasGroup>();
    checkmark = Ui("Checkmark", object.get())->AddComponent<Engine::CanvasGroup>();
    // The count text is a child of the content group, yet it is switched on and off by itself:
    // content can be fully shown while the count is hidden.
    amount = Ui("Amount", content->GetGameObject())->AddComponent<Orvex::UI::UITextView>();
    auto styles = object->AddComponent<Orvex::UI::StyleBootstrap>();
    // The only style entry records into the shared log, so a case reads the states in the order in
    // which they were applied.
    styles->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{
        std::make_shared<RecordingStyle>(applied)};
    view->_activityIndicator = spinner.get();
    view->_contentCanvasGroup = content.get();
    view->_checkmarkCanvasGroup = checkmark.get();
    view->_missionAmountTextView = amount.get();
    view->_styleBootstrap = styles.get();
    // Waking starts the load: the presenter has counted one load as soon as this call returns,
    // before a frame has run.
    object->SetActive(true);
    return view;
  }

  // The event-shop item with its parts, woken and started.
  std::shared_ptr<EventShopBalanceNavigationBarItemView> MakeEventShopItem() {
    // Fill remote->event and set the clock before calling this, since the cases read the chosen
    // shop as soon as it returns.
    auto object = Ui("EventShopItem");
    object->SetActive(false);
    auto view = object->AddComponent<EventShopBalanceNavigationBarItemView>();
    view->_balanceView = Ui("Balance", object.get())->AddComponent<Shop::BalanceView>();
    view->_eventShopBindableView = Ui("EventShop", object.get())->AddComponent<Shop::EventShopBindableView>();
    auto styles = object->AddComponent<Orvex::UI::StyleBootstrap>();
    styles->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{
        std::make_shared<RecordingStyle>(applied)};
    view->_styleBootstrap = styles.get();
    object->SetActive(true);
    // Activation wakes the view, and this one frame lets it start as well.
    engine.RunFrames(1);
    return view;
  }

  // Declared first, so it is constructed before the other fields and destroyed after them; objects
  // that need the engine never outlive it here.
  Engine::Testing::EngineHarness engine;
  std::unique_ptr<Engine::ScopedDeviceClock> clock;
  std::shared_ptr<RemoteVariables> remote = std::make_shared<RemoteVariables>();
  std::shared_ptr<ScriptedMissionPresenter> presenter = std::make_shared<ScriptedMissionPresenter>();
  std::shared_ptr<Startup::TimestampTickerApplicationStateListener> ticker;
  // One log shared by each item the fixture makes. It keeps growing through a case, so a case that
  // compares several items has to clear it in between.
  std::shared_ptr<std::vector<State>> applied = std::make_shared<std::vector<State>>();
  std::shared_ptr<Spinner> spinner;
  std::shared_ptr<Engine::CanvasGroup> content;
  std::shared_ptr<Engine::CanvasGroup> checkmark;
  std::shared_ptr<Orvex::UI::UITextView> amount;
};

// ---- The bar's toggles ------------------------------------------------------------------------

class NavigationBarToggleTest : public NavigationBarTest {
 protected:
  // Wires a bar with two items to a stack that already holds "Home". The stack and the bar are
  // each set up inactive and woken only when complete.
  NavigationBarToggleTest() {
    auto navigation = Ui("Nav");
    navigation->SetActive(false);
    auto viewObject = Ui("View", navigation.get());
    stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
    // The second argument is null, so this stack knows of no bar; the composition fixture passes
    // its bar there.
    stack->SetTemplate(Engine::RectTransform::Of(viewObject.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
    navigation->SetActive(true);

    overviewLink = Link<OverviewView>("Overview");
    tierLink = Link<TierView>("Tier");
    // The view that holds the mission data sits on an object of its own, apart from the clickable
    // missionsItem. The bar is given both: a click comes from the item, and the mission for the
    // deep link comes from the view.
    missionsView = MakeMissionsItem();

    auto barObject = Ui("Bar");
    barObject->SetActive(false);
    bar = barObject->AddComponent<NavigationBar>();
    tierItem = MakeItem("TierItem");
    missionsItem = MakeItem("MissionsItem");
    bar->SetParts({tierItem, missionsItem}, nullptr, stack);
    bar->_tierButton = tierItem;
    bar->_tierDeeplinkDefinition = tierLink;
    bar->_missionsNavigationBarItem = missionsItem;
    bar->_missionNavigationBarItemView = missionsView;
    bar->_userMissionOverviewDeeplinkDefinition = overviewLink;
    barObject->SetActive(true);

    // The bottom screen, so that closing an opened one has something to return to: the top is
    // "Home" again and the stack's size is 1.
    stack->Add(MakeScreen<void>("Home"), false, UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }

  // Ties the three parts of a deep link together: the view type is registered, a prefab factory is
  // stored under the key, and the link names both. The factory counts its runs in created, which
  // is how a case tells a reopened screen from a closed one.
  template <class TView>
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> Link(const std::string& key) {
    Orvex::Core::SerializableSystemType::RegisterType<TView>();
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [this, key] {
      ++created[key];
      auto screen = MakeScreen<TView>(key);
      // The template keyword is required because the type of screen depends on TView; without it
      // the compiler would read the following bracket as a comparison.
      return screen->GetGameObject()->template SharedAs<Engine::GameObject>();
    });
    auto link = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    link->viewControllerTemplate = key;
    link->type = Orvex::Core::SerializableSystemType(Engine::TypeOf<TView>()->FullName());
    return link;
  }

  // Gives an empty string when the stack has no top screen or the screen's object is gone, so a
  // name check fails with a readable message instead of dereferencing null.
  std::string TopName() const {
    const auto top = stack->topViewController();
    return top && top->GetGameObject() ? top->GetGameObject()->Name() : "";
  }

  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> overviewLink;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> tierLink;
  std::shared_ptr<MissionNavigationBarItemView> missionsView;
  std::shared_ptr<NavigationBar> bar;
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> tierItem;
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> missionsItem;
  // Runs of each prefab factory, by key. Reading a key that was never counted adds it with 0.
  std::map<std::string, int> created;
};

// The same click does two things depending on the top screen. Over "Home" it opens the overview
// with the current mission in its context; with the overview on top it closes it, leaving one
// screen and a creation count still at 1.
TEST_F(NavigationBarToggleTest, MissionsItemOpensTheOverviewOnTheCurrentMissionAndClosesItWhenOnTop) {
  const auto claimable = Mission(true, false, 5);
  // Data goes straight to the view, as a presenter would deliver it, so no load has to finish
  // before the click.
  missionsView->DidLoadData({claimable});

  missionsItem->onClick().Raise();
  engine.RunFrames(5);
  ASSERT_EQ(TopName(), "Overview");
  const auto& context = stack->topViewController()->context();
  ASSERT_TRUE(context);
  // Compares pointers: the context has to carry the very mission that was loaded, not an equal
  // one.
  EXPECT_EQ(context->At("mission").As<std::shared_ptr<UserMissionViewModel>>(), claimable);

  missionsItem->onClick().Raise();
  engine.RunFrames(5);
  EXPECT_EQ(TopName(), "Home");
  EXPECT_EQ(created["Overview"], 1) << "closing opens nothing";
  EXPECT_EQ(stack->allViewControllers().size(), 1u);
}

// A press closes a screen only if it is the item's own and on top. With "Tier" on top, the
// missions item pushes its overview, so the stack holds Home, Tier and Overview, three in all.
TEST_F(NavigationBarToggleTest, TierItemOpensWithAnEmptyMapAndOverAnotherScreenOpensInsteadOfClosing) {
  tierItem->onClick().Raise();
  engine.RunFrames(5);
  ASSERT_EQ(TopName(), "Tier");
  // The tier link passes a context that exists but is empty, whereas the missions link passes a
  // "mission" entry even when its value is null.
  EXPECT_EQ(stack->topViewController()->context()->Count(), 0u);

  missionsItem->onClick().Raise();
  engine.RunFrames(5);
  ASSERT_EQ(TopName(), "Overview");
  EXPECT_TRUE(stack->topViewController()->context()->At("mission").IsNull()) << "no mission loaded yet";
  EXPECT_EQ(stack->allViewControllers().size(), 3u);
}

// ---- Visibility rules -------------------------------------------------------------------------

TEST_F(NavigationBarTest, BackHelpAndInventoryRulesFollowModeAndDefinitionKind) {
  using namespace Orvex::Presentation;
  // One screen serves the whole case, and its mode and definition are changed in place, so the
  // validators have to read them anew on each call.
  auto screen = MakeScreen<void>("Screen");
  BackNavigationBarItemVisibilityValidator back;
  HelpNavigationBarItemVisibilityValidator help;
  InventoryNavigationBarItemVisibilityValidator inventory;

  screen->presentationMode = UIViewControllerPresentationMode::FullScreen;
  EXPECT_TRUE(back.CanBecomeVisible(screen));
  screen->presentationMode = UIViewControllerPresentationMode::OverCurrentContext;
  EXPECT_FALSE(back.CanBecomeVisible(screen));

  // The help rule needs both the standard definition and its help-text flag. The grid and modal
  // rows set the flag and still expect false, and a missing definition hides the item too.
  struct Case {
    const char* name;
    std::shared_ptr<BaseViewControllerDefinition> definition;
    bool hasHelpTexts;
    bool visible;
  };
  const std::vector<Case> cases = {
      {"standard with help texts", std::make_shared<ViewControllerDefinition>(), true, true},
      {"standard without", std::make_shared<ViewControllerDefinition>(), false, false},
      {"grid with help texts", std::make_shared<GridViewControllerDefinition>(), true, false},
      {"modal with help texts", std::make_shared<ModalViewControllerDefinition>(), true, false},
      {"no definition", nullptr, true, false},
  };
  for (const auto& c : cases) {
    // The row without a definition has nothing to carry the flag, so its hasHelpTexts value is not
    // used.
    if (c.definition) c.definition->hasHelpTexts = c.hasHelpTexts;
    screen->definition = c.definition;
    EXPECT_EQ(help.CanBecomeVisible(screen), c.visible) << c.name;
    // The inventory rule refuses in each row, whatever the definition or flag.
    EXPECT_FALSE(inventory.CanBecomeVisible(screen)) << c.name;
  }
}

TEST_F(NavigationBarTest, EventShopRuleIsOpenOnlyStrictlyInsideAnEnabledWindow) {
  EventShopNavigationBarItemVisibilityValidator validator;
  auto screen = MakeScreen<void>("Screen");
  remote->event->Set("7", EventEntry(Shop(true, 1000, 2000)));
  struct Case {
    std::int64_t now;
    bool open;
  };
  // Both ends of the window are excluded: with 1000 to 2000 the shop is closed at exactly 1000 and
  // at exactly 2000, and open at 1001 and 1999.
  for (const Case c : {Case{999, false}, Case{1000, false}, Case{1001, true}, Case{1999, true}, Case{2000, false}}) {
    SetNow(c.now);
    EXPECT_EQ(validator.CanBecomeVisible(screen), c.open) << "at " << c.now;
  }

  // Back inside the window, so that only the enabled flag can close the shop in the next two
  // checks.
  SetNow(1500);
  remote->event->Set("7", EventEntry(Shop(false, 1000, 2000)));
  EXPECT_FALSE(validator.CanBecomeVisible(screen)) << "switched off";
  (void)remote->event->At("7").As<std::shared_ptr<Dictionary>>()->At("Shop").As<std::shared_ptr<Dictionary>>()->Remove("isEnabled");
  // A missing flag counts as switched off; there is no default that opens the shop.
  EXPECT_FALSE(validator.CanBecomeVisible(screen)) << "no \"isEnabled\"";

  // A start and end of 0 mean no time limit rather than a window that is over. The last moment
  // tried, 4000000000, lies beyond what a signed 32-bit number of seconds can hold.
  remote->event->Set("7", EventEntry(Shop(true, 0, 0)));
  for (const std::int64_t now : {std::int64_t{1}, std::int64_t{1500}, std::int64_t{4000000000}}) {
    SetNow(now);
    EXPECT_TRUE(validator.CanBecomeVisible(screen)) << "no window, at " << now;
  }

  auto noShop = std::make_shared<Dictionary>();
  noShop->Set("Other", Value(std::int64_t{1}));
  // A fresh dictionary lets "3" be entered ahead of "7". The shop under "7" has no window and was
  // open on its own just above, so the false result comes from the walk stopping at "3".
  remote->event = std::make_shared<Dictionary>();
  remote->event->Set("3", Value(noShop));
  remote->event->Set("7", EventEntry(Shop(true, 0, 0)));
  EXPECT_FALSE(validator.CanBecomeVisible(screen)) << "an entry without \"Shop\" ends the walk";
}

// ---- The event-shop item ----------------------------------------------------------------------

TEST_F(NavigationBarTest, EventShopItemTakesTheOpenShopThatEndsFirstAndTheLaterOfEqualEnds) {
  // An end of 0 is compared as a plain number, so the shop without a window beats the one ending
  // at 3000 and currency 7 is chosen.
  remote->event->Set("7", EventEntry(Shop(true, 0, 0)));
  remote->event->Set("9", EventEntry(Shop(true, 1000, 3000)));
  auto item = MakeEventShopItem();
  EXPECT_TRUE(item->hasRunningEvent());
  EXPECT_EQ(item->currencyId(), 7);
  EXPECT_EQ(item->nextEndingTimestamp(), 0);
  // The choice has to reach three places: the balance view and the deep link get the currency, and
  // the bindable view gets a model with the shop's times.
  EXPECT_EQ(item->_balanceView->currencyId(), 7);
  ASSERT_TRUE(item->_eventShopBindableView->model);
  EXPECT_EQ(item->_eventShopBindableView->model->endTimestamp, 0);
  EXPECT_TRUE(item->_eventShopBindableView->model->products.empty());
  EXPECT_EQ(item->GetDeeplinkData()->At("CurrencyIdentifier").As<std::int64_t>(), 7);

  remote->event = std::make_shared<Dictionary>();
  remote->event->Set("9", EventEntry(Shop(true, 1000, 3000)));
  // Both shops end at 3000, and the one entered later wins. Only it has the earn moment 1800, so
  // the check on the model shows that the times come from the same entry as the currency.
  remote->event->Set("12", EventEntry(Shop(true, 1000, 3000, 1800)));
  auto later = MakeEventShopItem();
  EXPECT_EQ(later->currencyId(), 12);
  EXPECT_EQ(later->nextEndingTimestamp(), 3000);
  EXPECT_EQ(later->_eventShopBindableView->model->earnTimestamp, 1800);
}

TEST_F(NavigationBarTest, EventShopItemHighlightsOnceFromTheEarnMomentOnTheServerClock) {
  // The earn moment is 1800. At 1799 nothing is logged, at 1800 the item turns Highlighted, and at
  // 1801 the state is unchanged, so it is not applied again and the log keeps one entry.
  remote->event->Set("9", EventEntry(Shop(true, 1000, 3000, 1800)));
  SetNow(1799);
  auto item = MakeEventShopItem();
  engine.RunFrames(2);
  EXPECT_TRUE(applied->empty()) << "Default before the earn moment is never applied";

  SetNow(1800);
  engine.RunFrames(2);
  SetNow(1801);
  engine.RunFrames(2);
  EXPECT_EQ(*applied, (std::vector<State>{State::Highlighted}));
}

TEST_F(NavigationBarTest, EventShopItemWithoutAnOpenShopLeavesTheTickerAndNeverRestyles) {
  // The clock stands at 1500 and the window starts at 2000, so the only shop is not open yet.
  remote->event->Set("9", EventEntry(Shop(true, 2000, 3000)));
  auto item = MakeEventShopItem();
  EXPECT_FALSE(item->hasRunningEvent());
  // Each frame sees a new second, from 1501 to 1504, so a registered item would have been ticked;
  // the window is still closed throughout.
  for (std::int64_t now = 1501; now < 1505; ++now) {
    SetNow(now);
    engine.RunFrames(1);
  }
  EXPECT_TRUE(applied->empty()) << "a registered item would highlight (earn moment 0)";
  EXPECT_FALSE(item->_eventShopBindableView->model);
}

TEST_F(NavigationBarTest, EventShopItemStopsItsScanAtAMalformedEntryAndStaysRegistered) {
  // The order of entries matters: "7" is read first and leaves its currency and its earn moment of
  // 1600 behind. The second shop ends at 1900, before 2000, so it would have been preferred had
  // its key been a number.
  remote->event->Set("7", EventEntry(Shop(true, 1000, 2000, 1600)));
  remote->event->Set("not a number", EventEntry(Shop(true, 1000, 1900)));
  auto item = MakeEventShopItem();
  EXPECT_FALSE(item->_eventShopBindableView->model) << "unbound";
  EXPECT_EQ(item->currencyId(), 7) << "what the earlier entry set is kept";
  // Reaches the earn moment taken from entry "7". The highlight shows that the halted scan left
  // both that moment and the ticker registration in place.
  SetNow(1600);
  engine.RunFrames(1);
  EXPECT_EQ(*applied, (std::vector<State>{State::Highlighted})) << "still ticked";
}

// Raises the balance view's animation events by hand. The start puts the item at order 100 on its
// foreground layer with the button still usable; the finish returns it to order 1 on the default
// layer.
TEST_F(NavigationBarTest, BalanceCountUpBringsItsItemToTheFrontAndBack) {
  auto item = MakeItem("Item");
  auto object = Ui("Balance");
  object->SetActive(false);
  auto view = object->AddComponent<BalanceNavigationBarView>();
  // The item lives on another object than the view, so destroying the view below leaves the item's
  // canvas there to be checked.
  view->_navigationBarItem = item;
  view->_balanceView = Ui("BalanceView", object.get())->AddComponent<Shop::BalanceView>();
  object->SetActive(true);
  auto* canvas = item->GetGameObject()->GetComponent<Engine::Canvas>().get();

  view->_balanceView->onAnimationStarted.Raise();
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingOrder(), 100);
  EXPECT_EQ(canvas->sortingLayerID(), 7);
  EXPECT_TRUE(item->button()->interactable());

  view->_balanceView->onAnimationFinished.Raise();
  EXPECT_EQ(canvas->sortingOrder(), 1);
  EXPECT_EQ(canvas->sortingLayerID(), 0);

  // The view pointer keeps the component reachable after its object is destroyed, so the event can
  // still be raised. A listener left behind would lift the order to 100 again.
  Engine::DestroyImmediate(object.get());
  view->_balanceView->onAnimationStarted.Raise();
  EXPECT_EQ(canvas->sortingOrder(), 1) << "listeners go with the view";
}

// ---- The missions item ------------------------------------------------------------------------

TEST(ExcludedCollectionsTest, PartsThatAreNoIntegerAreSkipped) {
  struct Case {
    const char* text;
    std::vector<std::int64_t> ids;
  };
  // A part counts only if the whole of it, apart from spaces around it, is an integer that fits 64
  // bits; a leading sign is accepted. So "2.5" does not yield 2, "0x10" does not yield 0, and the
  // twenty-digit number is dropped rather than clamped, which leaves 3 and 4.
  const std::vector<Case> cases = {
      {"5,8", {5, 8}},
      {"", {}},
      {"5,,x,8", {5, 8}},
      {" 12 ,-4,+7", {12, -4, 7}},
      {"3,99999999999999999999,2.5,0x10,4", {3, 4}},
      {",", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(EventShopSchedule::ParseExcludedCollections(c.text), c.ids) << c.text;
}

TEST_F(NavigationBarTest, MissionsItemLoadsOnceWithSpinnerAndHiddenParts) {
  auto view = MakeMissionsItem();
  EXPECT_EQ(presenter->loads, 1);
  EXPECT_EQ(presenter->view.get(), static_cast<Missions::IMissionOverviewTileView*>(view.get()));
  EXPECT_FALSE(amount->GetGameObject()->ActiveSelf());
  EXPECT_EQ(content->alpha(), 0);
  // Gives the spinner time to come up; it is asserted only after this delay, not straight after
  // waking.
  engine.Advance(0.3);
  EXPECT_TRUE(spinner->shown);
  // The case hands over the data in the presenter's place, since the load that was started only
  // gets counted.
  view->DidLoadData({Mission(true, false, 5)});
  engine.RunFrames(2);
  EXPECT_FALSE(spinner->shown);
  EXPECT_EQ(presenter->loads, 1) << "no refresh by itself";

  // Destroying the object has to release the presenter once, or it would keep a view that is gone.
  Engine::DestroyImmediate(view->GetGameObject());
  EXPECT_EQ(presenter->unbinds, 1);
}

TEST_F(NavigationBarTest, MissionsItemCountStyleAndCurrentMissionTable) {
  // Named missions are those the table compares by pointer. The first two are each passed over for
  // another reason in the second row: a is in excluded collection 5, and b is a group mission.
  const auto a = Mission(false, false, 5);
  const auto b = Mission(false, false, 3, true);
  const auto c = Mission(false, false, 3);
  const auto claimed = Mission(false, true, 3);
  const auto firstClaimable = Mission(true, false, 8);
  const auto inFive = Mission(false, false, 5);
  struct Case {
    const char* name;
    std::vector<UserMissionViewModelPtr> missions;
    std::string excluded;
    std::string count;  // "" for hidden
    bool checkmark;
    std::vector<State> styles;
    UserMissionViewModelPtr current;
  };
  // Claimable missions win: the first row counts its 3 claimable ones, not all 7, and takes the
  // first even though its collection 8 is excluded. Otherwise the count is of unclaimed missions,
  // excluded or not, so a, b and c give 3. Selected needs one outside the excluded collections. If
  // only excluded ones remain, no style is applied and the first of them is current. With only
  // claimed missions the count gives way to the checkmark.
  const std::vector<Case> cases = {
      {"claimable first",
       {Mission(false, false, 3), firstClaimable, Mission(true, false, 3), Mission(false, false, 4), Mission(true, false, 5),
        Mission(false, false, 5), Mission(false, false, 6)},
       "5,8", "3", false, {State::Highlighted}, firstClaimable},
      {"active outside the excluded list", {a, b, c, claimed}, "5,8", "3", false, {State::Selected}, c},
      {"active only in excluded collections", {inFive, a}, "5,8", "2", false, {}, inFive},
      {"nothing left", {claimed}, "5,8", "", true, {}, nullptr},
      {"malformed parts are skipped", {a}, "5,,x,8", "1", false, {}, a},
      {"an empty list excludes nothing", {a}, "", "1", false, {State::Selected}, a},
  };
  for (const auto& t : cases) {
    // The log is shared between rows, so an earlier row's styles would otherwise be compared with
    // this one's.
    applied->clear();
    auto view = MakeMissionsItem();
    // Set after the item woke and before the data arrives, so the list has to be read when the
    // missions are evaluated and not on waking.
    remote->excludedCollections = t.excluded;
    view->DidLoadData(t.missions);
    // Lets the fades finish, as the alpha checks expect exactly 0 or 1.
    engine.Advance(0.5);
    EXPECT_EQ(*applied, t.styles) << t.name;
    EXPECT_EQ(amount->GetGameObject()->ActiveSelf(), !t.count.empty()) << t.name;
    if (!t.count.empty()) { EXPECT_EQ(amount->text(), t.count) << t.name; }
    EXPECT_EQ(checkmark->alpha(), t.checkmark ? 1 : 0) << t.name;
    EXPECT_EQ(content->alpha(), 1) << t.name;
    EXPECT_EQ(view->currentMission(), t.current) << t.name;
    Engine::DestroyImmediate(view->GetGameObject());
  }
}

// Once a mission has been current, a load with only claimed missions does not clear it, and the
// deep link still carries it. A fresh item given the same kind of load has no current mission, as
// the table above shows.
TEST_F(NavigationBarTest, MissionsItemKeepsTheEarlierMissionAndShowsContentWithoutCountOnNoDataOrFailure) {
  auto view = MakeMissionsItem();
  const auto claimable = Mission(true, false, 3);
  view->DidLoadData({claimable});
  view->DidLoadData({Mission(false, true, 3)});
  engine.Advance(0.5);
  EXPECT_EQ(view->currentMission(), claimable);
  // Default is logged here because it replaces Highlighted; an item that starts out in Default
  // does not apply it.
  EXPECT_EQ(*applied, (std::vector<State>{State::Highlighted, State::Default}));
  EXPECT_EQ(checkmark->alpha(), 1);
  EXPECT_EQ(view->GetDeeplinkData()->At("mission").As<std::shared_ptr<UserMissionViewModel>>(), claimable);

  // No data and failure must end alike: content visible, count hidden and spinner gone, so the
  // item never stays stuck in its loading look.
  for (const bool failure : {false, true}) {
    auto fresh = MakeMissionsItem();
    // Brings the spinner up first, so the check that it is hidden afterwards means something.
    engine.Advance(0.3);
    if (failure) fresh->DidFailToLoadData();
    else fresh->DidLoadNoData();
    engine.Advance(0.5);
    EXPECT_EQ(content->alpha(), 1) << failure;
    EXPECT_FALSE(amount->GetGameObject()->ActiveSelf()) << failure;
    EXPECT_FALSE(spinner->shown) << failure;
  }
}

// ---- The bar as the game composes it ----------------------------------------------------------
// The user item stands at the tier item's place (the tier-up claim screen finds it there by its
// identifier); the season-reset tracker's view sits on its item, so the remote switch hides the
// item; the tier item's deep link names the tier overview's view, which the progression module
// declares, with the overview's presenter from the container.

// The tier content, answered at once.
class TierRead final : public Orvex::Actions::ScriptableActionOutput<Orvex::Content::BaseTierList>,
                       public Orvex::Content::IBaseTierGetAllAction {
 public:
  // Counts reads of the tier list, so that a case can tell that opening the overview loads exactly
  // once.
  int runs = 0;

 protected:
  // Completes without awaiting anything and yields an empty list, so the overview gets its answer
  // with no backend.
  Engine::Task<Orvex::Content::BaseTierList> GenerateOutputAsync() override {
    ++runs;
    co_return Orvex::Content::BaseTierList{};
  }
};

// Satisfies the mapper dependency. As the tier list is empty, mapping to nothing loses nothing.
class NoTierMapper final : public Orvex::Content::ITierViewModelMapper {
 public:
  Orvex::Content::TierViewModelPtr MapSingle(const Orvex::Content::BaseTierPtr&, std::int32_t, std::int32_t) override { return nullptr; }
  Orvex::Content::TierViewModelList MapMany(const Orvex::Content::BaseTierList&, std::int32_t, std::int32_t) override { return {}; }
};

class NavigationBarCompositionTest : public NavigationBarTest {
 protected:
  // Builds the whole arrangement, taking the remote switch as an argument, which a fixture
  // constructor could not do. Call it first in a case: stack, bar and the items are null until
  // then.
  void Compose(bool trackersActive) {
    // Set before the tracker's view is created, so that it wakes with the value the case wants.
    remote->trackersActive = trackersActive;
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::ITier>(std::make_shared<Orvex::Content::Tier>());
    container.RegisterSingleton<Account::IUser>(std::make_shared<Account::UserSessionVariable>());
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    container.RegisterSingleton<Orvex::Content::ITierViewModelMapper>(std::make_shared<NoTierMapper>());
    // The fixture keeps its own pointer to this action, so the case can read the run count after
    // the overview has used it.
    container.RegisterSingleton<Orvex::Content::IBaseTierGetAllAction>(tiers);
    Progression::ProgressionModule().RegisterPresentation(container);

    // The factory runs when the deep link is opened, not here. It wires view and definition while
    // the object is inactive, so the controller wakes with both in place.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("TierOverview", [this] {
      ++created["TierOverview"];
      auto object = Ui("TierOverview");
      object->SetActive(false);
      auto controller = object->AddComponent<Progression::TierOverviewViewController>();
      controller->view = Ui("View", object.get())->AddComponent<Progression::TierOverviewView>();
      // The overview keeps its item in front, so the item that opened it closes it.
      controller->definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
      controller->definition->shouldHighlightNavigationBarItem = true;
      controller->definition->navigationBarItem = tierId;
      object->SetActive(true);
      return object;
    });
    auto tierLink = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    tierLink->viewControllerTemplate = "TierOverview";
    // The case does not register this type itself, unlike TierView just below; the name has to
    // resolve through what the progression module declares.
    tierLink->type = Orvex::Core::SerializableSystemType(Engine::TypeName<Progression::TierOverviewView>());
    Orvex::Core::SerializableSystemType::RegisterType<TierView>();
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("Tracker", [this] {
      ++created["Tracker"];
      return MakeScreen<TierView>("Tracker")->GetGameObject()->SharedAs<Engine::GameObject>();
    });
    auto trackerLink = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    trackerLink->viewControllerTemplate = "Tracker";
    trackerLink->type = Orvex::Core::SerializableSystemType(Engine::TypeName<TierView>());

    tierId->value = "Tier";
    trackerId->value = "SeasonResetTracker";
    // The identifier and the tier image are set before the item wakes, because it exposes the
    // image's RectTransform for others to read.
    userItem = MakeItem<Progression::UserNavigationBarItemView>("UserItem", [this](Progression::UserNavigationBarItemView& item) {
      item.definition()->id = tierId;
      tierImage = Ui("TierImage", item.GetGameObject())->AddComponent<Orvex::UI::UIImageView>();
      item._tierImageView = tierImage.get();
    });
    trackerItem = MakeItem<Orvex::Presentation::UINavigationBarItem>("TrackerItem", [this](Orvex::Presentation::UINavigationBarItem& item) {
      item.definition()->id = trackerId;
      trackerView = item.GetGameObject()->AddComponent<Progression::SeasonResetTrackerNavigationBarItemView>();
    });

    auto barObject = Ui("Bar");
    barObject->SetActive(false);
    // The bar and the stack refer to each other: the stack takes the bar in its template and the
    // bar takes the stack in its parts. Both are therefore created before either is wired, and the
    // bar is woken last.
    bar = barObject->AddComponent<NavigationBar>();
    auto navigation = Ui("Nav");
    navigation->SetActive(false);
    auto viewObject = Ui("View", navigation.get());
    stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
    stack->SetTemplate(Engine::RectTransform::Of(viewObject.get())->SharedAs<Engine::RectTransform>(), bar, {}, true);
    navigation->SetActive(true);
    bar->SetParts({userItem, trackerItem}, nullptr, stack);
    bar->_tierButton = userItem;
    bar->_tierDeeplinkDefinition = tierLink;
    bar->_seasonResetTrackerNavigationBarItem = trackerItem;
    bar->_seasonResetTrackerNavigationBarItemView = trackerView;
    bar->_seasonResetTrackerDeeplinkDefinition = trackerLink;
    barObject->SetActive(true);

    auto home = MakeScreen<void>("Home");
    // Has to be set before the screen is added, as the screen's definition names the items the bar
    // is to show. This is what makes the user item Visible on "Home".
    home->definition->navigationBarItems = {tierId, trackerId};
    stack->Add(home, false, UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }

  std::string TopName() const {
    const auto top = stack->topViewController();
    return top && top->GetGameObject() ? top->GetGameObject()->Name() : "";
  }

  std::shared_ptr<TierRead> tiers = std::make_shared<TierRead>();
  // The same identifier object is shared by the user item's definition, the overview's definition,
  // Home's item list and the lookup in the cases, so they all mean one item.
  std::shared_ptr<Orvex::Presentation::UINavigationBarItemIdentifier> tierId =
      std::make_shared<Orvex::Presentation::UINavigationBarItemIdentifier>();
  std::shared_ptr<Orvex::Presentation::UINavigationBarItemIdentifier> trackerId =
      std::make_shared<Orvex::Presentation::UINavigationBarItemIdentifier>();
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
  std::shared_ptr<NavigationBar> bar;
  std::shared_ptr<Progression::UserNavigationBarItemView> userItem;
  std::shared_ptr<Orvex::UI::UIImageView> tierImage;
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> trackerItem;
  std::shared_ptr<Progression::SeasonResetTrackerNavigationBarItemView> trackerView;
  std::map<std::string, int> created;
};

TEST_F(NavigationBarCompositionTest, TheUserItemAtTheTierPlaceOpensTheTierOverviewAndClosesItWhenOnTop) {
  Compose(true);
  // What the tier-up claim screen reads: the stack's bar, the item by its identifier, its tier image.
  ASSERT_EQ(stack->navigationBar(), bar);
  // The lookup gives back the user item although the bar holds it as its tier button, so code that
  // asks for the tier identifier gets the item with the tier image.
  EXPECT_EQ(bar->GetItemByIdentifier(*tierId), userItem);
  EXPECT_EQ(userItem->tierImageRectTransform.get(), Engine::RectTransform::Of(tierImage->GetGameObject()));
  EXPECT_EQ(userItem->state(), Orvex::Presentation::UINavigationBarItem::State::Visible);

  userItem->onClick().Raise();
  engine.RunFrames(5);
  ASSERT_EQ(TopName(), "TierOverview");
  EXPECT_EQ(stack->topViewController()->context()->Count(), 0u);
  EXPECT_EQ(tiers->runs, 1) << "the overview's presenter came from the container and loaded once";
  // Fetched once and read again after closing, so the same canvas is seen raised to order 100 and
  // then put back.
  const auto canvas = userItem->GetGameObject()->GetComponent<Engine::Canvas>();
  EXPECT_TRUE(canvas->overrideSorting()) << "the user item in front of the overview";
  EXPECT_EQ(canvas->sortingOrder(), 100);

  // This press depends on the overview's definition keeping the item highlighted; the creation
  // count staying at 1 shows that it closed the screen and did not open a second one.
  userItem->onClick().Raise();
  engine.RunFrames(5);
  EXPECT_EQ(TopName(), "Home") << "pressing the item of the open overview closes it";
  EXPECT_EQ(created["TierOverview"], 1);
  EXPECT_EQ(stack->allViewControllers().size(), 1u);
  EXPECT_FALSE(canvas->overrideSorting()) << "back behind once the overview went";

  ASSERT_TRUE(trackerItem->GetGameObject()->ActiveSelf()) << "the switch is on";
  // With "Home" on top again the tracker item opens its own screen, also with an empty context.
  trackerItem->onClick().Raise();
  engine.RunFrames(5);
  ASSERT_EQ(TopName(), "Tracker");
  EXPECT_EQ(stack->topViewController()->context()->Count(), 0u);
}

TEST_F(NavigationBarCompositionTest, TheTrackerItemIsHiddenWhileTheRemoteSwitchIsOff) {
  Compose(false);
  EXPECT_FALSE(trackerItem->GetGameObject()->ActiveSelf());
  // The switch concerns the tracker alone, so the user item has to stay active.
  EXPECT_TRUE(userItem->GetGameObject()->ActiveSelf());
  EXPECT_EQ(bar->GetItemByIdentifier(*trackerId), trackerItem) << "still the bar's, only hidden";
}

}  // namespace
}  // namespace VNT::Shell::Testing
