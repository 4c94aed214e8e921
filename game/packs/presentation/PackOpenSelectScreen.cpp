/*
 * Shows the owned packs as a row of cells and passes a tapped pack to the presenter. The
 * controller loads the context's list into the presenter, which answers through the view's
 * DidLoadData; a tap travels the other way, from the collection view's event through the
 * controller to OpenPack. A flag in the controller lets one pack through at a time and is cleared
 * when the screen appears again.
 */
#include "game/packs/presentation/PackOpenSelectScreen.h"

#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace Orvex::CollectionView {
// The header declares these three instantiations extern, so other sources that include it link
// against the ones made here. The two lists must stay the same.
template class UICollectionView<std::int32_t, Orvex::Content::UserPackViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, Orvex::Content::UserPackViewModelPtr>;
template class OrvexCollectionView<std::int32_t, Orvex::Content::UserPackViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Packs {

namespace Content = Orvex::Content;
using Orvex::CollectionView::IndexPath;

void PackOpenSelectCollectionViewCell::Configure(Content::UserPackViewModelPtr model, Orvex::CollectionView::IndexPath path,
                                                 bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, path, shouldAnimateAppear);
  // Bound for a null model as well, since a dequeued cell may still hold the pack of an earlier
  // row.
  if (auto* pack = _packBindableView.get()) pack->Bind(model ? model->content : nullptr);
}

std::shared_ptr<PackOpenSelectCollectionView::Cell> PackOpenSelectCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<PackOpenSelectCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 PackOpenSelectCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  // The height stays 0 until both the content rect and a layout are there to measure.
  float height = 0;
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) height = layout()->GetDesiredInsetSize(*content);
  return {_cellWidth, height};
}

void PackOpenSelectCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  OrvexCollectionView::DidSelectItem(cell, indexPath);
  // Headers and other supplementary cells are no packs, so they get the base handling but raise
  // nothing.
  if (indexPath.type != Orvex::CollectionView::UICollectionViewCellType::Cell) return;
  onPackSelected.Raise(GetValue(indexPath));
}

void PackOpenSelectView::DidLoadData(std::vector<Content::UserPackViewModelPtr> models) {
  if (Engine::IsNullOrDestroyed(collectionView)) return;
  collectionView->SetDataSource(std::make_shared<std::vector<Content::UserPackViewModelPtr>>(std::move(models)));
}

void PackOpenSelectViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  auto packs = Orvex::Core::ValueOr<UserPackViewModelList>(context(), RewardOverlayKeys::kUserPackViewModel, nullptr);
  // Hands over a copy, so the presenter can drop opened packs without changing the list in the
  // route context.
  if (_presenter) _presenter->LoadDataAsync(packs ? *packs : std::vector<Content::UserPackViewModelPtr>{}).Forget();
}

void PackOpenSelectViewController::ViewDidAppear(bool animated) {
  Base::ViewDidAppear(animated);
  // On top again: the chosen pack's screen has gone, the next pack may be chosen.
  _packChosen = false;
}

void PackOpenSelectViewController::HandleDestroy() {
  if (_overlayFinalize.HasHandlers()) _overlayFinalize.Raise(this);
  Base::HandleDestroy();
}

void PackOpenSelectViewController::AddListeners() {
  Base::AddListeners();
  if (!view || Engine::IsNullOrDestroyed(view->collectionView) || _selectedToken != 0) return;
  // Remembers the list the token belongs to, so RemoveListeners unsubscribes from that one even if
  // the view has since been given another. The pointer is weak, so it doesn't keep the list alive.
  _collectionView = view->collectionView;
  std::weak_ptr<PackOpenSelectViewController> weak = SharedAs<PackOpenSelectViewController>();
  _selectedToken = view->collectionView->onPackSelected.Add([weak](Content::UserPackViewModelPtr pack) {
    auto self = weak.lock();
    // A second tap before the chosen pack's screen covers the list would open the pack the list
    // has moved under it as well.
    if (!self || self->IsDestroyed() || !self->_presenter || self->_packChosen) return;
    // Set before OpenPack, which shows the shortened list and publishes the route before it
    // returns.
    self->_packChosen = true;
    self->_presenter->OpenPack(std::move(pack));
  });
}

void PackOpenSelectViewController::RemoveListeners() {
  if (auto list = _collectionView.lock(); list && _selectedToken != 0) list->onPackSelected.Remove(_selectedToken);
  _selectedToken = 0;
  _collectionView.reset();
  Base::RemoveListeners();
}

void RegisterPackOpenSelectViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<PackOpenSelectView, IPackOpenSelectView>();
}

}  // namespace VNT::Packs
