// The node bindings on real components, one table over the node states, and the node's bindable view.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/missions/path/UserMissionPathBindings.h"

namespace VNT::Missions::Path {
namespace {

std::shared_ptr<Engine::Sprite> Sprite(const std::string& name) { return Engine::Sprite::Create({.name = name}); }

// The sprites are passed by position: default, locked, claim, completed. The part of the name
// after the dot is what the look column of the state table is compared with, so a changed order
// here shows up as wrong names there.
SpriteData Sprites(const std::string& part) {
  return {Sprite(part + ".default"), Sprite(part + ".locked"), Sprite(part + ".claim"), Sprite(part + ".completed")};
}

class UserMissionPathBindingTest : public ::testing::Test {
 protected:
  // The style hangs on the collection's definition and the mission points back to that collection,
  // which is the way from a node to its sprites. With the threshold at 5, a progress of 2 is
  // unfinished and a progress of 5 can be claimed.
  void SetUp() override {
    object = Engine::GameObject::Create("Node");
    Engine::RectTransform::GetOrAdd(*object);
    auto style = std::make_shared<MissionCollectionPathStyleMetaData>();
    style->frame = Sprites("frame");
    style->horizontalLine = Sprites("horizontal");
    style->verticalLine = Sprites("vertical");
    style->buyFrame = Sprite("buy");
    collection->definition = std::make_shared<MissionCollectionDefinition>();
    collection->definition->metadata.AddMetadata(style);
    mission->collection = collection;
    mission->threshold = 5;
    mission->id = 40;
  }

  // Each part gets a child object of its own, so several images or canvas groups can stand side by
  // side without sharing one object's components.
  template <class T>
  std::shared_ptr<T> Part(const std::string& name) {
    auto child = Engine::GameObject::Create(name, object.get());
    Engine::RectTransform::GetOrAdd(*child);
    return child->AddComponent<T>();
  }

  // The id decides ownership: 0 starts from the empty placeholder, anything else from a new user
  // mission, and the fields below are then written in both cases. So (0, 0, 0) is a locked node,
  // (8, 2, 0) one in progress, (8, 5, 0) a claimable one, and a claim timestamp turns the last
  // into a claimed one.
  NodeModel Node(std::int64_t userMissionId, std::int64_t progress, std::int64_t claimedAt) {
    auto user = userMissionId == 0 ? UserMissionViewModel::CreateEmpty(0, mission) : std::make_shared<UserMissionViewModel>();
    user->id = userMissionId;
    user->content = mission;
    user->progress = progress;
    user->claimedTimestamp = claimedAt;
    auto node = std::make_shared<UserMissionPathNodeViewModel>();
    node->mission = mission;
    node->userMission = user;
    return node;
  }

  // Declared first, so the engine is constructed before the objects below and destroyed after
  // them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> object;
  MissionCollectionViewModelPtr collection = std::make_shared<MissionCollectionViewModel>();
  // Shared by the nodes of a test: whatever is changed on its collection applies to nodes built
  // earlier as well as later.
  MissionViewModelPtr mission = std::make_shared<MissionViewModel>();
};

// One set of components serves the whole table, so a row also proves that a binding takes back
// what the previous row set: the sparkle switched on by "claimable" has to be off again in
// "claimed".
TEST_F(UserMissionPathBindingTest, EachBindingFollowsTheNodeState) {
  auto sparkle = Part<Orvex::UI::UISpriteSheetAnimator>("Sparkle");
  auto grey = Part<Engine::UIEffect>("Grey");
  auto lockedGroup = Part<Engine::CanvasGroup>("Locked");
  auto unlockedGroup = Part<Engine::CanvasGroup>("Unlocked");
  auto frame = Part<Orvex::UI::UIImageView>("Frame");
  auto horizontal = Part<Orvex::UI::UIImageView>("Horizontal");
  auto vertical = Part<Orvex::UI::UIImageView>("Vertical");
  auto buy = Part<Orvex::UI::UIImageView>("Buy");

  UserMissionClaimEffectSpriteSheetAnimatorBinding sparkleBinding;
  UserMissionPathGrayscaleEffectBinding greyBinding;
  UserMissionPathLockedCanvasGroupBinding lockedBinding;
  UserMissionPathUnlockedCanvasGroupBinding unlockedBinding;
  // The frame binding keeps its default type, and the table expects "frame." sprites from it; only
  // the other three are given a type.
  UserMissionPathSpriteBinding frameBinding, horizontalBinding, verticalBinding, buyBinding;
  horizontalBinding._type = UserMissionPathSpriteBinding::Type::HorizontalLine;
  verticalBinding._type = UserMissionPathSpriteBinding::Type::VerticalLine;
  buyBinding._type = UserMissionPathSpriteBinding::Type::BuyFrame;

  using ImageType = Engine::Image::Type;
  struct Case {
    const char* what;
    std::int64_t userMissionId, progress, claimedAt;
    bool sparkle, grey;
    float lockedAlpha;
    bool lockedInput;
    float unlockedAlpha;
    // Just one combination is tiled: the vertical line of a locked node. Frame and horizontal line
    // stay sliced in every row.
    const char* look;  // the suffix of the frame and line sprites
    ImageType verticalType;
  } cases[] = {
      {"locked", 0, 0, 0, false, true, 0.5f, true, 0.0f, "locked", ImageType::Tiled},
      {"in progress", 8, 2, 0, false, false, 0.0f, false, 1.0f, "default", ImageType::Sliced},
      {"claimable", 8, 5, 0, true, false, 0.0f, false, 0.0f, "claim", ImageType::Sliced},
      {"claimed", 8, 5, 1'700'000'000, false, false, 0.0f, false, 0.0f, "completed", ImageType::Sliced},
  };
  for (const auto& c : cases) {
    const auto node = Node(c.userMissionId, c.progress, c.claimedAt);
    // The sparkle is bound to the user mission, the other bindings to the node.
    sparkleBinding.Bind(sparkle, node->userMission);
    greyBinding.Bind(grey, node);
    lockedBinding.Bind(lockedGroup, node);
    unlockedBinding.Bind(unlockedGroup, node);
    frameBinding.Bind(frame, node);
    horizontalBinding.Bind(horizontal, node);
    verticalBinding.Bind(vertical, node);
    buyBinding.Bind(buy, node);

    EXPECT_EQ(sparkle->Enabled(), c.sparkle) << c.what;
    EXPECT_EQ(grey->Enabled(), c.grey) << c.what;
    EXPECT_FLOAT_EQ(lockedGroup->alpha(), c.lockedAlpha) << c.what;
    EXPECT_EQ(lockedGroup->blocksRaycasts(), c.lockedInput) << c.what;
    EXPECT_EQ(lockedGroup->interactable(), c.lockedInput) << c.what;
    EXPECT_FLOAT_EQ(unlockedGroup->alpha(), c.unlockedAlpha) << c.what;
    // Stops the test on a missing sprite before the name is read through the pointer.
    ASSERT_NE(frame->sprite(), nullptr) << c.what;
    EXPECT_EQ(frame->sprite()->name(), std::string("frame.") + c.look) << c.what;
    EXPECT_EQ(horizontal->sprite()->name(), std::string("horizontal.") + c.look) << c.what;
    EXPECT_EQ(vertical->sprite()->name(), std::string("vertical.") + c.look) << c.what;
    EXPECT_EQ(frame->type(), ImageType::Sliced) << c.what;
    EXPECT_EQ(horizontal->type(), ImageType::Sliced) << c.what;
    EXPECT_EQ(vertical->type(), c.verticalType) << c.what;
    // The buy frame has a single sprite, so its name and its simple type are the same in every
    // row.
    EXPECT_EQ(buy->sprite()->name(), "buy") << c.what;
    EXPECT_EQ(buy->type(), ImageType::Simple) << c.what;
  }

  UserMissionPathSpriteBinding unknown;
  // A value outside the types used above. The style is still in place at this point, so the
  // exception comes from the type and not from missing sprites; it must also leave the frame's
  // sprite alone, as the last check still expects the one from the table.
  unknown._type = static_cast<UserMissionPathSpriteBinding::Type>(4);
  EXPECT_THROW(unknown.Bind(frame, Node(8, 1, 0)), Engine::ArgumentOutOfRangeException);
  // A node whose collection carries no style leaves the image as it was.
  collection->definition->metadata = {};
  // With a style this locked node would give "frame.locked". The name left by the table's last
  // row, "frame.completed", shows that the image was not touched, so this check depends on the
  // order of the rows.
  frameBinding.Bind(frame, Node(0, 0, 0));
  EXPECT_EQ(frame->sprite()->name(), "frame.completed");
}

TEST_F(UserMissionPathBindingTest, TheBindableViewHandsTheMissionAndTheUserMissionToItsNestedViews) {
  auto view = Part<UserMissionPathBindableView>("View");
  view->_missionBindableView = Part<MissionBindableView>("Mission");
  view->_userMissionBindableView = Part<UserMissionBindableView>("UserMission");
  const auto node = Node(8, 2, 0);
  view->Bind(node);
  EXPECT_EQ(view->model, node);
  EXPECT_EQ(view->_missionBindableView->model, mission);
  EXPECT_EQ(view->_userMissionBindableView->model, node->userMission);
  // Binding null clears the view's own model but is not passed on: the nested view keeps the user
  // mission of the previous node.
  view->Bind(nullptr);
  EXPECT_EQ(view->model, nullptr);
  EXPECT_EQ(view->_userMissionBindableView->model, node->userMission);
}

}  // namespace
}  // namespace VNT::Missions::Path
