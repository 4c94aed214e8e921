// The node details panel on real components: its buttons by node state, the callbacks, the fade and
// the rebinding of its own node only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/path/UserMissionPathNodeContextView.h"

namespace VNT::Missions::Path {
namespace {

using State = Orvex::UI::StyleBootstrap::State;

class UserMissionPathNodeContextViewTest : public ::testing::Test {
 protected:
  // As long as the panel's object is inactive its references can be filled in; activation comes
  // last so that the panel wakes with all of its buttons, the swipe detector and the canvas group
  // in place.
  void SetUp() override {
    root = Engine::GameObject::Create("Panel");
    Engine::RectTransform::GetOrAdd(*root);
    root->SetActive(false);
    panel = root->AddComponent<UserMissionPathNodeContextView>();
    panel->_rootCanvasGroup = root->AddComponent<Engine::CanvasGroup>();
    panel->_bindableView = Child<UserMissionPathBindableView>("View");
    panel->_swipeDetector = Child<Orvex::UI::UISwipeDetector>("Swipe");
    panel->claimButton = Child<Orvex::UI::OrvexButton>("Claim");
    panel->deeplinkButton = Child<Orvex::UI::OrvexButton>("Go");
    panel->productButton = Child<Orvex::Economy::OrvexProductButton>("Buy");
    panel->_closeButton = Child<Orvex::UI::UIButton>("Close");
    root->SetActive(true);
  }

  template <class T>
  std::shared_ptr<T> Child(const std::string& name) {
    auto child = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*child);
    return child->AddComponent<T>();
  }

  // Every call makes a new mission and a new node, so two nodes with the same mission id are equal
  // by id only, not by pointer. The threshold is 4: a progress of 4 completes the mission, and a
  // timestamp marks it claimed.
  NodeModel Node(std::int64_t missionId, bool owned, std::int64_t progress, std::int64_t claimedAt = 0) {
    auto mission = std::make_shared<MissionViewModel>();
    mission->id = missionId;
    mission->threshold = 4;
    auto node = std::make_shared<UserMissionPathNodeViewModel>();
    node->mission = mission;
    if (owned) {
      node->userMission = std::make_shared<UserMissionViewModel>();
      node->userMission->id = 100 + missionId;
      node->userMission->content = mission;
      node->userMission->progress = progress;
      node->userMission->claimedTimestamp = claimedAt;
    } else {
      node->userMission = UserMissionViewModel::CreateEmpty(0, mission);
    }
    return node;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<UserMissionPathNodeContextView> panel;
};

// A claimable node shows claim alone and is the only highlighted state. A claimed node shows no
// button at all. An unfinished one shows "go" and buy, owned or not, but buying is live only when
// the node is owned.
TEST_F(UserMissionPathNodeContextViewTest, TheButtonsFollowTheNodeState) {
  // Nothing is bound yet, so the panel has to start closed.
  EXPECT_FALSE(panel->isShown());
  struct Case {
    const char* what;
    NodeModel node;
    bool claim, go, buy, buyLive;
    State style;
  } cases[] = {
      {"claimable", Node(1, true, 4), true, false, false, false, State::Highlighted},
      {"claimed", Node(1, true, 4, 1'700'000'000), false, false, false, false, State::Default},
      {"in progress", Node(1, true, 2), false, true, true, true, State::Default},
      {"locked", Node(1, false, 0), false, true, true, false, State::Default},
  };
  for (const auto& c : cases) {
    // Closes the panel between rows, so that isShown afterwards is the work of this Bind and not
    // left over from the previous one.
    panel->Hide();
    panel->Bind(c.node);
    // No time is advanced inside the loop: the shown flag, the buttons and the style are set by
    // Bind at once, and only the fade needs frames.
    EXPECT_TRUE(panel->isShown()) << c.what;
    EXPECT_EQ(panel->claimButton->GetGameObject()->ActiveSelf(), c.claim) << c.what;
    EXPECT_EQ(panel->deeplinkButton->GetGameObject()->ActiveSelf(), c.go) << c.what;
    // "Go" stays usable on a locked node too, unlike the buy button beside it.
    if (c.go) {
      EXPECT_TRUE(panel->deeplinkButton->interactable()) << c.what;
    }
    EXPECT_EQ(panel->productButton->GetGameObject()->ActiveSelf(), c.buy) << c.what;
    if (c.buy) {
      EXPECT_EQ(panel->productButton->interactable(), c.buyLive) << c.what;
    }
    EXPECT_EQ(panel->styleState(), c.style) << c.what;
    EXPECT_EQ(panel->_bindableView->model, c.node) << c.what;
  }
  // The many hides and binds above must not disturb the final fade: after 0.3 s the panel of the
  // last row is fully visible and takes input.
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(panel->_rootCanvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(panel->_rootCanvasGroup->interactable());
}

// Claim and "go" close the panel, a purchase leaves it open. The node is complete at 4 of 4, so
// only the claim button is visible; raising the other events directly still reaches their
// handlers.
TEST_F(UserMissionPathNodeContextViewTest, TheButtonsRaiseTheirCallbacksWithTheBoundNodeAndHideThePanel) {
  std::vector<std::string> raised;
  NodeModel named;
  panel->onClaimMission = [&](const NodeModel& node) { raised.push_back("claim"), named = node; };
  panel->onDeeplinkMission = [&](const NodeModel& node) { raised.push_back("go"), named = node; };
  panel->onVirtualPurchase = [&](const NodeModel& node, const Orvex::Economy::ProductViewModelPtr&, std::int64_t) {
    raised.push_back("buy"), named = node;
  };
  const auto node = Node(2, true, 4);
  panel->Bind(node);
  panel->claimButton->onClick.Raise();
  EXPECT_FALSE(panel->isShown());
  // The claim has closed the panel, so it is bound again before the next button is raised.
  panel->Bind(node);
  panel->deeplinkButton->onClick.Raise();
  EXPECT_FALSE(panel->isShown());
  panel->Bind(node);
  panel->productButton->onBuyProduct.Raise({std::make_shared<Orvex::Economy::ProductViewModel>(), 3});
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(raised, (std::vector<std::string>{"claim", "go", "buy"}));
  // Each callback overwrites this variable, so it holds the node named by the last one, the
  // purchase.
  EXPECT_EQ(named, node);
  // The panel is still open after the purchase, which lets the swipe be what closes it.
  panel->_swipeDetector->onSwipeLeft.Raise();
  // The flag drops immediately while the canvas group is still fading; its alpha of 0 and the
  // released raycasts are checked only after 0.3 s.
  EXPECT_FALSE(panel->isShown());
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(panel->_rootCanvasGroup->alpha(), 0.0f);
  EXPECT_FALSE(panel->_rootCanvasGroup->blocksRaycasts());
}

// The panel recognises its node by the mission: 5 matches 5 although the objects differ, 6 does
// not. A match reopens even a hidden panel, so an update after closing brings it back.
TEST_F(UserMissionPathNodeContextViewTest, AnUpdateReopensThePanelForItsOwnNodeOnly) {
  panel->Bind(Node(5, true, 1));
  panel->Hide();
  const auto other = Node(6, true, 2);
  panel->UpdateNode(other);
  EXPECT_FALSE(panel->isShown());
  // The foreign node must not be stored either, or a later update would be matched against the
  // wrong mission.
  EXPECT_NE(panel->node(), other);
  const auto progressed = Node(5, true, 3);
  panel->UpdateNode(progressed);
  EXPECT_TRUE(panel->isShown());
  // The panel now holds the new object with progress 3, not the one it was first bound to.
  EXPECT_EQ(panel->node(), progressed);
}

}  // namespace
}  // namespace VNT::Missions::Path
