#pragma once
// How a path node looks: the bindable view of a node (its mission and user mission views), the
// typed binding components for node view models, and the binding assets that read the node's
// state and the path's style metadata.
//
//   claim sparkle        runs only while the user mission is claimable
//   grey-scale effect    on only for a locked node
//   locked canvas        locked: alpha _activeCanvasAlphaValue, blocks input, interactive; owned: 0, neither
//   unlocked canvas      alpha 1 only for an owned node whose mission is not completed
//   sprite by _type      the style's frame, lines or buy frame by node state (below)
//
// Sprites: BuyFrame is the `buyFrame` sprite drawn simple; Frame, HorizontalLine and VerticalLine
// take `locked` (tiled for the vertical line, nine-sliced otherwise), `claim`, `completed` or
// `default`, nine-sliced. The style is the MissionCollectionPathStyleMetaData of the node mission's
// collection definition; without one the image is left alone. Main thread.
#include <cstdint>
#include <memory>

#include "engine/anim/UIEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/EffectBinding.h"
#include "framework/presentation/binding/wrappers/EffectBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteSheetAnimatorBinding.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/indicators/UISpriteSheetAnimator.h"
#include "game/missions/path/UserMissionPathNodes.h"
#include "game/missions/presentation/MissionBindableViews.h"

namespace VNT::Missions::Path {

class UserMissionPathBindableView : public Orvex::Presentation::BaseBindableView<UserMissionPathNodeViewModel> {
 public:
  using BaseBindableView::Bind;
  std::shared_ptr<MissionBindableView> _missionBindableView;          // optional
  std::shared_ptr<UserMissionBindableView> _userMissionBindableView;  // optional

  void Bind(std::shared_ptr<UserMissionPathNodeViewModel> node) override;
};

class UserMissionPathCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<UserMissionPathNodeViewModel> {};
class UserMissionPathEffectBindingWrapper : public Orvex::Presentation::EffectBindingWrapper<UserMissionPathNodeViewModel> {};
class UserMissionPathGraphicBindingWrapper : public Orvex::Presentation::GraphicBindingWrapper<UserMissionPathNodeViewModel> {};
class UserMissionPathSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<UserMissionPathNodeViewModel> {};

using NodeModel = std::shared_ptr<UserMissionPathNodeViewModel>;

class UserMissionClaimEffectSpriteSheetAnimatorBinding
    : public Orvex::Presentation::SpriteSheetAnimatorBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UISpriteSheetAnimator> component, std::shared_ptr<UserMissionViewModel> model) override;
};

class UserMissionPathGrayscaleEffectBinding : public Orvex::Presentation::EffectBinding<UserMissionPathNodeViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::UIEffect> component, NodeModel model) override;
};

class UserMissionPathLockedCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<UserMissionPathNodeViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, NodeModel model) override;
  float _activeCanvasAlphaValue = 0.5f;
};

class UserMissionPathUnlockedCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<UserMissionPathNodeViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, NodeModel model) override;
};

class UserMissionPathSpriteBinding : public Orvex::Presentation::SpriteBinding<UserMissionPathNodeViewModel> {
 public:
  enum class Type : std::int32_t { Frame = 0, HorizontalLine = 1, VerticalLine = 2, BuyFrame = 3 };
  // Any other _type is an out-of-range argument error.
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, NodeModel model) override;
  Type _type = Type::Frame;
};

}  // namespace VNT::Missions::Path
