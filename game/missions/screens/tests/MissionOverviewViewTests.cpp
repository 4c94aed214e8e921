// The mission overview screen's view on real components, fed by the real presenter over the session
// list: the tab order from "Missions.Order", the first tab, the failure paths, the list's rows and
// taps, and the decisions of the screen controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "game/missions/screens/MissionOverviewView.h"
#include "game/missions/screens/tests/MissionScreenTestSupport.h"

namespace VNT::Missions {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Testing::kNow;

// A remote config with a single variable. Tests change the order text in place between loads,
// without registering anything again.
class OrderVariable final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::string order;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Hands out the address of the live string, so a later read sees the text as it is then. A
  // different name or a type other than string yields null, as for a variable that is not defined.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "Missions.Order" && type == Engine::TypeOf<std::string>() ? &order : nullptr;
  }
};

// Adds no behaviour: the using lines only make inherited members public, so that the fixture can
// set the layout, count sections and send a tap directly.
class List : public MissionOverviewCollectionView {
 public:
  using MissionOverviewCollectionView::_layout;
  using MissionOverviewCollectionView::DidSelectItem;
  using MissionOverviewCollectionView::SectionCount;
};

// A link that is never restricted and whose creation does nothing. The selection test needs it
// only as a link that is not null.
class LinkStub final : public Orvex::Presentation::UIDeepLinkDefinition {
 public:
  Engine::Task<bool> IsRestricted(std::shared_ptr<Orvex::Core::Dictionary>) override { return Engine::Task<bool>::FromResult(false); }
  void CreateViewController(OnDidCreate, std::shared_ptr<Orvex::Core::Dictionary>) override {}
};

// Puts the real view, tab bar, list and presenter together for each test. The usual order is to
// fill the session, choose a mission or collection if wanted, call Open, then Settle, and only
// then look at tabs and rows.
class MissionOverviewViewTest : public Testing::MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    // Matches the 600 by 1000 viewport made in Build. The size is global state, which is why
    // TearDown resets it.
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    container.RegisterSingleton<IUserMissionViewModelMapper>(
        std::make_shared<UserMissionViewModelMapper>(std::make_shared<MissionViewModelCollection>()));
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    container.RegisterSingleton<IUserMissionClaimAction>(std::shared_ptr<IUserMissionClaimAction>(std::make_shared<NoClaim>()));
    container.Register<IMissionOverviewPresenter, MissionOverviewPresenter>(Orvex::Core::DependencyScope::PerResolve);
    // Collections 6 and 15 are left out of the order set below, so the tests also cover
    // collections that the order does not list.
    for (std::int64_t id : {4, 6, 8, 12, 15}) collections_[id] = Collection(id);
    remote->order = "12,4,8";
    Build();
  }
  // The presenter is unbound first, so no late notification reaches a view whose canvas is gone.
  // The two null checks cover a SetUp that stopped before Build had made them.
  void TearDown() override {
    if (presenter) presenter->Unbind();
    if (canvas) Engine::DestroyImmediate(canvas.get());
    Engine::Screen::Reset();
    MissionScreenTest::TearDown();
  }

  // Accepts every claim and answers with an empty output, so the presenter can be resolved without
  // a server.
  struct NoClaim final : IUserMissionClaimAction {
    Engine::Task<bool> ValidateAsync(UserMissionClaimInput) override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<UserMissionClaimOutput> ProcessAsync(UserMissionClaimInput) override {
      return Engine::Task<UserMissionClaimOutput>::FromResult(UserMissionClaimOutput{});
    }
  };

  // Makes the object tree by hand and wires the fields of the view. The order matters: the root
  // stays inactive until its references are set, then it is activated and given two frames, and
  // the presenter is resolved last but not yet bound.
  void Build() {
    canvas = Testing::Ui("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Testing::Ui("Templates", canvas.get());
    // The tab button and the cell below this object serve as templates, so they stay inactive and
    // never show up as live parts of the screen.
    templates->SetActive(false);
    auto root = Testing::Ui("Overview", canvas.get());
    // Inactive while it is being wired; if it were active, the view could start with its tab bar
    // and list still unset.
    root->SetActive(false);
    view = root->AddComponent<MissionOverviewView>();

    auto barObject = Testing::Ui("TabBar", root.get());
    bar = barObject->AddComponent<Orvex::UI::UITabBar>();
    bar->_tabsContainerRectTransform = Engine::RectTransform::Of(barObject.get());
    auto barGroup = barObject->AddComponent<Engine::CanvasGroup>();
    auto buttonObject = Testing::Ui("TabButton", templates.get());
    auto button = buttonObject->AddComponent<MissionTabBarButton>();
    view->_tabBarView = bar.get();
    view->_tabBarViewCanvasGroup = barGroup.get();
    view->_tabBarButton = button.get();

    auto scrollObject = Testing::Ui("Scroll", root.get());
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    // With both anchors in the same corner the size delta is the size itself, so the viewport
    // measures exactly 600 by 1000 whatever its parent measures.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({600, 1000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // Without inertia the content does not glide on between frames.
    scroll->inertia = false;
    auto contentObject = Testing::Ui("Content", scrollObject.get());
    auto& content = *Engine::RectTransform::Of(contentObject.get());
    // Anchored to the top edge and stretched over the full width, with the pivot at the top, so
    // the content grows downwards as rows are added.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    scroll->content = &content;
    list = Testing::Ui("List", root.get())->AddComponent<List>();
    list->scrollView = scroll.get();
    list->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    // Far more than the five rows the largest test shows, so this limit does not spread the making
    // of cells over several frames.
    list->_initialCellsPerFrameInstantiateLimit = 100;
    auto cellObject = Testing::Ui("Cell", templates.get());
    auto cell = cellObject->AddComponent<MissionOverviewCollectionViewCell>();
    cell->_styleBootstrap = cellObject->AddComponent<Orvex::UI::StyleBootstrap>().get();
    cell->_contentRectTransform = Engine::RectTransform::Of(Testing::Ui("Body", cellObject.get()).get());
    cell->_claimableViewCanvasGroup = Testing::Ui("Claimable", cellObject.get())->AddComponent<Engine::CanvasGroup>().get();
    list->Register<MissionOverviewCollectionViewCell>(cell, 6);
    view->collectionView = list.get();
    // Stands where the screen controller would listen and keeps the ids in tap order, repeats
    // included.
    list->onMissionSelected = [this](const UserMissionViewModelPtr& mission, const Engine::Rect&) {
      selected.push_back(mission->id);
    };
    root->SetActive(true);
    engine.RunFrames(2);
    presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IMissionOverviewPresenter>();
  }
  // Binds the presenter (after the session list is filled: a bound presenter hears every addition)
  // and loads.
  void Open() {
    presenter->Bind(view);
    presenter->LoadDataAsync().Forget();
  }

  // Missions of 4, 6 (all claimed), 8, 12 and 15.
  void FiveCollections() {
    // Only 41 is claimable: it has full progress and is unclaimed, while 61 is full but already
    // claimed and the others have no progress. Each id is the collection's id followed by 1, so
    // the id shown tells which tab is open.
    Session({Mission({.id = 41, .collection = collections_[4], .progress = 4}), Mission({.id = 61, .collection = collections_[6], .progress = 4, .claimed = true}),
             Mission({.id = 81, .collection = collections_[8]}), Mission({.id = 121, .collection = collections_[12]}),
             Mission({.id = 151, .collection = collections_[15]})});
  }
  // Runs one frame at a time until the list has no work left, then three more for what follows it.
  // A failed ASSERT leaves only this helper, so the calling test still goes on to its own checks.
  void Settle() {
    ASSERT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !CollectionViewTestPeer::Busy(*list);
    }));
    engine.RunFrames(3);
  }
  // Reads the data of the list, not its cells, so rows scrolled out of view count too. Only
  // section 0 is read, and a list without sections gives an empty result instead of an invalid
  // access.
  std::vector<std::int64_t> Shown() const {
    std::vector<std::int64_t> ids;
    if (list->SectionCount() > 0)
      for (const auto& mission : *list->GetValuesInSection(0)) ids.push_back(mission->id);
    return ids;
  }
  // Gives null when no cell of the expected type is bound to the row. After a reload, call Settle
  // before using the result.
  std::shared_ptr<MissionOverviewCollectionViewCell> CellAt(std::int32_t row) {
    IndexPath path;
    path.row = row;
    path.type = Orvex::CollectionView::UICollectionViewCellType::Cell;
    return std::dynamic_pointer_cast<MissionOverviewCollectionViewCell>(CollectionViewTestPeer::Bound(*list, path));
  }
  // Calls the selection method of the list directly, without pointer events, and fails the test if
  // the row has no cell.
  void Tap(std::int32_t row) {
    auto cell = CellAt(row);
    ASSERT_TRUE(cell) << "row " << row;
    list->DidSelectItem(*cell, cell->IndexPath);
  }

  // The container holds this same object, so a new order set here is what the next load reads.
  std::shared_ptr<OrderVariable> remote = std::make_shared<OrderVariable>();
  // Missions of one collection share the view model kept here under its id.
  std::map<std::int64_t, MissionCollectionViewModelPtr> collections_;
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<MissionOverviewView> view;
  std::shared_ptr<Orvex::UI::UITabBar> bar;
  std::shared_ptr<List> list;
  std::shared_ptr<IMissionOverviewPresenter> presenter;
  std::vector<std::int64_t> selected;
};

// Spaces around a number and a minus sign are accepted. An empty item, letters and a fraction
// throw, and so does 9223372036854775808, which is one more than a signed 64-bit integer can hold.
// One bad item fails the whole text, so "4,x" does not yield 4.
TEST(MissionsOrderTest, TheOrderIsAListOfIntegersOrAFailure) {
  EXPECT_EQ(ParseMissionsOrder("12,4,8"), (std::vector<std::int64_t>{12, 4, 8}));
  EXPECT_EQ(ParseMissionsOrder(" 5 , 9 "), (std::vector<std::int64_t>{5, 9}));
  EXPECT_EQ(ParseMissionsOrder("-3"), (std::vector<std::int64_t>{-3}));
  for (const char* bad : {"", "4,x", "4,,8", "1.5", "9223372036854775808", ","}) EXPECT_ANY_THROW(ParseMissionsOrder(bad)) << bad;
}

TEST(MissionsOrderTest, TabsComeListedLastFirstThenUnlistedAndFullyClaimedCollectionsGetNone) {
  // Sets nothing but the claimed timestamp, where 0 means unclaimed, so the tabs are decided here
  // by claimed state and order alone.
  auto mission = [](bool claimed) {
    auto m = std::make_shared<UserMissionViewModel>();
    m->claimedTimestamp = claimed ? 1 : 0;
    return m;
  };
  MissionsByCollection models{{4, {mission(false)}}, {6, {mission(true)}}, {8, {mission(false)}}, {12, {mission(false)}}, {15, {mission(false)}}};
  // Traced: 12, 4 and 8 come out last first as 8, 4, 12. 99 has no missions and gets no tab, and
  // the second 12 neither adds a tab nor moves the first. 6 drops out because its only mission is
  // claimed, and the unlisted 15 goes to the end.
  auto tabs = BuildMissionOverviewTabs(models, {12, 4, 8, 99, 12});
  EXPECT_EQ(tabs.tabs, (std::vector<std::int64_t>{8, 4, 12, 15}));
  // There are five keys for four tabs, as 15 stands twice. Take the number of tabs from the tabs,
  // not from the keys.
  EXPECT_EQ(tabs.keys, (std::vector<std::int64_t>{8, 4, 12, 15, 15}));
  tabs = BuildMissionOverviewTabs({{3, {mission(false)}}, {5, {mission(false)}}, {9, {mission(false)}}}, {5, 9});
  EXPECT_EQ(tabs.tabs, (std::vector<std::int64_t>{9, 5, 3}));
}

TEST_F(MissionOverviewViewTest, TheFirstLoadOpensOnTheMissionsCollection) {
  FiveCollections();
  // Set before Open, because the first load uses it to choose the opening tab. Collection 12 is
  // third in 8, 4, 12, 15, hence index 2 below.
  view->SetMission(Mission({.id = 121, .collection = collections_[12]}));
  Open();
  Settle();
  EXPECT_EQ(view->keys(), (std::vector<std::int64_t>{8, 4, 12, 15, 15}));
  ASSERT_EQ(bar->tabCount(), 4);
  EXPECT_EQ(view->selectedTabIndex(), 2);
  EXPECT_EQ(bar->selectedTab(), 2);
  EXPECT_EQ(Shown(), (std::vector<std::int64_t>{121}));
  // Index 1 is collection 4 with the claimable 41; index 0 is collection 8, whose mission has no
  // progress yet.
  EXPECT_TRUE(bar->GetTabAtIndex<MissionTabBarButton>(1)->isClaimable());
  EXPECT_FALSE(bar->GetTabAtIndex<MissionTabBarButton>(0)->isClaimable());

  // Another tab, then a refresh: the tabs are made anew and the selection stays.
  bar->onTabSelected(1);
  // No load is called here: the bound presenter hears the update and refreshes the view itself.
  // Mission 81 is now full, so the tab of collection 8 must turn claimable although another tab is
  // selected.
  userMissions->UpdateMission(Mission({.id = 81, .collection = collections_[8], .progress = 4}));
  Settle();
  EXPECT_EQ(view->selectedTabIndex(), 1);
  EXPECT_EQ(Shown(), (std::vector<std::int64_t>{41}));
  EXPECT_TRUE(bar->GetTabAtIndex<MissionTabBarButton>(0)->isClaimable());
}

TEST_F(MissionOverviewViewTest, ACollectionWithoutTabOpensTheFirstTab) {
  FiveCollections();
  // The only mission of collection 6 is claimed, so it has no tab to open. The view falls back to
  // index 0, which is collection 8 with mission 81.
  view->SetMissionCollectionById(6);
  Open();
  Settle();
  EXPECT_EQ(view->selectedTabIndex(), 0);
  EXPECT_EQ(Shown(), (std::vector<std::int64_t>{81}));
}

TEST_F(MissionOverviewViewTest, AnUnreadableOrderFailsTheFirstLoadAndLeavesARefreshAsItWas) {
  FiveCollections();
  // The 4 in front is readable, but the text is refused as a whole, so the view gets no tabs at
  // all.
  remote->order = "4,x";
  Open();
  Settle();
  EXPECT_FALSE(view->isInitialized());
  EXPECT_EQ(bar->tabCount(), 0);
  EXPECT_EQ(Shown(), (std::vector<std::int64_t>{}));

  remote->order = "12,4,8";
  // The presenter is still bound after the failure, so a plain second load is enough to recover.
  presenter->LoadDataAsync().Forget();
  Settle();
  ASSERT_TRUE(view->isInitialized());
  remote->order = "";
  NextSecond();  // the tick's refreshes cannot read the order: logged, nothing changes
  Settle();
  // The tabs and keys of the last good load are still in place.
  EXPECT_EQ(bar->tabCount(), 4);
  EXPECT_EQ(view->keys(), (std::vector<std::int64_t>{8, 4, 12, 15, 15}));
}

TEST_F(MissionOverviewViewTest, ARefreshWithoutCollectionsBeforeTheFirstTabWaitsForData) {
  // The session list is empty here, so neither the load nor the tick's refresh has a collection to
  // make a tab from.
  Open();
  NextSecond();
  Settle();
  EXPECT_FALSE(view->isInitialized());
  EXPECT_EQ(bar->tabCount(), 0);
  // The added mission alone brings up the first tab; the test does not load again.
  userMissions->AddMission(Mission({.id = 41, .collection = collections_[4]}));
  Settle();
  EXPECT_TRUE(view->isInitialized());
  EXPECT_EQ(Shown(), (std::vector<std::int64_t>{41}));
}

TEST_F(MissionOverviewViewTest, RowsAreInsetAndTapsFollowTheMissionsState) {
  const auto daily = collections_[4];
  // Mission 2 names content id 500, that of group mission 1, which makes it a member of the group.
  // The rest cover claimable (3), claimed (4) and running (5).
  Session({Mission({.id = 1, .collection = daily, .contentId = 500, .isGroup = true}), Mission({.id = 2, .collection = daily, .groupMissionId = 500}),
           Mission({.id = 3, .collection = daily, .progress = 4}), Mission({.id = 4, .collection = daily, .progress = 4, .claimed = true}),
           Mission({.id = 5, .collection = daily, .progress = 1})});
  Open();
  Settle();
  // The group mission leads (the base's order), the claimable one is the first to claim.
  ASSERT_EQ(Shown(), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  // Row 2 is mission 3. Mission 4 has the same progress but is claimed, so it would not count.
  EXPECT_EQ(FirstClaimableRow(*list->GetValuesInSection(0)), 2);
  EXPECT_EQ(CellAt(0)->_contentRectTransform.get()->offsetMin().x, 0.0f);
  // A member of a group is inset by 120, while the group mission above it starts at 0.
  EXPECT_EQ(CellAt(1)->_contentRectTransform.get()->offsetMin().x, 120.0f);

  Tap(2);  // claimable: busy, then selected
  EXPECT_TRUE(CellAt(2)->isIndicatorEnabled);
  Tap(2);  // busy: nothing
  Tap(0);  // group: reload only
  Tap(3);  // claimed: reload only
  Tap(4);  // running: selected
  // Five taps, two selections: the busy, the group and the claimed row pass nothing on.
  EXPECT_EQ(selected, (std::vector<std::int64_t>{3, 5}));
  Settle();
  ASSERT_TRUE(CellAt(2));
  EXPECT_FALSE(CellAt(2)->isIndicatorEnabled);  // the reload released the busy cell
  // Selects 3 once more and leaves its row busy again, which is the state the failed claim below
  // has to undo.
  Tap(2);
  EXPECT_EQ(selected, (std::vector<std::int64_t>{3, 5, 3}));

  // A failed claim puts the model back for its content id and re-creates the cell.
  const auto back = Mission({.id = 3, .collection = daily, .progress = 4});
  // The model passed in is a new object with the same id, as the checks below compare pointers and
  // not values.
  view->DidFailToClaimMission(back);
  EXPECT_EQ(list->GetValuesInSection(0)->at(2), back);
  // The data kept per collection, here under id 4, must take the new model as well as the section
  // on show, or the two would disagree about the mission.
  EXPECT_EQ(list->_originalDataSource->at(4).at(2), back);
  Settle();
  EXPECT_FALSE(CellAt(2)->isIndicatorEnabled);
}

TEST(MissionSelectionTest, TheControllerClaimsOpensTheLinkOrClosesTheScreen) {
  // The threshold is fixed at 4, so progress 4 is full and 1 is running. The link mark and the
  // link itself are set separately, which allows a mission marked as linked that has no link.
  auto mission = [](std::int64_t progress, bool claimed, bool hasDeeplink, bool link) {
    auto m = std::make_shared<UserMissionViewModel>();
    m->content = std::make_shared<MissionViewModel>();
    m->content->threshold = 4;
    m->content->definition = std::make_shared<MissionDefinition>();
    m->content->definition->hasDeeplink = hasDeeplink;
    if (link) m->content->definition->deeplink = std::make_shared<LinkStub>();
    m->progress = progress;
    m->claimedTimestamp = claimed ? 1 : 0;
    return m;
  };
  // The rows show which state wins: claimed gives nothing even with a link, and claimable gives a
  // claim before the link is considered. The link decides only for a running mission.
  struct Case {
    const char* what;
    UserMissionViewModelPtr mission;
    MissionSelection expected;
  } cases[] = {
      {"claimed", mission(4, true, true, true), MissionSelection::Nothing},
      {"claimable", mission(4, false, true, true), MissionSelection::Claim},
      {"running, no link", mission(1, false, false, false), MissionSelection::Nothing},
      {"running with a link", mission(1, false, true, true), MissionSelection::OpenLink},
      {"marked linked without a link", mission(1, false, true, false), MissionSelection::RemoveScreen},
  };
  for (const auto& c : cases) EXPECT_EQ(DecideMissionSelection(*c.mission), c.expected) << c.what;
}

}  // namespace
}  // namespace VNT::Missions
