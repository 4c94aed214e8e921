/*
 * Shows the assign entries as cells and passes the user's actions to the presenter. The controller
 * reads the route context, connects the listeners and starts the load; the view receives the
 * answers and gives the entries to the collection view, which picks a cell for each row. A video
 * request travels from the currency cell through the collection's onWatchVideo event to the
 * controller and the presenter, and the new entry comes back through the view into the same row.
 * Listeners hold weak references, so a late event does not reach a destroyed screen, and the
 * route's completion runs when the controller is destroyed.
 */
#include "game/packs/presentation/PackAssignScreen.h"

#include "engine/anim/Ease.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/packs/presentation/PackRewardedVideo.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Packs {

// ---- Cells ---------------------------------------------------------------------------------------

void PackAssignCurrencyCollectionViewCell::Awake() {
  // One-time set-up. The click listener is added here and not in Configure, which runs again when
  // a cell is reused and would stack up listeners, so that one tap would ask for several videos.
  BaseCollectionViewCell::Awake();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The product collection is optional: when it is not registered the member stays null and is
  // passed on as null.
  if (container.IsRegistered(Engine::TypeOf<Orvex::Economy::IProductViewModelCollection>()))
    _productViewModelCollection = container.Resolve<Orvex::Economy::IProductViewModelCollection>();
  if (auto* group = _playerCardCanvasGroup.get()) group->SetAlpha(0);
  // The button keeps the listener, so a strong reference here could make the cell and its button
  // keep each other alive.
  std::weak_ptr<PackAssignCurrencyCollectionViewCell> weak = SharedAs<PackAssignCurrencyCollectionViewCell>();
  if (auto* button = _videoButton.get()) button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->Watch();
    });
}

// Decides between the normal face and the video face. The offer is looked up again each time, so a
// reused cell does not keep the product of the row it showed before.
void PackAssignCurrencyCollectionViewCell::Configure(PackAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                     bool shouldAnimateAppear, std::int64_t productId, WatchVideo onWatchVideo) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  _onWatchVideo = std::move(onWatchVideo);
  // Stays null when no remote config is registered; the lookup below is still made.
  std::shared_ptr<Orvex::Core::Dictionary> offers;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (container.IsRegistered(Engine::TypeOf<Orvex::Core::IRemoteConfigCollection>()))
    offers = container.Resolve<Orvex::Core::IRemoteConfigCollection>()->GetValue<std::shared_ptr<Orvex::Core::Dictionary>>(
        kPackRewardedVideoVariable);
  _videoProduct = FindPackRewardedVideoProduct(offers.get(), productId, _productViewModelCollection.get());
  // Ends the waiting state that Watch began, for instance when the list is reloaded after a failed
  // video.
  if (auto* button = _videoButton.get()) button->HideIndicator();
  // The two groups are exclusive: a found product enables the video group and disables the normal
  // one, and no product does the reverse.
  internal::SetGroupEnabled(_normalCanvasGroup.get(), !_videoProduct);
  internal::SetGroupEnabled(_videoCanvasGroup.get(), _videoProduct != nullptr);
  // The entity view belongs to the normal face and is bound only then. A row without a model or
  // entity view model binds null.
  if (!_videoProduct) {
    if (auto* view = _entityReferenceBindableView.get()) view->Bind(model && model->ViewModel ? model->ViewModel->entity : nullptr);
  }
}

// Asks for the video with the product found by the last Configure, and does nothing if there was
// none. The indicator is shown before the request goes out, because the request may be answered
// before the call returns.
void PackAssignCurrencyCollectionViewCell::Watch() {
  if (!_videoProduct) return;
  auto* button = _videoButton.get();
  if (button) button->ShowIndicator();
  // The first price is the one offered: with price ids 7 and 9 the request carries 7. Without
  // prices it carries 0, for which the presenter finds no price and reports a failed video.
  const std::int64_t priceId = _videoProduct->prices && !_videoProduct->prices->empty() ? _videoProduct->prices->front().id : 0;
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  std::shared_ptr<Engine::RectTransform> origin;
  if (button)
    if (auto* rect = Engine::RectTransform::Of(button->GetGameObject())) origin = rect->SharedAs<Engine::RectTransform>();
  // The key is set even without a button or rect, in which case it holds a null origin, so readers
  // have to test the value.
  context->Set("origin", Orvex::Core::Value(origin));
  if (_onWatchVideo) _onWatchVideo(_videoProduct, _indexPath, priceId, std::move(context));
}

void PackAssignItemCollectionViewCell::Configure(PackAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                 bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* view = _entityReferenceBindableView.get()) view->Bind(model && model->ViewModel ? model->ViewModel->entity : nullptr);
}

// ---- Collection ----------------------------------------------------------------------------------

std::shared_ptr<PackAssignCollectionView::Cell> PackAssignCollectionView::GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) {
  // A missing entry is treated as type Unknown instead of being skipped. The null entry is then
  // passed to the chosen cell, whose Configure must cope with it.
  auto entry = GetValue(indexPath);
  const bool animate = _shouldAnimateAppearingCells();
  switch (ChoosePlainAssignCell(entry ? entry->entityType : Orvex::Content::VNTEntityType::Unknown)) {
    case PackAssignCellKind::Player:
      return ConfigurePlayerCell(indexPath, entry);
    case PackAssignCellKind::Currency: {
      auto cell = Dequeue<PackAssignCurrencyCollectionViewCell>(indexPath);
      // The cell stores this callback, so it refers to the collection weakly. It only raises the
      // event again at collection level, which lets the controller listen in one place instead of
      // on every cell.
      std::weak_ptr<PackAssignCollectionView> weak = SharedAs<PackAssignCollectionView>();
      if (cell)
        cell->Configure(entry, indexPath, animate, _productId,
                        [weak](Orvex::Economy::ProductViewModelPtr product, Orvex::CollectionView::IndexPath path, std::int64_t priceId,
                               std::shared_ptr<Orvex::Core::Dictionary> context) {
                          if (auto self = weak.lock(); self && !self->IsDestroyed())
                            self->onWatchVideo.Raise(std::move(product), path, priceId, std::move(context));
                        });
      return cell;
    }
    case PackAssignCellKind::Item: {
      auto cell = Dequeue<PackAssignItemCollectionViewCell>(indexPath);
      if (cell) cell->Configure(entry, indexPath, animate);
      return cell;
    }
    default: {
      auto cell = Dequeue<PackAssignGenericCollectionViewCell>(indexPath);
      if (cell) cell->Configure(entry, indexPath, animate);
      return cell;
    }
  }
}

// Puts an entry into the first section without going through SetDataSource, except when there is
// no section yet. The caller must therefore reload the row and refresh the description itself, as
// DidWatchVideo does.
void PackAssignCollectionView::PutItem(PackAssignViewModelPtr model, const Orvex::CollectionView::IndexPath& indexPath) {
  if (SectionCount() == 0) {
    SetDataSource(std::make_shared<ItemList>(ItemList{std::move(model)}));
    return;
  }
  auto& list = *GetValuesInSection(0);
  // A negative row counts as 0, and the cast comes after that test because a negative number would
  // turn into a huge unsigned one. In a list of three, row 1 replaces the second entry, row -1 the
  // first, and row 3 appends a fourth.
  const auto row = static_cast<std::size_t>(indexPath.row < 0 ? 0 : indexPath.row);
  if (row < list.size()) {
    list[row] = std::move(model);
  } else {
    list.push_back(std::move(model));
  }
}

// ---- View ----------------------------------------------------------------------------------------

void PackAssignView::Awake() {
  // The toolbar stays disabled until DidLoadData enables it, so it cannot be used before there are
  // entries.
  BaseViewControllerView::Awake();
  internal::SetGroupEnabled(_toolBarCanvasGroup.get(), false);
}

void PackAssignView::AddListeners() {
  // Removing first makes a repeated call harmless: one listener stays attached, not two.
  RemoveListeners();
  if (Engine::IsNullOrDestroyed(_collectionView)) return;
  std::weak_ptr<PackAssignView> weak = SharedAs<PackAssignView>();
  _updatedToken = _collectionView->onDataSourceUpdated.Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->UpdateDescription();
  });
}

// The token is cleared even when the collection is already gone. Zero means no listener, so a
// second call does nothing.
void PackAssignView::RemoveListeners() {
  if (_updatedToken && !Engine::IsNullOrDestroyed(_collectionView)) _collectionView->onDataSourceUpdated.Remove(_updatedToken);
  _updatedToken = 0;
}

// Counts from the collection's current data source, so it must run after a change to the list. It
// is called by the update listener and also directly.
void PackAssignView::UpdateDescription() {
  auto* text = _collectionDescriptionTextView.get();
  if (!text || Engine::IsNullOrDestroyed(_collectionView)) return;
  text->SetText(_collectionDescriptionLocalizedString.GetLocalizedString({CountCollectionPlayers(_collectionView->GetDataSource())}));
}

// The order matters: the entries are set first, the description then counts them, and the toolbar
// is enabled last. The direct description call makes the text right even if the update listener is
// not attached.
void PackAssignView::DidLoadData(PackAssignViewModelList models, std::int64_t productId) {
  if (!Engine::IsNullOrDestroyed(_collectionView)) _collectionView->SetDataSource(std::move(models), productId);
  UpdateDescription();
  if (auto* toolbar = _toolBarCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*toolbar, true, 0.2f, Engine::Ease::InOutSine);
}

// Places the entry won with a video. If a currency cell is available, it reveals the player first
// and is given the placing step as a callback; otherwise the entry is placed immediately.
void PackAssignView::DidWatchVideo(PackAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) {
  if (Engine::IsNullOrDestroyed(_collectionView)) return;
  std::weak_ptr<PackAssignView> weak = SharedAs<PackAssignView>();
  // May run later, at the end of a reveal, so it holds the view weakly and tests the view and
  // collection again. The entry is put in before the reload so that the reload reads the new one,
  // and the description is updated last so that it counts it.
  auto place = [weak, model, indexPath] {
    auto self = weak.lock();
    if (!self || self->IsDestroyed() || Engine::IsNullOrDestroyed(self->_collectionView)) return;
    self->_collectionView->PutItem(model, indexPath);
    self->_collectionView->ReloadItem(indexPath);
    self->UpdateDescription();
  };
  std::shared_ptr<PackAssignCurrencyCollectionViewCell> cell;
  try {
    cell = _collectionView->Dequeue<PackAssignCurrencyCollectionViewCell>(indexPath);
  } catch (const std::exception&) {
    cell = nullptr;  // no currency cell there (or no pool): the entry is placed at once
  }
  // The player view model is null for an entry that is not a player, and Reveal is then called
  // with null.
  if (cell) cell->Reveal(model ? model->userPlayerViewModel : nullptr, place);
  else place();
}

// The user stays on the screen after declining, so the indicator that HandleOnContinue showed has
// to go for Continue to be usable again.
void PackAssignView::DidNotConfirmQuickSellDialog() {
  if (!Engine::IsNullOrDestroyed(_continueButton)) _continueButton->HideIndicator();
}

// Reloading configures the cells again, which hides the video button's indicator and looks up the
// offer anew. The entries themselves are unchanged.
void PackAssignView::DidFailToWatchVideo() {
  if (!Engine::IsNullOrDestroyed(_collectionView)) _collectionView->ReloadData(false);
}

void PackAssignViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Taken from the context now and kept for OnDestroy, where it is called.
  _completion = Orvex::Core::ValueOr<Completion>(context(), "onComplete", nullptr);
  std::weak_ptr<PackAssignViewController> weak = SharedAs<PackAssignViewController>();
  // Both listeners are attached before the load is started, since its answer may come while
  // LoadDataAsync is still running.
  if (view && !Engine::IsNullOrDestroyed(view->continueButton()))
    _continueToken = view->continueButton()->onClick.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnContinue();
    });
  if (view && !Engine::IsNullOrDestroyed(view->collectionView()))
    _watchToken = view->collectionView()->onWatchVideo.Add([weak](Orvex::Economy::ProductViewModelPtr product,
                                                                  Orvex::CollectionView::IndexPath indexPath, std::int64_t priceId,
                                                                  std::shared_ptr<Orvex::Core::Dictionary> watchContext) {
      if (auto self = weak.lock(); self && self->_presenter)
        self->_presenter->WatchVideoAsync(std::move(product), indexPath, priceId, std::move(watchContext)).Forget();
    });
  // A missing list becomes an empty one and a missing product id becomes 0. The load still runs
  // then, because its answer is what enables the toolbar.
  auto entities = Orvex::Core::ValueOr<Orvex::Content::UserEntityReferenceViewModelList>(context(), "entities", nullptr);
  const auto productId = Orvex::Core::ValueOr<std::int64_t>(context(), "productId", 0);
  if (_presenter)
    _presenter->LoadDataAsync(entities ? *entities : std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>{}, productId).Forget();
}

// Collects the entries as the collection holds them now, including any won with a video, and
// passes them to ProcessAsync. The indicator is not hidden here: it ends when the user declines
// the alert or the screen is removed. If the collection is gone, an empty list is sent.
void PackAssignViewController::HandleOnContinue() {
  if (!view || !_presenter) return;
  auto button = view->continueButton();
  if (!Engine::IsNullOrDestroyed(button)) button->ShowIndicator();
  PackAssignViewModelList list;
  if (!Engine::IsNullOrDestroyed(view->collectionView())) list = view->collectionView()->GetDataSource();
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  std::shared_ptr<Engine::RectTransform> origin;
  if (!Engine::IsNullOrDestroyed(button))
    if (auto* rect = Engine::RectTransform::Of(button->GetGameObject())) origin = rect->SharedAs<Engine::RectTransform>();
  context->Set("origin", Orvex::Core::Value(origin));
  _presenter->ProcessAsync(std::move(list), std::move(context)).Forget();
}

// Detaches the listeners and then calls the route's completion. Because the call is made here, it
// happens however the screen was closed, not only after Continue.
void PackAssignViewController::OnDestroy() {
  Base::OnDestroy();
  if (view) {
    if (!Engine::IsNullOrDestroyed(view->continueButton())) view->continueButton()->onClick.Remove(_continueToken);
    if (!Engine::IsNullOrDestroyed(view->collectionView())) view->collectionView()->onWatchVideo.Remove(_watchToken);
  }
  _continueToken = _watchToken = 0;
  // The member is emptied before the call, so if the completion leads back into this method it is
  // not called a second time.
  auto completion = std::move(_completion);
  _completion = nullptr;
  if (completion && *completion) {
    // An exception from the caller's completion is logged and stops here, so it does not interrupt
    // the destruction of the screen. Only types derived from std::exception are caught.
    try {
      (*completion)();
    } catch (const std::exception& error) {
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, std::string("The pack assign screen's \"onComplete\" failed: ") + error.what(), this);
    }
  }
}

// Ties the concrete view to its interface, the name the presenter uses when it asks the router to
// remove the screen.
void RegisterPackAssignViewTypes() { Orvex::Presentation::ViewTypeRegistry::Register<PackAssignView, IPackAssignView>(); }

}  // namespace VNT::Packs
