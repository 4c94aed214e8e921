#pragma once
// The row of player cards of the live-ops players popup: one section of UserPlayerViewModels, each
// shown by a MarketingEventPlayerCollectionViewCell (configured with its model and the appear flag).
// It answers a zero item size, so the layout's own sizing rule applies, and no section header.
// Main thread only.
#include <cstdint>
#include <memory>

#include "framework/collection-view/views/BaseCollectionView.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::LiveOps {

class MarketingEventPlayerCollectionView
    : public Orvex::CollectionView::BaseCollectionView<std::int32_t, Players::UserPlayerViewModelPtr> {
 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  bool SectionHasHeader(std::int32_t section) override;
};

}  // namespace VNT::LiveOps

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
}  // namespace Orvex::CollectionView
