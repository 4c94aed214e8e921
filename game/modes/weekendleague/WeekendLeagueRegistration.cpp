/*
 * Drives the weekend league's register screen and the reward progress tile. The screen's presenter
 * keeps the loaded season and the last state derived from it; loads and clock ticks both go
 * through ProcessState, which acts only when that state changes. Registration, by purchase or by a
 * ticket already owned, ends in ApplyConsumableAsync, which loads the season again so that the new
 * state comes from fresh data. The tile shares none of this: it loads its own season and repeats
 * that when a weekend-league season update is announced.
 */
#include "game/modes/weekendleague/WeekendLeagueRegistration.h"

#include <functional>
#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/modes/presentation/SeasonPresenters.h"
#include "game/modes/weekendleague/WeekendLeagueExplanations.h"
#include "game/modes/weekendleague/WeekendLeagueScreen.h"

namespace VNT::Modes {

using Orvex::Presentation::FailureCallback;
using Orvex::Presentation::IRouter;

namespace {

// One constant for the season reads, the reward track lookup and the tile's message filter, which
// have to agree on the mode.
constexpr MatchMode kMode = MatchMode::WeekendLeague;

// The builder runs when the request's receiver calls it, so the lambdas passed here capture
// nothing from their callers.
void Route(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, std::function<void(IRouter&)> builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(builder);
  bus->Publish(message);
}

// The member pointer lets one loop serve isCurrent, isNext and isLast. Null steps are skipped, and
// a null result means that no step carries the flag.
SeasonRewardTrackRewardViewModelPtr FirstWhere(const SeasonRewardTrackRewardViewModelList& steps,
                                               bool SeasonRewardTrackRewardViewModel::*flag) {
  for (const auto& step : steps)
    if (step && (*step).*flag) return step;
  return nullptr;
}

}  // namespace

// ---- register screen ------------------------------------------------------------------------------------

std::int64_t WeekendLeagueRegisterPresenter::FranchiseId() const { return internal::CurrentFranchiseId(_franchise); }

// The ticker takes a shared pointer, hence the cast of Self() to this type. Without a ticker the
// screen still works, but its state then changes only on loads.
void WeekendLeagueRegisterPresenter::Bind(std::shared_ptr<IWeekendLeagueRegisterView> view) {
  Presenter::Bind(std::move(view));
  auto self = std::dynamic_pointer_cast<WeekendLeagueRegisterPresenter>(Self());
  if (self && _timestampTicker) _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, self);
}

// Mirrors Bind in reverse: the ticks stop before the base class lets go of the view.
void WeekendLeagueRegisterPresenter::Unbind() {
  auto self = std::dynamic_pointer_cast<WeekendLeagueRegisterPresenter>(Self());
  if (self && _timestampTicker) {
    const std::shared_ptr<Orvex::Core::ITimestampTickListener> tick = self;
    _timestampTicker->RemoveListener(tick);
  }
  Presenter::Unbind();
}

// Registration is tested first, so a registered franchise never gets a register state, even while
// the window is active. The timestamp only separates pending from started; the window check does
// not use it. Missing settings count as an inactive window: an unregistered season without them
// gives RegisterAvailable.
WeekendLeagueRegisterPresenter::State WeekendLeagueRegisterPresenter::GetState(const SeasonViewModel& season, std::int64_t timestamp) {
  if (season.IsRegistered()) return season.IsSeasonStarted(timestamp) ? State::SeasonStarted : State::SeasonPending;
  const bool windowActive = season.settingViewModel && season.settingViewModel->IsSeasonActive();
  return windowActive ? State::RegisterUnavailable : State::RegisterAvailable;
}

// Ticks that arrive before a load has stored a season are dropped. Later ones move a registered
// season from pending to started without another load.
void WeekendLeagueRegisterPresenter::Tick(std::int64_t timestamp) {
  if (!_seasonViewModel) return;
  ProcessState(timestamp);
}

// Cheap enough for every tick, since an unchanged state returns at once. It also means that a
// reload ending in the same state reaches the view only through DidLoadData, not through
// UpdateView.
void WeekendLeagueRegisterPresenter::ProcessState(std::int64_t timestamp) {
  if (!_seasonViewModel) return;
  const State state = GetState(*_seasonViewModel, timestamp);
  if (state == _currentState) return;
  // Stored before routing, so that the next tick finds the state unchanged and does not request
  // the replacement again.
  _currentState = state;
  if (state == State::SeasonStarted) {
    Route(_messageBus, [](IRouter& router) {
      router.Replace<IWeekendLeagueRegisterView, IWeekendLeagueView>(std::make_shared<Orvex::Core::Dictionary>(), true);
    });
    // The screen is being replaced, so its view needs no update.
    return;
  }
  if (auto view = _view()) view->UpdateView(_seasonViewModel);
}

Engine::Task<void> WeekendLeagueRegisterPresenter::LoadDataAsync() {
  // ViewDidLoad forgets this task, so the frame itself has to hold the presenter. The nested
  // consume and apply steps take no reference of their own and depend on their caller's.
  auto keep = Self();
  const SeasonGetInput input(FranchiseId(), kMode);
  auto reading = _seasonGetAction->ProcessAsync(input);
  // The load callback is a plain function and cannot await, so it leaves its decision in these
  // flags. Both stay false on a failure, on empty settings or on a failed mapping, and then
  // nothing more happens after the load.
  bool consume = false;
  bool process = false;
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this, &consume, &process](const SeasonWithSettings& loaded) {
    // Only the settings are required here; a result without a season still goes to the mapper,
    // unlike in the tile's load below.
    if (IsDataEmpty(loaded.settings)) {
      if (auto view = _view()) view->DidLoadNoData();
      return;
    }
    auto mapped = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    if (!mapped) {
      if (auto view = _view()) view->DidLoadNoData();
      return;
    }
    // Stored before any state is processed, because ProcessState and Tick read the member and not
    // the loaded data.
    _seasonViewModel = std::move(mapped);
    if (auto view = _view()) view->DidLoadData(_seasonViewModel);
    const bool windowActive = _seasonViewModel->settingViewModel && _seasonViewModel->settingViewModel->IsSeasonActive();
    // Owned tickets are tried only when the franchise is unregistered and the window is inactive,
    // the case GetState calls RegisterAvailable. That path runs ProcessState itself at its end.
    if (windowActive || _seasonViewModel->IsRegistered()) process = true;
    else consume = true;
  };
  const FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  auto loading = ExecuteAsync(reading, onLoaded, onFailed);
  co_await loading;
  if (process) ProcessState(_serverDataTime->GetCurrentTimestamp());
  if (consume) {
    auto consuming = ConsumeExistingTicketsAsync();
    co_await consuming;
  }
}

// Uses a season entry ticket the user already owns, so that no purchase is needed. Applying one
// loads the season again, and a load that still finds registration available comes back here. The
// chain ends when the franchise is registered, when no ticket is found or when a step fails.
Engine::Task<void> WeekendLeagueRegisterPresenter::ConsumeExistingTicketsAsync() {
  auto reading = _userConsumableGetAllAction->ProcessAsync();
  bool failed = false;
  Orvex::Content::UserConsumablePtr ticket;
  const std::function<void(const Orvex::Content::UserConsumableList&)> onRead = [&ticket](const Orvex::Content::UserConsumableList& owned) {
    // A null list counts as owning no ticket, which leaves the screen offering the purchase.
    if (!owned) return;
    for (const auto& unit : *owned)
      if (unit && unit->type == Orvex::Content::VNTConsumableType::SeasonEntryTicket) {
        ticket = unit;
        return;
      }
  };
  const FailureCallback onFailed = [this, &failed](std::exception_ptr) {
    failed = true;
    if (auto view = _view()) view->DidFailToLoadData();
  };
  auto executing = ExecuteAsync(reading, onRead, onFailed);
  co_await executing;
  if (failed) co_return;
  if (ticket) {
    auto applying = ApplyConsumableAsync(FranchiseId(), ticket->id);
    co_await applying;
  }
  // Without a ticket this is the step that first shows the register controls. After an applied one
  // the nested load has normally set the state already, and the call changes nothing. It also runs
  // when the apply failed, so the purchase is still offered.
  ProcessState(_serverDataTime->GetCurrentTimestamp());
}

// Buys the product, then hands the first grant to the same apply step that owned tickets use. The
// outcome shows through the reload there, not through a result of this task.
Engine::Task<void> WeekendLeagueRegisterPresenter::RegisterAsync(std::int64_t productId, std::int64_t priceId) {
  auto keep = Self();
  Orvex::Economy::ProductVirtualPurchaseInput input;
  input.ownerId = FranchiseId();
  input.productId = productId;
  input.priceId = priceId;
  auto buying = _productVirtualPurchaseAction->ProcessAsync(input);
  bool failed = false;
  const FailureCallback onFailed = [this, &failed](std::exception_ptr) {
    failed = true;
    if (auto view = _view()) view->DidFailToLoadData();
  };
  const std::function<void(const Orvex::Content::UserEntityReferenceList&)> noCompletion;
  auto purchasing = ExecuteAsync(buying, noCompletion, onFailed);
  const Orvex::Content::UserEntityReferenceList granted = co_await purchasing;
  // onFailed has already told the view, which ended the button's busy state.
  if (failed) co_return;
  if (!granted || granted->empty() || !granted->front()) {
    // Nothing to apply: the franchise stays unregistered and the button must not stay busy.
    Engine::Console::LogWarning("The weekend league's registration product granted nothing.");
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  auto applying = ApplyConsumableAsync(FranchiseId(), granted->front()->id);
  co_await applying;
}

// The owner is read afresh as the current franchise, while the subject comes from the caller; both
// callers pass the same franchise.
Engine::Task<void> WeekendLeagueRegisterPresenter::ApplyConsumableAsync(std::int64_t subjectId, std::int64_t userConsumableId) {
  Orvex::Content::UserConsumableApplyByIdInput input;
  input.ownerId = FranchiseId();
  input.userConsumableId = userConsumableId;
  input.subjectId = subjectId;
  auto applying = _userConsumableApplyByIdAction->ProcessAsync(input);
  bool failed = false;
  const FailureCallback onFailed = [this, &failed](std::exception_ptr) {
    failed = true;
    if (auto view = _view()) view->DidFailToLoadData();
  };
  const std::function<void(const std::int64_t&)> noCompletion;
  auto executing = ExecuteAsync(applying, noCompletion, onFailed);
  const std::int64_t result = co_await executing;
  if (failed) co_return;
  // An empty result counts as nothing applied: the busy state ends, and neither the explanation
  // nor the reload follows.
  if (IsDataEmpty(result)) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  // Requested before the reload, because the reload may find the season started and ask for the
  // register screen to be replaced.
  Route(_messageBus, [](IRouter& router) { router.Route<IWeekendLeaguePlayExplanationView>(); });
  // The apply returns only a number, so the registered season has to be read again before the
  // state can change.
  auto reloading = LoadDataAsync();
  co_await reloading;
}

void WeekendLeagueRegisterView::Awake() {
  BaseViewControllerView::Awake();
  // Both groups start disabled, since which one applies is unknown until UpdateView has a season;
  // enabling either now could show the wrong one.
  if (auto* group = _registerCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, false, false);
  if (auto* group = _isRegisteredCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, false, false);
  // The logo animation is optional; the groups are set up above this return so that they do not
  // depend on it.
  if (!_logoAppearAnimation) return;
  _logoSequence = Engine::Tweening::Sequence();
  _logoSequence.Append(_logoAppearAnimation->GenerateSequence());
  _logoSequence.SetDelay(_appearLogoDelay);
  if (auto* object = GetGameObject()) _logoSequence.SetLink(*object);
  _logoSequence.Play();
}

// Binds the season's data only. The button and the two groups wait for UpdateView, which follows
// when the state changes.
void WeekendLeagueRegisterView::DidLoadData(const SeasonViewModelPtr& viewModel) {
  if (auto* bindable = _seasonBindableView.get()) bindable->Bind(viewModel);
}

// Repeats the window test of GetState for the button, while the groups depend on registration
// alone, so exactly one of them is enabled. A registered franchise in an active window sees the
// registered group, and the button is not interactable.
void WeekendLeagueRegisterView::UpdateView(const SeasonViewModelPtr& viewModel) {
  if (!viewModel) return;
  const bool windowActive = viewModel->settingViewModel && viewModel->settingViewModel->IsSeasonActive();
  if (auto* button = registerButton.get()) {
    button->SetInteractable(!windowActive);
    // Ends the busy state that the click handler started, on the path where the registration
    // succeeded.
    button->HideIndicator();
  }
  const bool registered = viewModel->IsRegistered();
  if (auto* group = _registerCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, !registered, true);
  if (auto* group = _isRegisteredCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, registered, true);
}

// After a failure or an empty result the screen stays open, so the button has to become usable for
// another try.
void WeekendLeagueRegisterView::EndBusyState() {
  if (auto* button = registerButton.get()) button->HideIndicator();
}

void WeekendLeagueRegisterView::DidLoadNoData() { EndBusyState(); }
void WeekendLeagueRegisterView::DidFailToLoadData() { EndBusyState(); }

void WeekendLeagueRegisterViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void WeekendLeagueRegisterViewController::AddListeners() {
  ViewController::AddListeners();
  auto* shown = view.get();
  auto* button = shown ? shown->registerButton.get() : nullptr;
  if (!button) return;
  // The controller keeps its own reference to the button, so RemoveListeners can reach the same
  // one even if the view no longer gives it.
  _registerButton = button->SharedAs<Shop::ProductButton>();
  std::weak_ptr<WeekendLeagueRegisterViewController> weak = SharedAs<WeekendLeagueRegisterViewController>();
  // The controller owns the button and the button stores this handler, so a strong capture would
  // form a cycle that keeps both alive.
  _registerToken = _registerButton->onCurrencyClick.Add([weak](std::int64_t productId, std::int64_t priceId) {
    auto self = weak.lock();
    if (!self) return;
    if (self->_registerButton) self->_registerButton->ShowIndicator();
    if (self->_presenter) self->_presenter->RegisterAsync(productId, priceId).Forget();
  });
}

void WeekendLeagueRegisterViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  // The button is released only after the handler is removed, as the removal needs it. With the
  // token at 0 and the pointer empty, a second call does nothing here.
  if (_registerButton && _registerToken) _registerButton->onCurrencyClick.Remove(_registerToken);
  _registerToken = 0;
  _registerButton.reset();
}

// ---- register reward progress tile ------------------------------------------------------------------

Engine::Task<void> WeekendLeagueRegisterRewardProgressTilePresenter::LoadDataAsync() {
  // Both callers forget the task, and the callbacks capture a raw this, so the frame holds the
  // presenter until the load ends.
  auto keepAlive = Self();
  const SeasonGetInput input(internal::CurrentFranchiseId(_franchise), kMode);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this](const SeasonWithSettings& loaded) {
    auto view = _view();
    // The tile shows progress within a season, so a result without one is reported as a failure,
    // even if settings came with it.
    if (IsDataEmpty(loaded.season)) {
      if (view) view->DidFailToLoadData();
      return;
    }
    const auto season = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    const auto& tier = _tier ? _tier->current() : nullptr;
    // Without a current tier the rewards are mapped for level 0.
    const auto steps =
        _rewardViewModelMapper->MapMany(tier ? tier->level : 0, season, _seasonRewardTrackDefinitionCollection->GetByMatchMode(kMode));
    // Each of the three may be null, for example next at the top rank; the view has to cope with
    // that.
    const auto current = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isCurrent);
    const auto next = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isNext);
    const auto last = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isLast);
    if (view) view->DidLoadData(current, next, last, season);
  };
  const FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  auto loading = ExecuteAsync(reading, onLoaded, onFailed);
  co_await loading;
}

// The message serves only as a signal: the tile also needs the settings, the tier and the mapped
// steps, so it runs the whole load again. A message without a season is ignored.
void WeekendLeagueRegisterRewardProgressTilePresenter::OnMessage(const SeasonUpdatedMessage& message) {
  if (!message.season || message.season->matchMode != kMode) return;
  LoadDataAsync().Forget();
}

void WeekendLeagueRegisterRewardProgressTileView::DidLoadData(const SeasonRewardTrackRewardViewModelPtr& currentModel,
                                                              const SeasonRewardTrackRewardViewModelPtr& nextModel,
                                                              const SeasonRewardTrackRewardViewModelPtr& lastModel,
                                                              const SeasonViewModelPtr& seasonViewModel) {
  // Shows the first reward of the last step. If there is no last step or it has no rewards, null
  // is bound, so nothing from an earlier load remains.
  if (auto* bindable = _productBindableView.get())
    bindable->Bind(lastModel && !lastModel->rewardViewModels.empty() ? lastModel->rewardViewModels.front() : nullptr);
  if (auto* bindable = rewardTracksRewardBindableView.get()) bindable->Bind(lastModel);
  for (auto* bindable : {tracksRewardRewardTracksRewardBindableView.get(), seasonRewardTracksRewardBindableView.get()}) {
    if (!bindable) continue;
    // Bound alone first, so that both views have the current step even when the pair below is
    // skipped.
    bindable->Bind(currentModel);
    // At the top rank there is no next step to pair with.
    if (nextModel) bindable->Bind(currentModel, nextModel);
  }
  if (auto* bindable = _seasonBindableView.get()) bindable->Bind(seasonViewModel);
}

void WeekendLeagueRegisterRewardProgressTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  // Starts the first load; later ones come from OnMessage.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Modes
