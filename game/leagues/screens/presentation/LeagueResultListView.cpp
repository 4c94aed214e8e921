/*
 * Shows past league results as a scrolling list and starts their loading. The controller asks the
 * presenter for data once its view has loaded; the view's DidLoad and DidFail methods take the
 * outcome and pass it to the collection view, which builds and sizes a cell for each index path.
 * Each cell hands its result to a bindable view.
 */
#include "game/leagues/screens/presentation/LeagueResultListView.h"

#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// These match the extern template declarations in the header, which keep other sources from
// instantiating the same classes; without them the linker would miss their members.
template class UICollectionView<std::int32_t, VNT::Leagues::LeagueResultViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Leagues::LeagueResultViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Leagues::LeagueResultViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Leagues {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

void LeagueResultCollectionViewCell::Configure(LeagueResultViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                               bool shouldAnimateAppear) {
  // The base gets a copy of the pointer because the next line moves the model away; the order
  // cannot be swapped.
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (LeagueResultBindableView* view = _bindableView.get()) view->Bind(std::move(model));
}

void LeagueResultCollectionView::Awake() {
  Base::Awake();
  // Set after the base's Awake, so nothing done there can override it.
  this->_animateCellPress = false;
}

std::shared_ptr<LeagueResultCollectionView::Cell> LeagueResultCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  if (indexPath.type == UICollectionViewCellType::Cell) {
    auto cell = Dequeue<LeagueResultCollectionViewCell>(indexPath);
    if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
    return cell;
  }
  // Any type other than Cell ends up here and takes its value from the section, not from an item.
  // A failed dequeue returns null unconfigured.
  auto header = Dequeue<LeagueResultCollectionViewHeaderCell>(indexPath);
  if (header) header->Configure(_sections.at(static_cast<std::size_t>(indexPath.section)), indexPath, _shouldAnimateAppearingCells());
  return header;
}

Engine::Vector2 LeagueResultCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  const auto* content = contentTransform.get();
  // Until both layout and content exist the width is 0, while the height is already final.
  const float width = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  if (indexPath.type == UICollectionViewCellType::Cell) return {width, Startup::OrvexSettings::defaultCellHeight};
  return {width, Startup::OrvexSettings::defaultHeaderHeight};
}

void LeagueResultListView::DidLoadData(std::vector<LeagueResultViewModelPtr> leagueResults) {
  // Without a collection view the results are dropped.
  if (LeagueResultCollectionView* list = collectionView.get())
    list->SetDataSource(std::make_shared<LeagueResultCollectionView::ItemList>(std::move(leagueResults)));
}

void LeagueResultListView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (LeagueResultCollectionView* list = collectionView.get()) list->ShowEmptyState();
}

void LeagueResultListView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (LeagueResultCollectionView* list = collectionView.get()) list->ShowEmptyState();
}

void LeagueResultListViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Forget lets ViewDidLoad return before the load ends, so the screen is up while the data is
  // still on its way.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Leagues
