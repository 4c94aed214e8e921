/*
 * Drag events pass through here on their way to the base scroll rect, which does the moving; this
 * layer decides whether a drag belongs to this view, to a scroll view above it, or to paging. The
 * decision is taken once when a drag begins and kept in a flag that the later events of that drag
 * read. When a paged drag ends, a page is requested at once or, with free scrolling, left pending
 * until the per-frame update finds the content slow enough. Page requests run at the end of the
 * frame and end in the same normalized-position scroll that callers can start directly.
 */
#include "framework/collection-view/engine/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/components/UIRoutineRunner.h"

namespace Orvex::CollectionView {
namespace {

// The first component on the scroll view's object that handles that kind of pointer event.
template <class Handler>
Handler* FirstHandler(const std::shared_ptr<UIScrollView>& scroll) {
  // A parent that was never found or has since been destroyed locks to null, so the event is
  // dropped.
  if (!scroll) return nullptr;
  Engine::GameObject* object = scroll->GetGameObject();
  if (object == nullptr) return nullptr;
  for (const auto& component : object->Components())
    if (auto* handler = dynamic_cast<Handler*>(component.get())) return handler;
  return nullptr;
}

}  // namespace

void UIScrollView::OnEnable() {
  ScrollRect::OnEnable();
  FindParentScrollView();
}

// Repeats the search made on enabling, so a scroll view placed above between the two calls is
// still found.
void UIScrollView::Start() {
  ScrollRect::Start();
  FindParentScrollView();
}

// The search begins at the parent object, which keeps the view's own object out of it.
// `_shouldRouteToParent` is read only here, so clearing it later does not drop a parent already
// found.
void UIScrollView::FindParentScrollView() {
  if (!_shouldRouteToParent) return;
  Engine::GameObject* object = GetGameObject();
  Engine::GameObject* parent = object ? object->Parent() : nullptr;
  if (parent == nullptr) return;
  _parentScrollView = parent->GetComponentInParent<UIScrollView>();
}

void UIScrollView::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
  if (!interactable) return;
  // The drag's direction is not known until OnBeginDrag, so both the parent and this view prepare
  // for it.
  if (auto* handler = FirstHandler<Engine::IInitializePotentialDragHandler>(_parentScrollView.lock()))
    handler->OnInitializePotentialDrag(eventData);
  ScrollRect::OnInitializePotentialDrag(eventData);
}

void UIScrollView::OnBeginDrag(Engine::PointerEventData& eventData) {
  onBeginDrag.Raise();
  if (!interactable || _hasPendingPagination) return;
  const float dx = std::fabs(eventData.delta.x);
  const float dy = std::fabs(eventData.delta.y);
  // A vertical-only view given a delta of (8, 3) routes to the parent, as 8 > 3 without horizontal
  // scrolling. Equal deltas stay here, and so does any drag on a view that scrolls both ways.
  _isRoutingToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
  if (_isRoutingToParent) {
    if (auto* handler = FirstHandler<Engine::IBeginDragHandler>(_parentScrollView.lock())) handler->OnBeginDrag(eventData);
    return;
  }
  ScrollRect::OnBeginDrag(eventData);
}

void UIScrollView::OnDrag(Engine::PointerEventData& eventData) {
  if (!interactable || _hasPendingPagination) return;
  if (_isRoutingToParent) {
    if (auto* handler = FirstHandler<Engine::IDragHandler>(_parentScrollView.lock())) handler->OnDrag(eventData);
    return;
  }
  ScrollRect::OnDrag(eventData);
}

void UIScrollView::OnEndDrag(Engine::PointerEventData& eventData) {
  onEndDrag.Raise();
  if (!interactable && !isDragging()) return;  // a drag under way still ends when switched off mid-drag
  if (_hasPendingPagination) return;
  if (_isRoutingToParent) {
    if (auto* handler = FirstHandler<Engine::IEndDragHandler>(_parentScrollView.lock())) handler->OnEndDrag(eventData);
  } else if (!isPaginated || !interactable) {
    // Also reached with paging on when `interactable` was cleared mid-drag: the drag ends without
    // turning a page.
    ScrollRect::OnEndDrag(eventData);
  } else if (FreeScrollingPages()) {
    ScrollRect::OnEndDrag(eventData);  // the content keeps its inertia; the snap comes later
    // Until LateUpdate clears this, new drags are ignored, so the coasting content reaches its
    // snap. The early return skips no reset, since the routing flag is already false in this
    // branch.
    _hasPendingPagination = true;
    return;
  } else {
    const Engine::Vector2 press = eventData.pressPosition;
    const Engine::Vector2 release = eventData.position;
    // Dragging right, or down on a vertical pager, pulls the previous page into view.
    const bool backwards = PagingIsHorizontal() ? release.x > press.x : release.y < press.y;
    const float distance = std::hypot(release.x - press.x, release.y - press.y);
    Engine::RectTransform* view = viewportRect();
    const float pageLength = view ? (PagingIsHorizontal() ? view->rect().width : view->rect().height) : 0;
    // With a viewport length of 1000 on page 1, a drag of 250 to the left requests page 2, while
    // one of 150 requests page 1 again and so scrolls back into place. The distance counts both
    // axes, and a target outside the pages is clamped later.
    const std::int32_t target = distance > 0.2f * pageLength ? _currentPage + (backwards ? -1 : 1) : _currentPage;
    ScrollToPage(target, true);
    ScrollRect::OnEndDrag(eventData);
  }
  _isRoutingToParent = false;
}

void UIScrollView::LateUpdate() {
  ScrollRect::LateUpdate();
  if (!FreeScrollingPages() || !_hasPendingPagination || std::fabs(velocity().x) > paginationThreshold) return;
  // Stops what is left of the coasting, which would otherwise keep moving the content against the
  // snap's tween.
  SetVelocity({0, 0});
  Engine::RectTransform* view = viewportRect();
  Engine::RectTransform* area = content.get();
  float pages = 0;
  if (view != nullptr && area != nullptr && view->rect().width > 0)
    pages = area->rect().width / view->rect().width - 1;
  // Content 4000 wide in a viewport of 1000 has 3 page steps, so a position of 0.4 gives 1.2 and
  // snaps to page 1.
  ScrollToPage(static_cast<std::int32_t>(std::nearbyint(horizontalNormalizedPosition() * pages)), true);
  _hasPendingPagination = false;
}

// ---- Pages -----------------------------------------------------------------------------------------

std::int32_t UIScrollView::PageCount() const {
  Engine::RectTransform* view = viewportRect();
  Engine::RectTransform* area = content.get();
  if (view == nullptr || area == nullptr) return 0;
  const float pageLength = PagingIsHorizontal() ? view->rect().width : view->rect().height;
  const float contentLength = PagingIsHorizontal() ? area->rect().width : area->rect().height;
  if (!(pageLength > 0)) return 0;  // no page length: no pages rather than a division by zero
  return static_cast<std::int32_t>(std::nearbyint(contentLength / pageLength));  // halves to even
}

std::int32_t UIScrollView::ClampPage(std::int32_t page) const {
  // No pages leaves -1 here (both events still follow); screens rely on that for empty pagers.
  return page < 0 ? 0 : std::min(page, PageCount() - 1);
}

// Converts a page to a normalized position. With content of 4000 and a viewport of 1000 the range
// is 3000, so page 1 lies at 0.33 horizontally. Vertically it is 0.67, because position 1 is the
// top and page 0 has to start there.
float UIScrollView::PagePosition(std::int32_t page) const {
  Engine::RectTransform* view = viewportRect();
  Engine::RectTransform* area = content.get();
  if (view == nullptr || area == nullptr) return 0;
  const float pageLength = PagingIsHorizontal() ? view->rect().width : view->rect().height;
  const float range = (PagingIsHorizontal() ? area->rect().width : area->rect().height) - pageLength;
  // Content no longer than the viewport has one position only; no NaN from an empty range.
  const float share = range > 0 ? static_cast<float>(page) * pageLength / range : 0.0f;
  return PagingIsHorizontal() ? share : 1 - share;
}

void UIScrollView::ScrollToPage(std::int32_t page, bool animated) {
  std::weak_ptr<UIScrollView> weak = SharedAs<UIScrollView>();
  // The callback holds the view weakly and does nothing once the view is gone. Clamping waits
  // until it runs, so it uses the content size of that moment.
  UI::UIRoutineRunner::Instance()->StartCoroutine(Core::Extensions::RunAtEndOfFrame(SharedAs<UIScrollView>(), [weak, page, animated] {
    if (auto self = weak.lock()) self->ScrollToPageInternal(page, animated);
  }));
}

void UIScrollView::ScrollToPageInternal(std::int32_t page, bool animated) {
  const std::int32_t previous = _currentPage;
  // Stored before the events, so a handler of OnPageWillChange already reads the new page from
  // currentPage().
  _currentPage = ClampPage(page);
  const float target = PagePosition(_currentPage);
  OnPageWillChange.Raise(previous, _currentPage);
  std::weak_ptr<UIScrollView> weak = SharedAs<UIScrollView>();
  // The new page is read when the scroll completes, so a page change made in the meantime shows up
  // in this event's second argument.
  ScrollToNormalizedPosition(target, animated, [weak, previous] {
    if (auto self = weak.lock()) self->OnPageDidChange.Raise(previous, self->_currentPage);
  });
}

void UIScrollView::SetInitialPage(std::int32_t page) {
  if (!isPaginated) return;
  // Works from the current content size, so the content has to be laid out before this call.
  _currentPage = ClampPage(page);
  if (PagingIsHorizontal()) SetHorizontalNormalizedPosition(PagePosition(_currentPage));
  else SetVerticalNormalizedPosition(PagePosition(_currentPage));
}

// ---- Programmatic scrolls ----------------------------------------------------------------------------

void UIScrollView::ScrollToNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion) {
  // Horizontal is tested first, as in PagingIsHorizontal, so a page position is applied to the
  // axis it was computed for.
  if (horizontal) ScrollToHorizontalNormalizedPosition(scrollTarget, animated, std::move(completion));
  else if (vertical) ScrollToVerticalNormalizedPosition(scrollTarget, animated, std::move(completion));
}

void UIScrollView::ScrollToHorizontalNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion) {
  ScrollAxisTo(0, scrollTarget, animated, std::move(completion));
}

void UIScrollView::ScrollToVerticalNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion) {
  ScrollAxisTo(1, scrollTarget, animated, std::move(completion));
}

// `axis` is 0 for horizontal; any other value means vertical.
void UIScrollView::ScrollAxisTo(int axis, float scrollTarget, bool animated, std::function<void()> completion) {
  if (!animated) {
    if (axis == 0) SetHorizontalNormalizedPosition(scrollTarget);
    else SetVerticalNormalizedPosition(scrollTarget);
    if (completion) completion();
    return;
  }
  // The tween's callbacks hold the view weakly, so a running scroll does not keep it alive.
  std::weak_ptr<UIScrollView> weak = SharedAs<UIScrollView>();
  auto tween = Engine::Tweening::To<float>(
      [weak, axis]() -> float {
        auto self = weak.lock();
        if (!self) return 0;
        return axis == 0 ? self->horizontalNormalizedPosition() : self->verticalNormalizedPosition();
      },
      [weak, axis](float value) {
        auto self = weak.lock();
        if (!self) return;
        if (axis == 0) self->SetHorizontalNormalizedPosition(value);
        else self->SetVerticalNormalizedPosition(value);
      },
      scrollTarget, _scrollToPositionDuration);
  tween.SetLink(*this);  // destroyed with its object
  if (completion) tween.OnComplete(std::move(completion));
}

}  // namespace Orvex::CollectionView
