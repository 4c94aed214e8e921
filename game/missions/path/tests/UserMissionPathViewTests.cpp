// The path screen on real components: the trail's cells and width, the header and the final
// reward, the opening scroll and panel at the end of the frame, taps, updates and unlocks reaching
// the right cell, and the screen controller's wiring to its presenter and the navigation stack.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/missions/path/UserMissionPathView.h"
#include "game/shop/presentation/EntityPresentationViews.h"

namespace VNT::Missions::Path {
namespace {

using Meta = MissionCollectionPathMetadataPtr;
using Strings = std::vector<std::string>;

// A negative productId, the default, leaves productIdentifier null. Zero counts as a real product
// id.
Meta PathNode(std::int64_t missionId, std::vector<Meta> branches = {}, std::int64_t productId = -1) {
  auto node = std::make_shared<MissionCollectionPathMetadata>();
  node->missionIdentifier.identifier = missionId;
  node->nodes = std::move(branches);
  if (productId >= 0) {
    node->productIdentifier = std::make_shared<Orvex::Economy::ProductIdentifier>();
    node->productIdentifier->identifier = productId;
  }
  return node;
}

// A branch carries a direction and its nodes but sets no mission id: it groups nodes and is not a
// stop on the trail itself.
Meta Branch(Direction direction, std::vector<Meta> nodes) {
  auto branch = std::make_shared<MissionCollectionPathMetadata>();
  branch->direction = direction;
  branch->nodes = std::move(nodes);
  return branch;
}

// M0..M4 are missions 10..14; M2 branches to B0, B1 (20, 21) below and T0 (30) above; M4 to T1..T3
// (31..33) above. T1 sells product 77. Lanes: Middle [M0..M4, -, -], Top [-, -, T0, -, T1, T2, T3],
// Bottom [-, -, B0, B1, -, -, -].
Meta Trail() {
  // The outer node, id 0, only holds the main lane. A branch starts in the column of the node that
  // owns it, so M4 in column 4 puts T1 to T3 in columns 4 to 6, and all lanes are padded to seven
  // entries.
  return PathNode(0, {PathNode(10), PathNode(11),
                      PathNode(12, {Branch(Direction::Bottom, {PathNode(20), PathNode(21)}), Branch(Direction::Top, {PathNode(30)})}),
                      PathNode(13), PathNode(14, {Branch(Direction::Top, {PathNode(31, {}, 77), PathNode(32), PathNode(33)})})});
}

class RecordingSequence final : public Engine::IAnimationSequenceController {
 public:
  int plays = 0;
  Engine::Sequence GenerateSequence() override { return {}; }
  // Completes at once, so a caller that continues in onComplete is not left waiting for an
  // animation. The callback may be empty, hence the check.
  void Play(Engine::TweenCallback onComplete) override {
    ++plays;
    if (onComplete) onComplete();
  }
  void PlayForward(bool, Engine::TweenCallback) override {}
  void PlayBackwards(bool, Engine::TweenCallback) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {}
  void Kill(bool) override {}
  bool IsPlaying() const override { return false; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }
};

// A null parent makes a root object, as for the canvas. The size goes in as a size delta, which
// equals the real size only where the anchors coincide.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent, Engine::Vector2 size = {100, 100}) {
  auto object = Engine::GameObject::Create(name, parent);
  auto& transform = Engine::RectTransform::GetOrAdd(*object);
  transform.SetSizeDelta(size);
  return object;
}

class UserMissionPathViewTest : public ::testing::Test {
 protected:
  // Also called by hand in the middle of a test, after TearDown, so it resets the collection and
  // empties the lists instead of relying on a new fixture. The missions map is not cleared, but
  // the same ids overwrite each entry.
  void SetUp() override {
    collection = std::make_shared<MissionCollectionViewModel>();
    owned.clear();
    log.clear();
    collection->id = 7;
    collection->collectionGroupId = 3;
    collection->definition = std::make_shared<MissionCollectionDefinition>();
    collection->definition->metadata.AddMetadata(Trail());
    for (std::int64_t id : {10, 11, 12, 13, 14, 20, 21, 30, 31, 32, 33}) {
      auto mission = std::make_shared<MissionViewModel>();
      mission->id = id;
      mission->collection = collection;
      // Every mission needs 5, so Own with progress 5 gives a completed one and anything lower an
      // unfinished one.
      mission->threshold = 5;
      mission->definition = std::make_shared<MissionDefinition>();
      missions[id] = mission;
    }
    Build();
  }
  void TearDown() override {
    if (canvas) Engine::DestroyImmediate(canvas.get());
    // Dropping the pointer makes a repeated TearDown skip the destroy instead of destroying the
    // same canvas twice.
    canvas = nullptr;
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // The button and the view are children of the cell's object, so copying the object gives each
  // cell its own pair. The width is passed in because the trail's width and the scroll target
  // depend on it.
  std::shared_ptr<UserMissionPathNodeCell> CellTemplate(const std::string& name, float width) {
    auto object = Ui(name, templates.get(), {width, 200});
    auto cell = object->AddComponent<UserMissionPathNodeCell>();
    cell->_button = Ui("Button", object.get())->AddComponent<Orvex::UI::UIButton>();
    cell->_bindableView = Ui("View", object.get())->AddComponent<UserMissionPathBindableView>();
    return cell;
  }

  void Build() {
    canvas = Ui("Canvas", nullptr, {600, 800});
    canvas->AddComponent<Engine::Canvas>();
    templates = Ui("Templates", canvas.get());
    // Templates sit under an inactive parent, so they are not active in the scene themselves and
    // serve just as sources for copies.
    templates->SetActive(false);
    root = Ui("PathScreen", canvas.get(), {600, 800});
    // The screen stays inactive until every field below is assigned; activating it earlier would
    // run the view with parts still missing.
    root->SetActive(false);
    view = root->AddComponent<UserMissionPathView>();

    auto scrollObject = Ui("Scroll", root.get(), {600, 500});
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    // Minimum and maximum anchors coincide, so the 600 by 500 size delta is the viewport's actual
    // size. The expected scroll positions rest on that 600.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->vertical = false;
    // Without inertia no leftover speed can move the content after a scroll, so the final position
    // can be compared with a computed one.
    scroll->inertia = false;
    auto contentObject = Ui("Content", scrollObject.get(), {600, 500});
    auto& content = *Engine::RectTransform::Of(contentObject.get());
    // Anchored and pivoted at the top left, the content grows to the right when it is widened, and
    // the start of the trail keeps its place.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 1});
    scroll->content = &content;
    view->_contentRectTransform = content.SharedAs<Engine::RectTransform>();

    // Builds one lane stretched over the whole content. All three lanes get the same spacing and
    // padding, so that equal column numbers line up across them.
    const auto lane = [&](const std::string& name) {
      auto object = Ui(name, contentObject.get());
      auto& transform = *Engine::RectTransform::Of(object.get());
      transform.SetAnchorMin({0, 0});
      transform.SetAnchorMax({1, 1});
      transform.SetSizeDelta({0, 0});
      auto group = object->AddComponent<Engine::HorizontalLayoutGroup>();
      // With child control and forced expansion off, cells keep their template widths of 180 or
      // 300, which the width and centring sums take as given.
      group->SetChildControlWidth(false);
      group->SetChildControlHeight(false);
      group->SetChildForceExpandWidth(false);
      group->SetChildForceExpandHeight(false);
      // With 180 wide cells this makes a column step of 204, the figure used in the expected
      // scroll positions.
      group->SetSpacing(24);
      Engine::RectOffset padding;
      padding.left = 40;
      padding.right = 16;
      group->SetPadding(padding);
      return group;
    };
    auto center = lane("Center");
    // The trail's height of 420 differs from the content's 500 on purpose of the size checks,
    // which can then tell the two apart.
    auto trail = Ui("Trail", root.get(), {600, 420});
    over = trail->AddComponent<UserMissionPathOverView>();
    over->_uiScrollView = scroll;
    over->_center = Engine::RectTransform::Of(center->GetGameObject())->SharedAs<Engine::RectTransform>();
    over->_top = Engine::RectTransform::Of(lane("Top")->GetGameObject())->SharedAs<Engine::RectTransform>();
    over->_bottom = Engine::RectTransform::Of(lane("Bottom")->GetGameObject())->SharedAs<Engine::RectTransform>();
    // The lanes share their layout numbers, so the centre lane's group can stand for all of them.
    over->_horizontalLayoutGroup = center;
    over->_userMissionPathOverViewCenterCell = CellTemplate("CenterCell", 180);
    // The last cell is wider than the others, so a sum that treats every column as 180 wide gives
    // a wrong total and a wrong centre.
    over->_userMissionPathOverViewLastCell = CellTemplate("LastCell", 300);
    over->_userMissionPathOverViewTopCell = CellTemplate("TopCell", 180);
    over->_userMissionPathOverViewBottomCell = CellTemplate("BottomCell", 180);
    over->_emptyCell = CellTemplate("EmptyCell", 180);
    view->_userMissionPathOverView = over;

    header = Ui("Header", root.get())->AddComponent<UserMissionBindableView>();
    view->_userMissionBindableView = header;
    auto indicatorObject = Ui("FinalReward", root.get());
    indicator = indicatorObject->AddComponent<Shop::EntityReferenceScrollIndicatorView>();
    reward = Ui("Reward", indicatorObject.get())->AddComponent<Orvex::Content::EntityReferenceBindableView>();
    // The indicator gets a raw pointer here; the fixture's reward member keeps a shared pointer to
    // the same view.
    indicator->_bindableView = reward.get();
    view->_entityReferenceScrollIndicatorView = indicator;
    view->_lastRewardClaimedAnimationSequenceController = lastReward;

    auto panelObject = Ui("Panel", root.get());
    panel = panelObject->AddComponent<UserMissionPathNodeContextView>();
    panel->_bindableView = Ui("PanelView", panelObject.get())->AddComponent<UserMissionPathBindableView>();
    panel->claimButton = Ui("Claim", panelObject.get())->AddComponent<Orvex::UI::OrvexButton>();
    panel->deeplinkButton = Ui("Go", panelObject.get())->AddComponent<Orvex::UI::OrvexButton>();
    view->contextView = panel;
    // Both callbacks write to the shared log, so a test can check which events came out of the
    // view and in what order.
    view->onMissionTapped = [this](const UserMissionPathNodeViewModelPtr& node) { log.push_back("tapped " + Name(node)); };
    view->onVirtualPurchase = [this](const UserMissionPathNodeViewModelPtr& node, const Orvex::Economy::ProductViewModelPtr&,
                                     std::int64_t priceId) { log.push_back("buy at " + Name(node) + " price " + std::to_string(priceId)); };
    root->SetActive(true);
    // Called by hand because this fixture has no screen controller. The controller fixture takes
    // these listeners off again before its own screen is activated.
    view->AddListeners();
    engine.RunFrames(1);
  }

  // progress 5 completes a mission; claimed marks it claimed.
  void Own(std::int64_t missionId, std::int64_t progress, bool claimed = false) {
    auto user = std::make_shared<UserMissionViewModel>();
    // The user mission's id is offset by 100 from its mission's, so a check can tell the two
    // apart: mission 11 is owned as 111.
    user->id = 100 + missionId;
    user->baseId = missionId;
    // at() throws for an id that SetUp did not create, so a mistyped mission fails here and not
    // later as an empty node.
    user->content = missions.at(missionId);
    user->progress = progress;
    // Any nonzero timestamp stands for claimed, and zero for not yet claimed.
    user->claimedTimestamp = claimed ? 1 : 0;
    owned.push_back(user);
  }

  // Maps the owned list as it is at the time of the call, so every Own that should show must come
  // before it.
  UserMissionPathLanesPtr Lanes() {
    std::vector<MissionViewModelPtr> list;
    for (const auto& [id, mission] : missions) list.push_back(mission);
    return UserMissionPathNodeViewModelMapper().MapSingle(collection, list, owned);
  }

  static std::string Name(const UserMissionPathNodeViewModelPtr& node) { return node ? std::to_string(node->MissionId()) : "-"; }

  // Loads, runs the frame whose end starts the opening scroll, then lets it run `seconds`.
  void Load(double seconds = 0.5) {
    // The fixture keeps the very lanes it gives to the view, so a test can replace an entry in
    // them and then notify the view, as the presenter would.
    lanes = Lanes();
    view->DidLoadData(lanes);
    engine.RunFrames(1);
    engine.Advance(seconds);
  }

  // Declared first and therefore destroyed last, after the pointers to engine objects below are
  // released.
  Engine::Testing::EngineHarness engine;
  MissionCollectionViewModelPtr collection = std::make_shared<MissionCollectionViewModel>();
  std::map<std::int64_t, MissionViewModelPtr> missions;
  std::vector<UserMissionViewModelPtr> owned;
  UserMissionPathLanesPtr lanes;
  Strings log;
  std::shared_ptr<Engine::GameObject> canvas, templates, root;
  std::shared_ptr<UserMissionPathView> view;
  std::shared_ptr<UserMissionPathOverView> over;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  std::shared_ptr<UserMissionBindableView> header;
  std::shared_ptr<Shop::EntityReferenceScrollIndicatorView> indicator;
  std::shared_ptr<Orvex::Content::EntityReferenceBindableView> reward;
  std::shared_ptr<UserMissionPathNodeContextView> panel;
  // Created with the fixture and not in SetUp, so a rebuild within one test would keep its play
  // count.
  std::shared_ptr<RecordingSequence> lastReward = std::make_shared<RecordingSequence>();
};

// The sum is the padding, one last cell, and a normal cell plus a gap for each other column. Seven
// columns give 40 + 16 + 300 + 6 × (180 + 24) = 1580. One column has no gap, 56 + 300 = 356, and
// none leaves only the padding, 56.
TEST(UserMissionPathWidthTest, TheTrailIsAsWideAsItsMainLaneColumns) {
  EXPECT_FLOAT_EQ(PathContentWidth(180, 24, 7, 40, 16, 300), 1580);
  EXPECT_FLOAT_EQ(PathContentWidth(200, 20, 5, 30, 30, 260), 1200);
  EXPECT_FLOAT_EQ(PathContentWidth(180, 24, 1, 40, 16, 300), 356);
  EXPECT_FLOAT_EQ(PathContentWidth(180, 24, 0, 40, 16, 300), 56);
}

TEST_F(UserMissionPathViewTest, TheTrailMakesACellPerEntryFromItsTemplatesAndSizesTheContent) {
  Own(10, 5, true);
  Own(11, 2);
  Load();
  const auto& middle = over->cells(Direction::Middle);
  // The sizes are asserted, not just expected, because the lines below index into these lists.
  // Seven is the four columns before M4 plus the three of its branch.
  ASSERT_EQ(middle.size(), 7u);
  ASSERT_EQ(over->cells(Direction::Top).size(), 7u);
  ASSERT_EQ(over->cells(Direction::Bottom).size(), 7u);
  // Templates by lane and position: the last main-lane node gets the last cell, a branch's first its
  // lane's own, an empty slot the filler; every copy is its own object in its lane's container.
  const auto templateOf = [](const std::shared_ptr<UserMissionPathNodeCell>& cell) {
    // A missing cell yields a readable name, so the comparison fails with a message instead of
    // dereferencing null.
    return cell ? cell->GetGameObject()->Name() : std::string("none");
  };
  EXPECT_EQ(templateOf(middle[0]), "CenterCell(Clone)");
  EXPECT_EQ(templateOf(middle[4]), "LastCell(Clone)");
  EXPECT_EQ(templateOf(middle[5]), "EmptyCell(Clone)");
  EXPECT_EQ(templateOf(over->cells(Direction::Top)[2]), "TopCell(Clone)");
  // Column 5 of the top lane is T2, the second node of its branch. Only a branch's first node gets
  // the lane's own template; later ones use the centre one.
  EXPECT_EQ(templateOf(over->cells(Direction::Top)[5]), "CenterCell(Clone)");
  EXPECT_EQ(templateOf(over->cells(Direction::Bottom)[2]), "BottomCell(Clone)");
  EXPECT_EQ(middle[0]->GetGameObject()->Parent(), over->_center->GetGameObject());
  EXPECT_EQ(over->cells(Direction::Top)[4]->GetGameObject()->Parent(), over->_top->GetGameObject());
  EXPECT_EQ(middle[1]->node(), lanes->at(Direction::Middle)[1]);
  EXPECT_EQ(middle[1]->_bindableView->model, lanes->at(Direction::Middle)[1]);
  // The copy must point at its own child button. If it still held the template's, a tap on one
  // cell would be raised on a button that all copies share.
  EXPECT_NE(middle[1]->_button, over->_userMissionPathOverViewCenterCell->_button);
  EXPECT_EQ(middle[1]->_button->GetGameObject()->Parent(), middle[1]->GetGameObject());

  // Although the wide cell sits in column 4 and fillers follow it, the sum is the same: 56 + 300 +
  // 6 × 204 = 1580.
  EXPECT_FLOAT_EQ(over->preferredContentSize().x, 1580);
  EXPECT_FLOAT_EQ(over->preferredContentSize().y, 420);
  EXPECT_FLOAT_EQ(view->_contentRectTransform->rect().width, 1580);
  // Only the width follows the trail. The height stays at the 500 the content was built with and
  // does not take the trail's 420.
  EXPECT_FLOAT_EQ(view->_contentRectTransform->rect().height, 500);
}

TEST_F(UserMissionPathViewTest, TheHeaderShowsTheFirstOwnedMainLaneMissionAndTheIndicatorTheLastNodesFirstReward) {
  // Two rewards on mission 14 show that the first in the list is picked, not the last.
  for (std::int64_t reward : {500, 501}) {
    auto entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    entity->id = reward;
    missions.at(14)->entities->push_back(entity);
  }
  Own(20, 1);  // a branch node is not the header's
  // Both 11 and 12 are on the main lane and owned, so the header must choose by lane order.
  // Mission 20 was added before them, which rules out the order of the owned list.
  Own(11, 2);
  Own(12, 0);
  Load();
  ASSERT_NE(header->model, nullptr);
  // This is the id of the owned entry, 100 + 11, and not that of the mission itself.
  EXPECT_EQ(header->model->id, 111);
  // M4 is the last main-lane node: the two slots after it are skipped.
  ASSERT_NE(reward->model, nullptr);
  EXPECT_EQ(reward->model->id, 500);
}

TEST_F(UserMissionPathViewTest, WithoutAnOwnedMainLaneNodeOrALastReward) {
  // Neither a header mission nor rewards at the last main-lane node: nothing shown, nothing read
  // past the empty reward list.
  Load();
  EXPECT_EQ(header->model, nullptr);
  EXPECT_EQ(reward->model, nullptr);
  // The trail is still built in full when nothing is owned; only the header and the reward stay
  // empty.
  EXPECT_EQ(over->cells(Direction::Middle).size(), 7u);
}

// The choice goes by state first: claimable, then active, then a locked node with a product.
// Within one state the bottom lane comes before the main lane, which is why 20 wins over 11 in the
// first case even though 11 lies in an earlier column.
TEST_F(UserMissionPathViewTest, TheTrailOpensOnAClaimableThenAnActiveThenAnUnlockableNode) {
  struct Case {
    const char* what;
    std::vector<std::tuple<std::int64_t, std::int64_t, bool>> owned;  // mission, progress, claimed
    std::int64_t expected;                                              // 0: none
    // The target is the column's centre minus half the viewport, divided by the hidden width of
    // 980. For column 0 that is 40 + 90 − 300 = −170, which is held at the start, so the expected
    // value is 0.
    float scroll;                                                       // normalized x once centred
  } cases[] = {
      // Column 2's main-lane cell centred: (40 + 2 × 204 + 90 − 300) / (1580 − 600).
      {"a claimable branch node before a claimable main-lane one", {{10, 5, true}, {11, 5, false}, {12, 5, true}, {20, 5, false}}, 20,
       238.0f / 980},
      {"a claimable main-lane node before an active branch node", {{10, 5, false}, {12, 5, true}, {20, 1, false}}, 10, 0},
      {"else an active node (Bottom first)", {{10, 5, true}, {11, 5, true}, {12, 2, false}, {20, 1, false}}, 20, 238.0f / 980},
      // T1 (column 4) sells product 77; the last cell is 300 wide: (40 + 4 × 204 + 150 − 300) / 980.
      {"else a locked node with its own product", {{10, 5, true}, {11, 5, true}, {12, 5, true}, {13, 5, true}, {14, 5, true}}, 31,
       706.0f / 980},
  };
  for (const auto& c : cases) {
    // Each case needs an untouched screen, so the one built before it is torn down and a new one
    // set up, including the one gtest made for the first case.
    TearDown();
    SetUp();
    for (const auto& [mission, progress, claimed] : c.owned) Own(mission, progress, claimed);
    lanes = Lanes();
    // Load is not used here because the checks fall between its steps: right after the data
    // arrives, during the scroll, and after it.
    view->DidLoadData(lanes);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0) << c.what;
    engine.RunFrames(1);
    engine.Advance(0.15);
    // Half way: still scrolling, the panel not yet open.
    EXPECT_FALSE(panel->isShown()) << c.what;
    // Together with the first advance this makes 0.45 seconds, by which time the scroll has ended
    // and the panel has opened.
    engine.Advance(0.3);
    // Asserted because the next line reads the node that the panel is showing.
    ASSERT_TRUE(panel->isShown()) << c.what;
    EXPECT_EQ(Name(panel->node()), std::to_string(c.expected)) << c.what;
    // The tolerance of 0.001 is about one unit of the 980 the content can travel.
    EXPECT_NEAR(scroll->normalizedPosition().x, c.scroll, 1e-3) << c.what;
    // Opening the panel automatically must not be reported as a tap by the user.
    EXPECT_TRUE(log.empty()) << c.what;
  }
}

TEST_F(UserMissionPathViewTest, WithNothingToOpenOnTheTrailStaysAtItsStart) {
  // Everything claimed and no product: no scroll, no panel.
  for (std::int64_t id : {10, 11, 12, 13, 14, 20, 21, 30}) Own(id, 5, true);
  // A new definition replaces the default trail, whose T1 sells a product and would otherwise be
  // picked as unlockable.
  collection->definition = std::make_shared<MissionCollectionDefinition>();
  auto trail = PathNode(0, {PathNode(10), PathNode(11), PathNode(12, {Branch(Direction::Bottom, {PathNode(20), PathNode(21)})}),
                            PathNode(13), PathNode(14)});
  collection->definition->metadata.AddMetadata(trail);
  scroll->SetNormalizedPosition({0, 0});
  // One second is longer than the opening scroll needs, so a scroll or panel that wrongly started
  // would be visible by now.
  Load(1);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->node(), nullptr);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
}

TEST_F(UserMissionPathViewTest, ACellTapOpensThePanelAndACellPurchaseReachesTheView) {
  // With the main lane claimed, loading already opens the panel on T1, the node with a product.
  // The tap below must therefore switch the panel to 13, not merely find it shown.
  for (std::int64_t id : {10, 11, 12, 13, 14}) Own(id, 5, true);
  Load();
  log.clear();
  const auto& cell = over->cells(Direction::Middle)[3];
  cell->_button->onClick.Raise();
  EXPECT_EQ(log, Strings{"tapped 13"});
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(panel->node(), lanes->at(Direction::Middle)[3]);
  // The template's button belongs to no cell.
  log.clear();
  // Copies must not leave listeners on their template: a raise on its button may not show up as a
  // tap on any cell.
  over->_userMissionPathOverViewCenterCell->_button->onClick.Raise();
  EXPECT_TRUE(log.empty());
}

TEST_F(UserMissionPathViewTest, UpdatesAndUnlocksReachTheCellOfTheirMissionWithTheNodeTheLanesNowHold) {
  Own(10, 5, true);
  Own(11, 2);
  Own(12, 5, true);
  Load();
  const auto& middle = over->cells(Direction::Middle);
  const auto& bottom = over->cells(Direction::Bottom);

  // The presenter replaces the node in the shared lanes, then tells the view.
  auto progressed = std::make_shared<UserMissionViewModel>(*lanes->at(Direction::Middle)[1]->userMission);
  // The change is made on a copy, so the old node keeps its progress of 2 and the new node is the
  // only one that carries 5.
  progressed->progress = 5;
  (*lanes)[Direction::Middle][1] = WithUserMission(*lanes->at(Direction::Middle)[1], progressed);
  // The panel is put on the new node before the update is sent, so the check below shows that the
  // update leaves it there.
  panel->Bind(lanes->at(Direction::Middle)[1]);
  view->DidUpdateNode(lanes->at(Direction::Middle)[1]);
  engine.Advance(0.5);
  EXPECT_EQ(middle[1]->node(), lanes->at(Direction::Middle)[1]);
  EXPECT_EQ(panel->node(), lanes->at(Direction::Middle)[1]);

  auto granted = std::make_shared<UserMissionViewModel>();
  // Follows the numbering in Own, 100 + 20, though this entry is never added to the owned list: it
  // reaches the view only through the replaced node.
  granted->id = 120;
  granted->baseId = 20;
  granted->content = missions.at(20);
  (*lanes)[Direction::Bottom][2] = WithUserMission(*lanes->at(Direction::Bottom)[2], granted);
  view->DidUnlockNode(lanes->at(Direction::Bottom)[2]);
  EXPECT_EQ(bottom[2]->node(), lanes->at(Direction::Bottom)[2]);
  // The panel was on mission 11 until now, so an unlock also moves it to the node that was
  // unlocked.
  EXPECT_EQ(panel->node(), lanes->at(Direction::Bottom)[2]);
  // The main-lane cell in the same column keeps its node, which shows that the cell is found by
  // lane and mission and not by column alone.
  EXPECT_EQ(middle[2]->node(), lanes->at(Direction::Middle)[2]);

  // Neither the update nor the unlock may start the final reward's animation; only the claim below
  // does.
  EXPECT_EQ(lastReward->plays, 0);
  view->DidClaimFinalReward();
  EXPECT_EQ(lastReward->plays, 1);
}

// ---- Screen controller ---------------------------------------------------------------------------

class RecordingPresenter final : public IUserMissionPathPresenter {
 public:
  explicit RecordingPresenter(Strings* log) : log_(log) {}
  // A null view is logged differently, so a controller that binds before it has a view fails the
  // comparison.
  void Bind(std::shared_ptr<IUserMissionPathView> view) override { log_->push_back(view ? "bind" : "bind none"); }
  void Unbind() override { log_->push_back("unbind"); }
  Engine::Task<void> LoadDataAsync(std::int64_t collectionId) override {
    log_->push_back("load " + std::to_string(collectionId));
    return Engine::CompletedTask();
  }
  Engine::Task<void> DidTapMissionAsync(UserMissionPathNodeViewModelPtr node) override {
    // A null node is logged as −1 instead of being dereferenced.
    log_->push_back("claim " + std::to_string(node ? node->MissionId() : -1));
    return Engine::CompletedTask();
  }
  Engine::Task<void> BuyProductVirtualAsync(UserMissionPathNodeViewModelPtr node, Orvex::Economy::ProductViewModelPtr,
                                            std::int64_t priceId) override {
    log_->push_back("buy " + std::to_string(node ? node->MissionId() : -1) + " price " + std::to_string(priceId));
    return Engine::CompletedTask();
  }

 private:
  // Points at the fixture's log and does not own it. The log belongs to the base fixture, so it
  // exists before the presenter is made and outlives the derived members.
  Strings* log_;
};

class RecordingLink final : public Orvex::Presentation::UIDeepLinkDefinition {
 public:
  int created = 0;
  Engine::Task<bool> IsRestricted(std::shared_ptr<Orvex::Core::Dictionary>) override { return Engine::Task<bool>::FromResult(false); }
  // Counts the request but never calls the callback, so no screen is delivered and the count alone
  // shows that the link was followed.
  void CreateViewController(OnDidCreate, std::shared_ptr<Orvex::Core::Dictionary>) override { ++created; }
};

class UserMissionPathViewControllerTest : public UserMissionPathViewTest {
 protected:
  void SetUp() override {
    UserMissionPathViewTest::SetUp();
    // Registered after the base setup and before the screen is activated, since the controller has
    // to find it in the container when it starts.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IUserMissionPathPresenter>(presenter);
    // The screen wraps the view built by the base (its listeners were added there: taken off first);
    // nothing of the screen's listens to the view's taps.
    view->RemoveListeners();
    // The base callback writes "tapped" into the same log as the presenter and would break the
    // exact comparisons below.
    view->onMissionTapped = nullptr;
    screen = Ui("Screen", canvas.get());
    // Kept inactive until Open, so each test can choose the route context before the controller
    // starts.
    screen->SetActive(false);
    controller = screen->AddComponent<UserMissionPathViewController>();
    controller->view = view;
    navigationObject = Ui("Stack", canvas.get());
    navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
    controller->SetNavigationController(navigation);
  }

  void Open(std::shared_ptr<Orvex::Core::Dictionary> routeContext) {
    // The context must be set before activation, because the controller reads the collection from
    // it when it starts; set afterwards, it would come too late for the load.
    controller->SetContext(std::move(routeContext));
    screen->SetActive(true);
    engine.RunFrames(1);
  }

  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>(&log);
  std::shared_ptr<Engine::GameObject> screen, navigationObject;
  std::shared_ptr<UserMissionPathViewController> controller;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
};

TEST_F(UserMissionPathViewControllerTest, TheRoutesCollectionIsLoadedAndThePanelsRequestsReachThePresenter) {
  auto routeContext = std::make_shared<Orvex::Core::Dictionary>();
  routeContext->Set("MissionCollectionViewModel", Orvex::Core::Value(collection));
  Open(routeContext);
  // The order matters as much as the entries: the view is bound before the load is asked for, so a
  // result that arrives at once has somewhere to go.
  EXPECT_EQ(log, (Strings{"bind", "load 7"}));

  Own(10, 5);
  Own(11, 2);
  // The recording presenter delivers no lanes, so the test feeds the view directly with what a
  // real load would bring.
  Load();
  log.clear();
  panel->Bind(lanes->at(Direction::Middle)[0]);
  panel->claimButton->onClick.Raise();
  // The product may be null here because the recording presenter logs just the node and the price.
  panel->onVirtualPurchase(lanes->at(Direction::Middle)[1], nullptr, 61);
  // A cell's purchase goes through the over view and the view to the same handler.
  over->onVirtualPurchase(lanes->at(Direction::Middle)[0], nullptr, 62);
  // A cell tap only opens the panel.
  over->cells(Direction::Middle)[1]->_button->onClick.Raise();
  // Three entries for four actions: the cell tap adds nothing here, and its effect is checked on
  // the panel in the next line.
  EXPECT_EQ(log, (Strings{"claim 10", "buy 11 price 61", "buy 10 price 62"}));
  EXPECT_EQ(panel->node(), lanes->at(Direction::Middle)[1]);

  log.clear();
  // Only the screen's object is destroyed. The view and the panel hang under another object, so
  // they survive and can be checked for callbacks that would still point at the dead controller.
  Engine::DestroyImmediate(screen.get());
  EXPECT_EQ(log, Strings{"unbind"});
  EXPECT_FALSE(panel->onClaimMission);
  EXPECT_FALSE(view->onVirtualPurchase);
}

TEST_F(UserMissionPathViewControllerTest, WithoutACollectionInTheRouteNothingIsLoaded) {
  auto routeContext = std::make_shared<Orvex::Core::Dictionary>();
  // The key is present and the text matches the collection's id, but the value is a string and not
  // a collection, so it must be passed over without a load.
  routeContext->Set("MissionCollectionViewModel", Orvex::Core::Value(std::string("7")));
  Open(routeContext);
  EXPECT_EQ(log, Strings{"bind"});
}

TEST_F(UserMissionPathViewControllerTest, GoOpensTheMissionsLinkWhenItHasOne) {
  // An empty context opens the screen without a load, since this test needs just the wiring of the
  // panel's button.
  Open(std::make_shared<Orvex::Core::Dictionary>());
  Own(10, 2);
  Load();
  auto link = std::make_shared<RecordingLink>();
  const auto node = lanes->at(Direction::Middle)[0];
  // Covers all four combinations of the flag and the link: the link is followed only when both are
  // there.
  struct Case {
    const char* what;
    bool hasDeeplink;
    bool withLink;
    int opened;
  } cases[] = {{"no link", false, false, 0}, {"a link not marked", false, true, 0}, {"marked without a link", true, false, 0},
               {"marked with a link", true, true, 1}};
  for (const auto& c : cases) {
    // One link object serves every case, so its count starts again from zero each time.
    link->created = 0;
    node->mission->definition->hasDeeplink = c.hasDeeplink;
    node->mission->definition->deeplink = c.withLink ? link : nullptr;
    // Bound again after the definition has changed, so the panel works from this case's flag and
    // link.
    panel->Bind(node);
    panel->deeplinkButton->onClick.Raise();
    // Gives the opening time to finish, as the restriction check on the way is a task and not a
    // plain call.
    engine.RunFrames(2);
    EXPECT_EQ(link->created, c.opened) << c.what;
  }
}

}  // namespace
}  // namespace VNT::Missions::Path
