/*
 * Drives a tab screen through engine frames and checks which pages and buttons its tab definitions
 * produce, which page is selected, and what remains when a check fails or the screen goes away.
 * The fixture builds a host, a recording bar and a button template. A test then fills
 * `_tabDefinitions`, activates the host, runs frames, and reads the pages, the bar and the shared
 * log. Definitions and route context go in before activation, because the set-up runs in the
 * frames after it. The final test asks a layout definition directly, with no host activated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Scene.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/tabs/LayoutDefinition.h"
#include "framework/presentation/tabs/TabViewController.h"
#include "framework/presentation/tests/TabTestSupport.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/notifications/TaskNotificationActions.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"

namespace Orvex::Presentation::Testing {
namespace {

class TabScreen : public RecordingTabs<TabViewController<BaseViewControllerView, RecordingTabBar>> {
 public:
  // Goes up by one per GetContext() call, so a test can compare it with the number of tab
  // definitions.
  int contexts = 0;
  std::shared_ptr<Core::Dictionary> GetContext() override {
    ++contexts;
    auto context = std::make_shared<Core::Dictionary>();
    context->Set("screen", Core::Value(std::string("tabs")));
    return context;
  }
};

// A restriction that answers when the test says so, recording when it is asked.
class HeldRestriction : public ContentRestrictionBase {
 public:
  std::string name;
  // One entry per question, in the order asked. `pending[0]` exists only after the first question,
  // so a test has to see that the question arrived before it indexes here.
  std::vector<Engine::TaskCompletionSource<bool>> pending;
  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Core::Dictionary>) override {
    Log("asked " + name);
    // The source is stored before its task is handed out, which lets the test complete that task
    // later through `pending`.
    pending.emplace_back();
    return pending.back().Task();
  }
};

class TabScreenTest : public NavigationFixture {
 protected:
  // googletest builds a new fixture for each test, so these registrations in the shared container
  // are repeated with new handler and data source objects every time.
  TabScreenTest() {
    auto& container = Core::DependencyContainer::Instance();
    container.RegisterSingleton<IContentRestrictionHandler>(std::make_shared<ContentRestrictionHandler>());
    container.RegisterSingleton<UI::ITaskNotificationDataSource>(std::make_shared<UI::TaskNotificationCachedDataSource>(
        std::make_shared<UI::TaskNotificationDataSource>(), std::make_shared<Core::InMemoryCache>()));
    container.Register<UI::ITaskNotificationGetAllAction, UI::TaskNotificationGetAllAction>(Core::DependencyScope::Singleton);
    container.Register<UI::ITaskNotificationIndicatorPresenter, UI::TaskNotificationIndicatorPresenter>();

    // screen() dereferences `host->container`, so the host has to exist before any of the screen's
    // fields are set below.
    host = std::make_unique<TabHost<TabScreen>>(0, "TabScreen");
    auto barObject = Engine::GameObject::Create("Bar", host->object.get());
    Engine::RectTransform::GetOrAdd(*barObject);
    auto tabsObject = Engine::GameObject::Create("BarTabs", barObject.get());
    barTabs = &Engine::RectTransform::GetOrAdd(*tabsObject);
    bar = barObject->AddComponent<RecordingTabBar>();
    bar->_setSelectedTabOnAwake = false;
    bar->_tabsContainerRectTransform = barTabs;
    screen()._hasTabBar = true;
    screen()._tabBar = bar.get();

    // The button template: icon, title and badge, under an inactive holder.
    templates = Engine::GameObject::Create("Templates");
    // Switched off before the first child is added, so no part of the template is built under an
    // active holder.
    templates->SetActive(false);
    auto buttonObject = Engine::GameObject::Create("TabButton", templates.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    auto button = buttonObject->AddComponent<UI::BaseTabBarButton>();
    auto iconObject = Engine::GameObject::Create("Icon", buttonObject.get());
    Engine::RectTransform::GetOrAdd(*iconObject);
    button->_iconImageView = iconObject->AddComponent<UI::UIImageView>().get();
    auto titleObject = Engine::GameObject::Create("Title", buttonObject.get());
    Engine::RectTransform::GetOrAdd(*titleObject);
    auto text = titleObject->AddComponent<UI::UITextView>();
    auto title = titleObject->AddComponent<UI::LocalizeStringEvent>();
    title->_target = text.get();
    button->_titleLocalizeStringEvent = title.get();
    auto badgeObject = Engine::GameObject::Create("Badge", buttonObject.get());
    Engine::RectTransform::GetOrAdd(*badgeObject);
    auto badge = badgeObject->AddComponent<UI::TaskNotificationIndicatorView>();
    badge->_canvasGroup = badgeObject->AddComponent<Engine::CanvasGroup>().get();
    button->_taskNotificationIndicator = badge.get();
    button->_hasTaskNotification = true;
    // The screen gets a raw pointer and the local shared pointers end with this constructor. The
    // button hierarchy hangs from `templates`, so that member has to stay alive as long as a
    // screen uses the button.
    screen()._tabBarButton = button.get();
  }
  // Tab() registers page templates through a static registry under keys such as "Roster" that
  // several tests share, so asset state is reset after each test.
  ~TabScreenTest() override { Engine::ContentDelivery::ResetAssets(); }

  TabScreen& screen() { return *host->container; }

  // A tab over a page template registered under `key` (each instance named `key`).
  std::shared_ptr<TabDefinition> Tab(const std::string& key, bool available = true, bool withTitleAndIcon = true) {
    // The factory runs later, once per instance, so it captures `key` by value. A second Tab()
    // call with the same key registers an equivalent factory, as the key is its only input.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [key] {
      return MakeScreen(key)->GetGameObject()->SharedAs<Engine::GameObject>();
    });
    auto tab = std::make_shared<TabDefinition>();
    tab->viewControllerTemplate = key;
    if (withTitleAndIcon) {
      tab->title = Engine::LocalizedString("Tabs", key);
      tab->icon = Engine::Sprite::Create({.name = key});
    }
    if (!available) {
      // Both steps are needed. While `isAlwaysAvailable` is true the tab is shown whatever its
      // restrictions answer, so a refusing restriction alone would not hide it.
      tab->isAlwaysAvailable = false;
      auto restriction = std::make_shared<FixedRestriction>();
      restriction->available = false;
      tab->restrictions = {restriction};
    }
    // The identifier is derived from the key, for example "Market-badge", so each button's badge
    // can be traced back to its tab.
    tab->taskNotificationIdentifiers = {std::make_shared<UI::UITaskNotificationIdentifier>(key + "-badge")};
    return tab;
  }
  std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    for (const auto& page : screen().viewControllers()) names.push_back(NameOf(page.get()));
    return names;
  }
  // The index counts buttons in the bar, not definitions. With Roster, a refused League and then
  // Market, Button(1) is Market.
  UI::BaseTabBarButton* Button(int index) { return bar->GetTabAtIndex<UI::BaseTabBarButton>(index); }
  Lines Changes() {
    Lines out;
    for (auto& line : TakeLog())
      if (line.starts_with("will") || line.starts_with("did")) out.push_back(std::move(line));
    return out;
  }

  std::unique_ptr<TabHost<TabScreen>> host;
  std::shared_ptr<RecordingTabBar> bar;
  // Points into the hierarchy built by the constructor. A test that replaces `host` must not read
  // it afterwards unless it sets it again.
  Engine::RectTransform* barTabs = nullptr;
  std::shared_ptr<Engine::GameObject> templates;
};

TEST_F(TabScreenTest, PagesAndButtonsComeFromTheAvailableTabsInDefinitionOrder) {
  auto alwaysDespiteRestriction = Tab("Market");
  auto refusing = std::make_shared<FixedRestriction>();
  refusing->available = false;
  alwaysDespiteRestriction->restrictions = {refusing};  // isAlwaysAvailable stays true
  // Four definitions give three pages. League is refused and leaves no gap, so Market moves up to
  // index 1 and Shop to index 2, in the pages as well as in the bar.
  screen()._tabDefinitions = {Tab("Roster"), Tab("League", false), alwaysDespiteRestriction, Tab("Shop", true, false)};
  host->Activate();
  EXPECT_TRUE(screen().viewControllers().empty()) << "the set-up waits for the end of the frame";
  engine.RunFrames(3);

  EXPECT_EQ(PageNames(), (Lines{"Roster", "Market", "Shop"})) << "the restricted tab gets no page";
  ASSERT_EQ(bar->tabCount(), 3);
  // The count follows the definitions, not the pages: the refused League and the always available
  // Market each cost a context too.
  EXPECT_EQ(screen().contexts, 4) << "one context per checked tab";
  // Buttons belong under the bar's tabs container, one level below the bar object itself.
  EXPECT_EQ(Button(0)->GetGameObject()->Parent(), barTabs->GetGameObject());
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(Button(i)->_iconImageView->GetGameObject()->IsChildOf(Button(i)->GetGameObject()))
        << "each button shows its tab on its own parts, not on the template's";
  EXPECT_TRUE(Button(0)->_hasTitle);
  EXPECT_TRUE(Button(0)->_hasIcon);
  EXPECT_EQ(Button(0)->_iconImageView->sprite()->name(), "Roster");
  EXPECT_EQ(Button(1)->_titleLocalizeStringEvent->StringReference().TableEntryReference(), "Market");
  EXPECT_FALSE(Button(2)->_hasTitle) << "no title hides the title";
  EXPECT_FALSE(Button(2)->_hasIcon) << "no icon hides the icon";
  EXPECT_FALSE(Button(2)->_iconImageView->GetGameObject()->ActiveSelf());
  // Stops the test here if the list is empty, since the next check reads element 0.
  ASSERT_EQ(Button(1)->_taskNotificationIndicator->_identifiers.size(), 1u);
  EXPECT_EQ(Button(1)->_taskNotificationIndicator->_identifiers[0], alwaysDespiteRestriction->taskNotificationIdentifiers[0])
      << "the tab's own identifiers, handed on unchanged";
  EXPECT_EQ(screen().currentViewController(), screen().viewControllers()[0]);
}

TEST_F(TabScreenTest, TheChecksRunOneAfterAnotherWithTheScreensContext) {
  auto first = Tab("Roster");
  auto second = Tab("Market");
  auto held = std::make_shared<HeldRestriction>();
  held->name = "Roster";
  first->isAlwaysAvailable = false;
  first->restrictions = {held};
  auto heldSecond = std::make_shared<HeldRestriction>();
  heldSecond->name = "Market";
  second->isAlwaysAvailable = false;
  second->restrictions = {heldSecond};
  screen()._tabDefinitions = {first, second};
  host->Activate();
  // Enough frames for the deferred set-up to start and reach its first check, where it then waits
  // on the unfinished task.
  engine.RunFrames(2);
  EXPECT_EQ(TakeLog(), (Lines{"asked Roster"})) << "the second check waits for the first";
  // No frame runs between this call and the checks after it, so the set-up has to resume inside
  // TrySetResult(). TakeLog() above also emptied the log, which is why only Market's question is
  // expected next.
  held->pending[0].TrySetResult(true);
  EXPECT_EQ(TakeLog(), (Lines{"asked Market"}));
  EXPECT_EQ(PageNames(), Lines{}) << "pages are attached only after every check";
  heldSecond->pending[0].TrySetResult(true);
  // The last answer completes the set-up within the same call, and both pages appear together.
  EXPECT_EQ(PageNames(), (Lines{"Roster", "Market"}));
}

TEST_F(TabScreenTest, TheRouteContextsInitialTabIndexCountsAvailableTabsAndTheBarKeepsTheSelection) {
  struct Case {
    const char* name;
    // An empty optional means the key is not put into the context at all, which differs from a
    // value that is present but ignored.
    std::optional<Core::Value> initialTabIndex;
    std::string expectedPage;
    std::string key = "initialTabIndex";
  };
  const Case cases[] = {
      {.name = "text", .initialTabIndex = Core::Value(std::string("2")), .expectedPage = "Shop"},
      {.name = "int32", .initialTabIndex = Core::Value(std::int32_t{2}), .expectedPage = "Shop"},
      {.name = "int64 is ignored", .initialTabIndex = Core::Value(std::int64_t{2}), .expectedPage = "Market"},
      {.name = "absent", .initialTabIndex = std::nullopt, .expectedPage = "Market"},
      {.name = "past the last", .initialTabIndex = Core::Value(std::int32_t{9}), .expectedPage = "Friends"},
      // A deep link's query arrives lower-cased; the map's own key comparison does not match it.
      {.name = "lower-case key",
       .initialTabIndex = Core::Value(std::string("2")),
       .expectedPage = "Market",
       .key = "initialtabindex"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a screen that has not loaded yet, so host and bar are rebuilt and the fields
    // set by the fixture's constructor are assigned again.
    host = std::make_unique<TabHost<TabScreen>>(0, "TabScreen");
    auto barObject = Engine::GameObject::Create("Bar", host->object.get());
    Engine::RectTransform::GetOrAdd(*barObject);
    bar = barObject->AddComponent<RecordingTabBar>();
    bar->_setSelectedTabOnAwake = false;
    int barCallbacks = 0;
    bar->onTabSelected = [&](int) { ++barCallbacks; };
    screen()._hasTabBar = true;
    screen()._tabBar = bar.get();
    // The template hangs from `templates`, not from the host, so it outlives the replaced host.
    // The button is that holder's only child, hence index 0.
    screen()._tabBarButton = templates->GetChild(0)->GetComponent<UI::BaseTabBarButton>().get();
    // The fallback when the context gives no usable index. Being 1 rather than 0, it makes Market,
    // not the first page, the sign that the fallback was taken.
    screen()._initialIndex = 1;
    // With League refused, the available tabs are Roster 0, Market 1, Shop 2 and Friends 3. Index
    // 2 therefore means Shop, whereas counting definitions would give Market. Index 9 is beyond
    // the end and lands on the last one, Friends.
    screen()._tabDefinitions = {Tab("Roster"), Tab("League", false), Tab("Market"), Tab("Shop"), Tab("Friends")};
    auto context = std::make_shared<Core::Dictionary>();
    if (c.initialTabIndex) context->Set(c.key, *c.initialTabIndex);
    // Set before activation so that the set-up finds the index when it runs. In the absent case
    // the dictionary is still passed, only empty.
    screen().SetContext(context);
    host->Activate();
    engine.RunFrames(3);
    // The next line dereferences the current page, so a missing one has to end the test here.
    ASSERT_TRUE(screen().currentViewController());
    EXPECT_EQ(NameOf(screen().currentViewController().get()), c.expectedPage);
    EXPECT_EQ(bar->selectedTab(), screen().currentTab()) << "the bar follows the page";
    EXPECT_EQ(barCallbacks, 0) << "without calling the screen back";
    // Compares pointers: the page must hold the very same dictionary, not an equal copy.
    EXPECT_EQ(screen().viewControllers()[0]->context(), context) << "pages share the screen's route context";

    // A swipe moves the page; the bar follows again without calling back.
    if (screen().currentTab() > 0) {
      // A drag to the right heads for the previous page, which page 0 does not have, hence the
      // condition. The time advanced afterwards lets the movement settle before the bar is
      // compared.
      host->Drag(150, 0);
      engine.Advance(0.5);
      EXPECT_EQ(bar->selectedTab(), screen().currentTab());
      EXPECT_EQ(barCallbacks, 0);
    }
    // Removes the whole canvas at once and drops the logged lines, so the next case starts without
    // this one's objects or output.
    Engine::DestroyImmediate(host->canvasObject.get());
    TakeLog();
  }
}

TEST_F(TabScreenTest, AnInitialTabIndexThatIsNoNumberLeavesTheScreenWithoutPages) {
  // Has to exist before activation, because the parse failure surfaces only in the console while
  // frames run and not as an exception in the test.
  Engine::ConsoleCapture console;
  screen()._tabDefinitions = {Tab("Roster")};
  auto context = std::make_shared<Core::Dictionary>();
  // A text value is parsed as a number: "2" works in the cases above, while "two" raises a
  // FormatException that ends the set-up before any page or button is made.
  context->Set("initialTabIndex", Core::Value(std::string("two")));
  screen().SetContext(context);
  host->Activate();
  engine.RunFrames(3);
  EXPECT_TRUE(screen().viewControllers().empty());
  EXPECT_EQ(bar->tabCount(), 0);
  EXPECT_TRUE(host->scroll->isPaginated) << "the container's own load ran first";
  bool formatReported = false;
  for (const auto& entry : console.Entries())
    if (entry.exception) try {
        // An exception pointer reveals its type only by being rethrown. The catch-all handler
        // swallows other types so that an unrelated entry does not end the test.
        std::rethrow_exception(entry.exception);
      } catch (const Engine::FormatException&) {
        formatReported = true;
      } catch (...) {
      }
  EXPECT_TRUE(formatReported);
}

TEST_F(TabScreenTest, AScreenWhoseTabsAreAllUnavailableOnlyReportsPageMinusOne) {
  screen()._tabDefinitions = {Tab("League", false), Tab("Duel", false)};
  host->Activate();
  engine.RunFrames(3);
  EXPECT_TRUE(screen().viewControllers().empty());
  EXPECT_EQ(bar->tabCount(), 0);
  // With no pages the index stays at -1, yet the change is still announced: both "will" lines come
  // first, then both "did" lines.
  EXPECT_EQ(TakeLog(), (Lines{"will -1>-1", "TabWillChange -1>-1", "did -1>-1", "TabDidChange -1>-1"}));
}

TEST_F(TabScreenTest, AFailedCheckOrInstantiationStopsTheSetUpKeepsTheButtonsAndReleasesTheScreensMadeSoFar) {
  for (const bool failCheck : {true, false}) {
    SCOPED_TRACE(failCheck ? "failed check" : "template without a screen");
    // Created anew in each pass, so an exception recorded in the first pass cannot satisfy the
    // check in the second.
    Engine::ConsoleCapture console;
    std::shared_ptr<TabDefinition> broken;
    if (failCheck) {
      broken = Tab("Broken");
      auto failing = std::make_shared<FixedRestriction>();
      failing->fail = true;
      broken->isAlwaysAvailable = false;
      broken->restrictions = {failing};
    } else {
      // A plain object carries no view controller, so here the availability check passes and the
      // failure comes when the page is made.
      Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("Plain", [] { return Engine::GameObject::Create("Plain"); });
      broken = std::make_shared<TabDefinition>();
      broken->viewControllerTemplate = "Plain";
    }
    // The broken tab sits in the middle on purpose of order: Roster has its screen and button by
    // then, and Shop is never reached. That gives the single button expected below.
    screen()._tabDefinitions = {Tab("Roster"), broken, Tab("Shop")};
    host->Activate();
    engine.RunFrames(3);
    EXPECT_TRUE(screen().viewControllers().empty()) << "no page is attached";
    EXPECT_EQ(bar->tabCount(), 1) << "the button already added stays";
    EXPECT_FALSE(Engine::FindObjectOfType<RecordingScreen>()) << "the screen made for Roster is released";
    EXPECT_FALSE(console.Texts(Engine::LogType::Exception).empty()) << "reported as an unobserved failure";

    // The set-up of the old screen has stopped partway, so the next pass gets a new host and bar,
    // wired to the same button template.
    host = std::make_unique<TabHost<TabScreen>>(0, "TabScreen");
    auto barObject = Engine::GameObject::Create("Bar", host->object.get());
    Engine::RectTransform::GetOrAdd(*barObject);
    bar = barObject->AddComponent<RecordingTabBar>();
    bar->_setSelectedTabOnAwake = false;
    screen()._hasTabBar = true;
    screen()._tabBar = bar.get();
    screen()._tabBarButton = templates->GetChild(0)->GetComponent<UI::BaseTabBarButton>().get();
  }
}

TEST_F(TabScreenTest, ASetUpWhoseScreenWentWhileItWaitedStopsWithoutTouchingIt) {
  auto held = std::make_shared<HeldRestriction>();
  held->name = "Market";
  auto market = Tab("Market");
  market->isAlwaysAvailable = false;
  market->restrictions = {held};
  screen()._tabDefinitions = {Tab("Roster"), market};
  host->Activate();
  engine.RunFrames(2);
  // Proves that the set-up is waiting on Market's check, with Roster already handled, and guards
  // the `pending[0]` access below.
  ASSERT_EQ(held->pending.size(), 1u);
  // The screen is destroyed while the check is still open. The answer that follows resumes a
  // set-up whose owner is gone, and it must still release the Roster screen it had made.
  Engine::DestroyImmediate(host->object.get());
  held->pending[0].TrySetResult(true);
  engine.RunFrames(1);
  EXPECT_FALSE(Engine::FindObjectOfType<RecordingScreen>()) << "the screen made for Roster is released";
}

TEST_F(TabScreenTest, HandleDestroyReleasesTheScreenAndMakesNoCallOnItsPages) {
  screen()._tabDefinitions = {Tab("Roster"), Tab("Shop")};
  host->Activate();
  engine.RunFrames(3);
  ASSERT_EQ(screen().viewControllers().size(), 2u);
  // `auto` copies the list, so the page pointers can still be examined after the screen has been
  // destroyed.
  auto pages = screen().viewControllers();
  // Discards the lines logged while loading, so the loop at the end sees only what HandleDestroy()
  // and the frame after it produce.
  TakeLog();
  screen().HandleDestroy();
  engine.RunFrames(1);
  EXPECT_TRUE(screen().IsDestroyed());
  for (const auto& page : pages) EXPECT_TRUE(Core::Extensions::IsNullOrDestroyed(page)) << "destroyed with the screen";
  for (const auto& line : TakeLog()) EXPECT_FALSE(line.ends_with(":HandleDestroy")) << line;
}

TEST_F(TabScreenTest, TheLayoutPassRunsBeforeTheSetUp) {
  auto group = host->object->AddComponent<Engine::HorizontalLayoutGroup>();
  auto childObject = Engine::GameObject::Create("Child", host->object.get());
  auto& child = Engine::RectTransform::GetOrAdd(*childObject);
  // The starting width of 10 is the reference value: any growth shows that the group has laid out
  // its child.
  child.SetSizeDelta({10, 10});
  screen()._layoutGroups = {group};
  screen()._tabDefinitions = {};
  host->Activate();
  // Shows that activation alone has not run the layout. ViewDidLoad() is then called directly with
  // no frame in between, so a wider child can only come from that call.
  ASSERT_EQ(child.rect().width, 10);
  // Without the pass the group would lay its child out only in the frame's layout phase.
  screen().ViewDidLoad();
  EXPECT_GT(child.rect().width, 10) << "laid out inside the screen's load";
}

// ---- Layout definitions ------------------------------------------------------------------------

TEST_F(TabScreenTest, ALayoutAnswersItsAvailableTabsInOrderWithTheContextUnchanged) {
  auto handler = std::make_shared<ContentRestrictionHandler>();
  auto layout = std::make_shared<LayoutDefinition>();
  // An empty definition list yields an empty result, not an error, even without a context.
  EXPECT_TRUE(layout->GetUnrestrictedTabsAsync(handler, nullptr).Result().empty()) << "no tabs";

  auto watching = std::make_shared<FixedRestriction>();
  auto roster = Tab("Roster");
  roster->isAlwaysAvailable = false;
  roster->restrictions = {watching};
  auto defaults = std::make_shared<TabDefinition>();
  auto refusing = std::make_shared<FixedRestriction>();
  refusing->available = false;
  defaults->restrictions = {refusing};  // left at isAlwaysAvailable: available anyway
  layout->tabs = {roster, Tab("League", false), defaults};
  auto answer = layout->GetUnrestrictedTabsAsync(handler, nullptr).Result();
  // Shared pointers compare by address, so this also proves that the tabs are not copied. Of the
  // three definitions, League drops out and the other two keep their order.
  EXPECT_EQ(answer, (LayoutDefinition::TabList{roster, defaults})) << "the same objects, in definition order";
  EXPECT_EQ(watching->lastContext, nullptr) << "none stays none";

  auto context = std::make_shared<Core::Dictionary>();
  layout->GetUnrestrictedTabsAsync(handler, context).Result();
  EXPECT_EQ(watching->lastContext, context);

  layout->tabs = {Tab("League", false), Tab("Duel", false)};
  EXPECT_TRUE(layout->GetUnrestrictedTabsAsync(handler, nullptr).Result().empty()) << "all unavailable";

  auto broken = std::make_shared<FixedRestriction>();
  broken->fail = true;
  auto brokenTab = Tab("Broken");
  brokenTab->isAlwaysAvailable = false;
  brokenTab->restrictions = {broken};
  // Roster passes its check before the broken one fails. Result() rethrows that failure, so the
  // caller never receives a list holding just Roster.
  layout->tabs = {roster, brokenTab};
  EXPECT_THROW(layout->GetUnrestrictedTabsAsync(handler, nullptr).Result(), Engine::InvalidOperationException)
      << "a failed check faults the task; no partial list";
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
