/*
 * Maps the state of a path node onto the widgets that draw it. The bindable view hands the node's
 * parts to its nested views, while each binding below sets one component straight from the model.
 * Nothing is remembered between calls, so a reused widget follows the last model bound to it.
 * Whether the node is empty is settled before its user mission is read.
 */
#include "game/missions/path/UserMissionPathBindings.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/Object.h"

namespace VNT::Missions::Path {

namespace {

bool IsOwnedAndUnfinished(const UserMissionPathNodeViewModel& node) {
  return !node.IsEmpty() && !node.userMission->isCompleted();
}

// Null when any link from the node's mission to its definition is missing; the sprite binding then
// returns early.
std::shared_ptr<MissionCollectionPathStyleMetaData> StyleOf(const UserMissionPathNodeViewModel& node) {
  if (!node.mission || !node.mission->collection || !node.mission->collection->definition) return nullptr;
  return node.mission->collection->definition->metadata.GetMetadata<MissionCollectionPathStyleMetaData>();
}

}  // namespace

void UserMissionPathBindableView::Bind(std::shared_ptr<UserMissionPathNodeViewModel> node) {
  BaseBindableView::Bind(node);
  // For a null node the nested views are not called and keep what they last bound.
  if (!node) return;
  if (!Engine::IsNullOrDestroyed(_missionBindableView)) _missionBindableView->Bind(node->mission);
  if (!Engine::IsNullOrDestroyed(_userMissionBindableView)) _userMissionBindableView->Bind(node->userMission);
}

void UserMissionClaimEffectSpriteSheetAnimatorBinding::Bind(std::shared_ptr<Orvex::UI::UISpriteSheetAnimator> component,
                                                            std::shared_ptr<UserMissionViewModel> model) {
  if (component) component->SetEnabled(model && model->isClaimable());
}

void UserMissionPathGrayscaleEffectBinding::Bind(std::shared_ptr<Engine::UIEffect> component, NodeModel model) {
  if (component) component->SetEnabled(model && model->IsEmpty());
}

void UserMissionPathLockedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component, NodeModel model) {
  if (!component) return;
  // A null model counts as not locked, so the group gets alpha 0 rather than the default 0.5.
  const bool locked = model && model->IsEmpty();
  component->SetAlpha(locked ? _activeCanvasAlphaValue : 0.0f);
  SetInteractable(*component, locked);
}

void UserMissionPathUnlockedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component, NodeModel model) {
  if (component) SetAlpha(*component, model && IsOwnedAndUnfinished(*model));
}

void UserMissionPathSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component, NodeModel model) {
  // Checked ahead of the null tests, so a bad type throws even with no component or model.
  if (_type != Type::Frame && _type != Type::HorizontalLine && _type != Type::VerticalLine && _type != Type::BuyFrame)
    throw Engine::ArgumentOutOfRangeException("_type", std::to_string(static_cast<std::int32_t>(_type)));
  if (!component || !model) return;
  const auto style = StyleOf(*model);
  if (!style) return;
  using ImageType = Engine::Image::Type;
  if (_type == Type::BuyFrame) {
    component->SetSprite(style->buyFrame);
    component->SetType(ImageType::Simple);
    return;
  }
  const SpriteData& sprites =
      _type == Type::Frame ? style->frame : (_type == Type::HorizontalLine ? style->horizontalLine : style->verticalLine);
  if (model->IsEmpty()) {
    component->SetSprite(sprites.locked);
    component->SetType(_type == Type::VerticalLine ? ImageType::Tiled : ImageType::Sliced);
    return;
  }
  const auto& user = *model->userMission;
  // Claimable is tested first, so a mission that is both claimable and completed shows the claim
  // sprite.
  component->SetSprite(user.isClaimable() ? sprites.claim : (user.isCompleted() ? sprites.completed : sprites.defaultSprite));
  // Set on every path, since an earlier bind may have left the image tiled or simple.
  component->SetType(ImageType::Sliced);
}

}  // namespace VNT::Missions::Path
