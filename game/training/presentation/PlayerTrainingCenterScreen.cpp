/*
 * Connects the slot grid to the presenter in both directions. Presenter results reach the view,
 * which passes them to the grid and the roster overall view; taps and animation events from the
 * grid reach the controller, which turns them into presenter calls. Loading starts once the view
 * has loaded. Listeners are added to one grid and must be removed from that same grid, which the
 * controller remembers for the purpose.
 */
#include "game/training/presentation/PlayerTrainingCenterScreen.h"

namespace VNT::Training {

using State = PlayerTrainingCenterSlotViewModel::State;

// ---- View -----------------------------------------------------------------------------------------

void PlayerTrainingCenterView::ReloadSlots(const std::vector<std::int32_t>& slots) {
  if (auto* view = collectionView.get()) view->ReloadItemBySlot(slots);
}

void PlayerTrainingCenterView::DidLoadData(const std::shared_ptr<PlayerTrainingCenterSlotList>& models, float averageRosterStrength,
                                           float averageRosterFocus) {
  if (auto* view = collectionView.get()) {
    // A null list becomes an empty one, so the grid gets a valid data source and shows no slots.
    view->SetDataSource(models ? models : std::make_shared<PlayerTrainingCenterSlotList>());
    view->ReloadData(true, Orvex::CollectionView::IndexPath::empty);
  }
  // Runs even without a grid, and without animation because these are the first values shown, not
  // a change.
  UpdateOverallView(averageRosterStrength, averageRosterFocus, false);
}

void PlayerTrainingCenterView::DidUpdateUserStrength(float averageRosterStrength, float averageRosterFocus) {
  UpdateOverallView(averageRosterStrength, averageRosterFocus, true);
}

void PlayerTrainingCenterView::DidReduceTrainingSession(std::int32_t slot, std::int64_t endTimestamp, std::int64_t reduceAmount) {
  if (auto* view = collectionView.get()) view->StartReduceTrainingSessionTimestamp(slot, endTimestamp, reduceAmount);
}

void PlayerTrainingCenterView::DidStartClaim(std::int32_t slot, const PlayerTrainingResultViewModelPtr& resultViewModel) {
  if (auto* view = collectionView.get()) {
    auto* trail = focusGainTrailTween.get();
    // The trail is optional: without one the focus gain still starts, with a null trail. It is
    // passed as a shared pointer so the animation can keep it beyond this call.
    view->StartFocusGain(slot, resultViewModel, trail ? trail->SharedAs<Orvex::UI::TrailTween>() : nullptr);
  }
}

// Only the focus setter takes the animation flag; strength is set the same way in both cases.
void PlayerTrainingCenterView::UpdateOverallView(float averageRosterStrength, float averageRosterFocus, bool animated) {
  auto* overall = trainingCenterOverallView.get();
  if (!overall) return;
  overall->SetRosterStrength(averageRosterStrength);
  overall->SetRosterFocus(averageRosterFocus, animated);
}

// ---- Screen ---------------------------------------------------------------------------------------

PlayerTrainingCenterCollectionView* PlayerTrainingCenterViewController::CollectionView() const {
  return view ? view->collectionView.get() : nullptr;
}

void PlayerTrainingCenterViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync(_slotAmountSettingIdentifier).Forget();
}

void PlayerTrainingCenterViewController::HandleOnDidSelectItem(const PlayerTrainingCenterSlotViewModelPtr& model) {
  if (!model || !_presenter) return;
  // The lock matters only for starting a training. A claimable slot is claimed even when it is
  // locked, so a finished training is not stranded there.
  if (model->state == State::Available && !model->isLocked)
    _presenter->OpenPlayerSelectAsync(model->slot).Forget();
  else if (model->state == State::Claimable)
    _presenter->ClaimTrainingSessionAsync(model->trainingSession, model->slot).Forget();
}

// Must be paired with RemoveListeners before it runs again, because the tokens have room for one
// subscription each.
void PlayerTrainingCenterViewController::AddListeners() {
  ViewController::AddListeners();
  PlayerTrainingCenterCollectionView* list = CollectionView();
  if (!list) return;
  _subscribed = list;
  // The grid stores these handlers, so they hold the screen weakly; a strong pointer would let the
  // grid keep its own screen alive.
  std::weak_ptr<PlayerTrainingCenterViewController> weak = SharedAs<PlayerTrainingCenterViewController>();
  // Looks the presenter up when an event fires, not when the handler is added. The returned shared
  // pointer keeps it alive for the call, and null covers both a destroyed screen and a missing
  // presenter.
  auto presenterOf = [weak]() -> std::shared_ptr<IPlayerTrainingCenterPresenter> {
    auto self = weak.lock();
    return self ? self->_presenter : nullptr;
  };
  _tokens.select = list->onDidSelectItem.Add([weak](PlayerTrainingCenterSlotViewModelPtr model, Orvex::CollectionView::IndexPath) {
    if (auto self = weak.lock()) self->HandleOnDidSelectItem(model);
  });
  _tokens.instant = list->onInstantTraining.Add([presenterOf](auto session, std::int32_t slot, auto product, std::int64_t priceId) {
    if (auto presenter = presenterOf()) presenter->InstantTrainingSessionAsync(std::move(session), slot, std::move(product), priceId).Forget();
  });
  _tokens.reduce = list->onReduceTraining.Add([presenterOf](auto session, std::int32_t slot, auto product, std::int64_t priceId) {
    if (auto presenter = presenterOf()) presenter->ReduceTrainingSessionAsync(std::move(session), slot, std::move(product), priceId).Forget();
  });
  _tokens.reduceStep = list->onUpdateReduceTrainingSessionTimestamp.Add([presenterOf](std::int32_t slot, std::int64_t end) {
    if (auto presenter = presenterOf()) presenter->ReduceTrainingSessionTimestamp(slot, end);
  });
  _tokens.focusStep = list->onUpdateFocusGain.Add([presenterOf](std::int32_t slot, std::int32_t focus, std::int64_t fitness) {
    if (auto presenter = presenterOf()) presenter->ApplyFocusGain(slot, focus, fitness);
  });
  // The steps above only move the displayed end; the reload follows when the animation completes,
  // so it does not replace the slot in mid-animation.
  _tokens.reduceDone = list->onReduceTrainingSessionTimestampCompleted.Add([presenterOf](std::int32_t slot) {
    if (auto presenter = presenterOf()) presenter->ReloadSlotAsync(slot).Forget();
  });
  _tokens.focusDone = list->onFocusGainCompleted.Add([presenterOf](std::int32_t slot) {
    if (auto presenter = presenterOf()) presenter->DidFinishClaimAsync(slot).Forget();
  });
}

void PlayerTrainingCenterViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  PlayerTrainingCenterCollectionView* list = CollectionView();
  // Tokens mean something only to the grid that issued them, so a different grid is left alone.
  // After a removal the remembered grid is null, which makes a second call return here.
  if (!list || list != _subscribed) return;
  list->onDidSelectItem.Remove(_tokens.select);
  list->onInstantTraining.Remove(_tokens.instant);
  list->onReduceTraining.Remove(_tokens.reduce);
  list->onUpdateReduceTrainingSessionTimestamp.Remove(_tokens.reduceStep);
  list->onUpdateFocusGain.Remove(_tokens.focusStep);
  list->onReduceTrainingSessionTimestampCompleted.Remove(_tokens.reduceDone);
  list->onFocusGainCompleted.Remove(_tokens.focusDone);
  _subscribed = nullptr;
}

}  // namespace VNT::Training
