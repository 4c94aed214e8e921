/*
 * Lists logos by section, filters the sections by location and lets only owned logos be selected.
 * The data source is kept by the base class, and the filter merely chooses which of its keys are
 * active. A selection is remembered by style id, announced through onSelect and then shown by a
 * reload that passes the id to each configured cell.
 */
#include "game/profile/screens/logo/FranchiseLogoChangeCollectionView.h"

#include <vector>

#include "game/profile/screens/logo/FranchiseLogoChangeCollectionViewCell.h"
#include "game/profile/screens/logo/FranchiseLogoChangeHeaderCollectionViewCell.h"
#include "startup/OrvexSettings.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/core/foundation/Log.h"

namespace Orvex::CollectionView {
// Explicit instantiation generates the template members for this key and entry type here. A
// program may contain only one such definition for the same arguments.
template class UICollectionView<std::string, VNT::Profile::LogoEntry>;
template class internal::StatusCollectionView<std::string, VNT::Profile::LogoEntry>;
template class BaseCollectionView<std::string, VNT::Profile::LogoEntry>;
}  // namespace Orvex::CollectionView

namespace VNT::Profile {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

void FranchiseLogoChangeCollectionView::SetDataSource(std::shared_ptr<DataSource> dataSource) {
  // The base call comes first because the loop reads _initialDatasource. An unknown section is
  // only logged; it stays in the list.
  Base::SetDataSource(dataSource);
  for (const auto& entry : *_initialDatasource)
    if (!FranchiseLogoChangeHeaderCollectionViewCell::IsKnownSection(entry.first))
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::General,
                              "Section is not valid.: \"" + entry.first + "\" (its header shows the key itself)", this);
}

void FranchiseLogoChangeCollectionView::SetLocationFilter(std::int64_t location) {
  _location = location;
  std::vector<std::string> keys;
  // All is tested first because it would otherwise be treated as a single section. A defined
  // location activates the one key equal to its enum name, so data source keys must match those
  // names; an undefined number leaves the key list empty.
  if (location == static_cast<std::int64_t>(Content::LogoSection::All)) {
    for (const auto& entry : *_initialDatasource) keys.push_back(entry.first);
  } else if (Orvex::Core::IsDefined<Content::LogoSection>(location)) {
    keys.push_back(std::string(Orvex::Core::EnumName(static_cast<Content::LogoSection>(location))));
  }
  SetActiveSections(keys);
}

std::shared_ptr<FranchiseLogoChangeCollectionView::Cell> FranchiseLogoChangeCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  if (indexPath.type == UICollectionViewCellType::Header) {
    auto cell = Dequeue<FranchiseLogoChangeHeaderCollectionViewCell>(indexPath);
    // The checked access throws when the section index lies outside _sections.
    if (cell) cell->Configure(_sections.at(static_cast<std::size_t>(indexPath.section)), indexPath, _shouldAnimateAppearingCells());
    return cell;
  }
  auto cell = Dequeue<FranchiseLogoChangeCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells(), _selectedCellStyleId);
  return cell;
}

Engine::Vector2 FranchiseLogoChangeCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  const auto* content = contentTransform.get();
  // Without a layout or content transform the width is 0, which also makes the cells 0 high.
  const float width = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  if (indexPath.type == UICollectionViewCellType::Header) return {width, Startup::OrvexSettings::defaultHeaderHeight};
  // Cells are square: an inset width of 120 gives 120 by 120, while a header keeps its fixed
  // height.
  return {width, width};
}

bool FranchiseLogoChangeCollectionView::IsCollectedItem(const IndexPath& indexPath) const {
  // The order matters: headers are ruled out and the path is checked before GetValue reads the
  // entry.
  return indexPath.type == UICollectionViewCellType::Cell && Exists(indexPath) && GetValue(indexPath).owned;
}

void FranchiseLogoChangeCollectionView::WillSelectItem(Cell& cell, const IndexPath& indexPath) {
  // For a header or an unowned logo the base never hears of the event, so its selection handling
  // does not run.
  if (IsCollectedItem(indexPath)) Base::WillSelectItem(cell, indexPath);
}

void FranchiseLogoChangeCollectionView::DidUnselectItem(Cell& cell, const IndexPath& indexPath) {
  if (IsCollectedItem(indexPath)) Base::DidUnselectItem(cell, indexPath);
}

void FranchiseLogoChangeCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  if (!IsCollectedItem(indexPath)) return;
  Base::DidSelectItem(cell, indexPath);
  // A local copy, so the id handed to onSelect does not depend on the data source while listeners
  // run.
  const Profile::LogoEntry entry = GetValue(indexPath);
  const std::int64_t logoId = entry.logo ? entry.logo->id : 0;
  // Must be set before the reload, since GetCellForIndexPath passes this id to the cells it
  // configures. An entry without a logo is recorded as 0.
  _selectedCellStyleId = logoId;
  onSelect.Raise(entry.id, logoId, true);
  ReloadData(false);
}

}  // namespace VNT::Profile
