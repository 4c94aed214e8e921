/*
 * Fills the logo grid on wake with the first definitions of its collection and keeps one row
 * selected. The selection is stored as a row position, and a reload carries it to the cells
 * through GetCellForIndexPath. Both a tap and SetSelectedStyle change it, but only the tap raises
 * the event, so a listener may set the position without causing another event.
 */
#include "game/profile/screens/logo/SessionFranchiseLogoSelectCollectionView.h"

#include <algorithm>
#include <vector>

#include "game/profile/screens/logo/SessionFranchiseLogoSelectCollectionViewCell.h"
#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"

namespace Orvex::CollectionView {
// These definitions match the extern declarations in the header: files that include it link
// against the code generated here instead of generating their own.
template class UICollectionView<std::int32_t, Orvex::Content::CollectibleDefinitionPtr>;
template class internal::StatusCollectionView<std::int32_t, Orvex::Content::CollectibleDefinitionPtr>;
template class BaseCollectionView<std::int32_t, Orvex::Content::CollectibleDefinitionPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Profile {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::Content::CollectibleDefinitionPtr;

void SessionFranchiseLogoSelectCollectionView::Awake() {
  BaseCollectionView::Awake();
  auto logos = std::make_shared<std::vector<CollectibleDefinitionPtr>>();
  if (_collectibleDefinitionCollection) {
    const auto& all = _collectibleDefinitionCollection->GetAll();
    // Keeps the end iterator inside the collection: 60 definitions give 60 rows, 200 give 85.
    const auto count = std::min<std::size_t>(all.size(), _maxFreeLogos);
    logos->assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
  } else {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::General,
                            "The logo grid has no collectible definition collection: it shows no logo.", this);
  }
  // Reached without a collection too: the grid then gets an empty list rather than a null one.
  SetDataSource(std::move(logos));
}

void SessionFranchiseLogoSelectCollectionView::SetSelectedStyle(std::int64_t position) {
  // Not range-checked: a position without a row, such as -1, leaves no cell selected.
  // `_collectibleDefinition` still holds the last tapped one.
  _selectedCellStyleId = position;
  ReloadData(false);
}

std::shared_ptr<SessionFranchiseLogoSelectCollectionView::Cell> SessionFranchiseLogoSelectCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  auto cell = Dequeue<SessionFranchiseLogoSelectCollectionViewCell>(indexPath);
  // Without a cell there is nothing to configure, and the calls below would dereference null.
  if (!cell) return cell;
  cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  // Default is applied explicitly, since a reused cell may come from the row that was selected
  // before.
  cell->ApplyStyles(indexPath.row == _selectedCellStyleId ? Orvex::UI::StyleBootstrap::State::Selected
                                                          : Orvex::UI::StyleBootstrap::State::Default);
  return cell;
}

Engine::Vector2 SessionFranchiseLogoSelectCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  throw Engine::NotImplementedException();
}

void SessionFranchiseLogoSelectCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  BaseCollectionView::DidSelectItem(cell, indexPath);
  // For other cell types only the base's handling runs; the selection stays.
  if (indexPath.type != UICollectionViewCellType::Cell) return;
  _collectibleDefinition = GetValue(indexPath);
  // Stored before the event, so a listener that asks the grid already gets the new row and
  // definition. The reload comes last and shows whatever position is stored by then.
  _selectedCellStyleId = indexPath.row;
  onSelectionChanged.Raise(indexPath.row, _collectibleDefinition);
  ReloadData(false);
}

}  // namespace VNT::Profile
