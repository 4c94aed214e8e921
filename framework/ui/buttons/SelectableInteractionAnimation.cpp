/*
 * Plays the press and release scaling through one shared tween handle, so each animation first
 * ends the one before it.
 */
#include "framework/ui/buttons/SelectableInteractionAnimation.h"

#include "framework/ui/tweening/QVTweenExtensions.h"

namespace Orvex::UI {

void SelectableInteractionAnimation::Awake() {
  UIView::Awake();
  // Without a RectTransform the release scale stays at its default of 1.
  if (auto* rect = Engine::RectTransform::Of(GetGameObject())) _originalScale = rect->localScale();
}

void SelectableInteractionAnimation::PlayScaleOutAnimation() {
  auto* selectable = _selectable.get();
  if (selectable == nullptr || !selectable->interactable()) return;
  // Completing puts the object at the old tween's end scale before the new one starts.
  if (_scaleTween && _scaleTween.IsActive()) _scaleTween.Complete();
  _scaleTween = QVTweenExtensions::DORelativeScale(rectTransform(), _scaleOutBaseFactor, _scaleOutDuration)
                    .SetEase(_scaleOutEase);
}

void SelectableInteractionAnimation::PlayScaleInAnimation() {
  // There is no interactable check here, because a control disabled while pressed would otherwise
  // stay shrunk.
  if (_scaleTween && _scaleTween.IsActive()) _scaleTween.Kill();
  _scaleTween = QVTweenExtensions::DOScale(rectTransform(), _originalScale, _scaleInDuration).SetEase(_scaleInEase);
}

}  // namespace Orvex::UI
