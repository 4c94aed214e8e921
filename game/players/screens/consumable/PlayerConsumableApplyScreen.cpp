/*
 * Refills a player's fitness through a consumable or a rewarded video and plays the change on the
 * card. The controller starts the load and turns button clicks into presenter calls; the presenter
 * awaits the result and answers through the view's callbacks. Both refill paths meet in
 * HandleRefillAsync, which hands the view a step callback. The view's tween calls it on each
 * update, moving the timestamp of the view model kept from the load, and then rebinds the card. A
 * refill can therefore be shown only after a successful load.
 */
#include "game/players/screens/consumable/PlayerConsumableApplyScreen.h"

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/players/screens/info/PlayerStatisticsScreen.h"

namespace VNT::Players {

// ---- Presenter -----------------------------------------------------------------------------------

std::int64_t PlayerConsumableApplyPresenter::FranchiseId() const {
  // Without a current franchise the refill is still requested, with id 0.
  const auto& current = _franchise->current();
  return current ? current->id : 0;
}

void PlayerConsumableApplyPresenter::Failed() {
  if (auto view = _view()) view->DidFailToUpdatePlayer();
}

Engine::Task<void> PlayerConsumableApplyPresenter::LoadDataAsync(std::int64_t playerId) {
  auto task = _userPlayerGetAllAction->ProcessAsync();
  // Both callbacks fetch the view when the result arrives, not before the wait, because it may be
  // unbound by then; the result is then dropped.
  co_await ExecuteAsync(
      task,
      [this, playerId](const UserPlayerList& players) {
        auto view = _view();
        if (!view) return;
        if (IsDataEmpty(players)) {
          view->DidLoadNoData();
          return;
        }
        UserPlayerPtr player;
        // Null entries are passed over and the first match wins.
        for (const auto& candidate : players)
          if (candidate && candidate->id == playerId) {
            player = candidate;
            break;
          }
        // Handed to the failure path by the task policy.
        if (!player) throw Engine::InvalidOperationException("No owned player has the id " + std::to_string(playerId) + ".");
        // The same object is tracked here and given to the view, so a later in-place timestamp
        // change reaches the card without another load.
        _userPlayer = _mapper->MapSingle(player, nullptr);
        view->DidUpdateApplicability(_fitnessCalculator->Calculate(_userPlayer->fitnessReplenishedTimestamp) < 100);
        view->DidLoadData(_userPlayer);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

Engine::Task<void> PlayerConsumableApplyPresenter::WatchVideoAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t playerId) {
  // A product without a price has nothing to pay with a video: the refill fails, no video shows.
  if (!product || !product->prices || product->prices->empty()) {
    Failed();
    co_return;
  }
  // Only the first price is used; further prices of the product are ignored.
  const auto& price = product->prices->front();
  // The currency and its definition are both optional; without either the placement stays empty
  // and the video is still requested.
  std::string placement =
      price.currency && price.currency->definition ? price.currency->definition->placement : std::string();
  auto refill = _interactor->WatchVideoAsync(product->definition, price.id, std::move(placement), FranchiseId(), playerId);
  co_await HandleRefillAsync(refill);
}

Engine::Task<void> PlayerConsumableApplyPresenter::ApplyConsumableAsync(std::int64_t consumableId, std::int64_t playerId) {
  auto refill = _interactor->ApplyItemAsync(consumableId, FranchiseId(), playerId);
  co_await HandleRefillAsync(refill);
}

Engine::Task<void> PlayerConsumableApplyPresenter::HandleRefillAsync(Engine::Task<UserPlayerPtr> refill) {
  co_await ExecuteAsync(
      refill,
      [this](const UserPlayerPtr& updated) {
        auto view = _view();
        if (!view) return;
        // Without a tracked player there is no old timestamp to animate from, so even a returned
        // card is reported as a failure.
        if (!updated || !_userPlayer) {
          view->DidFailToUpdatePlayer();
          return;
        }
        // Judged from the returned card, as the tracked player still holds the old timestamp until
        // the animation moves it. A fitness of 99 still allows a refill, 100 does not.
        view->DidUpdateApplicability(_fitnessCalculator->Calculate(updated->fitnessReplenishedTimestamp) < 100);
        // The view keeps the step inside its tween, so a weak reference stops a running animation
        // from holding the presenter alive; once the presenter is gone the step does nothing.
        std::weak_ptr<PlayerConsumableApplyPresenter> weak = std::dynamic_pointer_cast<PlayerConsumableApplyPresenter>(Self());
        view->DidUpdateFitnessReplenishment(_userPlayer->fitnessReplenishedTimestamp, updated->fitnessReplenishedTimestamp,
                                            [weak](std::int64_t value) {
                                              if (auto self = weak.lock()) self->UpdateFitnessReplenishment(value);
                                            });
      },
      [this](std::exception_ptr) { Failed(); });
}

void PlayerConsumableApplyPresenter::UpdateFitnessReplenishment(std::int64_t fitnessReplenishmentTimestamp) {
  if (_userPlayer) _userPlayer->fitnessReplenishedTimestamp = fitnessReplenishmentTimestamp;
  // Asked for again on every step, so the boost is renewed while the animation runs and needs no
  // explicit end.
  if (_refreshRateManager) _refreshRateManager->SetBoostDuration(Engine::Time::maximumDeltaTime());
}

// ---- View ----------------------------------------------------------------------------------------

void PlayerConsumableApplyView::DidLoadData(UserPlayerViewModelPtr viewModel) {
  if (auto* card = userPlayerBindableView.get()) card->Bind(viewModel);
  if (auto* gain = _gainTextView.get()) {
    // The gain stays 0, shown as "+0", when the button or its consumable data is absent; a
    // consumable with value 25 shows "+25".
    std::int32_t value = 0;
    if (auto* button = replenishFitnessConsumableButton.get())
      if (auto consumable = button->consumableIdentifier.GetData()) value = consumable->value;
    gain->SetText("+" + std::to_string(value));
  }
}

// Both outcomes hide the indicators, since this call also ends the wait that a button click began.
// At full fitness the buttons also get a toast text that tells the user why they do not react.
void PlayerConsumableApplyView::DidUpdateApplicability(bool isApplicable) {
  auto* watch = watchButton.get();
  auto* replenish = replenishFitnessConsumableButton.get();
  if (!isApplicable) {
    if (watch) {
      watch->SetInteractable(false);
      watch->HideIndicator();
      watch->SetNonInteractableToastLocalization(_playerAtFullFitnessLocalizedString, {});
    }
    if (replenish) {
      replenish->SetInteractable(false);
      replenish->HideIndicator();
      replenish->SetApplicability(false);
      replenish->SetNonInteractableToastLocalization(_playerAtFullFitnessLocalizedString, {});
    }
    return;
  }
  if (watch) watch->HideIndicator();
  if (replenish) {
    replenish->HideIndicator();
    replenish->SetApplicability(true);
  }
}

// Animates the timestamp itself, not the displayed fitness: from 1000 to 5000 the step receives
// values in between, and the card works from the model's current timestamp at each rebind.
void PlayerConsumableApplyView::DidUpdateFitnessReplenishment(std::int64_t startFitnessReplenishmentTimestamp,
                                                              std::int64_t endFitnessReplenishmentTimestamp,
                                                              FitnessReplenishmentStep onUpdateFitnessReplenishment) {
  // A sequence still running is ended first, otherwise two tweens would write different timestamps
  // to the same player. The flag keeps the default-constructed sequence from being queried before
  // the first refill.
  if (_hasFitnessSequence && _fitnessSequence.IsActive()) _fitnessSequence.Kill(true);
  auto sequence = Engine::Tweening::Sequence();
  if (_appearFitnessAnimation) sequence.Append(_appearFitnessAnimation->GenerateSequence());
  // Held on the heap because the getter, setter and update callback share this value and outlive
  // the call.
  auto current = std::make_shared<std::int64_t>(startFitnessReplenishmentTimestamp);
  std::weak_ptr<PlayerConsumableApplyView> weak = SharedAs<PlayerConsumableApplyView>();
  auto tween = Engine::Tweening::To<std::int64_t>([current] { return *current; }, [current](std::int64_t value) { *current = value; },
                                                  endFitnessReplenishmentTimestamp, _updateFitnessReplenishmentTweenDuration);
  tween.SetEase(_updateFitnessReplenishmentTweenEase).SetDelay(_updateFitnessReplenishmentTweenDelay);
  tween.OnUpdate([weak, current, onUpdateFitnessReplenishment] {
    // The step must come before the rebind, or the card would show the timestamp of the previous
    // update. The step runs even when the view is gone, so only the rebind depends on it.
    if (onUpdateFitnessReplenishment) onUpdateFitnessReplenishment(*current);
    if (auto self = weak.lock(); self && !self->IsDestroyed())
      if (auto* card = self->userPlayerBindableView.get()) card->Rebind();
  });
  sequence.Join(tween);
  if (_disappearFitnessAnimation) sequence.Append(_disappearFitnessAnimation->GenerateSequence());
  // Ties the sequence to this view's object, so it does not play on after the object is destroyed.
  sequence.SetLink(*GetGameObject());
  _fitnessSequence = sequence;
  _hasFitnessSequence = true;
  _fitnessSequence.Play();
}

// Unlike the full-fitness case this sets no toast text, because the reason here is missing data or
// a failure.
void PlayerConsumableApplyView::SetButtonsDisabled() {
  if (auto* watch = watchButton.get()) {
    watch->SetInteractable(false);
    watch->HideIndicator();
  }
  if (auto* replenish = replenishFitnessConsumableButton.get()) {
    replenish->SetInteractable(false);
    replenish->HideIndicator();
    replenish->SetApplicability(false);
  }
}

void PlayerConsumableApplyView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  SetButtonsDisabled();
}

void PlayerConsumableApplyView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  SetButtonsDisabled();
}

void PlayerConsumableApplyView::DidFailToUpdatePlayer() { SetButtonsDisabled(); }

// ---- Controller ----------------------------------------------------------------------------------

UserPlayerViewModelPtr PlayerConsumableApplyViewController::userPlayer() const { return RoutedPlayer(context()); }

void PlayerConsumableApplyViewController::ViewDidLoad() {
  EmbeddedViewController::ViewDidLoad();
  auto player = userPlayer();
  // Not awaited: the outcome arrives through the view's callbacks. Without a routed player nothing
  // is loaded.
  if (presenter() && player) presenter()->LoadDataAsync(player->id).Forget();
}

void PlayerConsumableApplyViewController::AddListeners() {
  EmbeddedViewController::AddListeners();
  if (!view) return;
  // The handlers hold the controller weakly, so a button's event does not keep it alive; the
  // second check covers a controller still referenced but already destroyed in the engine.
  std::weak_ptr<PlayerConsumableApplyViewController> weak = SharedAs<PlayerConsumableApplyViewController>();
  if (auto* watch = view->watchButton.get()) {
    // The button is kept so that RemoveListeners unsubscribes from the very object the token came
    // from, even if the view's reference has changed since.
    _watch = watch->SharedAs<Shop::BaseVideoButton>();
    _watchToken = _watch->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnWatchButtonClicked();
    });
  }
  if (auto* replenish = view->replenishFitnessConsumableButton.get()) {
    _replenish = replenish->SharedAs<Shop::BaseConsumableApplyButton>();
    _replenishToken = _replenish->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnReplenishFitnessItemButtonClicked();
    });
  }
}

void PlayerConsumableApplyViewController::RemoveListeners() {
  EmbeddedViewController::RemoveListeners();
  if (_watch) _watch->onClick.Remove(_watchToken);
  if (_replenish) _replenish->onClick.Remove(_replenishToken);
  // Cleared after removal, so a repeated call finds no button and does not use an old token.
  _watch.reset();
  _replenish.reset();
}

void PlayerConsumableApplyViewController::HandleOnWatchButtonClicked() {
  if (!view || !presenter()) return;
  auto* watch = view->watchButton.get();
  auto* replenish = view->replenishFitnessConsumableButton.get();
  // Either click marks both buttons as busy, as both act on the same player's fitness; the
  // refill's result hides the indicators through DidUpdateApplicability or SetButtonsDisabled.
  if (watch) watch->ShowIndicator();
  if (replenish) replenish->ShowIndicator();
  auto player = userPlayer();
  if (!player) return;
  // A null product is passed on deliberately unchecked: WatchVideoAsync answers it with a failed
  // update, which also hides the indicators.
  Orvex::Economy::ProductViewModelPtr product;
  if (watch) product = watch->currentPriceData.product;
  presenter()->WatchVideoAsync(product, player->id).Forget();
}

void PlayerConsumableApplyViewController::HandleOnReplenishFitnessItemButtonClicked() {
  if (!view || !presenter()) return;
  auto* watch = view->watchButton.get();
  auto* replenish = view->replenishFitnessConsumableButton.get();
  if (watch) watch->ShowIndicator();
  if (replenish) replenish->ShowIndicator();
  auto player = userPlayer();
  if (!player || !replenish) return;
  // Only the identifier is sent; the amount shown by DidLoadData plays no part in the request.
  presenter()->ApplyConsumableAsync(replenish->consumableIdentifier.identifier, player->id).Forget();
}

}  // namespace VNT::Players
