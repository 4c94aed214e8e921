/*
 * Runs the promotion carousel: one banner per page, turned by a timer that the owner drives
 * through SetTimestamp. The current index is shared by the timer, the scroll view's page event and
 * GetSelected, so a tap refers to the page last reported or scrolled to. Awake subscribes to the
 * scroll events and OnDestroy removes those subscriptions.
 */
#include "startup/liveops/promotions/PromotionCollectionView.h"

#include "startup/liveops/promotions/PromotionCollectionViewCell.h"

namespace Orvex::CollectionView {
// Explicit instantiation emits the base templates' members for this key and item type in this
// translation unit.
template class UICollectionView<std::int32_t, std::shared_ptr<VNT::LiveOps::PromotionViewModel>>;
template class internal::StatusCollectionView<std::int32_t, std::shared_ptr<VNT::LiveOps::PromotionViewModel>>;
template class BaseCollectionView<std::int32_t, std::shared_ptr<VNT::LiveOps::PromotionViewModel>>;
}  // namespace Orvex::CollectionView

namespace VNT::LiveOps {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::CollectionView::UICollectionViewScrollPosition;

void PromotionCollectionView::Awake() {
  Base::Awake();
  _visibleDuration = _defaultVisibleDuration;
  // The handlers capture a weak pointer, so the subscriptions do not keep the view alive.
  std::weak_ptr<PromotionCollectionView> weak = SharedAs<PromotionCollectionView>();
  _didScrollToken = OnDidScroll.Add([weak] {
    // Raised on every scroll event, so listeners can get the same index many times in a row.
    if (auto self = weak.lock()) self->onPromoChanged.Raise(self->_currentIndex);
  });
  if (auto* scroll = scrollView.get()) {
    // Kept so that OnDestroy unsubscribes from this same object, whatever `scrollView` refers to
    // by then.
    _listenedScrollView = scroll->SharedAs<Orvex::CollectionView::UIScrollView>();
    _pageToken = scroll->OnPageDidChange.Add([weak](std::int32_t, std::int32_t to) {
      auto self = weak.lock();
      if (!self) return;
      // A page change from the scroll view moves the index too, so the timer goes on from that
      // page.
      self->_currentIndex = to;
      self->onPromoChanged.Raise(to);
    });
  }
}

void PromotionCollectionView::OnDestroy() {
  Base::OnDestroy();
  OnDidScroll.Remove(_didScrollToken);
  if (_listenedScrollView) _listenedScrollView->OnPageDidChange.Remove(_pageToken);
  _listenedScrollView.reset();
}

void PromotionCollectionView::SetDataSource(ItemListPtr promotions) {
  // The index is reset before the base takes the new list, so a position in a longer earlier list
  // is not carried over.
  _visibleDuration = 0;
  _previousTimestamp = 0;
  _currentIndex = 0;
  Base::SetDataSource(std::move(promotions));
}

const PromotionCollectionView::ItemListPtr* PromotionCollectionView::Promotions() const {
  // The promotions sit in section 0. Both the returned pointer and the list pointer behind it can
  // be null, so callers check both.
  return _dataSource ? _dataSource->Find(0) : nullptr;
}

void PromotionCollectionView::SetTimestamp(std::int64_t timestamp) {
  const ItemListPtr* promotions = Promotions();
  // With fewer than two banners there is no page to turn, and the timer state is left unchanged.
  if (!promotions || !*promotions || (*promotions)->size() < 2) return;
  // Subtracts the time since the previous call. With 5 left at timestamp 100, a call at 103 leaves
  // 2, and one at 105 reaches 0 and turns the page.
  _visibleDuration -= static_cast<float>(timestamp - _previousTimestamp);
  _previousTimestamp = timestamp;
  if (_visibleDuration > 0) return;
  const auto count = static_cast<std::int32_t>((*promotions)->size());
  // Wraps after the last banner: with three, the index runs 0, 1, 2, 0.
  _currentIndex = _currentIndex + 1 == count ? 0 : _currentIndex + 1;
  _visibleDuration = _defaultVisibleDuration;
  ScrollToItem(IndexPath{.section = 0, .row = _currentIndex, .index = 0, .type = UICollectionViewCellType::Cell},
               UICollectionViewScrollPosition::Center, true);
}

std::shared_ptr<PromotionViewModel> PromotionCollectionView::GetSelected() const {
  // The tile asks when tapped, also while nothing is shown: an empty carousel (or a page the
  // scroll view reports as none) answers none rather than reading past the list.
  const ItemListPtr* promotions = Promotions();
  if (!promotions || !*promotions || _currentIndex < 0 ||
      static_cast<std::size_t>(_currentIndex) >= (*promotions)->size())
    return nullptr;
  return (**promotions)[static_cast<std::size_t>(_currentIndex)];
}

std::shared_ptr<PromotionCollectionView::Cell> PromotionCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<PromotionCollectionViewCell>(indexPath);
  // Dequeue may yield no cell; null is then passed on to the caller.
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 PromotionCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  Engine::RectTransform* viewport = viewportTransform.get();
  if (!viewport) return {0, 0};
  const Engine::Rect rect = viewport->rect();
  // A cell takes the viewport's full size, so one banner fills one page.
  return {rect.width, rect.height};
}

}  // namespace VNT::LiveOps
