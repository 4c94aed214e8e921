/*
 * Fills each card cell of the popup's player row with its model, and instantiates the collection
 * view templates for that model type.
 */
#include "shell/liveops/popups/MarketingEventPlayerCollectionView.h"

#include "shell/liveops/popups/MarketingEventPlayerCollectionViewCell.h"

namespace Orvex::CollectionView {
// These match the header's extern declarations, so that other users of the templates link against
// this copy.
template class UICollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::LiveOps {

using Orvex::CollectionView::IndexPath;

std::shared_ptr<MarketingEventPlayerCollectionView::Cell> MarketingEventPlayerCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  auto model = GetValue(indexPath);
  auto cell = Dequeue<MarketingEventPlayerCollectionViewCell>(indexPath);
  // Without a cell nothing is configured and the caller gets null; the model is moved because
  // nothing here needs it afterwards.
  if (cell) cell->Configure(std::move(model), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 MarketingEventPlayerCollectionView::SizeForItemAtIndexPath(const IndexPath&) { return {0, 0}; }

bool MarketingEventPlayerCollectionView::SectionHasHeader(std::int32_t) { return false; }

}  // namespace VNT::LiveOps
