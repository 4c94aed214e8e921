/*
 * Shows the training types as selectable cells under the chosen player's card and passes the
 * choice on. The controller binds the card from its context, then asks the presenter to load, and
 * the models come back through DidLoadData into the collection view. A tap travels from the
 * collection view's event to the controller, which closes the screens before it calls the
 * completion.
 */
#include "game/training/presentation/PlayerTrainingTrainingSelectScreen.h"

#include <utility>

#include "framework/core/foundation/ValueOr.h"

namespace VNT::Training {

using Orvex::CollectionView::IndexPath;

void PlayerTrainingTrainingSelectCollectionViewCell::Configure(PlayerTrainingTrainingSelectViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                               bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* whole = playerTrainingTrainingSelectBindableView.get()) whole->Bind(model);
  // Null is bound when there is no model, so a dequeued cell does not keep showing the training or
  // player of its earlier use.
  if (auto* training = playerTrainingBindableView.get()) training->Bind(model ? model->playerTrainingViewModel : nullptr);
  if (auto* player = userPlayerBindableView.get()) player->Bind(model ? model->userPlayerViewModel : nullptr);
}

std::shared_ptr<PlayerTrainingTrainingSelectCollectionView::Cell> PlayerTrainingTrainingSelectCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  auto cell = Dequeue<PlayerTrainingTrainingSelectCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

void PlayerTrainingTrainingSelectCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  OrvexCollectionView::DidSelectItem(cell, indexPath);
  onTrainingSelected.Raise(GetValue(indexPath));
}

void PlayerTrainingTrainingSelectView::DidLoadData(const std::vector<PlayerTrainingTrainingSelectViewModelPtr>& models) {
  auto* view = collectionView.get();
  if (!view) return;
  // The list gets its own copy, because the presenter's vector is a local of its load callback and
  // ends with it. The data source must be set before the reload that reads it.
  view->SetDataSource(std::make_shared<std::vector<PlayerTrainingTrainingSelectViewModelPtr>>(models));
  view->ReloadData(false);
}

void PlayerTrainingTrainingSelectView::SetPlayer(const Players::UserPlayerViewModelPtr& player) {
  if (auto* card = userPlayerBindableView.get()) card->Bind(player);
}

Players::UserPlayerViewModelPtr PlayerTrainingTrainingSelectViewController::ContextPlayer() const {
  return Orvex::Core::ValueOr<Players::UserPlayerViewModelPtr>(context(), PlayerTrainingTrainingSelectKeys::kPlayer, nullptr);
}

void PlayerTrainingTrainingSelectViewController::ViewDidLoad() {
  PlayerModalViewController::ViewDidLoad();
  auto player = ContextPlayer();
  if (view) view->SetPlayer(player);
  // The card is already bound at this point, so it shows even if loading fails. Nothing awaits the
  // task; results and failures reach the view through the presenter's callbacks.
  if (_presenter) _presenter->LoadDataAsync(player ? player->id : 0).Forget();
}

void PlayerTrainingTrainingSelectViewController::HandleOnTrainingSelected(const PlayerTrainingTrainingSelectViewModelPtr& model) {
  if (_presenter) _presenter->OnComplete();
  // Without a completion both screens close and nothing starts.
  auto completion =
      Orvex::Core::ValueOr<std::shared_ptr<PlayerTrainingSelectionCompletion>>(context(), PlayerTrainingPlayerSelectKeys::kCompletion, nullptr);
  if (!completion || !*completion) return;
  // A missing model or training is passed on as id 0, so a completion has to expect that value.
  const std::int64_t trainingId = model && model->playerTrainingViewModel ? model->playerTrainingViewModel->id : 0;
  (*completion)(ContextPlayer(), trainingId);
}

void PlayerTrainingTrainingSelectViewController::AddListeners() {
  PlayerModalViewController::AddListeners();
  auto* list = view ? view->collectionView.get() : nullptr;
  if (!list) return;
  _subscribed = list;
  // The event outlives no promise about the controller, so the handler holds it weakly: a tap
  // after its end does nothing, and the lock keeps it alive while the screens close and the
  // completion runs.
  std::weak_ptr<PlayerTrainingTrainingSelectViewController> weak = SharedAs<PlayerTrainingTrainingSelectViewController>();
  _selectToken = list->onTrainingSelected.Add([weak](PlayerTrainingTrainingSelectViewModelPtr model) {
    if (auto self = weak.lock()) self->HandleOnTrainingSelected(model);
  });
}

void PlayerTrainingTrainingSelectViewController::RemoveListeners() {
  PlayerModalViewController::RemoveListeners();
  auto* list = view ? view->collectionView.get() : nullptr;
  // The token belongs to the list it came from, so it is only handed back to that one. A second
  // call finds _subscribed null and stops here. Only one token is held, so each AddListeners needs
  // its RemoveListeners before the next.
  if (!list || list != _subscribed) return;
  list->onTrainingSelected.Remove(_selectToken);
  _subscribed = nullptr;
}

}  // namespace VNT::Training
