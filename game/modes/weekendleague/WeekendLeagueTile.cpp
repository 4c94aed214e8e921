/*
 * Decides which phase of the weekend league the player is in, shows it on the tile and opens the
 * matching screen on a tap. The controller hands the product to the presenter and starts the first
 * load; later loads come from ticks, tier changes, balance updates and season messages, all
 * through LoadDataAsync. A load stores the season and both balances, derives the phase from them
 * and passes the result to the view. Ticks, balance filtering and taps then work from that stored
 * phase, so it must stay in step with what was last shown. Bind and Unbind must mirror each
 * other's subscriptions.
 */
#include "game/modes/weekendleague/WeekendLeagueTile.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/base/Console.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/modes/presentation/SeasonPresenters.h"
#include "game/modes/weekendleague/WeekendLeagueExplanations.h"
#include "game/modes/weekendleague/WeekendLeagueRegistration.h"
#include "game/modes/weekendleague/WeekendLeagueRewards.h"
#include "game/modes/weekendleague/WeekendLeagueScreen.h"

namespace VNT::Modes {

using Orvex::Economy::BalanceViewModelPtr;
using Orvex::Presentation::FailureCallback;
using Orvex::Presentation::IRouter;
using ViewState = IWeekendLeagueTileView::ViewState;

namespace {

constexpr MatchMode kMode = MatchMode::WeekendLeague;

// Navigation goes out as a bus message carrying a callback, so the presenter needs no router of
// its own; the builder runs when a receiver calls it with one.
void Route(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, std::function<void(IRouter&)> builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(builder);
  bus->Publish(message);
}

// Takes the flag as a pointer to member, so one search serves isNext, isCurrent and isPrevious.
// Null steps are skipped, the first match wins, and no match gives null.
SeasonRewardTrackRewardViewModelPtr FirstWhere(const SeasonRewardTrackRewardViewModelList& steps,
                                               bool SeasonRewardTrackRewardViewModel::*flag) {
  for (const auto& step : steps)
    if (step && (*step).*flag) return step;
  return nullptr;
}

}  // namespace

// Self() is cast down to the concrete type because the listener registrations need a pointer that
// converts to several different interfaces.
std::shared_ptr<WeekendLeagueTilePresenter> WeekendLeagueTilePresenter::SharedSelf() {
  return std::dynamic_pointer_cast<WeekendLeagueTilePresenter>(Self());
}

void WeekendLeagueTilePresenter::Bind(std::shared_ptr<IWeekendLeagueTileView> view) {
  Presenter::Bind(std::move(view));
  auto self = SharedSelf();
  if (!self) return;
  // The token check keeps a repeated Bind from subscribing twice. The callback holds a bare this,
  // so Unbind has to remove it before the presenter goes away.
  if (_tier && !_tierToken) _tierToken = _tier->onTierChanged().Add([this](std::int32_t, std::int32_t) { LoadDataAsync().Forget(); });
  if (_timestampTicker) _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, self);
  if (!_userBalances) return;
  // Both currencies are watched whatever the phase, since the balance on show changes with it;
  // ReloadForBalance drops updates for the other one.
  for (const std::int64_t currency : {qualificationPointsCurrencyId, leagueTokenCurrencyId}) {
    _userBalances->AddBalanceReplenishmentListener(self, currency);
    _userBalances->AddBalanceListener(self, currency);
  }
}

void WeekendLeagueTilePresenter::Unbind() {
  auto self = SharedSelf();
  if (self && _timestampTicker) {
    // Converted to the listener interface by name, as the presenter has several listener bases;
    // the balance and refill pointers below do the same.
    const std::shared_ptr<Orvex::Core::ITimestampTickListener> tick = self;
    _timestampTicker->RemoveListener(tick);
  }
  Presenter::Unbind();
  if (_tier && _tierToken) _tier->onTierChanged().Remove(*_tierToken);
  // Cleared so that a later Bind can subscribe to tier changes again.
  _tierToken.reset();
  if (!self || !_userBalances) return;
  const std::shared_ptr<Orvex::Economy::IBalanceUpdateListener> balance = self;
  const std::shared_ptr<Orvex::Economy::IBalanceReplenishmentUpdateListener> refill = self;
  for (const std::int64_t currency : {qualificationPointsCurrencyId, leagueTokenCurrencyId}) {
    _userBalances->RemoveBalanceListener(balance, currency);
    _userBalances->RemoveBalanceReplenishmentListener(refill, currency);
  }
}

// Must be called before the first load, because GetViewState reads the price from this product. It
// starts no reload itself.
void WeekendLeagueTilePresenter::SetProductViewModel(const Orvex::Economy::ProductViewModelPtr& productViewModel) {
  _leagueRegistrationProductViewModel = productViewModel;
}

// The order of the checks is the rule: the first that holds wins, so a switched-off league hides a
// tier lock, and a lock hides a running season. Apart from the log mark it changes nothing, which
// lets Tick call it just to compare.
ViewState WeekendLeagueTilePresenter::GetViewState(std::int64_t timestamp) {
  // A missing configuration counts as switched off.
  if (!_remoteConfigCollection || !_remoteConfigCollection->GetValue<bool>(activeVariable)) return ViewState::ComingSoon;
  const auto& tier = _tier ? _tier->current() : nullptr;
  // Higher level numbers are locked out, and a level equal to the constant still passes. With no
  // tier known, this check does not lock the tile.
  if (tier && tier->level > VNTModesWeekendLeaguePresentationConstants::requiredTierLevel) return ViewState::Locked;
  if (!_seasonViewModel || !_qualificationPointsBalanceViewModel) return ViewState::Unavailable;
  if (_seasonViewModel->IsPreSeason(timestamp)) return ViewState::Registered;
  if (_seasonViewModel->IsActiveSeason(timestamp)) return ViewState::Active;
  if (_seasonViewModel->IsPostSeason(timestamp)) return ViewState::Claim;
  const auto& product = _leagueRegistrationProductViewModel;
  if (product && product->prices && !product->prices->empty()) {
    // With a first price of 100, a balance of 100 is Registerable; 80 falls through to the window
    // check below and becomes Open or Unavailable.
    if (_qualificationPointsBalanceViewModel->amount >= product->prices->front().amount) return ViewState::Registerable;
  } else if (!_priceMissingLogged) {
    // Comparing with a price that is not there would make any balance enough.
    _priceMissingLogged = true;
    // The mark is never reset, so this is written once per presenter although the phase is worked
    // out again on ticks.
    Engine::Console::LogWarning("The weekend league tile's registration product has no price; the tile is never registerable.");
  }
  // Missing settings count as no active window, which gives Open.
  const bool windowActive = _seasonViewModel->settingViewModel && _seasonViewModel->settingViewModel->IsSeasonActive();
  return windowActive ? ViewState::Unavailable : ViewState::Open;
}

// Used both to choose the balance for the view and to filter balance updates, so the two cannot
// disagree on which currency matters.
BalanceViewModelPtr WeekendLeagueTilePresenter::BalanceFor(ViewState state) const {
  return state == ViewState::Registered || state == ViewState::Active ? _leagueTokenBalanceViewModel : _qualificationPointsBalanceViewModel;
}

Engine::Task<void> WeekendLeagueTilePresenter::LoadDataAsync() {
  if (_isLoading) co_return;
  _isLoading = true;
  // Holds the presenter alive while the coroutine is suspended, since the callbacks below capture
  // a bare this.
  auto keep = Self();
  const SeasonGetInput input(internal::CurrentFranchiseId(_franchise), kMode);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this](const SeasonWithSettings& loaded) {
    // Returns before any field is changed, so the models and phase of the last successful load
    // remain.
    if (IsDataEmpty(loaded.season)) {
      if (auto view = _view()) view->DidLoadNoData();
      return;
    }
    _seasonViewModel = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    const auto& tier = _tier ? _tier->current() : nullptr;
    // Without a tier the steps are mapped for level 0.
    const auto steps = _seasonRewardTrackRewardViewModelMapper->MapMany(tier ? tier->level : 0, _seasonViewModel,
                                                                         _seasonRewardTrackDefinitionCollection->GetByMatchMode(kMode));
    _leagueTokenBalanceViewModel = _userBalances ? _userBalances->GetBalanceByCurrency(leagueTokenCurrencyId) : nullptr;
    _qualificationPointsBalanceViewModel = _userBalances ? _userBalances->GetBalanceByCurrency(qualificationPointsCurrencyId) : nullptr;
    // Has to follow the season and balance assignments above, because GetViewState reads those
    // fields and would otherwise judge the previous load's data.
    _viewState = GetViewState(_serverDateTime->GetCurrentTimestamp());
    SeasonRewardTrackRewardViewModelPtr current;
    // At rank 4 of 10 the pair is 4 and 5; at rank 10 no step is next, so the pair becomes 9 and
    // 10.
    SeasonRewardTrackRewardViewModelPtr next = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isNext);
    if (next) {
      current = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isCurrent);
    } else {
      // The top rank: the progress from the previous rank to it (no steps: neither).
      current = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isPrevious);
      next = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isCurrent);
    }
    // The view is looked up on delivery, as it may have been unbound while the load ran.
    if (auto view = _view()) view->DidLoadData(_viewState, _seasonViewModel, BalanceFor(_viewState), current, next);
  };
  const FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  try {
    // The callbacks and the reading are locals of the coroutine, so they stay valid until the
    // awaited task has finished.
    auto loading = ExecuteAsync(reading, onLoaded, onFailed);
  co_await loading;
  } catch (...) {
    // The mark must not outlive the load, or the tile never loads again.
    _isLoading = false;
    throw;
  }
  _isLoading = false;
}

void WeekendLeagueTilePresenter::Tick(std::int64_t timestamp) {
  // Compares the phase at this tick with the stored one: once the season has started, a stored
  // Registered no longer equals Active and a load follows. An unchanged phase costs no request.
  if (_isLoading || GetViewState(timestamp) == _viewState) return;
  LoadDataAsync().Forget();
}

void WeekendLeagueTilePresenter::ReloadForBalance(const BalanceViewModelPtr& viewModel) {
  if (!viewModel || !viewModel->currency) return;
  const auto shown = BalanceFor(_viewState);
  // Compared by currency id, not by pointer, since an update may bring a different view model.
  // While Active, an update for 17 reloads and one for 18 is ignored; before a first load no
  // balance is stored, so updates are ignored.
  if (!shown || !shown->currency || shown->currency->id != viewModel->currency->id) return;
  LoadDataAsync().Forget();
}

// The amount is not used, because the reload reads the balances afresh.
void WeekendLeagueTilePresenter::OnUpdated(const BalanceViewModelPtr& viewModel, std::int64_t) { ReloadForBalance(viewModel); }
void WeekendLeagueTilePresenter::OnUpdated(const BalanceViewModelPtr& viewModel) { ReloadForBalance(viewModel); }

void WeekendLeagueTilePresenter::OnMessage(const SeasonJoinedMessage& message) {
  // Seasons of other match modes share these messages and are filtered out here.
  if (message.settings && message.settings->matchMode == kMode) LoadDataAsync().Forget();
}
void WeekendLeagueTilePresenter::OnMessage(const SeasonClaimedMessage& message) {
  if (message.settings && message.settings->matchMode == kMode) LoadDataAsync().Forget();
}
void WeekendLeagueTilePresenter::OnMessage(const SeasonUpdatedMessage& message) {
  if (message.season && message.season->matchMode == kMode) LoadDataAsync().Forget();
}

void WeekendLeagueTilePresenter::HandleOnTileTap() {
  // Uses the stored phase instead of working it out again, so the tap opens what the tile last
  // showed. Before the first load that is Unavailable, which leads to registration.
  switch (_viewState) {
    case ViewState::Unavailable:
    case ViewState::Open:
    case ViewState::Registerable:
    case ViewState::Registered:
      Route(_messageBus, [](IRouter& router) { router.Route<IWeekendLeagueRegisterView>(); });
      break;
    case ViewState::Active:
      Route(_messageBus, [](IRouter& router) { router.Route<IWeekendLeagueView>(); });
      break;
    case ViewState::Claim:
      Route(_messageBus, [](IRouter& router) { router.Route<IWeekendLeagueRewardClaimView>(); });
      break;
    case ViewState::Locked:
      Route(_messageBus, [](IRouter& router) { router.Route<IWeekendLeagueLockedExplanationView>(); });
      break;
    // Deliberately listed with no route, so a tap does nothing.
    case ViewState::ComingSoon:
      break;
  }
}

// ---- view -----------------------------------------------------------------------------------------------

void WeekendLeagueTileView::Awake() {
  TileViewControllerView::Awake();
  // Keeps parts of several phases from showing together before the first load has chosen one.
  for (auto& entry : _viewStateElements)
    if (entry.element) entry.element->SetActive(false);
}

void WeekendLeagueTileView::DidLoadData(ViewState viewState, const SeasonViewModelPtr& viewModel, const BalanceViewModelPtr& balanceViewModel,
                                        const SeasonRewardTrackRewardViewModelPtr& currentModel,
                                        const SeasonRewardTrackRewardViewModelPtr& nextModel) {
  // Every element is set on each load, on or off, so nothing from the previous phase stays
  // visible. An element with an empty phase list is never shown.
  for (auto& entry : _viewStateElements)
    if (entry.element)
      entry.element->SetActive(std::find(entry.viewStates.begin(), entry.viewStates.end(), viewState) != entry.viewStates.end());
  if (viewState == ViewState::Claim) SetTileToClaimableState();
  else SetTileToDefaultState();
  if (auto* bindable = _seasonBindableView.get()) bindable->Bind(viewModel);
  if (auto* bindable = seasonRewardTracksRewardBindableView.get()) {
    // Two overloads are called: one takes the current step alone, the other the pair that spans
    // the progress.
    bindable->Bind(currentModel);
    bindable->Bind(currentModel, nextModel);
  }
  if (auto* availability = _weekendLeagueMatchAvailabilityView.get()) availability->Configure(viewModel, balanceViewModel);
  if (auto* bindable = _balanceBindableView.get()) bindable->Bind(balanceViewModel);
  if (viewState != ViewState::Claim) return;
  // The isNext flag tells which pair the presenter sent. For 4 and 5, 5 is still ahead, so the
  // rewards are those of 4; for 9 and 10 at the top, 10 is already reached, so they are its own.
  const auto& reached = nextModel && nextModel->isNext ? currentModel : nextModel;
  if (!reached) return;
  // Stops at the shorter list: 3 rewards and 2 slots bind the first two, while slots beyond the
  // rewards are left untouched.
  for (std::size_t i = 0; i < reached->rewardViewModels.size() && i < _rewardBindableView.size(); ++i)
    if (auto* slot = _rewardBindableView[i].get()) slot->Bind(reached->rewardViewModels[i]);
}

void WeekendLeagueTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  if (!_presenter) return;
  // The product goes in before the load starts, so that the first phase can already be judged
  // against its price.
  if (view) _presenter->SetProductViewModel(view->Product().GetData());
  _presenter->LoadDataAsync().Forget();
}

void WeekendLeagueTileViewController::HandleOnTileTap() {
  if (_presenter) _presenter->HandleOnTileTap();
}

}  // namespace VNT::Modes
