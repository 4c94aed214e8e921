// The node cell on real components: which nodes offer a product and which product, the purchase
// naming the parent, the progress animation with its tap guard, and updates dropped while unlocking.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/path/UserMissionPathNodeCell.h"

namespace VNT::Missions::Path {
namespace {

class UserMissionPathNodeCellTest : public ::testing::Test {
 protected:
  // The cell's object stays inactive until its references are set, so nothing that runs on
  // activation meets a half-wired cell. No unlock animation is attached here; the unlock test adds
  // its own. Product 900 is the skip product, and the threshold of 10 makes 4 an unfinished
  // progress and 10 a completed one.
  void SetUp() override {
    root = Engine::GameObject::Create("Cell");
    Engine::RectTransform::GetOrAdd(*root);
    root->SetActive(false);
    cell = root->AddComponent<UserMissionPathNodeCell>();
    cell->_bindableView = Child<UserMissionPathBindableView>("View");
    cell->_button = Child<Orvex::UI::UIButton>("Button");
    cell->_productButton = Child<Orvex::Economy::OrvexProductButton>("Product");
    // The line is a bare rect transform; GetOrAdd hands back a reference, and SharedAs turns it
    // into the shared pointer the cell's field holds.
    cell->_line = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("Line", root.get())).SharedAs<Engine::RectTransform>();
    cell->_skipProductIdentifier.identifier = 900;
    root->SetActive(true);
    mission->threshold = 10;
    mission->id = 3;
  }

  template <class T>
  std::shared_ptr<T> Child(const std::string& name) {
    auto child = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*child);
    return child->AddComponent<T>();
  }

  // owned: a user mission with that progress (10 completes it); otherwise a placeholder.
  NodeModel Node(Direction direction, bool isFirst, bool owned, std::int64_t progress = 0, NodeModel parent = nullptr,
                 std::int64_t productId = -1) {
    auto node = std::make_shared<UserMissionPathNodeViewModel>();
    node->direction = direction;
    node->isFirst = isFirst;
    // Without a parent argument the node stands at the start of the trail as far as the cell can
    // tell.
    node->parent = std::move(parent);
    node->mission = mission;
    if (owned) {
      node->userMission = std::make_shared<UserMissionViewModel>();
      node->userMission->id = 77;
      node->userMission->content = mission;
      node->userMission->progress = progress;
    } else {
      // The progress argument has no effect here: a placeholder is not owned, whatever was passed.
      node->userMission = UserMissionViewModel::CreateEmpty(0, mission);
    }
    // -1 leaves the identifier null, while 0 creates an identifier object holding 0. The product
    // test needs both, since either one has to count as "no product of its own".
    if (productId >= 0) {
      node->productIdentifier = std::make_shared<Orvex::Economy::ProductIdentifier>();
      node->productIdentifier->identifier = productId;
    }
    return node;
  }

  // First member, hence destroyed last, after the cell and its objects.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<UserMissionPathNodeCell> cell;
  MissionViewModelPtr mission = std::make_shared<MissionViewModel>();
};

// The line is hidden only for the first main-lane node. A locked first node of a branch always
// shows its product, live only once the parent is owned, even if the parent is completed. A locked
// node further along shows it only while its parent is owned and unfinished: with the parent at 4
// of 10 it is offered, at 10 of 10 it is not. An owned node offers none.
TEST_F(UserMissionPathNodeCellTest, TheProductButtonFollowsThePositionAndTheParent) {
  const auto locked = [&](NodeModel parent = nullptr) { return Node(Direction::Middle, false, false, 0, std::move(parent)); };
  const auto owned = [&](std::int64_t progress) { return Node(Direction::Middle, false, true, progress); };
  struct Case {
    const char* what;
    NodeModel node;
    bool shown;
    bool live;
    bool line;
  } cases[] = {
      {"first main-lane node, locked", Node(Direction::Middle, true, false), false, false, false},
      {"first main-lane node, owned", Node(Direction::Middle, true, true, 2), false, false, false},
      {"branch's first, locked under a locked parent", Node(Direction::Top, true, false, 0, locked()), true, false, true},
      {"branch's first, locked under an owned parent", Node(Direction::Bottom, true, false, 0, owned(10)), true, true, true},
      {"branch's first, owned", Node(Direction::Top, true, true, 1, owned(10)), false, true, true},
      {"locked under an owned, unfinished parent", locked(owned(4)), true, true, true},
      {"locked under a completed parent", locked(owned(10)), false, false, true},
      {"locked under a locked parent", locked(locked()), false, false, true},
      {"owned", Node(Direction::Middle, false, true, 1, owned(10)), false, false, true},
  };
  // The same cell is configured again for each row, so every Configure has to set the button and
  // the line both ways, on as well as off.
  for (const auto& c : cases) {
    cell->Configure(c.node, {}, {});
    EXPECT_EQ(cell->_productButton->GetGameObject()->ActiveSelf(), c.shown) << c.what;
    // The live column counts only for a visible button; for hidden rows its value is not checked.
    if (c.shown) {
      EXPECT_EQ(cell->_productButton->interactable(), c.live) << c.what;
    }
    EXPECT_EQ(cell->_line->GetGameObject()->ActiveSelf(), c.line) << c.what;
    EXPECT_EQ(cell->node(), c.node) << c.what;
    EXPECT_EQ(cell->_bindableView->model, c.node) << c.what;
  }
}

// The parent is owned at 4 of 10, so the button is offered in every row and only the choice of
// product varies. An identifier of 0 is treated like a missing one: with skipping allowed both
// give 900, without it nothing is set.
TEST_F(UserMissionPathNodeCellTest, TheNodesOwnProductComesFirstThenTheSkipProductThenNone) {
  const auto parent = Node(Direction::Middle, false, true, 4);
  struct Case {
    const char* what;
    std::int64_t productId;  // -1: no identifier
    bool canSkip;
    std::int64_t expected;   // the product set on the button; 0: none set
  } cases[] = {
      {"own product", 55, true, 55},
      {"own product, no skip", 55, false, 55},
      {"identifier 0, skip", 0, true, 900},
      {"no identifier, skip", -1, true, 900},
      {"no identifier, no skip", -1, false, 0},
      {"identifier 0, no skip", 0, false, 0},
  };
  for (const auto& c : cases) {
    // Reset before each row; otherwise the 900 of an earlier row would still be on the button and
    // hide that the last two rows set nothing.
    cell->_productButton->product.identifier = 0;
    cell->_canSkip = c.canSkip;
    cell->Configure(Node(Direction::Middle, false, false, 0, parent, c.productId), {}, {});
    EXPECT_EQ(cell->_productButton->product.identifier, c.expected) << c.what;
  }
}

// Both nodes share one mission, so an id could not tell them apart; the checks compare pointers.
// The tap must deliver the configured node itself and the purchase its parent.
TEST_F(UserMissionPathNodeCellTest, APurchaseNamesTheParentAndATapTheNode) {
  const auto parent = Node(Direction::Middle, false, true, 4);
  const auto node = Node(Direction::Middle, false, false, 0, parent);
  std::vector<NodeModel> taps, purchases;
  std::vector<std::int64_t> priceIds;
  cell->Configure(
      node, [&](const NodeModel& tapped) { taps.push_back(tapped); },
      [&](const NodeModel& named, const Orvex::Economy::ProductViewModelPtr&, std::int64_t priceId) {
        purchases.push_back(named);
        priceIds.push_back(priceId);
      });
  cell->_button->onClick.Raise();
  // The event carries the product and the price id; the cell swaps in the node and passes the
  // price id, 12, on unchanged.
  cell->_productButton->onBuyProduct.Raise({std::make_shared<Orvex::Economy::ProductViewModel>(), 12});
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], node);
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(purchases[0], parent);
  EXPECT_EQ(priceIds[0], 12);
}

// Whether the cell animates depends on the progress, not on the node object: 3 to 3 binds the new
// node immediately, 3 to 8 counts up first.
TEST_F(UserMissionPathNodeCellTest, AChangedProgressAnimatesWithTapsIgnoredAndAnUnchangedOneRebindsAtOnce) {
  std::vector<NodeModel> taps;
  const auto three = Node(Direction::Middle, false, true, 3);
  cell->Configure(three, [&](const NodeModel& tapped) { taps.push_back(tapped); }, {});

  const auto same = Node(Direction::Middle, false, true, 3);
  // A different object with the same progress: it is bound without any time passing, and taps stay
  // enabled.
  cell->UpdateNode(same);
  EXPECT_EQ(cell->node(), same);
  EXPECT_TRUE(cell->isInteractable());

  const auto eight = Node(Direction::Middle, false, true, 8);
  cell->UpdateNode(eight);
  // Taps are blocked from the call itself, before the first frame of the animation.
  EXPECT_FALSE(cell->isInteractable());
  // Part of the way through. The cell now shows an intermediate node, neither the old nor the new
  // one, whose progress lies strictly between 3 and 8, that is from 4 to 7.
  engine.Advance(0.15);
  // Guards the reads through the node below.
  ASSERT_NE(cell->node(), nullptr);
  EXPECT_NE(cell->node(), eight);
  EXPECT_GT(cell->node()->userMission->progress, 3);
  EXPECT_LT(cell->node()->userMission->progress, 8);
  EXPECT_EQ(same->userMission->progress, 3);  // copies are bound, never the given nodes
  // Raised in the middle of the animation: the tap is dropped, not kept for later, as the list
  // holds exactly one entry after the second tap.
  cell->_button->onClick.Raise();
  EXPECT_TRUE(taps.empty());

  // 0.4 s in total since the update, enough for the animation to end. The last bind uses the given
  // node itself and no longer a copy, so a later tap reports that very object.
  engine.Advance(0.25);
  EXPECT_EQ(cell->node(), eight);
  EXPECT_TRUE(cell->isInteractable());
  cell->_button->onClick.Raise();
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], eight);
}

// The unlock is held open by a real sequence so that an update can arrive in the middle of it.
TEST_F(UserMissionPathNodeCellTest, UpdatesDuringTheUnlockAreDroppedAndTheUnlockBindsItsNode) {
  auto sequenceObject = Engine::GameObject::Create("Unlock", root.get());
  cell->_unlockAnimationSequenceController = sequenceObject->AddComponent<Engine::AnimationSequenceController>();
  Engine::AnimationStep pause;  // field by field: gcc warns on designated initializers that leave members out
  pause.kind = Engine::AnimationStep::Kind::Interval;
  // Half a second of nothing: long enough for the update to fall inside the unlock, and well
  // within the full second advanced afterwards.
  pause.duration = 0.5f;
  Engine::AnimationSequenceDefinition definition;
  definition.steps.push_back(pause);
  cell->_unlockAnimationSequenceController->SetDefinition(definition);
  const auto lockedNode = Node(Direction::Middle, false, false);
  cell->Configure(lockedNode, {}, {});
  const auto unlocked = Node(Direction::Middle, false, true, 0);
  cell->UnlockNode(unlocked);
  ASSERT_TRUE(cell->isUnlocking());
  // Would change the progress to 5 if it were taken. The cell still shows the locked node, because
  // neither the update nor the unlocked node is bound before the sequence ends.
  cell->UpdateNode(Node(Direction::Middle, false, true, 5));
  EXPECT_EQ(cell->node(), lockedNode);
  engine.Advance(1.0);
  EXPECT_FALSE(cell->isUnlocking());
  // The node given to UnlockNode, at progress 0. The update with 5 is not caught up on after the
  // unlock, so a caller has to send it again.
  EXPECT_EQ(cell->node(), unlocked);
}

}  // namespace
}  // namespace VNT::Missions::Path
