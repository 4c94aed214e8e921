/*
 * Shows the list of pack entries, a cell kind per entry, and carries taps to the presenter and its
 * answers back to the screen. A video cell's tap climbs from the cell through the collection's
 * event to the controller and on to the presenter, whose result returns through the view and
 * replaces the entry in its row. Input is held off from wake until the appear sequence has ended
 * and the presenter has answered. Callbacks capture weak pointers, so a handler that outlives its
 * screen does nothing. The controller's completion runs at destruction.
 */
#include "game/packs/experience/presentation/PackExperienceAssignScreen.h"

#include "engine/anim/Ease.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Packs {

// ---- Cells ---------------------------------------------------------------------------------------

void PackExperienceAssignVideoCollectionViewCell::Awake() {
  BaseCollectionViewCell::Awake();
  // The card starts hidden, as the slot has no player to show before a video has been watched.
  if (auto* group = _playerCardCanvasGroup.get()) group->SetAlpha(0);
  std::weak_ptr<PackExperienceAssignVideoCollectionViewCell> weak = SharedAs<PackExperienceAssignVideoCollectionViewCell>();
  if (auto* button = _videoButton.get()) button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->Watch();
    });
}

void PackExperienceAssignVideoCollectionViewCell::Configure(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                            bool shouldAnimateAppear, WatchVideo onWatchVideo) {
  BaseCollectionViewCell::Configure(std::move(model), indexPath, shouldAnimateAppear);
  // Clears the busy state left by Watch, since a reload after a failed video configures the cell
  // again and the button must be usable.
  if (auto* button = _videoButton.get()) button->HideIndicator();
  _onWatchVideo = std::move(onWatchVideo);
  // Staggers the cards: with the default delay of 0.15, index 0 starts at once and index 2 after
  // 0.3 seconds.
  if (shouldAnimateAppear)
    _appearPlaying = internal::PlayAssignSequence(_appearSequence, _appearDelayPerCard * static_cast<float>(indexPath.index), false);
}

// Uses the model and path stored by the last Configure. The indicator goes up before the callback,
// so a callback that reconfigures the cell at once has the last word and the button isn't left
// busy.
void PackExperienceAssignVideoCollectionViewCell::Watch() {
  if (!_model) return;
  if (auto* button = _videoButton.get()) button->ShowIndicator();
  if (_onWatchVideo) _onWatchVideo(_model, _indexPath);
}

void PackExperienceAssignEntityReferenceCollectionViewCell::Configure(PackExperienceAssignViewModelPtr model,
                                                                      Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  // The model is copied here, not moved, because the next line still reads it.
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  // With no entity, null is bound rather than the call skipped, so a reused cell isn't simply left
  // with its previous row's binding.
  if (auto* view = _entityReferenceBindableView.get()) view->Bind(model && model->viewModel ? model->viewModel->entity : nullptr);
}

// ---- Collection ----------------------------------------------------------------------------------

void PackExperienceAssignCollectionView::Awake() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Injection runs only when the coin stack collection is registered. Otherwise the pointer stays
  // null and CellKindOf treats no coin stack as a video slot.
  if (container.IsRegistered(Engine::TypeOf<Orvex::Content::ICoinStackViewModelCollection>()))
    Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  PackAssignCollectionLogic::Awake();
}

// A coin stack counts as a video slot only if it is found by its entity's id and its currency
// matches the configured video currency. A missing collection, entity, stack or currency leaves
// the flag false, and the cell is then chosen by entity type alone.
PackAssignCellKind PackExperienceAssignCollectionView::CellKindOf(const PackExperienceAssignViewModelPtr& entry) const {
  if (!entry) return PackAssignCellKind::Generic;
  bool videoStack = false;
  if (entry->entityType == Orvex::Content::VNTEntityType::CoinStack && _coinStackViewModelCollection && entry->viewModel &&
      entry->viewModel->entity) {
    auto stack = _coinStackViewModelCollection->GetByIdentifier(entry->viewModel->entity->id);
    videoStack = stack && stack->currency && stack->currency->id == _videoCurrencyIdentifier.identifier;
  }
  return ChooseExperienceAssignCell(entry->entityType, videoStack);
}

std::shared_ptr<PackExperienceAssignCollectionView::Cell> PackExperienceAssignCollectionView::GetCellForIndexPath(
    const Orvex::CollectionView::IndexPath& indexPath) {
  auto entry = GetValue(indexPath);
  const bool animate = _shouldAnimateAppearingCells();
  switch (CellKindOf(entry)) {
    case PackAssignCellKind::Player:
      return ConfigurePlayerCell(indexPath, entry);
    case PackAssignCellKind::Video: {
      auto cell = Dequeue<PackExperienceAssignVideoCollectionViewCell>(indexPath);
      // A strong pointer here would let the cell's stored callback keep the collection alive.
      std::weak_ptr<PackExperienceAssignCollectionView> weak = SharedAs<PackExperienceAssignCollectionView>();
      if (cell) cell->Configure(entry, indexPath, animate, [weak](PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath path) {
          if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onWatchVideo.Raise(std::move(model), path);
        });
      return cell;
    }
    case PackAssignCellKind::EntityReference: {
      auto cell = Dequeue<PackExperienceAssignEntityReferenceCollectionViewCell>(indexPath);
      if (cell) cell->Configure(entry, indexPath, animate);
      return cell;
    }
    // Null entries end up here too, because CellKindOf reports them as Generic.
    default: {
      auto cell = Dequeue<PackExperienceAssignGenericCollectionViewCell>(indexPath);
      if (cell) cell->Configure(entry, indexPath, animate);
      return cell;
    }
  }
}

// Changes the data only. When a section exists its list is edited in place, so the caller must
// reload the row to see the new entry.
void PackExperienceAssignCollectionView::PutItem(PackExperienceAssignViewModelPtr model, const Orvex::CollectionView::IndexPath& indexPath) {
  // With no section yet, the model becomes the sole item of a new data source, whatever row was
  // asked for.
  if (SectionCount() == 0) {
    SetDataSource(std::make_shared<ItemList>(ItemList{std::move(model)}));
    return;
  }
  auto& list = *GetValuesInSection(0);
  // A negative row is clamped to 0 before the unsigned cast, which would otherwise turn it into a
  // huge index. In a list of 3, row -1 replaces item 0, row 2 replaces the last, and row 5 appends
  // at index 3.
  const auto row = static_cast<std::size_t>(indexPath.row < 0 ? 0 : indexPath.row);
  if (row < list.size()) {
    list[row] = std::move(model);
  } else {
    list.push_back(std::move(model));
  }
}

// ---- View ----------------------------------------------------------------------------------------

void PackExperienceAssignView::Awake() {
  BaseViewControllerView::Awake();
  // Stays off until DidAppear, so nothing can be tapped while the cards are still coming in.
  if (!Engine::IsNullOrDestroyed(_canvasGroup)) _canvasGroup->SetInteractable(false);
  internal::SetGroupEnabled(_toolBarCanvasGroup.get(), false);
  if (_initialSequence) {
    Engine::Sequence initial = _initialSequence->GenerateSequence();
    initial.Play();
    initial.Kill(true);
  }
}

void PackExperienceAssignView::AddListeners() {
  // Dropping the old handler first means repeated calls leave a single subscription.
  RemoveListeners();
  if (Engine::IsNullOrDestroyed(_collectionView)) return;
  std::weak_ptr<PackExperienceAssignView> weak = SharedAs<PackExperienceAssignView>();
  _updatedToken = _collectionView->onDataSourceUpdated.Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->UpdateDescription();
  });
}

void PackExperienceAssignView::RemoveListeners() {
  if (_updatedToken && !Engine::IsNullOrDestroyed(_collectionView)) _collectionView->onDataSourceUpdated.Remove(_updatedToken);
  // Token 0 means not subscribed. It is reset even when the collection is already gone.
  _updatedToken = 0;
}

void PackExperienceAssignView::UpdateDescription() {
  auto* text = _collectionDescriptionTextView.get();
  if (!text || Engine::IsNullOrDestroyed(_collectionView)) return;
  text->SetText(_collectionDescriptionLocalizedString.GetLocalizedString({CountCollectionPlayers(_collectionView->GetDataSource())}));
}

void PackExperienceAssignView::DidLoadData(PackExperienceAssignViewModelList models) {
  if (!Engine::IsNullOrDestroyed(_collectionView))
    _collectionView->SetDataSource(std::make_shared<PackExperienceAssignCollectionView::ItemList>(std::move(models)));
  // Called directly, so the text is right even if the update listener isn't attached yet.
  UpdateDescription();
  if (auto* toolbar = _toolBarCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*toolbar, true, 0.2f, Engine::Ease::InOutSine);
}

void PackExperienceAssignView::DidWatchVideo(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) {
  if (Engine::IsNullOrDestroyed(_collectionView)) return;
  std::weak_ptr<PackExperienceAssignView> weak = SharedAs<PackExperienceAssignView>();
  // Captures the model and path by value because it may run after this method has returned, at the
  // end of the reveal. The entry must be stored before the reload, since the cell kind is chosen
  // from the stored entry.
  auto place = [weak, model, indexPath] {
    auto self = weak.lock();
    if (!self || self->IsDestroyed() || Engine::IsNullOrDestroyed(self->_collectionView)) return;
    self->_collectionView->PutItem(model, indexPath);
    self->_collectionView->ReloadItem(indexPath);
    self->UpdateDescription();
  };
  std::shared_ptr<PackExperienceAssignVideoCollectionViewCell> cell;
  try {
    cell = _collectionView->Dequeue<PackExperienceAssignVideoCollectionViewCell>(indexPath);
  } catch (const std::exception&) {
    cell = nullptr;  // no video cell there (or no pool): the entry is placed at once
  }
  if (cell) cell->Reveal(model ? model->userPlayerViewModel : nullptr, place);
  else place();
}

// The data is untouched, so the coin stack is still in its row. Configuring its cell again hides
// the busy indicator and the video can be tried once more.
void PackExperienceAssignView::DidFailToWatchVideo() {
  if (!Engine::IsNullOrDestroyed(_collectionView)) _collectionView->ReloadData(false);
}

// Undoes the indicator set by HandleOnContinue, so the player can change destinations and continue
// again.
void PackExperienceAssignView::DidNotConfirmQuickSellDialog() {
  if (!Engine::IsNullOrDestroyed(_continueButton)) _continueButton->HideIndicator();
}

void PackExperienceAssignView::WillAppear() {
  // Killed without completing, so the replaced sequence doesn't raise the appear event in addition
  // to the new one.
  if (_sequence && _sequence.IsActive()) _sequence.Kill(false);
  std::weak_ptr<PackExperienceAssignView> weak = SharedAs<PackExperienceAssignView>();
  // The end of this sequence leads to DidAppear by a detour: the event reaches the controller, the
  // presenter requests the AssignDidAppear state, and the resulting state message calls the view.
  _sequence = internal::PlayAssignSequence(_appearSequence, 0, false, [weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onCompleteAppearCollectionView.Raise();
  });
}

void PackExperienceAssignView::DidAppear() {
  if (!Engine::IsNullOrDestroyed(_canvasGroup)) _canvasGroup->SetInteractable(true);
}

void PackExperienceAssignViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Read before the view check, so OnDestroy can still run the completion when there is no view.
  _completion = Orvex::Core::ValueOr<Completion>(context(), "onComplete", nullptr);
  if (!view) return;
  std::weak_ptr<PackExperienceAssignViewController> weak = SharedAs<PackExperienceAssignViewController>();
  _appearToken = view->onCompleteAppearCollectionView.Add([weak] {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->DidAppear();
  });
  if (!Engine::IsNullOrDestroyed(view->continueButton())) _continueToken = view->continueButton()->onClick.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnContinue();
    });
  if (!Engine::IsNullOrDestroyed(view->collectionView()))
    _watchToken = view->collectionView()->onWatchVideo.Add(
        [weak](PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) {
          // The result isn't awaited here. It comes back through DidWatchVideo or
          // DidFailToWatchVideo.
          if (auto self = weak.lock(); self && self->_presenter) self->_presenter->WatchVideoAsync(std::move(model), indexPath).Forget();
        });
}

void PackExperienceAssignViewController::HandleOnContinue() {
  // Checked before the indicator is shown, as without a presenter nothing would follow to hide it.
  if (!view || !_presenter) return;
  auto button = view->continueButton();
  if (!Engine::IsNullOrDestroyed(button)) button->ShowIndicator();
  // Stays empty if the collection is gone, and processing still goes ahead with the empty list.
  PackExperienceAssignViewModelList list;
  if (!Engine::IsNullOrDestroyed(view->collectionView())) list = view->collectionView()->GetDataSource();
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  std::shared_ptr<Engine::RectTransform> origin;
  if (!Engine::IsNullOrDestroyed(button))
    if (auto* rect = Engine::RectTransform::Of(button->GetGameObject())) origin = rect->SharedAs<Engine::RectTransform>();
  // The key is set even when the button or its rectangle is missing, in which case it holds a null
  // pointer.
  context->Set("origin", Orvex::Core::Value(origin));
  _presenter->ProcessAsync(std::move(list), std::move(context)).Forget();
}

void PackExperienceAssignViewController::OnDestroy() {
  Base::OnDestroy();
  if (view) {
    view->onCompleteAppearCollectionView.Remove(_appearToken);
    if (!Engine::IsNullOrDestroyed(view->continueButton())) view->continueButton()->onClick.Remove(_continueToken);
    if (!Engine::IsNullOrDestroyed(view->collectionView())) view->collectionView()->onWatchVideo.Remove(_watchToken);
  }
  _appearToken = _continueToken = _watchToken = 0;
  // Taken out of the member before the call, so a completion that leads back here finds nothing to
  // run a second time.
  auto completion = std::move(_completion);
  _completion = nullptr;
  // Both the shared pointer and the function it holds may be empty.
  if (completion && *completion) {
    // A standard exception from the completion is logged here instead of escaping from the
    // teardown.
    try {
      (*completion)();
    } catch (const std::exception& error) {
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, std::string("The pack assign step's \"onComplete\" failed: ") + error.what(), this);
    }
  }
}

void RegisterPackExperienceAssignViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<PackExperienceAssignView, IPackExperienceAssignView>();
}

}  // namespace VNT::Packs
