/*
 * Builds scale tweens on a cell's rect transform and hands each one back to the caller. The appear
 * tween runs to an absolute scale of 1, while press and release share one relative helper and
 * differ only in target.
 */
#include "framework/collection-view/views/UICollectionViewExtensions.h"

#include "engine/anim/Ease.h"
#include "framework/ui/tweening/QVTweenExtensions.h"

namespace Orvex::CollectionView::UICollectionViewExtensions {

Engine::Tween AnimateInitialAppear(UICollectionViewCell<>& cell, std::int32_t index, float startValue, float delayPerItem,
                                   float duration) {
  Engine::RectTransform& transform = cell.rectTransform();
  auto tween = UI::QVTweenExtensions::DOScale(transform, {1, 1, 1}, duration);
  tween.From({startValue, startValue, startValue}, false);
  // With 0.03 per item, index 0 starts at once and index 10 after about 0.3 seconds.
  const float delay = static_cast<float>(index) * delayPerItem;  // single precision, no upper bound
  tween.SetDelay(delay).SetEase(Engine::Ease::OutBack);
  // Without this the cell would show at its current scale while the delay runs.
  transform.SetLocalScale({0, 0, 0});
  return tween;
}

Engine::Tween AnimatePress(UICollectionViewCell<>& cell, float startValue, float duration) {
  return UI::QVTweenExtensions::DORelativeScale(cell.rectTransform(), startValue, duration);
}

Engine::Tween AnimateRelease(UICollectionViewCell<>& cell, float duration) {
  return UI::QVTweenExtensions::DORelativeScale(cell.rectTransform(), 1, duration);
}

}  // namespace Orvex::CollectionView::UICollectionViewExtensions
