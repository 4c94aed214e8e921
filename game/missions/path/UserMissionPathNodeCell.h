#pragma once
// One node of the trail: its bindable view, the connector to the column before, the node button
// and a product button that may offer the node's product or the skip product.
//
// Product button by position: the first node of the main lane never shows it; the first node of a
// branch shows it while locked, interactable once its parent is owned; any other node shows it
// while locked under an owned parent whose mission is not completed. A shown and enabled button
// gets the node's own product (id other than 0), else the skip product when `_canSkip`, else none.
// A purchase names the cell node's parent: buying at a locked node completes the mission before it
// or unlocks it.
//
// UpdateNode: dropped while the unlock animation runs; a locked node or an unchanged progress
// rebinds at once; a changed progress runs from the bound value to the new one over
// `_completeAnimationDuration`, binding copies (never the presenter's node), with taps ignored
// until the end, when the new node is bound. Main thread.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/Ease.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/presentation/OrvexProductButton.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIView.h"
#include "game/missions/path/UserMissionPathBindings.h"

namespace VNT::Missions::Path {

using NodeCallback = std::function<void(const UserMissionPathNodeViewModelPtr&)>;
using NodePurchaseCallback =
    std::function<void(const UserMissionPathNodeViewModelPtr&, const Orvex::Economy::ProductViewModelPtr&, std::int64_t)>;

class UserMissionPathNodeCell : public Orvex::UI::UIView {
 public:
  void Configure(UserMissionPathNodeViewModelPtr node, NodeCallback onMissionTapped, NodePurchaseCallback onVirtualPurchase);
  void Bind(UserMissionPathNodeViewModelPtr node);
  void UpdateNode(UserMissionPathNodeViewModelPtr node);
  void UnlockNode(UserMissionPathNodeViewModelPtr node);

  const UserMissionPathNodeViewModelPtr& node() const noexcept { return _node; }
  bool isInteractable() const noexcept { return _isInteractable; }
  bool isUnlocking() const noexcept { return _isUnlocking; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<UserMissionPathBindableView> _bindableView;
  std::shared_ptr<Engine::RectTransform> _line;
  std::shared_ptr<Orvex::UI::UIButton> _button;
  std::shared_ptr<Orvex::Economy::OrvexProductButton> _productButton;
  bool _canSkip = false;
  Orvex::Economy::ProductIdentifier _skipProductIdentifier;
  Engine::LocalizedString _notPurchasableLocalizedString;
  std::shared_ptr<Engine::AnimationSequenceController> _unlockAnimationSequenceController;
  Engine::Ease _completeAnimationEase = Engine::Ease::Linear;
  float _completeAnimationDuration = 0.33f;

 protected:
  void Awake() override;

 private:
  void BindProductButton(const UserMissionPathNodeViewModelPtr& node);
  void SetProduct(std::int64_t productId);

  UserMissionPathNodeViewModelPtr _node;
  bool _isInteractable = true;
  bool _isUnlocking = false;
  NodeCallback _onMissionTapped;
  NodePurchaseCallback _onVirtualPurchase;
};

}  // namespace VNT::Missions::Path
