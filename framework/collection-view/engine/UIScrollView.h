#pragma once
// The framework's scroll area under every collection view and the screens' pagers and carousels:
// the toolkit's ScrollRect plus cross-axis drag routing, optional paging, programmatic scrolls and
// drag notifications.
//
//   pager->isPaginated = true;                      // one viewport per page, one page per drag
//   pager->OnPageDidChange.Add([](int from, int to) { ... });
//   pager->ScrollToPage(2, true);                   // at the end of this frame, tweened
//   scroll->ScrollToVerticalNormalizedPosition(0, true, [] { ... });
//
// Drags: `onBeginDrag` / `onEndDrag` are raised first, always. A drag along an axis this view does
// not scroll (|dx| > |dy| without horizontal scrolling, |dx| < |dy| without vertical) is handed
// whole to the nearest scroll view above (dropped when there is none). With paging a drag ends by
// requesting the next or previous page (when it went further than 0.2 viewport lengths), or, with
// `canChangeMultiplePages` on a horizontal view, the content coasts and snaps to the nearest page
// once it has slowed to `paginationThreshold`. Page changes raise OnPageWillChange, then
// OnPageDidChange when the scroll has finished, also for the same page.
// Programmatic scrolls tween over `_scrollToPositionDuration` seconds; the tween dies with the
// scroll view (its completion then never runs). Not animated, the position is set and the
// completion called before returning. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace Orvex::CollectionView {

class UIScrollView : public Engine::ScrollRect {
 public:
  bool _shouldRouteToParent = true;
  bool isPaginated = false;
  // With paging: drags scroll freely and the view snaps to the nearest page afterwards
  // (horizontal views; without horizontal scrolling a drag turns one page).
  bool canChangeMultiplePages = false;
  float paginationThreshold = 15;  // horizontal speed at or below which a coasting view snaps
  // Drags are handled at all; a collection view clears it after its layout when everything fits.
  bool interactable = true;
  float _scrollToPositionDuration = 0.25f;
  Engine::Event<> onBeginDrag;
  Engine::Event<> onEndDrag;
  Engine::Event<std::int32_t, std::int32_t> OnPageWillChange;  // (previous page, new page)
  Engine::Event<std::int32_t, std::int32_t> OnPageDidChange;
  // Not used by the scroll view itself: its padding narrows a collection view's visible band.
  Engine::ComponentRef<Engine::RectMask2D> rectMask;

  // The viewport rectangle (the scroll view's own rectangle when no viewport is set).
  Engine::RectTransform* viewportRect() const { return viewRect(); }

  // -1 until a page was first set.
  std::int32_t currentPage() const noexcept { return _currentPage; }
  // At the end of this frame (calls in one frame run in order); clamped to the pages there are.
  void ScrollToPage(std::int32_t page, bool animated = false);
  // At once, without events; paginated views only.
  void SetInitialPage(std::int32_t page);

  // The horizontal axis when it scrolls, else the vertical one, else nothing (no completion).
  void ScrollToNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion = {});
  void ScrollToHorizontalNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion = {});
  void ScrollToVerticalNormalizedPosition(float scrollTarget, bool animated, std::function<void()> completion = {});

  void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void FindParentScrollView();
  void ScrollToPageInternal(std::int32_t page, bool animated);
  void ScrollAxisTo(int axis, float scrollTarget, bool animated, std::function<void()> completion);
  bool PagingIsHorizontal() const { return horizontal; }
  std::int32_t PageCount() const;
  std::int32_t ClampPage(std::int32_t page) const;
  float PagePosition(std::int32_t page) const;
  bool FreeScrollingPages() const { return isPaginated && canChangeMultiplePages && horizontal; }

  bool _isRoutingToParent = false;
  std::weak_ptr<UIScrollView> _parentScrollView;  // not owned: the nearest scroll view above
  std::int32_t _currentPage = -1;
  bool _hasPendingPagination = false;
};

}  // namespace Orvex::CollectionView
