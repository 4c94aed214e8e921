#pragma once
// Scrolls a scroll view so that one direct child of its content sits at the top (left), centre or
// bottom (right) of the viewport, on both axes, limited to the scrollable range.
//
//   UIScrollViewScrollExtensions::ScrollTo(*scroll, *row);                 // centred, 0.3 s out-quad
//   UIScrollViewScrollExtensions::ScrollTo(*scroll, *row, UIScrollViewScrollPosition::Top, false);
//
// The tween dies with the scroll view (its completion then never runs). Main thread only.
#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"

namespace Orvex::CollectionView {

enum class UIScrollViewScrollPosition : std::int32_t { Top = 0, Center = 1, Bottom = 2 };

struct UIScrollViewScrollExtensions {
  static void ScrollTo(UIScrollView& scrollView, const Engine::RectTransform& target,
                       UIScrollViewScrollPosition position = UIScrollViewScrollPosition::Center, bool animated = true,
                       float duration = 0.3f, Engine::Ease easing = Engine::Ease::OutQuad,
                       std::function<void()> completion = {});
};

}  // namespace Orvex::CollectionView
