// The main scene: the main tab screen (pages from the available tabs, the store and main-tab deep
// links, the grid pages' first appear) and the main window (start order, the overlay queue, the
// loading screen, the tab bar, the quit alert).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/main/MainTabViewController.h"
#include "shell/main/MainWindow.h"
#include "startup/ApplicationMessages.h"
#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SortingLayer.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Shell {
namespace {

using namespace Orvex::Presentation;
using namespace Orvex::Presentation::Testing;
using Mode = UIViewControllerPresentationMode;
namespace Core = Orvex::Core;

// An animation whose sequences write "<name> played" when they end.
class NamedAnimation : public Engine::Testing::SequenceControllerStub {
 public:
  // The name is stored by value, so a temporary string built at the call, such as key + " appear",
  // can be passed in.
  explicit NamedAnimation(std::string name) : _name(std::move(name)) {}
  // Counts how many sequences were built, whether or not they ran to their end. The log shows only
  // those that finished, so a test that must rule out a second play checks both.
  int generated = 0;
  // Builds a new sequence on every call: a 0.1 s wait, then the log line. Since the line comes
  // after the wait, a test has to advance time past 0.1 s to see it. The callback holds its own
  // copy of the name, so it does not depend on this object still being alive when it fires.
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(0.1f);
    sequence.AppendCallback([name = _name] { Log(name + " played"); });
    return sequence;
  }

 private:
  std::string _name;
};

// Writes "<name>" when played.
class PlayLogger : public Engine::Testing::SequenceControllerStub {
 public:
  explicit PlayLogger(std::string name) : _name(std::move(name)) {}
  // The end callback is dropped without being run, so this suits places where nothing waits for
  // the animation to finish. The line is written at the moment of the call, with no time needed to
  // pass.
  void Play(Engine::TweenCallback = {}) override { Log(_name); }

 private:
  std::string _name;
};

// The main tab screen on an inactive 400 × 400 object under a screen-sized canvas, with its scroll
// view and content; Activate() wakes it.
struct MainTabHost {
  // Everything hangs under an object that is switched off before its first component is added. The
  // screen therefore wakes in Activate(), when its view and scroll view are already set, and the
  // fixture can go on filling in its fields until then.
  MainTabHost() {
    Engine::Screen::SetSize(400, 400);
    canvasObject = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvasObject);
    canvasObject->AddComponent<Engine::Canvas>();
    object = Engine::GameObject::Create("MainTab", canvasObject.get());
    object->SetActive(false);
    Fill(Engine::RectTransform::GetOrAdd(*object));
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    container = object->AddComponent<MainTabViewController>();
    container->view = object->AddComponent<MainTabView>();
    auto scrollObject = Engine::GameObject::Create("Scroll", object.get());
    Fill(Engine::RectTransform::GetOrAdd(*scrollObject));
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // Without inertia, and clamped at the edges, the content has no leftover speed or elastic
    // overshoot after a drag. Where it ends follows from the drag's distance and the screen's own
    // paging.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto* content = &Engine::RectTransform::GetOrAdd(*contentObject);
    // The top-left pivot keeps the content's left edge in place as it widens, so added pages
    // extend to the right.
    content->SetPivot({0, 1});
    scroll->content = content;
    container->scrollView = scroll.get();
  }
  void Activate() { object->SetActive(true); }
  // Replays one swipe in the order a pointer would produce it: prepare, begin, move, end. It
  // starts at (200, 200), the middle of the 400 × 400 screen, so Drag(-300, 0) ends at x = -100.
  // Being off the screen does not matter, as the events go straight to the scroll view. The one
  // move carries the whole distance.
  void Drag(float dx, float dy) {
    Engine::PointerEventData data;
    data.pressPosition = {200, 200};
    data.position = data.pressPosition;
    scroll->OnInitializePotentialDrag(data);
    data.delta = {dx, dy};
    scroll->OnBeginDrag(data);
    data.position = {200 + dx, 200 + dy};
    scroll->OnDrag(data);
    scroll->OnEndDrag(data);
  }
  // Both anchors sit on the parent's lower-left corner, which makes the size delta the real size.
  // With stretched anchors the same 400 would be added to the parent's size instead.
  static void Fill(Engine::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({400, 400});
  }
  std::shared_ptr<Engine::GameObject> canvasObject, object;
  std::shared_ptr<MainTabViewController> container;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
};

// A shop view that keeps the locations it is told to scroll to and ignores the rest. The empty
// overrides are there because the interface demands them; a test that needs one of those calls has
// to record it first.
class ShopTestView : public UIViewController::View, public Shop::IShopView {
 public:
  // One entry per call, in order, so comparing the whole vector also catches a location delivered
  // twice.
  std::vector<Shop::ShopLocation> scrolled;
  void ScrollToLocation(Shop::ShopLocation location) override { scrolled.push_back(location); }
  void SetInitialTab(Shop::ShopLocation) override {}
  void SetIsStoreConnected(bool) override {}
  void DidLoadData() override {}
  void DidLoadProducts(Shop::ShopLocation, std::vector<Orvex::Economy::ProductViewModelPtr>, std::int32_t) override {}
  void DidLoadRewards(std::vector<Shop::ShopReward>) override {}
  void DidBuyProduct(Orvex::Economy::ProductViewModelPtr) override {}
  void DidFailToBuyProduct(Orvex::Economy::ProductViewModelPtr) override {}
  void DidOpenPack(Shop::ShopRewardPack) override {}
  void DidRemoveUnopenedPack(Shop::ShopRewardPack) override {}
  void PrepareForReuse() override {}
  void DidOpenExternalPurchase(Orvex::Economy::ProductViewModelPtr) override {}
  void DidFailToOpenExternalPurchase() override {}
  void DidFailToLoadData() override {}
};
// Puts the recording view on a real screen, so that it can be added to the stack and found there
// as an open shop view.
class ShopTestScreen : public TypedUIViewController<ShopTestView, UIViewControllerDefinition> {};

// Each test fills in the layout's tabs and initial index, then calls Configure(); the layout is
// read from there on. Tests about the store message also call PutOnStack(), as the message's
// effect depends on what covers the tab screen.
class MainTabTest : public NavigationFixture {
 protected:
  // The order matters here. The restriction handler is registered before the screen that will need
  // it exists, the tab screen's fields are set while its object is still off, and Start() runs
  // before Activate() wakes the screen.
  MainTabTest() {
    Core::DependencyContainer::Instance().RegisterSingleton<IContentRestrictionHandler>(std::make_shared<ContentRestrictionHandler>());
    host = std::make_unique<MainTabHost>();
    // The bar is a child of the inactive tab object, so it too stays asleep until Activate(),
    // after its container and flag have been set.
    auto barObject = Engine::GameObject::Create("Bar", host->object.get());
    Engine::RectTransform::GetOrAdd(*barObject);
    auto tabsObject = Engine::GameObject::Create("BarTabs", barObject.get());
    bar = barObject->AddComponent<Startup::MainTabBarView>();
    bar->_setSelectedTabOnAwake = false;
    bar->_tabsContainerRectTransform = &Engine::RectTransform::GetOrAdd(*tabsObject);
    tabs()._hasTabBar = true;
    tabs()._tabBar = bar.get();
    // The button template lives under an inactive parent, so it stays asleep itself while still
    // being available to copy from.
    templates = Engine::GameObject::Create("Templates");
    templates->SetActive(false);
    auto buttonObject = Engine::GameObject::Create("TabButton", templates.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    tabs()._button = buttonObject->AddComponent<Orvex::UI::BaseTabBarButton>().get();
    tabs()._layoutDefinition = layout;
    // The grid test is timed around this half second: it looks once at 0.4 s, before the delay is
    // over, and once at 0.9 s. Changing the value means changing those steps too.
    tabs()._initialGridAppearDelay = 0.5f;
    tabs()._storeOverlayDeepLinkDefinition = Definition("StoreOverlay");
    Start();
    host->Activate();
    engine.RunFrames(1);  // the tab screen has loaded before the main window configures it
  }
  // The registered assets are static state that outlives the fixture, so they are cleared to keep
  // one test's pages from reaching the next.
  ~MainTabTest() override { Engine::ContentDelivery::ResetAssets(); }

  MainTabViewController& tabs() { return *host->container; }

  // Registers a page prefab under the key and returns a tab definition that refers to it by that
  // key. The key is also the screen's name, which is what PageNames() reports. For an unavailable
  // tab both halves are needed: the tab must stop being always available, and it must carry a
  // restriction that answers no.
  std::shared_ptr<TabDefinition> Tab(const std::string& key, bool available = true) {
    // The factory runs later, when the page is created, so it captures the key by value; a
    // reference to the parameter would be dangling by then.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [key] {
      return MakeScreen(key)->GetGameObject()->SharedAs<Engine::GameObject>();
    });
    auto tab = std::make_shared<TabDefinition>();
    tab->viewControllerTemplate = key;
    if (!available) {
      tab->isAlwaysAvailable = false;
      auto restriction = std::make_shared<FixedRestriction>();
      restriction->available = false;
      tab->restrictions = {restriction};
    }
    return tab;
  }
  // A grid page with one tile; its appear writes "<key> appear played".
  std::shared_ptr<TabDefinition> GridTab(const std::string& key) {
    // The factory captures the fixture and fills in gridAppear and tile when the page is made.
    // Both are null until then, and a second grid tab in the same test would overwrite them.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [this, key] {
      auto object = Engine::GameObject::Create(key);
      // The page is kept off until its view, animations and tile are in place, and is switched on
      // as the last step. Waking it earlier would show the grid an incomplete page.
      object->SetActive(false);
      Engine::RectTransform::GetOrAdd(*object);
      object->AddComponent<Engine::Canvas>();
      object->AddComponent<Engine::CanvasGroup>();
      auto grid = object->AddComponent<GridViewController>();
      grid->view = object->AddComponent<GridView>();
      gridAppear = std::make_shared<NamedAnimation>(key + " appear");
      grid->SetAnimations(gridAppear, std::make_shared<NamedAnimation>(key + " disappear"));
      tile = MakeScreen(key + "Tile");
      tile->GetGameObject()->SetParent(object.get());
      object->SetActive(true);
      return object;
    });
    auto tab = std::make_shared<TabDefinition>();
    tab->viewControllerTemplate = key;
    return tab;
  }
  // Runs the engine until the asynchronous configuration ends, then two more frames so that work
  // put off to the next frame is done too. A failed ASSERT returns from this helper alone, and the
  // calling test goes on to its own checks.
  void Configure() {
    auto task = tabs().Configure();
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    engine.RunFrames(2);
  }
  // Names in page order, so a comparison checks the order of the tabs as well as which of them got
  // a page.
  std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    for (const auto& page : tabs().viewControllers()) names.push_back(NameOf(page.get()));
    return names;
  }
  // Makes the tab screen the stack's single controller, without animation. This is the uncovered
  // state from which a store message may scroll the tabs.
  void PutOnStack() {
    stack->Set({host->container}, false);
    engine.RunFrames(2);
  }
  // Publishes the message and gives the reaction 30 frames, enough for either outcome to settle: a
  // scroll to another tab or an overlay on the stack.
  void Store(Shop::ShopLocation location) {
    Shop::DeepLinkToStoreMessage message;
    message.location = location;
    bus->Publish(message);
    engine.RunFrames(30);
  }

  std::unique_ptr<MainTabHost> host;
  std::shared_ptr<Startup::MainTabBarView> bar;
  std::shared_ptr<Engine::GameObject> templates;
  std::shared_ptr<LayoutDefinition> layout = std::make_shared<LayoutDefinition>();
  // Set by GridTab()'s factory when the page is created, like the tile below; null before
  // Configure().
  std::shared_ptr<NamedAnimation> gridAppear;
  std::shared_ptr<RecordingScreen> tile;
};

// The rule under test keeps the index while it is below tabs - 1 and gives 0 otherwise. For three
// tabs, 1 is below 2 and stays 1, while 2 is the last tab and becomes 0. For five, 3 stays and 4
// becomes 0, as does 7, which is out of range. A lone tab gives 0 either way.
TEST_F(MainTabTest, InitialPageIsTheLayoutIndexOnlyBelowTheLastTab) {
  struct Case {
    std::int32_t initialIndex;
    std::size_t tabs;
    std::int32_t page;
  };
  for (const Case& c : {Case{1, 3, 1}, Case{2, 3, 0}, Case{3, 5, 3}, Case{4, 5, 0}, Case{7, 5, 0}, Case{0, 1, 0}})
    EXPECT_EQ(MainTabViewController::InitialPage(c.initialIndex, c.tabs), c.page) << c.initialIndex << " of " << c.tabs;

  // The same rule once more, now through the layout and the whole configuration: index 1 of three
  // tabs is kept.
  layout->tabs = {Tab("Home"), Tab("Market"), Tab("Shop")};
  layout->initialIndex = 1;
  Configure();
  EXPECT_EQ(tabs().currentTab(), 1);
}

// The pages lie side by side: a part laid out beyond its page (a list's cell) is clipped by the page,
// so it takes no touch meant for another page.
TEST_F(MainTabTest, EachPageClipsWhatItHoldsToItsOwnRect) {
  layout->tabs = {Tab("Home"), Tab("Shop")};
  Configure();
  ASSERT_EQ(tabs().viewControllers().size(), 2u);
  for (const auto& page : tabs().viewControllers()) EXPECT_TRUE(page->GetGameObject()->GetComponent<Engine::RectMask2D>()) << NameOf(page.get());
  auto* home = tabs().viewControllers()[0]->GetGameObject();
  auto& homeRect = Engine::RectTransform::GetOrAdd(*home);
  // A 100 × 100 page makes the numbers below easy to follow: 50 to the right of and above its
  // lower-left corner is its centre, where the cell lies at first.
  homeRect.SetSizeDelta({100, 100});
  auto stray = Engine::GameObject::Create("StrayCell", home);
  auto& strayRect = Engine::RectTransform::GetOrAdd(*stray);
  strayRect.SetSizeDelta({50, 50});
  strayRect.SetAnchoredPosition({0, 0});
  auto graphic = stray->AddComponent<Engine::Graphic>();
  const auto inside = homeRect.GetWorldCorners()[0];
  EXPECT_TRUE(graphic->Raycast({inside.x + 50, inside.y + 50})) << "inside its page";
  // The cell moves 300 to the left and the touched point moves with it, from 50 to -250. The touch
  // still falls on the cell's own rect, so a miss can only come from the page's clipping.
  strayRect.SetAnchoredPosition({-300, 0});
  EXPECT_FALSE(graphic->Raycast({inside.x - 250, inside.y + 50})) << "beyond its page, over the page beside it";
}

// Index 2 is a valid tab here but the last of three, so the screen falls back to page 0 instead of
// opening on the store.
TEST_F(MainTabTest, InitialIndexOfTheLastTabOpensTheFirst) {
  layout->tabs = {Tab("Home"), Tab("Market"), Tab("Shop")};
  layout->initialIndex = 2;
  Configure();
  EXPECT_EQ(tabs().currentTab(), 0);
}

// The store is found by position, not by name. With the shop restricted two tabs remain, the last
// being Market at index 1, so the store message scrolls there. The tab screen is uncovered, so no
// overlay is opened.
TEST_F(MainTabTest, RestrictedTabGetsNoPageNorButtonAndTheStoreIsTheLastRemainingTab) {
  layout->tabs = {Tab("Home"), Tab("Market"), Tab("Shop", false)};
  Configure();
  EXPECT_EQ(PageNames(), (Lines{"Home", "Market"}));
  EXPECT_EQ(bar->_tabButtons.size(), 2u);
  PutOnStack();
  ASSERT_EQ(tabs().currentTab(), 0);
  Store(Shop::ShopLocation::Packs);
  EXPECT_EQ(tabs().currentTab(), 1);
  EXPECT_EQ(created["StoreOverlay"], 0);
}

// The current tab is checked before anything that covers it. Although Roster lies on top, the
// store tab is already current underneath, so the message neither opens an overlay nor closes
// Roster.
TEST_F(MainTabTest, StoreMessageWithTheStoreCurrentDoesNothingEvenWhenCovered) {
  layout->tabs = {Tab("Home"), Tab("Shop")};
  layout->initialIndex = 0;
  Configure();
  PutOnStack();
  // The initial index cannot select the last tab, so the test has to scroll to the store after
  // configuring.
  tabs().ScrollToTab(1, false);
  engine.RunFrames(3);
  ASSERT_EQ(tabs().currentTab(), 1);
  stack->Open(Definition("Roster"), std::make_shared<Core::Dictionary>(), false);
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (Lines{"MainTab", "Roster"}));
  Store(Shop::ShopLocation::GoldBars);
  EXPECT_EQ(Names(), (Lines{"MainTab", "Roster"}));
  EXPECT_EQ(created["StoreOverlay"], 0);
}

// Two branches in order of precedence, both with Home as the current tab. An open shop view takes
// the message itself and is scrolled. Without one, and with the tab screen covered, the overlay is
// opened and the location is passed along in its context.
TEST_F(MainTabTest, StoreMessageScrollsAnOpenShopViewElseOpensTheStoreOverlayWithTheLocation) {
  layout->tabs = {Tab("Home"), Tab("Shop")};
  Configure();
  PutOnStack();
  auto shopObject = Engine::GameObject::Create("ShopScreen");
  Engine::RectTransform::GetOrAdd(*shopObject);
  auto shop = shopObject->AddComponent<ShopTestScreen>();
  shop->view = shopObject->AddComponent<ShopTestView>();
  stack->Add(shop, false, Mode::FullScreen);
  engine.RunFrames(3);
  Store(Shop::ShopLocation::Energy);
  EXPECT_EQ(shop->view->scrolled, (std::vector<Shop::ShopLocation>{Shop::ShopLocation::Energy}));
  EXPECT_EQ(created["StoreOverlay"], 0);

  // Taking the shop away and opening Roster leaves the tab screen covered with no shop view on the
  // stack, which is the condition for the overlay.
  stack->Remove(shop, false);
  stack->Open(Definition("Roster"), std::make_shared<Core::Dictionary>(), false);
  engine.RunFrames(5);
  Store(Shop::ShopLocation::GoldBars);
  ASSERT_EQ(Names(), (Lines{"MainTab", "Roster", "StoreOverlay"}));
  auto overlay = stack->topViewController();
  ASSERT_TRUE(overlay->context());
  const Core::Value* location = overlay->context()->Find("ShopLocation");
  ASSERT_NE(location, nullptr);
  // The context carries the location as a 32-bit integer rather than as the enum, so a reader of
  // this key has to ask for that type.
  EXPECT_EQ(location->As<std::int32_t>(), static_cast<std::int32_t>(Shop::ShopLocation::GoldBars));
  // Opening the overlay leaves the tabs behind it where they were.
  EXPECT_EQ(tabs().currentTab(), 0);
}

// The timing adds up as follows: the delay is 0.5 s and the animation takes 0.1 s, so its line is
// due about 0.6 s after the page is shown. At 0.4 s there must be none, and at 0.9 s exactly one.
TEST_F(MainTabTest, GridPageFirstShownBySwipingPlaysItsAppearAfterTheDelayAndNeverAgain) {
  layout->tabs = {Tab("Home"), GridTab("Seasons")};
  Configure();
  PutOnStack();
  ASSERT_TRUE(tile && tile->rootCanvasGroup());
  EXPECT_EQ(tile->rootCanvasGroup()->alpha(), 0.0f) << "the grid's first appear reveals its tiles";
  // Empties the log, so the counts below cover what happens from the swipe onwards.
  TakeLog();
  // 300 of the page's 400 units is well past the halfway point, so the swipe settles on the second
  // page.
  host->Drag(-300, 0);
  engine.Advance(0.4);
  EXPECT_TRUE(std::find(log.begin(), log.end(), "Seasons appear played") == log.end()) << "not before the delay";
  engine.Advance(0.5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Seasons appear played"), 1);
  ASSERT_EQ(tabs().currentTab(), 1);

  // Leaves the page and comes back without a swipe. The full second that follows would be long
  // enough for a second delay and animation. The log is not emptied in between, so its count must
  // still be 1.
  tabs().ScrollToTab(0, false);
  engine.RunFrames(3);
  tabs().ScrollToTab(1, false);
  engine.Advance(1.0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Seasons appear played"), 1);
  // Also rules out a second sequence that was built but stopped before it could write its line.
  EXPECT_EQ(gridAppear->generated, 1);
}

// The message names the tab by index, and here the last one is allowed, unlike for the initial
// index. The tab screen is not put on the stack, so the link works from the screen alone. Sixty
// frames leave time for the scroll.
TEST_F(MainTabTest, MainTabDeepLinkScrollsToTheTab) {
  layout->tabs = {Tab("Home"), Tab("Market"), Tab("Shop")};
  Configure();
  DeepLinkMainTabMessage message;
  message.tab = 2;
  bus->Publish(message);
  engine.RunFrames(60);
  EXPECT_EQ(tabs().currentTab(), 2);
}

// ---- The main window ----------------------------------------------------------------------------

// An overlay queue the test works through: the router's task and its completion are held.
class QueueRouter final : public IRouter {
 public:
  // Has to be set before the window opens, as it is read when the queue is requested.
  bool fail = false;
  int runs = 0;
  // The two signals are separate so that a test can order them freely. The task's result says how
  // many overlays were placed, and the completion below says that the last of them has closed.
  Engine::TaskCompletionSource<std::int32_t> placed;
  Completion onQueueCompleted;
  // The routing calls return the router so that chains keep working, but they go nowhere and run
  // none of the completions handed to them.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<UIDeepLinkDefinition>, std::shared_ptr<Core::Dictionary>, Completion) override { return *this; }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Core::Dictionary>, bool) override { return *this; }
  // The request is logged before the failure check, so a failing queue still leaves its line. The
  // failure arrives as a faulted task, not as an exception from the call, and onQueueCompleted
  // then stays empty. Otherwise the task stays pending until the test sets a result.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool animated, Completion,
                                                             Completion completed, Engine::CancellationToken) override {
    ++runs;
    Log("queue " + std::string(identifier) + (animated ? " animated" : ""));
    if (fail) return Engine::Task<std::int32_t>::FromException(Engine::InvalidOperationException("no queue"));
    onQueueCompleted = std::move(completed);
    return placed.Task();
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                     Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

// Writes the bus messages into the same log as the router and the window's loading-screen event,
// which is what lets a test compare the order across all three.
class MenuRecorder : public Core::ISubscriber<Startup::ApplicationMainMenuLoadedMessage>,
                     public Core::ISubscriber<Startup::ApplicationMainMenuStartedMessage>,
                     public Core::ISubscriber<DisplayAlertMessage> {
 public:
  std::vector<DisplayAlertMessage> alerts;
  void OnMessage(const Startup::ApplicationMainMenuLoadedMessage&) override { Log("MainMenuLoaded"); }
  void OnMessage(const Startup::ApplicationMainMenuStartedMessage&) override { Log("MainMenuStarted"); }
  void OnMessage(const DisplayAlertMessage& m) override {
    Log("Alert");
    // Keeps a copy, so the test can run the alert's builder after the publish has returned.
    alerts.push_back(m);
  }
};

// Records what the quit alert's builder makes.
class RecordingAlert : public IAlertView {
 public:
  // One line per title, text or button, in the order the builder adds them. Localized strings
  // appear as table/entry, so the checks do not depend on any translation.
  Lines lines;
  // The completions in the order of the buttons. A test presses a button by calling its entry with
  // the view.
  std::vector<ButtonCompletion> buttons;
  bool dismissed = false;
  IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>&) override {
    lines.push_back("title " + title.TableReference() + "/" + title.TableEntryReference());
    return *this;
  }
  IAlertView& SetTitle(const std::string& title) override { return Add("title " + title); }
  IAlertView& AddText(const Engine::LocalizedString& text, float size, const std::vector<Engine::FormatArg>&) override {
    // The size is cut to a whole number to keep the line short: 36.0 is written as "36".
    return Add("text " + text.TableReference() + "/" + text.TableEntryReference() + " " + std::to_string(static_cast<int>(size)));
  }
  IAlertView& AddText(const std::string& text, float) override { return Add("text " + text); }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& title, ButtonCompletion completion) override {
    buttons.push_back(std::move(completion));
    return Add("button " + std::to_string(static_cast<int>(color)) + " " + title.TableReference() + "/" + title.TableEntryReference());
  }
  IAlertView& AddButton(AlertViewButtonColor, const std::string& title, ButtonCompletion completion) override {
    buttons.push_back(std::move(completion));
    return Add("button " + title);
  }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  IAlertView& SetTapToClose(bool) override { return *this; }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>, int32_t,
                            int32_t, bool) override {
    return *this;
  }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  void SetOnComplete(std::function<void()>) override {}
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
  // Closes at once and runs the completion within the same call, so anything chained to the end of
  // the dismissal needs no extra frames.
  void Dismiss(std::function<void()> completion) override {
    dismissed = true;
    if (completion) completion();
  }

 private:
  IAlertView& Add(std::string line) {
    lines.push_back(std::move(line));
    return *this;
  }
};

// The fixture stops short of opening the window, because opening it begins the start sequence.
// Each test first sets up the router or the bar's sequences and then calls OpenWindow().
class MainWindowTest : public NavigationFixture {
 protected:
  // Registers the services and the recorder before any window exists, so the first message of the
  // start sequence is already heard. Then it builds the loading screen, the tab screen and the tab
  // bar, which the window is later given.
  MainWindowTest() {
    Core::DependencyContainer::Instance().RegisterSingleton<IContentRestrictionHandler>(std::make_shared<ContentRestrictionHandler>());
    Core::DependencyContainer::Instance().RegisterSingleton<IRouter>(router);
    bus->Subscribe(recorder);
    // Two separate layers, so that the canvas's layer id tells whether the loading screen is still
    // in front or has moved to the back.
    front = Engine::SortingLayer::Add("LoadingFront");
    back = Engine::SortingLayer::Add("LoadingBack");
    auto screenObject = Engine::GameObject::Create("LoadingScreen");
    screenObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*screenObject);
    loadingCanvas = screenObject->AddComponent<Engine::Canvas>();
    loading = screenObject->AddComponent<UI::UILoadingScreenSingleton>();
    loading->_canvas = loadingCanvas.get();
    loading->_foregroundLayer = front;
    loading->_backgroundLayer = back;
    loading->_disappearAnimationController = std::make_shared<Engine::Testing::SequenceControllerStub>();
    screenObject->SetActive(true);
    // Every test begins with the loading screen in front and shown without animation, as the
    // window expects to find it when it takes over.
    loading->Show(UI::UILoadingScreenSingleton::Layer::Foreground, "default", false);

    auto tabObject = Engine::GameObject::Create("MainTab");
    tabObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*tabObject);
    tabObject->AddComponent<Engine::Canvas>();
    tabObject->AddComponent<Engine::CanvasGroup>();
    tabScreen = tabObject->AddComponent<MainTabViewController>();
    tabScreen->view = tabObject->AddComponent<MainTabView>();
    // A layout with no tabs: the window can still configure the tab screen, and these tests do not
    // depend on any page.
    tabScreen->_layoutDefinition = std::make_shared<LayoutDefinition>();
    tabObject->SetActive(true);

    auto barObject = Engine::GameObject::Create("TabBar");
    Engine::RectTransform::GetOrAdd(*barObject);
    tabBar = barObject->AddComponent<Startup::MainTabBarView>();
    tabBar->_setSelectedTabOnAwake = false;
    Start();
  }
  // Sorting layers and the resource counters are static. Without the reset, the quit test's count
  // of exactly one unload request could include those of earlier tests.
  ~MainWindowTest() override {
    Engine::SortingLayer::Reset();
    Engine::Resources::ResetForTests();
  }

  // Builds the window while it is off and wakes it last, so its start finds all its parts. The
  // hiding listener is attached before that as well and cannot miss the event. Passing false
  // leaves the badge collection null, and the start must cope with that.
  void OpenWindow(bool withBadges = true) {
    windowObject = Engine::GameObject::Create("MainWindow");
    windowObject->SetActive(false);
    windowObject->AddComponent<Engine::Canvas>();
    window = windowObject->AddComponent<MainWindow>();
    window->tabViewController = tabScreen;
    window->navigationController = stack;
    if (withBadges) window->taskNotificationCollection = std::make_shared<Orvex::UI::TaskNotificationCollection>();
    window->mainTabBarView = tabBar.get();
    window->onLoadingScreenHiding.Add([] { Log("loading screen hides"); });
    windowObject->SetActive(true);
  }
  // Picks out the start sequence and the alerts from the shared log by how the lines begin,
  // leaving out what screens and animations write. It does not empty the log, so each call returns
  // the whole history, earlier lines included.
  Lines Heard() {
    Lines out;
    for (const auto& line : log)
      if (line.starts_with("Main") || line.starts_with("loading") || line.starts_with("queue") || line == "Alert")
        out.push_back(line);
    return out;
  }
  // True once the loading screen has been moved behind the scene; it starts on the other layer.
  bool OnBackground() const { return loadingCanvas->sortingLayerID() == back; }

  std::shared_ptr<QueueRouter> router = std::make_shared<QueueRouter>();
  std::shared_ptr<MenuRecorder> recorder = std::make_shared<MenuRecorder>();
  int front = 0, back = 0;
  std::shared_ptr<Engine::Canvas> loadingCanvas;
  std::shared_ptr<UI::UILoadingScreenSingleton> loading;
  std::shared_ptr<MainTabViewController> tabScreen;
  std::shared_ptr<Startup::MainTabBarView> tabBar;
  std::shared_ptr<Engine::GameObject> windowObject;
  std::shared_ptr<MainWindow> window;
};

// The completion comes before the result of 0, so the main menu counts as started while the
// loading screen is still up. The three frames are needed for the start to reach the queue, and
// the ASSERT confirms that it did.
TEST_F(MainWindowTest, EmptyQueueAnnouncesLoadedAndStartedBeforeTheLoadingScreenHidesAndEndsOnTheBackground) {
  OpenWindow();
  engine.RunFrames(3);
  ASSERT_TRUE(router->onQueueCompleted);
  router->onQueueCompleted();  // nothing to show: the router calls both at once
  router->placed.TrySetResult(0);
  engine.Advance(2.0);
  EXPECT_EQ(Heard(), (Lines{"MainMenuLoaded", "queue main animated", "MainMenuStarted", "loading screen hides"}));
  EXPECT_EQ(Names(), (Lines{"MainTab"}));
  EXPECT_TRUE(OnBackground());
  EXPECT_EQ(loading->state(), UI::UILoadingScreenSingleton::State::Hidden);
}

// Here the result comes first. With two overlays placed the loading screen may hide, but the
// started message has to wait for the completion. The last check runs no frames after the
// completion, so the message must be published within that call.
TEST_F(MainWindowTest, WithOverlaysStartedFollowsOnlyTheLastOnesClose) {
  OpenWindow();
  engine.RunFrames(3);
  router->placed.TrySetResult(2);  // two overlays placed under the loading screen
  engine.Advance(2.0);
  EXPECT_EQ(Heard(), (Lines{"MainMenuLoaded", "queue main animated", "loading screen hides"}));
  router->onQueueCompleted();
  EXPECT_EQ(Heard(), (Lines{"MainMenuLoaded", "queue main animated", "loading screen hides", "MainMenuStarted"}));
}

// A failed queue supplies no completion, so the window has to announce the start itself; otherwise
// the loading screen would stay up and the started message would not come. The window also runs
// without badges here.
TEST_F(MainWindowTest, FailingQueueStillHidesTheLoadingScreenAndStartsTheMainMenu) {
  router->fail = true;
  OpenWindow(false);
  engine.Advance(2.0);
  EXPECT_EQ(Heard(), (Lines{"MainMenuLoaded", "queue main animated", "MainMenuStarted", "loading screen hides"}));
  EXPECT_TRUE(OnBackground());
}

// Both signals arrive after the window is gone, as they would if the scene changed while overlays
// were loading. The log must stay as it was at the queue request, and the loading screen must stay
// in front.
TEST_F(MainWindowTest, WindowDestroyedMidStartPublishesNothingLater) {
  OpenWindow();
  engine.RunFrames(3);
  Engine::Destroy(windowObject.get());
  engine.RunFrames(2);
  router->placed.TrySetResult(1);
  router->onQueueCompleted();
  engine.Advance(2.0);
  EXPECT_EQ(Heard(), (Lines{"MainMenuLoaded", "queue main animated"}));
  EXPECT_FALSE(OnBackground()) << "the loading screen stays for the next scene";
}

// What counts is the number of full-screen controllers: one shows the bar, two hide it. Opening
// Roster takes the count from one to two. The popup is presented over the current context, so the
// count stays at two and the bar is left alone.
TEST_F(MainWindowTest, TabBarIsVisibleExactlyWithOneFullScreenController) {
  // Set before the window opens, since the first "bar show" belongs to the start sequence.
  tabBar->_showSequence = std::make_shared<PlayLogger>("bar show");
  tabBar->_hideSequence = std::make_shared<PlayLogger>("bar hide");
  OpenWindow();
  engine.RunFrames(3);
  router->onQueueCompleted();
  router->placed.TrySetResult(0);
  engine.Advance(1.0);
  // Takes the log and empties it, so each check sees just the bar's lines since the one before.
  auto bar = [&] {
    Lines out;
    for (const auto& line : TakeLog())
      if (line.starts_with("bar")) out.push_back(line);
    return out;
  };
  EXPECT_EQ(bar(), (Lines{"bar show"})) << "the tab screen alone";
  stack->Open(Definition("Roster"), std::make_shared<Core::Dictionary>(), false);
  engine.RunFrames(5);
  EXPECT_EQ(bar(), (Lines{"bar hide"}));
  stack->Open(Definition("Popup", {}, Mode::OverCurrentContext), std::make_shared<Core::Dictionary>(), false);
  engine.RunFrames(5);
  EXPECT_EQ(bar(), Lines{}) << "an over-context screen changes nothing";
  ASSERT_EQ(Names(), (Lines{"MainTab", "Roster", "Popup"}));
  // Removing the popup leaves two full-screen controllers, and the bar is told to hide a second
  // time. Removing Roster leaves one, which shows the bar. Both lines are collected by a single
  // check.
  stack->Remove(stack->topViewController(), false);
  engine.RunFrames(5);
  stack->Remove(stack->topViewController(), false);
  engine.RunFrames(5);
  EXPECT_EQ(bar(), (Lines{"bar hide", "bar show"})) << "the roster again (two full-screen screens), then the tab screen alone";
}

// Runs the alert's builder on a recording view and presses the buttons by hand. No frame runs
// between the event and the first check, so the alert must be published while the event is being
// raised.
TEST_F(MainWindowTest, BackKeyAtTheRootShowsTheQuitAlertWhoseButtonsQuitOrDismiss) {
  OpenWindow();
  engine.RunFrames(3);
  stack->OnUserWantsToQuit.Raise();
  ASSERT_EQ(recorder->alerts.size(), 1u);
  const auto& alert = recorder->alerts[0];
  EXPECT_EQ(alert.priority, OverlayPriority::Low);
  EXPECT_TRUE(alert.shouldRespondToBackButton);
  RecordingAlert view;
  alert.builder(view);
  // The colour numbers are taken from the enum, so the expected lines hold even if its values are
  // reordered.
  EXPECT_EQ(view.lines, (Lines{"title Generic/QuitTitle", "text Generic/QuitMessage 36",
                               "button " + std::to_string(static_cast<int>(AlertViewButtonColor::Red)) + " Generic/ButtonQuit",
                               "button " + std::to_string(static_cast<int>(AlertViewButtonColor::LightBlue)) +
                                   " Generic/ButtonDontQuit"}));
  ASSERT_EQ(view.buttons.size(), 2u);
  // Index 1 is the button that stays in the game. It is tried first because the other one ends in
  // a quit request.
  view.buttons[1](view, nullptr);
  EXPECT_TRUE(view.dismissed);

  bool quitLoaded = false;
  // Stands in for the quit scene with the least it needs, a canvas and a quit window. The flag is
  // captured by reference, which holds because the scene is loaded before the test returns.
  Engine::SceneManager::RegisterScene("Quit", [&](Engine::Scene& scene) {
    quitLoaded = true;
    auto object = Engine::GameObject::CreateInScene("QuitWindow", scene);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<QuitWindow>();
  });
  view.buttons[0](view, nullptr);
  // The quit goes through a scene load and so takes several frames. The limit of 120 makes a quit
  // that is not requested fail the test instead of running on.
  ASSERT_TRUE(engine.RunUntil([] { return Engine::Application::IsQuitRequested(); }, 120));
  EXPECT_TRUE(quitLoaded);
  EXPECT_EQ(Engine::Resources::unloadRequests(), 1);
}

}  // namespace
}  // namespace VNT::Shell
