/*
 * Drives the details panel for one selected node. Awake hides the panel and connects the buttons
 * and swipes; Bind then stores a node, opens the panel and picks buttons and style from the node's
 * state. Button listeners read the stored node when pressed, so they act on the latest binding.
 * Showing and hiding both go through Fade, and hiding does not clear the node.
 */
#include "game/missions/path/UserMissionPathNodeContextView.h"

#include "framework/ui/tweening/QVTweenExtensions.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace VNT::Missions::Path {

namespace {

template <class T>
void SetShown(const std::shared_ptr<T>& component, bool shown) {
  if (!Engine::IsNullOrDestroyed(component)) component->GetGameObject()->SetActive(shown);
}

}  // namespace

void UserMissionPathNodeContextView::Awake() {
  std::weak_ptr<UserMissionPathNodeContextView> weak = SharedAs<UserMissionPathNodeContextView>();
  Hide();
  if (_closeButton)
    _closeButton->onClick.Add([weak] {
      if (auto self = weak.lock()) self->Hide();
    });
  if (claimButton)
    claimButton->onClick.Add([weak] {
      auto self = weak.lock();
      if (!self) return;
      // The callback runs before the panel starts to hide.
      if (self->onClaimMission) self->onClaimMission(self->_node);
      self->Hide();
    });
  if (deeplinkButton)
    deeplinkButton->onClick.Add([weak] {
      auto self = weak.lock();
      if (!self) return;
      if (self->onDeeplinkMission) self->onDeeplinkMission(self->_node);
      self->Hide();
    });
  if (productButton)
    productButton->onBuyProduct.Add([weak](Orvex::Economy::OrvexProductButton::ProductPurchase purchase) {
      auto self = weak.lock();
      if (!self) return;
      // Unlike the other two actions, a purchase leaves the panel open with its indicator running,
      // until HideIndicators or the next Bind stops it.
      self->productButton->ShowIndicator();
      if (self->onVirtualPurchase) self->onVirtualPurchase(self->_node, purchase.first, purchase.second);
    });
  if (_swipeDetector) {
    const auto hide = [weak] {
      if (auto self = weak.lock()) self->Hide();
    };
    _swipeDetector->onSwipeLeft.Add(hide);
    _swipeDetector->onSwipeRight.Add(hide);
  }
}

void UserMissionPathNodeContextView::Fade(bool shown) {
  // Records the requested state, so isShown() changes before the fade has finished and even
  // without a canvas group.
  _isShown = shown;
  if (Engine::IsNullOrDestroyed(_rootCanvasGroup)) return;
  // Stops a fade still running; otherwise a Hide heading for 0 could compete with a Show heading
  // for 1.
  Engine::Tweening::Kill(_rootCanvasGroup.get());
  // Input switches at once rather than after the 0.2 seconds, so a panel fading out no longer
  // takes taps.
  _rootCanvasGroup->SetInteractable(shown);
  _rootCanvasGroup->SetBlocksRaycasts(shown);
  Orvex::UI::QVTweenExtensions::DOFade(*_rootCanvasGroup, shown ? 1.0f : 0.0f, 0.2f)
      .SetEase(Engine::Ease::InOutSine)
      .SetLink(*_rootCanvasGroup->GetGameObject());
}

void UserMissionPathNodeContextView::Show() { Fade(true); }
void UserMissionPathNodeContextView::Hide() { Fade(false); }

void UserMissionPathNodeContextView::HideIndicators() {
  if (!Engine::IsNullOrDestroyed(claimButton)) claimButton->HideIndicator();
  if (!Engine::IsNullOrDestroyed(productButton)) productButton->HideIndicator();
}

void UserMissionPathNodeContextView::Bind(UserMissionPathNodeViewModelPtr node) {
  _node = node;
  Show();
  // Clears an indicator left by a purchase on the node bound before.
  HideIndicators();
  if (_bindableView) _bindableView->Bind(node);
  if (!node) return;
  const bool locked = node->IsEmpty();
  // The locked test comes first because a locked node has no user mission to read.
  const bool claimable = !locked && node->userMission->isClaimable();
  const bool inProgress = !locked && !node->userMission->isCompleted();
  SetShown(claimButton, claimable);
  SetShown(deeplinkButton, locked || inProgress);
  if (!Engine::IsNullOrDestroyed(deeplinkButton)) deeplinkButton->SetInteractable(true);
  SetShown(productButton, locked || inProgress);
  if (!Engine::IsNullOrDestroyed(productButton)) productButton->SetInteractable(inProgress);
  // Stored as well as applied, so styleState() is right even without a style component.
  _styleState = claimable ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default;
  if (!Engine::IsNullOrDestroyed(_styleBootstrap)) _styleBootstrap->ApplyStyles(_styleState);
}

void UserMissionPathNodeContextView::UpdateNode(const UserMissionPathNodeViewModelPtr& node) {
  // Compares mission ids, not pointers, so a rebuilt view model of the same mission still matches.
  // Before the first Bind there is no stored node and the call does nothing.
  if (_node && node && _node->MissionId() == node->MissionId()) Bind(node);
}

}  // namespace VNT::Missions::Path
