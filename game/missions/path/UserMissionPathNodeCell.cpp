/*
 * Runs one cell of the mission path: it shows a node, forwards taps and purchases, and animates
 * changes. Configure stores the callbacks and binds the first node; later changes arrive through
 * UpdateNode or UnlockNode, and all of them end in Bind, which replaces the current node and
 * refreshes the product button and the views. Two flags coordinate this: one mutes the buttons
 * while progress runs, the other holds back updates while the unlock animation plays.
 */
#include "game/missions/path/UserMissionPathNodeCell.h"

#include <string>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace VNT::Missions::Path {

void UserMissionPathNodeCell::Awake() {
  UIView::Awake();
  // The cell owns its buttons and they own these listeners, so a strong pointer here would form a
  // cycle and keep the cell alive.
  std::weak_ptr<UserMissionPathNodeCell> weak = SharedAs<UserMissionPathNodeCell>();
  if (_button)
    _button->onClick.Add([weak] {
      auto self = weak.lock();
      // Callback and node are read at tap time, so the listener follows every later Configure or
      // Bind.
      if (self && self->_isInteractable && self->_onMissionTapped) self->_onMissionTapped(self->_node);
    });
  if (_productButton)
    _productButton->onBuyProduct.Add([weak](Orvex::Economy::OrvexProductButton::ProductPurchase purchase) {
      auto self = weak.lock();
      if (!self || !self->_isInteractable) return;
      self->_productButton->ShowIndicator();
      if (self->_onVirtualPurchase) self->_onVirtualPurchase(self->_node ? self->_node->parent : nullptr, purchase.first, purchase.second);
    });
}

void UserMissionPathNodeCell::Configure(UserMissionPathNodeViewModelPtr node, NodeCallback onMissionTapped,
                                        NodePurchaseCallback onVirtualPurchase) {
  if (_bindableView) _bindableView->Bind(node);
  _onMissionTapped = std::move(onMissionTapped);
  _onVirtualPurchase = std::move(onVirtualPurchase);
  const bool firstOfMainLane = node && node->direction == Direction::Middle && node->isFirst;
  // Set both ways, so a cell reused for another position gets its connector back.
  if (_line) _line->GetGameObject()->SetActive(!firstOfMainLane);
  Bind(std::move(node));
}

// The currency is that of the product's first price. If the product, its prices or that currency
// is missing, the product is still set, with currency id 0.
void UserMissionPathNodeCell::SetProduct(std::int64_t productId) {
  Orvex::Economy::ProductIdentifier identifier;
  identifier.identifier = productId;
  const auto product = identifier.GetData();
  std::int64_t currencyId = 0;
  if (product && product->prices && !product->prices->empty() && product->prices->front().currency)
    currencyId = product->prices->front().currency->id;
  _productButton->SetProduct(productId, currencyId);
}

void UserMissionPathNodeCell::BindProductButton(const UserMissionPathNodeViewModelPtr& node) {
  bool shown = false;
  bool enabled = false;
  const bool parentOwned = node->parent && !node->parent->IsEmpty();
  switch (node->direction) {
    case Direction::Middle:
    case Direction::Top:
    case Direction::Bottom:
      break;
    default:
      throw Engine::ArgumentOutOfRangeException("Direction", std::to_string(static_cast<std::int32_t>(node->direction)));
  }
  if (node->direction == Direction::Middle && node->isFirst) {
    shown = false;
  } else if (node->isFirst) {
    // A branch start is offered even before its parent is owned, but disabled, and the toast set
    // below explains why.
    shown = node->IsEmpty();
    enabled = parentOwned;
  } else {
    // The owned test must come before the parent's user mission is read. Once the parent's mission
    // is completed, the button disappears.
    shown = node->IsEmpty() && parentOwned && !node->parent->userMission->isCompleted();
    enabled = shown;
  }
  _productButton->GetGameObject()->SetActive(shown);
  _productButton->SetInteractable(enabled);
  if (shown && enabled) {
    if (node->HasProduct()) {
      SetProduct(node->productIdentifier->identifier);
    } else if (_canSkip) {
      SetProduct(_skipProductIdentifier.identifier);
    }
  }
  if (!_productButton->interactable() && _productButton->nonInteractableToastPublisher)
    _productButton->nonInteractableToastPublisher->SetNonInteractableToastLocalization(_notPurchasableLocalizedString, {});
}

void UserMissionPathNodeCell::Bind(UserMissionPathNodeViewModelPtr node) {
  _node = node;
  if (node && !Engine::IsNullOrDestroyed(_productButton)) BindProductButton(node);
  if (_bindableView) _bindableView->Bind(node);
}

void UserMissionPathNodeCell::UpdateNode(UserMissionPathNodeViewModelPtr node) {
  if (_isUnlocking || !node) return;
  const bool sameProgress = _node && !_node->IsEmpty() && _node->userMission->progress == node->userMission->progress;
  // Without an earlier user mission there is no value to start from, so the node is bound without
  // animation.
  if (node->IsEmpty() || sameProgress || !_node || !_node->userMission) {
    Bind(std::move(node));
    return;
  }
  _isInteractable = false;
  // Keeps the starting node, because every step of the tween replaces the current one through
  // Bind.
  const auto from = _node;
  // Shared on the heap because the getter and setter both use it after this call has returned.
  auto value = std::make_shared<std::int64_t>(from->userMission->progress);
  std::weak_ptr<UserMissionPathNodeCell> weak = SharedAs<UserMissionPathNodeCell>();
  Engine::Tween tween = Engine::Tweening::To<std::int64_t>(
      [value] { return *value; },
      [weak, value, from](std::int64_t running) {
        *value = running;
        auto self = weak.lock();
        if (!self) return;
        // Each step binds a copy holding the running value: going from 2 to 5, the views see the
        // values in between while the starting node keeps 2.
        auto user = std::make_shared<UserMissionViewModel>(*from->userMission);
        user->progress = running;
        self->Bind(WithUserMission(*from, user));
      },
      node->userMission->progress, _completeAnimationDuration);
  tween.SetEase(_completeAnimationEase).SetLink(*GetGameObject()).OnComplete([weak, node] {
    if (auto self = weak.lock()) {
      // Puts the real node in place of the last copy, so later taps report the node that was
      // passed in.
      self->Bind(node);
      self->_isInteractable = true;
    }
  });
}

// The new node is bound only when the animation ends; until then the cell shows and reports the
// old one.
void UserMissionPathNodeCell::UnlockNode(UserMissionPathNodeViewModelPtr node) {
  _isUnlocking = true;
  std::weak_ptr<UserMissionPathNodeCell> weak = SharedAs<UserMissionPathNodeCell>();
  auto done = [weak, node] {
    if (auto self = weak.lock()) {
      self->Bind(node);
      self->_isUnlocking = false;
    }
  };
  // With no animation to play, the same completion runs at once, so the flag cannot stay set.
  if (Engine::IsNullOrDestroyed(_unlockAnimationSequenceController)) {
    done();
    return;
  }
  _unlockAnimationSequenceController->Play(done);
}

}  // namespace VNT::Missions::Path
