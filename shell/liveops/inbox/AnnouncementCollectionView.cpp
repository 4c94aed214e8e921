/*
 * Supplies the inbox's rows and turns a tap into a selection. A tap goes through Open, which
 * stores the path and raises the message there; the stored path then decides which cell
 * GetCellForIndexPath configures as selected.
 */
#include "shell/liveops/inbox/AnnouncementCollectionView.h"

#include "shell/liveops/inbox/AnnouncementCollectionViewCell.h"

namespace Orvex::CollectionView {
template class UICollectionView<std::int32_t, VNT::LiveOps::AnnouncementViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::LiveOps::AnnouncementViewModelPtr>;
template class OrvexCollectionView<std::int32_t, VNT::LiveOps::AnnouncementViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::LiveOps {

using Orvex::CollectionView::IndexPath;

void AnnouncementCollectionView::Open(const IndexPath& indexPath) {
  // Stored before the event is raised, so a listener that reloads the list gets its cells compared
  // with the new path.
  _selectedIndexPath = indexPath;
  onAnnouncementSelected.Raise(GetValue(indexPath));
}

std::shared_ptr<AnnouncementCollectionView::Cell> AnnouncementCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<AnnouncementCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, indexPath == _selectedIndexPath, _shouldAnimateAppearingCells());
  return cell;
}

void AnnouncementCollectionView::DidSelectItem(Cell&, const IndexPath& indexPath) { Open(indexPath); }

}  // namespace VNT::LiveOps
