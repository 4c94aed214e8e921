#pragma once
// The main screen's promotion carousel: one promotion per page (each page the viewport's size),
// turning to the next page every `_defaultVisibleDuration` seconds of the ticks it is given, back
// to the first after the last. The promotion tile's view gives it the visible promotions, ticks it
// once per second while the main menu runs, moves its page dots on `onPromoChanged` and asks
// `GetSelected()` when the tile is tapped.
//
//   Awake            the collection view's wake; `_visibleDuration` = `_defaultVisibleDuration`;
//                    listens to OnDidScroll (a requested scroll ended: onPromoChanged(_currentIndex))
//                    and to the scroll view's OnPageDidChange(from, to) (a swipe: _currentIndex = to,
//                    onPromoChanged(to)); OnDestroy stops both
//   SetDataSource    `_visibleDuration`, `_previousTimestamp` and `_currentIndex` to 0, then the
//                    base's step (one section under key 0, the initial data, a reload)
//   SetTimestamp(t)  nothing with fewer than 2 promotions in section 0; otherwise the time left
//                    drops by t − `_previousTimestamp` and t is kept; when none is left, the next
//                    page (0 after the last), the time left back to the default, and an animated
//                    scroll that centres that page (its end raises onPromoChanged)
//   GetSelected()    the promotion at `_currentIndex` of section 0; none when the carousel is empty
//
// Since `_previousTimestamp` starts at 0, the first tick after new data moves to the second page
// at once. A swipe sets the page but leaves the time left as it was. Main thread.
#include <cstdint>
#include <memory>

#include "startup/liveops/presentation/PromotionBindableView.h"
#include "engine/base/Event.h"
#include "framework/collection-view/views/BaseCollectionView.h"

namespace VNT::LiveOps {

class PromotionCollectionView
    : public Orvex::CollectionView::BaseCollectionView<std::int32_t, std::shared_ptr<PromotionViewModel>> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, std::shared_ptr<PromotionViewModel>>;
  using Base::SetDataSource;

  static constexpr float kDefaultVisibleDuration = 10;

  // The new page position, after a swipe and after every automatic move.
  Engine::Event<std::int32_t> onPromoChanged;

  void SetDataSource(ItemListPtr promotions) override;
  void SetTimestamp(std::int64_t timestamp);
  std::shared_ptr<PromotionViewModel> GetSelected() const;

  std::int32_t currentIndex() const noexcept { return _currentIndex; }
  float visibleDuration() const noexcept { return _visibleDuration; }

  // ---- Editor data ------------------------------------------------------------------------------
  float _defaultVisibleDuration = kDefaultVisibleDuration;

 protected:
  void Awake() override;
  void OnDestroy() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  // The promotions of section 0, or null when there is no such section.
  const ItemListPtr* Promotions() const;

  float _visibleDuration = 0;
  std::int64_t _previousTimestamp = 0;
  std::int32_t _currentIndex = 0;
  Engine::Event<>::Token _didScrollToken = 0;
  Engine::Event<std::int32_t, std::int32_t>::Token _pageToken = 0;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> _listenedScrollView;
};

}  // namespace VNT::LiveOps

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, std::shared_ptr<VNT::LiveOps::PromotionViewModel>>;
extern template class internal::StatusCollectionView<std::int32_t, std::shared_ptr<VNT::LiveOps::PromotionViewModel>>;
extern template class BaseCollectionView<std::int32_t, std::shared_ptr<VNT::LiveOps::PromotionViewModel>>;
}  // namespace Orvex::CollectionView
