#pragma once
// The parts of a tab container's paging that do not depend on its type parameters: the flow mode
// set-up of the scroll view, the growth of the content per page and the integer geometry of the
// visibility test. UITabViewController calls them; nothing else should. Main thread.
#include <cstdint>
#include <span>
#include <utility>

#include "framework/presentation/tabs/UITabViewControllerFlowMode.h"

namespace Engine {
class RectTransform;
}

namespace Orvex::CollectionView {
class UIScrollView;
}

namespace Orvex::Presentation::internal {

using TabBounds = std::pair<std::int32_t, std::int32_t>;

// Replaces the content's row or column group (destroyed at once), switches scrolling to the one
// axis of `flowMode`, drags on or off by `gesturesEnabled`, and anchors the content along the
// left edge (Horizontal) or the top edge (Vertical).
void ApplyFlowMode(CollectionView::UIScrollView& scrollView, UITabViewControllerFlowMode flowMode, bool gesturesEnabled);
// Lengthens the content by one viewport along the paging axis.
void AddPageLength(CollectionView::UIScrollView& scrollView, UITabViewControllerFlowMode flowMode);
// Zero size delta on both axes: no pages.
void ResetContentSize(CollectionView::UIScrollView& scrollView);
// The visible window along the paging axis: |content position| to that plus one viewport, rounded.
TabBounds ContentBounds(const CollectionView::UIScrollView& scrollView, UITabViewControllerFlowMode flowMode);
// A page's two edges along the paging axis, rounded (absolute values in Vertical mode).
TabBounds PageBounds(const Engine::RectTransform& page, UITabViewControllerFlowMode flowMode);
// True when a point lies in [contentMin, contentMax).
bool AnyPointInRange(std::int32_t contentMin, std::int32_t contentMax, std::span<const std::int32_t> points);
// The visibility rule: neither edge on the window's far side, and one edge inside it.
bool IsPageInView(TabBounds window, TabBounds page);

}  // namespace Orvex::Presentation::internal
