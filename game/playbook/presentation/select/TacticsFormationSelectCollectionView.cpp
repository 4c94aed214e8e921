/*
 * Shows the formations as cells and keeps a single selection mark in step with _selectedFormation
 * without reloading. The mark is set in two places: when a cell is configured, and when a tap
 * moves it between the live cells remembered in _configuredCells. SetSelectedFormation only stores
 * the value and repaints nothing, so it belongs before the data source is set. Scrolling to a
 * formation is put off to the end of the frame and looks the row up again then.
 */
#include "game/playbook/presentation/select/TacticsFormationSelectCollectionView.h"

#include <algorithm>

#include "engine/core/Waits.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace Orvex::CollectionView {
// These definitions match the extern template declarations in the header. Files that include it do
// not instantiate the templates implicitly, so removing one can leave them with unresolved symbols
// at link time.
template class UICollectionView<std::int32_t, VNT::Playbook::FormationViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Playbook::FormationViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Playbook::FormationViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Playbook {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::CollectionView::UICollectionViewScrollPosition;

void TacticsFormationSelectCollectionViewCell::Configure(FormationViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                         bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (_formationSmallSpotView && model) _formationSmallSpotView->Configure(model->definition, false);
  // Bound with a null model too, unlike the diagram above, which has to read the definition
  // through the model.
  if (_formationBindableView) _formationBindableView->Bind(model);
}

void TacticsFormationSelectCollectionViewCell::SetSelected(bool flag) {
  // Stored before the canvas group check, because DidSelectItem reads this flag to ignore a second
  // tap, even on a cell with no mark to show.
  selected = flag;
  if (!_selectedCanvasGroup) return;
  if (flag)
    Orvex::UI::CanvasGroupExtensions::ShowCanvasGroup(*_selectedCanvasGroup.get(), false);
  else
    Orvex::UI::CanvasGroupExtensions::HideCanvasGroup(*_selectedCanvasGroup.get(), false);
}

std::int32_t TacticsFormationSelectCollectionView::RowOf(std::int32_t formationId) const {
  if (SectionCount() == 0) return -1;
  const auto& items = GetValuesInSection(0);
  if (!items) return -1;
  // Null entries are skipped but still counted, so the result is a real list row: for ids 7, null,
  // 9, looking up 9 gives 2.
  for (std::size_t row = 0; row < items->size(); ++row)
    if ((*items)[row] && (*items)[row]->id == formationId) return static_cast<std::int32_t>(row);
  return -1;
}

std::shared_ptr<TacticsFormationSelectCollectionView::Cell> TacticsFormationSelectCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  auto cell = Dequeue<TacticsFormationSelectCollectionViewCell>(indexPath);
  if (!cell) return cell;
  const auto formation = GetValue(indexPath);
  cell->Configure(formation, indexPath, _shouldAnimateAppearingCells());
  // Compares ids rather than pointers, and also passes false, which clears a mark left on a reused
  // cell.
  cell->SetSelected(_selectedFormation && formation && _selectedFormation->id == formation->id);
  // Drops expired cells and this cell's earlier entry before it is added again, so a pooled cell
  // appears once however often it is configured.
  std::erase_if(_configuredCells, [&](const auto& weak) {
    auto live = weak.lock();
    return !live || live == cell;
  });
  _configuredCells.push_back(cell);
  return cell;
}

Engine::Vector2 TacticsFormationSelectCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  const auto* content = contentTransform.get();
  const float height = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  // With a height of 200 and an aspect ratio of 0.75 the cell is 150 wide. Without a layout or
  // content both sides are 0.
  return {height * AspectRatioForItemInSection(indexPath.section), height};
}

void TacticsFormationSelectCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  auto* tapped = dynamic_cast<TacticsFormationSelectCollectionViewCell*>(&cell);
  if (!tapped || tapped->selected) return;
  // Has to run before _selectedFormation is replaced, as it needs the old id. Cells configured
  // later get the right mark in GetCellForIndexPath.
  if (_selectedFormation) {
    const std::int32_t oldId = _selectedFormation->id;
    for (const auto& weak : _configuredCells)
      if (auto other = weak.lock(); other && other->formation() && other->formation()->id == oldId) other->SetSelected(false);
  }
  _selectedFormation = GetValue(indexPath);
  tapped->SetSelected(true);
  ScrollToItem(indexPath, UICollectionViewScrollPosition::Center, true);
  // Raised last, so handlers already find the new selection and mark in place.
  onFormationSelected.Raise(_selectedFormation);
}

namespace {

// Centres the formation's item once the current frame has ended (the list may reload before).
Engine::Routine ScrollAtEndOfFrame(std::weak_ptr<TacticsFormationSelectCollectionView> weak, std::int32_t id) {
  // Only a weak pointer and the id are held across the wait, so the list may be destroyed
  // meanwhile, and the row is taken from the data as it stands afterwards.
  co_await Engine::WaitForEndOfFrame();
  auto list = weak.lock();
  if (!list || list->isNullOrDestroyed()) co_return;
  const std::int32_t row = list->RowOf(id);
  if (row < 0) co_return;
  IndexPath path;
  path.row = row;
  path.type = UICollectionViewCellType::Cell;
  list->ScrollToItem(path, UICollectionViewScrollPosition::Center, true);
}

}  // namespace

void TacticsFormationSelectCollectionView::ScrollToFormation(const FormationViewModelPtr& formation) {
  if (!formation) return;
  StartCoroutine(ScrollAtEndOfFrame(SharedAs<TacticsFormationSelectCollectionView>(), formation->id));
}

}  // namespace VNT::Playbook
