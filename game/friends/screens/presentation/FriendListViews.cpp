/*
 * Shows the friend list and keeps it in step with the presenter's reports. The view holds the rows
 * in a shared vector, changes that vector and hands it to the collection view, which asks back for
 * a cell and a size per index path. A tapped row travels the other way, as an event that the
 * controller turns into a call on the presenter. The limit has to reach the collection view before
 * the rows do, since the header reads it while it is being filled.
 */
#include "game/friends/screens/presentation/FriendListViews.h"

#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// These definitions match the extern template declarations in the header. Files including that
// header do not instantiate the classes implicitly, so removing one of these lines would leave
// them with unresolved symbols at link time.
template class UICollectionView<std::int32_t, VNT::Friends::FriendViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Friends::FriendViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Friends::FriendViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Friends {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

void FriendListCollectionViewCell::Configure(FriendViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  // Both states are set explicitly because a dequeued cell may have shown the own row before. A
  // null model gets the default style and its rank, then skips the bindings.
  ApplyStyles(model && model->isOwn ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
  // Rows count from 0 and ranks from 1, so row 0 shows "1".
  if (auto* rank = _rankTextView.get()) rank->SetText(std::to_string(indexPath.row + 1));
  if (!model) return;
  if (auto* view = _userBindableView.get()) view->Bind(model->user);
  if (auto* view = _franchiseBindableView.get()) view->Bind(model->franchise);
  // The tier is derived from the franchise's points, so it is bound only when the view, the tier
  // collection and the franchise are all there.
  if (auto* tier = _tierDefinitionBindableView.get(); tier && _tierDefinitionCollection && model->franchise)
    tier->Bind(_tierDefinitionCollection->GetByPoints(model->franchise->tierPoints));
}

void FriendListCollectionViewHeader::SetCount(std::int64_t count, std::int64_t maxFriends) {
  if (auto* text = _countTextView.get()) text->SetText(_countLocalizedString.GetLocalizedString({count, maxFriends}));
}

std::shared_ptr<FriendListCollectionView::Cell> FriendListCollectionView::GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) {
  if (indexPath.type == UICollectionViewCellType::Header) {
    auto header = Dequeue<FriendListCollectionViewHeader>(indexPath);
    const auto rows = static_cast<std::int64_t>(GetValuesInSection(0) ? GetValuesInSection(0)->size() : 0);
    // The rows include the own one, which is no friend: 5 rows are shown as 4 friends.
    if (header) header->SetCount(rows - 1, _maxFriends);
    return header;
  }
  auto cell = Dequeue<FriendListCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 FriendListCollectionView::SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) {
  float width = 0;
  // Without a content transform or a layout the width stays 0; the height does not depend on
  // either.
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  const bool item = indexPath.type == UICollectionViewCellType::Cell;
  return {width, item ? Startup::OrvexSettings::defaultCellHeight : Startup::OrvexSettings::defaultHeaderHeight};
}

void FriendListCollectionView::DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) {
  // Leaves before the base call, so a tap on the header neither selects anything nor raises the
  // event.
  if (indexPath.type != UICollectionViewCellType::Cell) return;
  Base::DidSelectItem(cell, indexPath);
  onFriendSelected.Raise(GetValue(indexPath));
}

void FriendListView::DidLoadData(FriendViewModelList models, std::int64_t maxFriends) {
  // The rows are stored even when no collection view is assigned, so later additions and removals
  // work on the loaded list.
  _rows = std::make_shared<std::vector<FriendViewModelPtr>>(std::move(models));
  auto* list = collectionView.get();
  if (!list) return;
  list->SetMaxFriends(maxFriends);
  list->SetDataSource(_rows);
}

void FriendListView::DidAddFriend(FriendViewModelPtr model) {
  // The new friend goes to the end and is not sorted in, so its rank is the new number of rows.
  _rows->push_back(std::move(model));
  if (auto* list = collectionView.get()) list->UpdateDataSource(_rows);
}

void FriendListView::DidRemoveFriend(std::int64_t friendId) {
  // Erases every row with this id and skips null rows. An unknown id changes nothing, yet the list
  // is still updated.
  std::erase_if(*_rows, [&](const FriendViewModelPtr& row) { return row && row->id == friendId; });
  if (auto* list = collectionView.get()) list->UpdateDataSource(_rows);
}

// The row never left the vector, so it is enough to reload that one cell. An id that is not found
// does nothing.
void FriendListView::DidFailToRemoveFriend(std::int64_t friendId) {
  auto* list = collectionView.get();
  if (!list) return;
  for (std::size_t i = 0; i < _rows->size(); ++i)
    if ((*_rows)[i] && (*_rows)[i]->id == friendId) {
      IndexPath path;
      path.section = 0;
      path.row = static_cast<std::int32_t>(i);
      path.type = UICollectionViewCellType::Cell;
      list->ReloadItem(path);
      return;
    }
}

// Only the friend count is passed on; the number of sent requests is not used by this view.
void FriendListView::DidLoadFriendData(std::int32_t friendCount, std::int32_t) {
  if (auto* list = collectionView.get()) list->SetCurrentFriendCount(friendCount);
}

void FriendListView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void FriendListView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  // A failed load ends in the same empty state as a load without data, after the base has handled
  // the failure.
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void FriendListViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (!_presenter) return;
  // The task is kept in a member and also forgotten, so nothing here waits for the load to finish.
  _loading = _presenter->LoadDataAsync();
  _loading.Forget();
}

void FriendListViewController::AddListeners() {
  Base::AddListeners();
  auto* list = view ? view->collectionView.get() : nullptr;
  // A token already held means the handler is registered. Without this check a second call would
  // add it again and one tap would open the comparison twice.
  if (!list || _selectedToken) return;
  _selectedToken = list->onFriendSelected.Add([this](FriendViewModelPtr row) {
    // A row without a franchise opens the comparison with id 0; a null row is ignored.
    if (_presenter && row) _presenter->OpenFranchiseCompare(row->franchise ? row->franchise->id : 0);
  });
}

void FriendListViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (auto* list = view ? view->collectionView.get() : nullptr; list && _selectedToken) list->onFriendSelected.Remove(*_selectedToken);
  // Cleared even when the view has gone, so that a later AddListeners can register again.
  _selectedToken.reset();
}

}  // namespace VNT::Friends
