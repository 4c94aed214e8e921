/*
 * Turns a target's place in the content into a normalized scroll position on both axes, then sets
 * it at once or tweens to it. Without content or a viewport it returns early and the completion is
 * not called.
 */
#include "framework/collection-view/engine/UIScrollViewScrollExtensions.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Tweening.h"

namespace Orvex::CollectionView {
namespace {

// Offset over the scrollable range in [0, 1]; no range (content not longer) gives 0, not NaN.
float Share(float offset, float range) { return range > 0 ? std::clamp(offset / range, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void UIScrollViewScrollExtensions::ScrollTo(UIScrollView& scrollView, const Engine::RectTransform& target,
                                            UIScrollViewScrollPosition position, bool animated, float duration,
                                            Engine::Ease easing, std::function<void()> completion) {
  Engine::RectTransform* content = scrollView.content.get();
  Engine::RectTransform* viewport = scrollView.viewportRect();
  if (content == nullptr || viewport == nullptr) return;
  const Engine::Vector2 p = target.anchoredPosition();
  const Engine::Rect t = target.rect();
  const Engine::Rect v = viewport->rect();
  const Engine::Rect c = content->rect();
  float dx = 0, dy = 0;
  // Each case yields the distance from the content's top-left corner to the viewport's. The
  // target's anchored position is its centre, with y negative downwards, hence the half sizes and
  // `-p.y`.
  switch (position) {
    case UIScrollViewScrollPosition::Top:
      dx = p.x - t.width / 2;
      dy = -p.y - t.height / 2;
      break;
    case UIScrollViewScrollPosition::Center:
      dx = p.x - v.width / 2;
      dy = -p.y - v.height / 2;
      break;
    case UIScrollViewScrollPosition::Bottom:
      dx = p.x + t.width / 2 - v.width;
      dy = -p.y + t.height / 2 - v.height;
      break;
  }
  // Vertical position 1 is the top, so that share is inverted. For content 2000 high, a viewport
  // of 500 and a target centred at y -1000, Center gives 750 / 1500 and so 0.5. A target near an
  // edge is clamped, so it may not reach the requested place.
  const Engine::Vector2 destination{Share(dx, c.width - v.width), 1 - Share(dy, c.height - v.height)};
  if (!animated) {
    scrollView.SetNormalizedPosition(destination);
    if (completion) completion();
    return;
  }
  std::weak_ptr<UIScrollView> weak = scrollView.SharedAs<UIScrollView>();
  auto tween = Engine::Tweening::To<Engine::Vector2>(
      [weak]() -> Engine::Vector2 {
        auto self = weak.lock();
        return self ? self->normalizedPosition() : Engine::Vector2{};
      },
      [weak](Engine::Vector2 value) {
        if (auto self = weak.lock()) self->SetNormalizedPosition(value);
      },
      destination, duration);
  tween.SetEase(easing).SetLink(scrollView);
  if (completion) tween.OnComplete(std::move(completion));
}

}  // namespace Orvex::CollectionView
