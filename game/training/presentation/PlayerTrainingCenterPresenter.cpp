/*
 * Keeps the slot models of the training centre in one list and moves each slot through starting,
 * progress, reducing, claiming and result as requests are sent and answered. The start, speed-up
 * and claim calls set a transitional state, await their action through ExecuteAsync, and let the
 * success or failure callback choose the next state and tell the view. The tick follows a single
 * pending reload, the earliest end among the slots in progress, so that pair has to be recomputed
 * after the list or a state changes. ReduceTrainingSessionTimestamp and ApplyFocusGain write
 * straight into the view models and notify nobody.
 */
#include "game/training/presentation/PlayerTrainingCenterPresenter.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Training {

namespace {

// Reads a null list as an empty one. The result refers into the list itself, so the caller has to
// keep that list alive while using it.
template <class T>
const std::vector<T>& Items(const std::shared_ptr<std::vector<T>>& list) {
  // A static gives the empty case something that outlives the call; a reference to a local vector
  // would dangle.
  static const std::vector<T> none;
  return list ? *list : none;
}

// The placement of the rewarded video that pays the product's price `priceId`: its currency's.
std::string PlacementOf(const Orvex::Economy::ProductViewModelPtr& product, std::int64_t priceId) {
  // Throws instead of returning an empty placement; ReduceTrainingSessionAsync catches this and
  // turns it into a failed request.
  if (!product) throw Engine::InvalidOperationException("No product to reduce the training with.");
  const auto& price = product->GetPriceById(priceId);
  if (!price.currency || !price.currency->definition)
    throw Engine::InvalidOperationException("No currency definition for price " + std::to_string(priceId) + ".");
  return price.currency->definition->placement;
}

}  // namespace

// The braces fill _with by position, so the order of the moves has to match the order in which its
// members are declared.
PlayerTrainingCenterPresenter::PlayerTrainingCenterPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAll, std::shared_ptr<IPlayerTrainingSessionGetAllAction> sessionGetAll,
    std::shared_ptr<ITimerGetByTypeAction> timerGetByType, std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> trainingGetAll,
    std::shared_ptr<IPlayerTrainingSessionStartAction> start, std::shared_ptr<IPlayerTrainingSessionBoostAction> boost,
    std::shared_ptr<IPlayerTrainingSessionReduceAction> reduce, std::shared_ptr<IPlayerTrainingSessionClaimAction> claim,
    std::shared_ptr<IPlayerTrainingCenterSlotViewModelMapper> slotMapper, std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper,
    std::shared_ptr<IPlayerTrainingResultViewModelMapper> resultMapper, std::shared_ptr<Account::IUserStrength> userStrength)
    : Base(std::move(messageBus), std::move(ticker), std::move(serverDateTime)),
      _with{std::move(franchise), std::move(userPlayerGetAll), std::move(sessionGetAll), std::move(timerGetByType), std::move(trainingGetAll),
            std::move(start),     std::move(boost),            std::move(reduce),        std::move(claim),          std::move(slotMapper),
            std::move(userPlayerMapper), std::move(resultMapper), std::move(userStrength)} {
  // Without ticks no session's end would be noticed, since HandleOnTick is what starts the reload
  // of a finished slot.
  SetTickingEnabled(true);
}

// The strength handler captures a bare `this`, so it has to be gone before the presenter is;
// otherwise the next strength update would call into a destroyed object.
PlayerTrainingCenterPresenter::~PlayerTrainingCenterPresenter() { RemoveStrengthHandler(); }

void PlayerTrainingCenterPresenter::Bind(std::shared_ptr<IPlayerTrainingCenterView> view) {
  Base::Bind(std::move(view));
  // Binding again without an Unbind in between would otherwise leave the earlier handler
  // registered and its token overwritten, and each strength update would then reach the view
  // twice.
  RemoveStrengthHandler();
  if (!_with.userStrength) return;
  _strengthToken = _with.userStrength->onUpdated().Add([this] {
    // The view is looked up at each update rather than captured, so an update that comes while no
    // view is bound is dropped.
    auto view = _view();
    const auto& strength = _with.userStrength->current();
    if (view && strength) view->DidUpdateUserStrength(strength->strength, strength->focus);
  });
}

void PlayerTrainingCenterPresenter::Unbind() {
  Base::Unbind();
  RemoveStrengthHandler();
}

// Can be called any number of times: the token is cleared after the removal, so a second call, as
// from Unbind followed by the destructor, removes nothing.
void PlayerTrainingCenterPresenter::RemoveStrengthHandler() {
  if (_strengthToken && _with.userStrength) _with.userStrength->onUpdated().Remove(*_strengthToken);
  _strengthToken.reset();
}

std::int64_t PlayerTrainingCenterPresenter::FranchiseId() const {
  // Mixing the pointer with nullptr in the conditional yields a temporary, which the const
  // reference keeps alive until the function returns. With no current franchise the id is 0, and
  // the requests are still sent with it.
  const auto& current = _with.franchise ? _with.franchise->current() : nullptr;
  return current ? current->id : 0;
}

std::int64_t PlayerTrainingCenterPresenter::AvailableSlots() const {
  // An identifier that resolves to no setting counts no slots.
  auto setting = _trackedSlotAmountSetting.GetData();
  return setting ? setting->value : 0;
}

// Matches the model's own slot number, not its position in the list, and skips null entries.
// Returns null when no model has the number; callers rely on that to detect a slot that is gone.
PlayerTrainingCenterSlotViewModelPtr PlayerTrainingCenterPresenter::FindSlot(std::int32_t slot) const {
  for (const auto& model : *_models)
    if (model && model->slot == slot) return model;
  return nullptr;
}

// Overwrites the entry in place, so the other slots keep their positions: replacing slot 2 of 1,
// 2, 3 leaves it at index 1. A slot not found is appended. A model fetched earlier through
// FindSlot is no longer the listed one afterwards.
void PlayerTrainingCenterPresenter::ReplaceSlot(std::int32_t slot, PlayerTrainingCenterSlotViewModelPtr model) {
  for (auto& entry : *_models)
    if (entry && entry->slot == slot) {
      entry = std::move(model);
      return;
    }
  _models->push_back(std::move(model));
}

// The order matters: the states are set first because the next reload is computed from the slots
// in progress, and the view is told last so that it finds the new states. A slot without a model
// gets no state but is still passed to the view.
void PlayerTrainingCenterPresenter::SetStateBySlots(State state, const std::vector<std::int32_t>& slots) {
  for (auto slot : slots)
    if (auto model = FindSlot(slot)) model->SetState(state);
  SetNextSlotReloadTimestamp();
  if (auto view = _view()) view->ReloadSlots(slots);
}

// Picks the slot in progress with the earliest end; on a tie the first in the list wins. With slot
// 1 ending at 500 and slots 2 and 3 at 300 the result is {2, 300}. With no slot in progress it is
// kNoReload.
void PlayerTrainingCenterPresenter::SetNextSlotReloadTimestamp() {
  auto next = kNoReload;
  bool found = false;
  for (const auto& model : *_models) {
    if (!model || !model->isInProgress()) continue;
    const auto& timer = model->trainingSession ? model->trainingSession->timer : nullptr;
    // A slot in progress without a timer counts as ending at the largest value, so a slot with an
    // earlier end goes before it.
    const std::int64_t end = timer ? timer->endTimestamp : INT64_MAX;
    // `found` lets the first slot in progress replace kNoReload without comparing their ends.
    if (!found || end < next.second) next = {model->slot, end};
    found = true;
  }
  _nextSlotReload = next;
}

// Starts one reload per (slot, end) pair. With {2, 300} pending, tick 299 does nothing, tick 300
// reloads slot 2, and tick 301 is stopped by the comparison with the previous pair. A changed end
// makes a new pair, which can fire again.
void PlayerTrainingCenterPresenter::HandleOnTick(std::int64_t timestamp) {
  if (timestamp < _nextSlotReload.second || _nextSlotReload.first < 1 || _nextSlotReload == _previousSlotReload) return;
  // Recorded before the reload starts, because the reload recomputes _nextSlotReload and may still
  // be waiting for its answers at the next tick.
  _previousSlotReload = _nextSlotReload;
  ReloadSlotAsync(_nextSlotReload.first).Forget();
}

Engine::Task<void> PlayerTrainingCenterPresenter::LoadDataAsync(Orvex::Content::SettingIdentifier slotAmountSetting) {
  // Kept for later: reloading or starting a single slot maps it against the slot amount of this
  // same setting.
  _trackedSlotAmountSetting = std::move(slotAmountSetting);
  const auto franchiseId = FranchiseId();
  auto sessions = _with.sessionGetAll->ProcessAsync(franchiseId);
  const TimerGetByTypeInput timerInput{franchiseId, std::vector<Timer::Type>{Timer::Type::Training}};
  auto timers = _with.timerGetByType->ProcessAsync(timerInput);
  auto players = _with.userPlayerGetAll->ProcessAsync();
  std::function<void(const PlayerTrainingSessionArray&, const TimerArray&, const Players::UserPlayerList&)> onLoaded =
      [this](const PlayerTrainingSessionArray& read, const TimerArray& readTimers, const Players::UserPlayerList& owned) {
        // A new list replaces the old one, so models fetched before this point no longer belong to
        // the presenter's state.
        _models = std::make_shared<PlayerTrainingCenterSlotList>(_with.slotMapper->MapMany(AvailableSlots(), Items(read), Items(readTimers), owned));
        // Done before the view is checked, so the pending reload is right even when no view is
        // bound.
        SetNextSlotReloadTimestamp();
        auto view = _view();
        if (!view) return;
        const auto& strength = _with.userStrength ? _with.userStrength->current() : nullptr;
        view->DidLoadData(_models, strength ? strength->strength : 0.0f, strength ? strength->focus : 0.0f);
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(sessions, timers, players, onLoaded, onFailed);
}

// Reads sessions, timers and players again in full but maps and replaces only the one slot. Serves
// the tick, a deleted session, a finished claim and the cases where an answer left the slot
// without a usable session.
Engine::Task<void> PlayerTrainingCenterPresenter::ReloadSlotAsync(std::int32_t slot) {
  SetNextSlotReloadTimestamp();
  const auto franchiseId = FranchiseId();
  auto sessions = _with.sessionGetAll->ProcessAsync(franchiseId);
  const TimerGetByTypeInput timerInput{franchiseId, std::vector<Timer::Type>{Timer::Type::Training}};
  auto timers = _with.timerGetByType->ProcessAsync(timerInput);
  auto players = _with.userPlayerGetAll->ProcessAsync();
  std::function<void(const PlayerTrainingSessionArray&, const TimerArray&, const Players::UserPlayerList&)> onLoaded =
      [this, slot](const PlayerTrainingSessionArray& read, const TimerArray& readTimers, const Players::UserPlayerList& owned) {
        PlayerTrainingSessionPtr session;
        for (const auto& entry : Items(read))
          if (entry && entry->slot == slot) {
            session = entry;
            break;
          }
        TimerPtr timer;
        Players::UserPlayerPtr player;
        // The join runs from the session: its id finds the timer through foreignId, its playerId
        // finds the player. If the slot has no session, all three stay null and the slot is mapped
        // from that.
        if (session) {
          for (const auto& entry : Items(readTimers))
            if (entry && entry->foreignId == session->id) {
              timer = entry;
              break;
            }
          for (const auto& entry : owned)
            if (entry && entry->id == session->playerId) {
              player = entry;
              break;
            }
        }
        // The new model has to be in the list before the view hears of the slot, and the next
        // reload is computed last because it reads the ends from the list.
        ReplaceSlot(slot, _with.slotMapper->MapSingle(AvailableSlots(), slot, session, timer, player));
        if (auto view = _view()) view->ReloadSlots(std::vector<std::int32_t>{slot});
        SetNextSlotReloadTimestamp();
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(sessions, timers, players, onLoaded, onFailed);
}

Engine::Task<void> PlayerTrainingCenterPresenter::StartTrainingSessionAsync(Players::UserPlayerViewModelPtr userPlayer, std::int64_t trainingId,
                                                                            std::int32_t slot) {
  // Set before the request is sent, so the slot already shows Starting while the answer is
  // pending; each outcome below has to lead it out of that state.
  SetStateBySlots(State::Starting, std::vector<std::int32_t>{slot});
  const PlayerTrainingSessionStartInput input{FranchiseId(), userPlayer ? userPlayer->id : 0, trainingId, slot};
  auto started = _with.start->ProcessAsync(input);
  auto players = _with.userPlayerGetAll->ProcessAsync();
  // The callback is a plain function and cannot await, so it only raises this flag. The flag lives
  // in the coroutine's frame, which is what makes capturing it by reference work until the await
  // returns.
  bool reload = false;
  std::function<void(const PlayerTrainingSessionStartOutput&, const Players::UserPlayerList&)> onStarted =
      [this, slot, &reload](const PlayerTrainingSessionStartOutput& answer, const Players::UserPlayerList& owned) {
        // Only an answer with neither session nor timer counts as not started; if just one is
        // missing, the code goes on and the mapping decides.
        if (!answer.training && !answer.timer) {
          SetStateBySlots(State::Available, std::vector<std::int32_t>{slot});
          return;
        }
        // The player comes from the list just read, not from the view model passed in, and stays
        // null if that list lacks it.
        Players::UserPlayerPtr player;
        if (answer.training)
          for (const auto& entry : owned)
            if (entry && entry->id == answer.training->playerId) {
              player = entry;
              break;
            }
        PlayerTrainingStartedMessage message;
        message.training = answer.training;
        message.timer = answer.timer;
        message.userPlayer = player;
        // Published before the mapping is checked, so listeners learn of the start even when the
        // slot then has to be reloaded.
        _messageBus->Publish(message);
        auto model = _with.slotMapper->MapSingle(AvailableSlots(), slot, answer.training, answer.timer, player);
        // Without its player (or timer) the slot maps empty; forcing it to Progress would leave a
        // running slot without a session. Reload it and keep the state the mapping gives.
        if (!model || !model->trainingSession) {
          reload = true;
          return;
        }
        // The replacement comes first because SetStateBySlots looks the model up in the list; the
        // other way round, Progress would be set on the model about to be discarded.
        ReplaceSlot(slot, model);
        SetStateBySlots(State::Progress, std::vector<std::int32_t>{slot});
      };
  Orvex::Presentation::FailureCallback onFailed = [this, slot](std::exception_ptr) {
    SetStateBySlots(State::Available, std::vector<std::int32_t>{slot});
  };
  co_await ExecuteAsync(started, players, onStarted, onFailed);
  if (reload) co_await ReloadSlotAsync(slot);
}

// `request` is the caller's local, alive until this task ends (the caller awaits it).
Engine::Task<void> PlayerTrainingCenterPresenter::SpeedUpAsync(const Engine::Task<std::int64_t>& request, std::int32_t slot) {
  bool reload = false;
  // The answer is the number of seconds gained. It is handed to the view with the old end and not
  // applied to the model here.
  std::function<void(const std::int64_t&)> onReduced = [this, slot, &reload](const std::int64_t& seconds) {
    auto model = FindSlot(slot);
    const auto& timer = model && model->trainingSession ? model->trainingSession->timer : nullptr;
    if (!timer) {
      // The slot lost its session meanwhile (a delete reloaded it): nothing to animate.
      reload = true;
      return;
    }
    const std::int64_t end = timer->endTimestamp;
    // If the session ran out while the request was pending, there is nothing left to count down.
    // With an end of 1000 and the time at 1000 the slot becomes Claimable at once; at 900 with 60
    // seconds gained the view gets (slot, 1000, 60) and the slot stays in its current state.
    if (_serverDateTime->GetCurrentTimestamp() >= end) {
      SetStateBySlots(State::Claimable, std::vector<std::int32_t>{slot});
      return;
    }
    if (auto view = _view()) view->DidReduceTrainingSession(slot, end, seconds);
  };
  Orvex::Presentation::FailureCallback onFailed = [this, slot](std::exception_ptr) {
    SetStateBySlots(State::Progress, std::vector<std::int32_t>{slot});
  };
  co_await ExecuteAsync(request, onReduced, onFailed);
  if (reload) co_await ReloadSlotAsync(slot);
}

Engine::Task<void> PlayerTrainingCenterPresenter::InstantTrainingSessionAsync(PlayerTrainingSessionViewModelPtr trainingSession,
                                                                              std::int32_t slot, Orvex::Economy::ProductViewModelPtr product,
                                                                              std::int64_t priceId) {
  SetStateBySlots(State::Reducing, std::vector<std::int32_t>{slot});
  // A missing session or product is sent as id 0, so a refusal comes back as a failed request and
  // takes the slot to Progress.
  const PlayerTrainingSessionBoostInput input{FranchiseId(), trainingSession ? trainingSession->id : 0, product ? product->id : 0, priceId};
  auto request = _with.boost->ProcessAsync(input);
  co_await SpeedUpAsync(request, slot);
}

Engine::Task<void> PlayerTrainingCenterPresenter::ReduceTrainingSessionAsync(PlayerTrainingSessionViewModelPtr trainingSession,
                                                                             std::int32_t slot, Orvex::Economy::ProductViewModelPtr product,
                                                                             std::int64_t priceId) {
  SetStateBySlots(State::Reducing, std::vector<std::int32_t>{slot});
  // A price the product lacks (or one without its currency's definition) has no placement: the
  // request fails through the task policy and the slot returns to Progress.
  std::string placement;
  // An await is not allowed inside a catch block, so the exception is stored here and dealt with
  // after it.
  std::exception_ptr noPlacement;
  try {
    placement = PlacementOf(product, priceId);
  } catch (...) {
    noPlacement = std::current_exception();
  }
  if (noPlacement) {
    // Wrapping the exception in a task sends it down the same path as a failed request, so the
    // slot's return to Progress is written only once, in SpeedUpAsync.
    auto failed = Engine::Task<std::int64_t>::FromException(noPlacement);
    co_await SpeedUpAsync(failed, slot);
    co_return;
  }
  PlayerTrainingSessionReduceInput input;
  input.franchiseId = FranchiseId();
  input.playerTrainingId = trainingSession ? trainingSession->id : 0;
  // No null check is needed: PlacementOf has already thrown for a missing product.
  input.productId = product->id;
  input.priceId = priceId;
  input.placement = placement;
  auto request = _with.reduce->ProcessAsync(input);
  co_await SpeedUpAsync(request, slot);
}

Engine::Task<void> PlayerTrainingCenterPresenter::ClaimTrainingSessionAsync(PlayerTrainingSessionViewModelPtr trainingSession, std::int32_t slot) {
  SetStateBySlots(State::Claiming, std::vector<std::int32_t>{slot});
  auto types = _with.trainingGetAll->ProcessAsync();
  PlayerTrainingSessionClaimInput input;
  input.franchiseId = FranchiseId();
  PlayerTrainingClaimSession claimed;
  claimed.playerTrainingId = trainingSession ? trainingSession->id : 0;
  // The focus is read before the claim is answered, so it is the value from before the gain that
  // ApplyFocusGain later writes.
  claimed.currentFocus = trainingSession && trainingSession->userPlayer ? trainingSession->userPlayer->focus : 0;
  input.sessions.push_back(claimed);
  auto claim = _with.claim->ProcessAsync(input);
  // Copied as a plain id, 0 when a link of the chain is missing, so the callback need not hold the
  // session.
  const std::int64_t definitionId =
      trainingSession && trainingSession->training && trainingSession->training->definition ? trainingSession->training->definition->id : 0;
  std::function<void(const Orvex::Content::BasePlayerTrainingList&, const PlayerTrainingSessionClaimOutput&)> onClaimed =
      [this, slot, definitionId](const Orvex::Content::BasePlayerTrainingList& trainings, const PlayerTrainingSessionClaimOutput& results) {
        // An answer without results leaves the session unclaimed, so the slot goes back to
        // Claimable, as it does on failure.
        if (!results || results->empty()) {
          SetStateBySlots(State::Claimable, std::vector<std::int32_t>{slot});
          return;
        }
        // No training types: the result maps without one (its type plays no part in the mapping).
        std::shared_ptr<Orvex::Content::BasePlayerTraining> training;
        for (const auto& entry : Items(trainings))
          if (entry && entry->id == definitionId) {
            training = entry;
            break;
          }
        // When no type has the id, the first one stands in: id 7 among types 3 and 5 gives type 3.
        if (!training && !Items(trainings).empty()) training = Items(trainings).front();
        auto result = _with.resultMapper->MapSingle(results->front(), training);
        // The result is stored before the state changes, because the change reloads the slot in
        // the view. DidStartClaim comes last, after the view was told to reload the slot in state
        // Result.
        if (auto model = FindSlot(slot)) model->trainingResult = result;
        SetStateBySlots(State::Result, std::vector<std::int32_t>{slot});
        if (auto view = _view()) view->DidStartClaim(slot, result);
      };
  Orvex::Presentation::FailureCallback onFailed = [this, slot](std::exception_ptr) {
    SetStateBySlots(State::Claimable, std::vector<std::int32_t>{slot});
  };
  co_await ExecuteAsync(types, claim, onClaimed, onFailed);
}

// The reload swaps the Result state for whatever the slot holds after the claim. A slot that has
// lost its session or player in the meantime is left alone.
Engine::Task<void> PlayerTrainingCenterPresenter::DidFinishClaimAsync(std::int32_t slot) {
  auto model = FindSlot(slot);
  if (!model || !model->trainingSession || !model->trainingSession->userPlayer) co_return;
  co_await ReloadSlotAsync(slot);
}

// Takes the new end itself, not an amount to subtract. The pending reload is not recomputed here;
// the next state change or reload picks up the new end.
void PlayerTrainingCenterPresenter::ReduceTrainingSessionTimestamp(std::int32_t slot, std::int64_t endTimestamp) {
  auto model = FindSlot(slot);
  if (model && model->trainingSession && model->trainingSession->timer) model->trainingSession->timer->endTimestamp = endTimestamp;
}

// Despite its name, focusGain is stored as the player's new focus and not added: a rise from 40 to
// 55 ends with a call passing 55.
void PlayerTrainingCenterPresenter::ApplyFocusGain(std::int32_t slot, std::int32_t focusGain, std::int64_t fitness) {
  auto model = FindSlot(slot);
  if (!model || !model->trainingSession || !model->trainingSession->userPlayer) return;
  model->trainingSession->userPlayer->focus = focusGain;
  model->trainingSession->userPlayer->fitnessReplenishedTimestamp = fitness;
}

Engine::Task<void> PlayerTrainingCenterPresenter::OpenPlayerSelectAsync(std::int32_t slot) {
  // The sessions are read afresh rather than taken from the slot models, so the excluded players
  // match the current answer.
  auto sessions = _with.sessionGetAll->ProcessAsync(FranchiseId());
  std::function<void(const PlayerTrainingSessionArray&)> onRead = [this, slot](const PlayerTrainingSessionArray& read) {
    // Shared ownership, because the message's builder and the selection context refer to the list
    // after this callback has returned.
    auto excluded = std::make_shared<std::vector<std::int64_t>>();
    for (const auto& session : Items(read))
      if (session) excluded->push_back(session->playerId);
    // The chosen player starts the training; the selection keeps the presenter alive until then.
    auto self = Self();
    auto completion = std::make_shared<PlayerTrainingSelectionCompletion>(
        [self, this, slot](const Players::UserPlayerViewModelPtr& player, std::int64_t trainingId) {
          StartTrainingSessionAsync(player, trainingId, slot).Forget();
        });
    Orvex::Presentation::RoutingRequestMessage message;
    // Captures by value for the same reason: the builder may run after the locals here are gone.
    message.builder = [slot, excluded, completion](Orvex::Presentation::IRouter& router) {
      auto context = std::make_shared<Orvex::Core::Dictionary>();
      context->Set(PlayerTrainingPlayerSelectKeys::kSlot, Orvex::Core::Value(slot));
      context->Set(PlayerTrainingPlayerSelectKeys::kExcludedPlayers, Orvex::Core::Value(excluded));
      context->Set(PlayerTrainingPlayerSelectKeys::kCompletion, Orvex::Core::Value(completion));
      router.Route<IPlayerTrainingPlayerSelectView>(std::move(context));
    };
    _messageBus->Publish(message);
  };
  co_await ExecuteAsync(sessions, onRead);
}

void PlayerTrainingCenterPresenter::OnMessage(const PlayerTrainingDeletedMessage& message) {
  // A delete that removed nothing names no session: nothing to reload.
  if (!message.trainingSession) return;
  // Finds the slot through the player, comparing the player's id with the deleted session's
  // playerId; slots without a session or player cannot match.
  for (const auto& model : *_models) {
    if (!model || !model->trainingSession || !model->trainingSession->userPlayer) continue;
    if (model->trainingSession->userPlayer->id != message.trainingSession->playerId) continue;
    ReloadSlotAsync(model->slot).Forget();
    // Leaves the loop right after starting the reload, since a reload can replace or append
    // entries in the list being walked.
    return;
  }
}

}  // namespace VNT::Training
