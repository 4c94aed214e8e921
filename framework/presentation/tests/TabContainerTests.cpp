/*
 * Drives a paged tab container through its host, which holds a scroll view and a tab bar, and
 * checks what each page is told and when it is drawn. A change can come from code, a swipe or a
 * click on the bar. The scroll view carries it out, and the container runs a will half and a did
 * half, each reporting the change before calling the leaving page and then the entering one; the
 * bar is brought in line last. Taking the log empties it, so an expectation covers what happened
 * since the last take. The closing tests cover the presenter and transition forms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/anim/Tweening.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/presentation/tabs/BaseTabViewController.h"
#include "framework/presentation/tests/TabTestSupport.h"
#include "framework/ui/layout/UIHorizontalLayoutGroup.h"

namespace Orvex::Presentation::Testing {
namespace {

using Tabs = RecordingTabs<UITabViewController<BaseViewControllerView, UIViewControllerDefinition, RecordingTabBar>>;

class TabContainerTest : public NavigationFixture {
 protected:
  // A started container with `pages` pages p0, p1, … set with `initialIndex`, after the first
  // change has finished; the log is then empty.
  void Build(int pages, int initialIndex = 0, int buttons = 0) {
    // With no buttons, the default, the expected logs hold no "bar:select" lines; tests that want
    // them pass a count.
    host = std::make_unique<TabHost<Tabs>>(buttons);
    host->Activate();
    // Lets the container start before it receives pages. The opposite order has a test of its own.
    engine.RunFrames(1);
    std::vector<std::shared_ptr<UIViewController>> list;
    for (int i = 0; i < pages; ++i) list.push_back(MakeScreen("p" + std::to_string(i)));
    host->container->SetViewControllers(list, initialIndex);
    // The first frame carries out the initial change and the second turns off the pages out of
    // view.
    engine.RunFrames(2);
    TakeLog();
  }
  Tabs& tabs() { return *host->container; }
  // The log without the pages' own load hooks (they start in the frame after they are made).
  Lines Events() {
    Lines out;
    for (auto& line : TakeLog())
      if (!line.ends_with(":DidLoad")) out.push_back(std::move(line));
    return out;
  }
  std::vector<std::string> DrawnPages() { return Drawn(tabs().viewControllers()); }

  // Empty until Build or the test makes it. Some tests make it themselves because they must set a
  // field or hand over pages before Activate.
  std::unique_ptr<TabHost<Tabs>> host;
};

TEST_F(TabContainerTest, TheInitialPageOnlyAppearsAndTheBarFollowsWithoutCallingBack) {
  host = std::make_unique<TabHost<Tabs>>(3);
  int barCallbacks = 0;
  // Would count any notification from the bar. The container's own selection is logged as
  // "bar:select 2" without "notify", and the counter must stay at 0.
  host->bar->onTabSelected = [&](int) { ++barCallbacks; };
  host->Activate();
  engine.RunFrames(1);
  EXPECT_TRUE(host->scroll->isPaginated);
  EXPECT_TRUE(host->scroll->horizontal);
  EXPECT_FALSE(host->scroll->vertical);
  EXPECT_EQ(host->content->anchorMax(), (Engine::Vector2{0, 1})) << "a strip along the left edge";
  EXPECT_TRUE(host->content->GetGameObject()->GetComponent<UI::UIHorizontalLayoutGroup>());

  std::vector<std::shared_ptr<UIViewController>> pages{MakeScreen("p0"), MakeScreen("p1"), MakeScreen("p2")};
  tabs().SetViewControllers(pages, 2);
  EXPECT_EQ(tabs().currentTab(), -1) << "the scroll view acts at the end of the frame";
  // Three pages of 400 give 1200 along the paging axis. The size is set at once, a frame before
  // the page index changes.
  EXPECT_EQ(host->content->sizeDelta(), (Engine::Vector2{1200, 0})) << "one viewport per page";
  EXPECT_EQ(pages[1]->GetGameObject()->Parent(), host->content->GetGameObject());
  engine.RunFrames(1);
  // The previous index -1 names no page, so nothing is told to disappear.
  EXPECT_EQ(Events(), (Lines{"will -1>2", "TabWillChange -1>2", "p2:WillAppear", "did -1>2", "TabDidChange -1>2",
                              "p2:DidAppear", "bar:select 2"}));
  EXPECT_EQ(tabs().currentViewController(), pages[2]);
  EXPECT_EQ(host->bar->selectedTab(), 2);
  EXPECT_EQ(barCallbacks, 0) << "the bar follows without calling the container back";
  engine.RunFrames(1);
  EXPECT_EQ(DrawnPages(), (Lines{"p2"})) << "only the page in view stays drawn";
}

// An owner may configure the container in its own start, before the container's: the pages it
// set keep their length (they used to be reset to none, so no page was ever current or drawn).
TEST_F(TabContainerTest, PagesSetBeforeTheContainerStartsKeepTheirLengthAndTheInitialPageAppears) {
  host = std::make_unique<TabHost<Tabs>>(0);
  std::vector<std::shared_ptr<UIViewController>> pages{MakeScreen("p0"), MakeScreen("p1"), MakeScreen("p2")};
  tabs().SetViewControllers(pages, 1);
  host->Activate();
  // One frame is enough for both the container's start and the change to the initial page.
  engine.RunFrames(1);
  EXPECT_EQ(host->content->sizeDelta(), (Engine::Vector2{1200, 0})) << "one viewport per page";
  EXPECT_EQ(tabs().currentViewController(), pages[1]);
  engine.RunFrames(1);
  EXPECT_EQ(DrawnPages(), (Lines{"p1"}));
}

TEST_F(TabContainerTest, PagingByCodeRunsThePagesLifecycleInOrderAndDrawsTwoPagesDuringTheScroll) {
  Build(3, 0);
  tabs().ScrollToTab(1, true);
  engine.RunFrames(1);
  // An animated change is split in time: the will half runs when the scroll begins and the did
  // half waits for its end.
  EXPECT_EQ(Events(), (Lines{"will 0>1", "TabWillChange 0>1", "p0:WillDisappear", "p1:WillAppear"}));
  // Five frames end inside the animation, and the 0.3 seconds further down complete it. Nothing
  // may be logged in between.
  engine.RunFrames(5);
  EXPECT_EQ(DrawnPages(), (Lines{"p0", "p1"})) << "mid-scroll both pages are in view";
  EXPECT_TRUE(log.empty());
  engine.Advance(0.3);
  EXPECT_EQ(Events(), (Lines{"did 0>1", "TabDidChange 0>1", "p0:DidDisappear", "p1:DidAppear"}));
  EXPECT_EQ(tabs().currentTab(), 1);
  EXPECT_EQ(DrawnPages(), (Lines{"p1"}));
}

TEST_F(TabContainerTest, PagingByTabBarScrollsAndWithoutAnimationEndsInOneEndOfFrameStep) {
  Build(3, 0, 3);
  tabs()._isAnimated = false;
  host->Click(2);
  // The click itself logs only the bar's own line; the container's work follows in the next frame.
  // The "bar:select 2" that closes that work comes without "notify", so bringing the bar in line
  // cannot start another change.
  EXPECT_EQ(Events(), (Lines{"bar:select 2 notify"}));
  engine.RunFrames(1);
  EXPECT_EQ(Events(), (Lines{"will 0>2", "TabWillChange 0>2", "p0:WillDisappear", "p2:WillAppear", "did 0>2",
                              "TabDidChange 0>2", "p0:DidDisappear", "p2:DidAppear", "bar:select 2"}));
  engine.RunFrames(1);
  EXPECT_EQ(DrawnPages(), (Lines{"p2"}));
}

TEST_F(TabContainerTest, PagingBySwipeMovesOnePagePerLongDragAndSpringsBackOnAShortOne) {
  Build(3, 0, 3);
  // The viewport is 400 wide, so a fifth is 80: a drag of 150 turns the page and the later one of
  // 40 springs back. A negative x leads to the next page.
  host->Drag(-150, 0);  // to the left, further than a fifth of the viewport
  engine.Advance(0.5);
  EXPECT_EQ(Events(), (Lines{"will 0>1", "TabWillChange 0>1", "p0:WillDisappear", "p1:WillAppear", "did 0>1",
                              "TabDidChange 0>1", "p0:DidDisappear", "p1:DidAppear", "bar:select 1"}));
  EXPECT_EQ(DrawnPages(), (Lines{"p1"}));
  EXPECT_EQ(host->bar->selectedTab(), 1);

  host->Drag(40, 0);  // too short: back to the same page
  engine.Advance(0.5);
  // Even a drag that springs back reports a will and a did, with equal indexes. Listeners to these
  // events must therefore expect a change from a page to itself.
  EXPECT_EQ(Events(), (Lines{"will 1>1", "TabWillChange 1>1", "did 1>1", "TabDidChange 1>1"}))
      << "a change to the same page makes no lifecycle call and no bar selection";

  host->Drag(150, 0);  // to the right: the previous page
  engine.Advance(0.5);
  EXPECT_EQ(tabs().currentTab(), 0);
}

TEST_F(TabContainerTest, WithGesturesOffDragsDoNotPageButTheBarAndCodeStillDo) {
  host = std::make_unique<TabHost<Tabs>>(3);
  // Set before Activate, so that the container starts with gestures off; this is why Build is not
  // used here.
  host->container->_gesturesEnabled = false;
  host->Activate();
  engine.RunFrames(1);
  tabs().SetViewControllers({MakeScreen("p0"), MakeScreen("p1"), MakeScreen("p2")}, 0);
  engine.RunFrames(2);
  TakeLog();
  EXPECT_FALSE(host->scroll->interactable);
  host->Drag(-150, 0);
  engine.Advance(0.5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tabs().currentTab(), 0);
  host->Click(1);
  engine.Advance(0.5);
  EXPECT_EQ(tabs().currentTab(), 1);
  tabs().ScrollToTab(2, false);
  // A jump without animation needs one frame, while the bar's animated change above is given half
  // a second.
  engine.RunFrames(1);
  EXPECT_EQ(tabs().currentTab(), 2);
}

TEST_F(TabContainerTest, TheContainersOwnHooksReachOnlyTheCurrentPageAndItsSettersReachEveryPage) {
  Build(3, 1);
  // The container's hooks are called by hand here, as an owner would call them. They are passed on
  // to p1 alone, because Build made index 1 current.
  tabs().ViewWillAppear(true);
  tabs().ViewDidAppear(true);
  tabs().ViewWillDisappear(true);
  tabs().ViewDidDisappear(true);
  EXPECT_EQ(Events(), (Lines{"p1:WillAppear", "p1:DidAppear", "p1:WillDisappear", "p1:DidDisappear"}));

  tabs().SetInteractable(false);
  for (const auto& page : tabs().viewControllers()) EXPECT_FALSE(page->rootCanvasGroup()->interactable());
  auto stackObject = Engine::GameObject::Create("OtherNav");
  Engine::RectTransform::GetOrAdd(*stackObject);
  auto other = stackObject->AddComponent<UINavigationController>();
  tabs().SetNavigationController(other);
  // Pages hold the controller weakly, hence the lock; the local pointer keeps it alive for the
  // comparison.
  for (const auto& page : tabs().viewControllers()) EXPECT_EQ(page->navigationController.lock(), other);

  tabs().SetRootCanvasEnabled(false);
  EXPECT_TRUE(DrawnPages().empty()) << "disabling turns every page off";
  tabs().SetRootCanvasEnabled(true);
  EXPECT_EQ(DrawnPages(), (Lines{"p1"})) << "enabling turns on only the pages in view";

  tabs().HandleDestroy();
  // Destruction goes to every page in list order, wherever the current page stands.
  EXPECT_EQ(Events(), (Lines{"p0:HandleDestroy", "p1:HandleDestroy", "p2:HandleDestroy"}));
}

// An index past the last page clamps to it; a container with no pages, or an index left from
// pages that were removed, makes no lifecycle call and does not crash.
TEST_F(TabContainerTest, IndexesPastTheLastPageClampAndAnEmptyContainerStaysQuiet) {
  Build(3, 0, 2);  // fewer buttons than pages
  tabs().ScrollToTab(7, false);
  engine.RunFrames(1);
  EXPECT_EQ(Events(), (Lines{"will 0>2", "TabWillChange 0>2", "p0:WillDisappear", "p2:WillAppear", "did 0>2",
                              "TabDidChange 0>2", "p0:DidDisappear", "p2:DidAppear", "bar:select 2"}));
  // Two buttons give the bar indexes 0 and 1. The request for 2 is logged, but the bar stays where
  // it was.
  EXPECT_EQ(host->bar->selectedTab(), 0) << "a bar without that button ignores the index";

  tabs().RemoveAllTabs();
  EXPECT_TRUE(tabs().viewControllers().empty());
  EXPECT_EQ(host->content->sizeDelta(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(tabs().currentTab(), 2) << "the scroll view keeps its page";
  EXPECT_EQ(tabs().currentViewController(), nullptr) << "an index outside the list names no page";
  // The scroll view still reports index 2 while the list is empty, so each of these calls has to
  // cope with an index that has no page. They must log nothing: the next expected log begins with
  // the scroll's own "will 2>-1".
  tabs().ViewWillAppear(false);
  tabs().SetRootCanvasEnabled(true);
  tabs().HandleDestroy();
  tabs().ScrollToTab(4, true);
  engine.Advance(0.5);
  EXPECT_EQ(Events(), (Lines{"will 2>-1", "TabWillChange 2>-1", "did 2>-1", "TabDidChange 2>-1", "bar:select -1"}))
      << "no pages: the scroll view reports -1 and no page is called";
  EXPECT_EQ(tabs().currentTab(), -1);
}

TEST_F(TabContainerTest, PagesAddedOrReplacedWhileAnotherIsCurrent) {
  Build(2, 1);
  auto p2 = MakeScreen("p2");
  tabs().AddViewController(p2);
  // Read from the raw log before a frame runs, because the new page's own DidLoad line would
  // arrive in the next one.
  EXPECT_TRUE(log.empty()) << "an added page gets no lifecycle call";
  EXPECT_EQ(tabs().currentTab(), 1);
  EXPECT_EQ(p2->GetGameObject()->Parent(), host->content->GetGameObject());
  // The content grows from two pages to three, 800 to 1200, without moving off page 1.
  EXPECT_EQ(host->content->sizeDelta().x, 1200);
  engine.RunFrames(1);
  EXPECT_EQ(DrawnPages(), (Lines{"p1"})) << "the added page, out of view, is not drawn";
  tabs().ScrollToTab(2, false);
  engine.RunFrames(1);
  EXPECT_EQ(Events(), (Lines{"will 1>2", "TabWillChange 1>2", "p1:WillDisappear", "p2:WillAppear", "did 1>2",
                              "TabDidChange 1>2", "p1:DidDisappear", "p2:DidAppear"}));
  EXPECT_EQ(DrawnPages(), (Lines{"p2"}));

  // Replacing every page keeps the old current index: the first change runs from it, and the new
  // page at that index hears that it disappears.
  auto old = tabs().viewControllers();
  tabs().RemoveAllTabs();
  engine.RunFrames(1);
  // The copied list keeps the pointers alive, so this checks that the engine destroyed the pages,
  // not that their memory was released.
  for (const auto& page : old) EXPECT_TRUE(Core::Extensions::IsNullOrDestroyed(page));
  // Four pages are enough for the old index 2 to name one. So q2 is told that it disappears
  // although it never appeared; a page's disappear hooks must not count on an earlier appear.
  tabs().SetViewControllers({MakeScreen("q0"), MakeScreen("q1"), MakeScreen("q2"), MakeScreen("q3")}, 0);
  engine.RunFrames(1);
  EXPECT_EQ(Events(), (Lines{"will 2>0", "TabWillChange 2>0", "q2:WillDisappear", "q0:WillAppear", "did 2>0",
                              "TabDidChange 2>0", "q2:DidDisappear", "q0:DidAppear"}));
}

TEST_F(TabContainerTest, VerticalPagesStackDownwardsAndPageByTheirHeight) {
  host = std::make_unique<TabHost<Tabs>>();
  // Set before Activate, so the start itself picks the vertical axis, the anchors along the top
  // edge and the layout group.
  host->container->_flowMode = UITabViewControllerFlowMode::Vertical;
  host->Activate();
  engine.RunFrames(1);
  EXPECT_TRUE(host->scroll->vertical);
  EXPECT_FALSE(host->scroll->horizontal);
  EXPECT_EQ(host->content->anchorMin(), (Engine::Vector2{0, 1}));
  EXPECT_EQ(host->content->anchorMax(), (Engine::Vector2{1, 1}));
  EXPECT_TRUE(host->content->GetGameObject()->GetComponent<Engine::VerticalLayoutGroup>());
  EXPECT_FALSE(host->content->GetGameObject()->GetComponent<UI::UIHorizontalLayoutGroup>());
  // Switching back and forth replaces the content's group at once.
  tabs().SetFlowMode(UITabViewControllerFlowMode::Horizontal);
  tabs().SetFlowMode(UITabViewControllerFlowMode::Vertical);
  // Asking for the common base type finds groups of either direction, so a leftover horizontal one
  // would raise the count to 2. No frame has run since the switches.
  const auto groups = host->content->GetGameObject()->GetComponents<Engine::HorizontalOrVerticalLayoutGroup>();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<Engine::VerticalLayoutGroup>(groups[0]));
  tabs().SetViewControllers({MakeScreen("p0"), MakeScreen("p1"), MakeScreen("p2")}, 0);
  EXPECT_EQ(host->content->sizeDelta(), (Engine::Vector2{0, 1200}));
  engine.RunFrames(2);
  EXPECT_EQ(DrawnPages(), (Lines{"p0"}));
  tabs().ScrollToTab(2, false);
  engine.RunFrames(2);
  EXPECT_EQ(tabs().currentTab(), 2);
  EXPECT_EQ(DrawnPages(), (Lines{"p2"}));
  // Page 2 of 400-high pages covers 2 * 400 = 800 up to 1200, measured along the paging axis from
  // the first page.
  const auto window = tabs().CalculateContentBounds();
  EXPECT_EQ(window, (internal::TabBounds{800, 1200}));
}

// The visibility rule on its own: a page touching the window's edge is out of view.
TEST(TabVisibility, APageIsInViewOnlyWhenItOverlapsTheWindow) {
  struct Case {
    internal::TabBounds page;
    bool inView;
  };
  // The window stands on the second of the 400-long pages.
  const internal::TabBounds window{400, 800};
  // The cases fit a strict overlap: a page is in view if it starts before 800 and ends after 400.
  // Page 0..400 fails because 400 is not after 400, while 100..500 passes. If touching were
  // enough, a page at rest would have its neighbours drawn too.
  const Case cases[] = {
      {.page = {400, 800}, .inView = true},     // the current page
      {.page = {0, 400}, .inView = false},      // ends at the window's start
      {.page = {800, 1200}, .inView = false},   // starts at the window's end
      {.page = {100, 500}, .inView = true},     // mid-scroll, leaving
      {.page = {700, 1100}, .inView = true},    // mid-scroll, entering
      {.page = {1200, 1600}, .inView = false},  // far away
  };
  for (const auto& c : cases)
    EXPECT_EQ(internal::IsPageInView(window, c.page), c.inView) << c.page.first << ".." << c.page.second;
}

TEST_F(TabContainerTest, LoadingAgainDoesNotDoubleTheListenersAndDestroyingRemovesThem) {
  host = std::make_unique<TabHost<Tabs>>(2);
  host->Activate();
  engine.RunFrames(1);
  tabs().ViewDidLoad();  // as when the stack reopens a preloaded screen
  tabs().SetViewControllers({MakeScreen("p0"), MakeScreen("p1")}, 0);
  engine.RunFrames(1);
  // Each line appears once although ViewDidLoad ran twice; a second set of listeners would double
  // them.
  EXPECT_EQ(Events(), (Lines{"will -1>0", "TabWillChange -1>0", "p0:WillAppear", "did -1>0", "TabDidChange -1>0",
                              "p0:DidAppear", "bar:select 0"}));
  int previousCallback = 0;
  // The init-capture copies the present callback before the assignment replaces it, so the new one
  // calls the old and not itself. Whatever the bar held before the container is destroyed can
  // still be reached through this chain.
  host->bar->onTabSelected = [&, chained = host->bar->onTabSelected](int index) {
    ++previousCallback;
    if (chained) chained(index);
  };
  Engine::DestroyImmediate(host->container.get());
  // The scroll view and the bar outlive the container, so both are moved to show that neither
  // reaches it any more. Only the bar's own line may be logged.
  host->scroll->ScrollToPage(1, false);
  host->Click(1);
  engine.RunFrames(2);
  EXPECT_EQ(Events(), (Lines{"bar:select 1 notify"})) << "no container event or page call after destruction";
  EXPECT_EQ(previousCallback, 1);
}

// ---- Presenter and transition forms --------------------------------------------------------------

class ITabsView {
 public:
  virtual ~ITabsView() = default;
};
// One component is both the container's view and the interface that the presenter is bound to.
class TabsView : public BaseViewControllerView, public ITabsView {};
class TabsPresenter : public IPresenter<ITabsView> {
 public:
  bool bound = false;
  // A count and not a flag, so that unbinding twice would show.
  int unbinds = 0;
  void Bind(std::shared_ptr<ITabsView>) override { bound = true; }
  void Unbind() override {
    bound = false;
    ++unbinds;
  }
};
using PresenterTabs = BaseTabViewController<TabsView, ITabsView, TabsPresenter, RecordingTabBar>;
using PlainPresenterTabs = UITabViewController<TabsView, ITabsView, TabsPresenter, UIViewControllerDefinition, RecordingTabBar>;

// Runs the same test on both container forms that take a presenter.
template <class T>
class TabPresenterFormTest : public NavigationFixture {};
using PresenterForms = ::testing::Types<PresenterTabs, PlainPresenterTabs>;
TYPED_TEST_SUITE(TabPresenterFormTest, PresenterForms);

TYPED_TEST(TabPresenterFormTest, ThePresenterIsBoundAtWakeAndUnboundAfterTheDestroyStep) {
  // Registered before the host is activated, because the container needs its presenter as soon as
  // it wakes.
  Core::DependencyContainer::Instance().Register<TabsPresenter, TabsPresenter>();
  TabHost<TypeParam> host;
  host.container->view = host.object->template AddComponent<TabsView>();
  host.Activate();
  // Fetched before the destruction, because the container is gone by the time the unbind count is
  // read.
  auto presenter = host.container->presenter();
  ASSERT_TRUE(presenter);
  EXPECT_TRUE(presenter->bound);
  Engine::DestroyImmediate(host.object.get());
  EXPECT_EQ(presenter->unbinds, 1);
}

TEST_F(TabContainerTest, TheTransitionFormAnswersItsAnimationsSequences) {
  class Counting : public Engine::Testing::SequenceControllerStub {
   public:
    int generated = 0;
    // Hands back an empty sequence; the test looks only at how often one is asked for.
    Engine::Sequence GenerateSequence() override {
      ++generated;
      return Engine::Tweening::Sequence();
    }
  };
  TabHost<BaseTabViewController<BaseViewControllerView, RecordingTabBar>> transitionHost;
  auto appear = std::make_shared<Counting>();
  auto disappear = std::make_shared<Counting>();
  transitionHost.container->SetAnimations(appear, disappear);
  IViewControllerTransition& transition = *transitionHost.container;
  // Passing nulls here must not displace the animations set above, since their counters are
  // expected to rise afterwards.
  transition.SetTransition(nullptr, nullptr);
  transition.GenerateAppear();
  // A second request asks the animation again, so appear reaches 2: the first sequence is not kept
  // for reuse.
  transition.GenerateAppear();
  transition.GenerateDisappear();
  EXPECT_EQ(appear->generated, 2);
  EXPECT_EQ(disappear->generated, 1);
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
