/*
 * Loads the weekend league season and token balance, tells the view whether a match can be bought,
 * and runs one bought match from pending fixture to queued overlays. The view controller starts
 * loads and plays on the presenter, which answers through the bound view and sends navigation as
 * messages over the bus. Refill updates and season messages lead back into the same load, so
 * availability is worked out in one place from the two stored view models. Ticks compare the
 * stored season with the clock and close the screen once it has ended. Async work is started
 * without being awaited, so each coroutine holds the presenter itself.
 */
#include "game/modes/weekendleague/WeekendLeagueScreen.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/ModesConstants.h"
#include "game/modes/weekendleague/WeekendLeagueCalendar.h"
#include "game/modes/weekendleague/WeekendLeagueRewards.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "startup/ApplicationMessages.h"

namespace VNT::Modes {

using Orvex::Economy::BalanceViewModelPtr;
using Orvex::Presentation::FailureCallback;
using Orvex::Presentation::IRouter;
using Constants = VNTModesWeekendLeaguePresentationConstants;

namespace {

// Used for the season read, the pending fixture, the play and the result message, and as the
// filter on season messages, so they all concern one mode.
constexpr MatchMode kMode = MatchMode::WeekendLeague;

// The builder gets its router only when the bus message is handled, so builders here capture by
// value and hold no reference to locals of the caller.
void Route(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, std::function<void(IRouter&)> builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(builder);
  bus->Publish(message);
}

// A watched play sends this from the loading screen's callback and a skipped play from the queue's
// completion, so the choice made at the start decides the moment.
void PublishShowResult(const std::shared_ptr<Orvex::Core::IMessageBus>& bus) {
  MatchShowResultMessage message;
  message.matchMode = kMode;
  bus->Publish(message);
}

// Whether the play's overlays were generated, so that a queue ending without them ends the loading.
struct QueueFlow {
  // Written by the generated callback and read by FinishQueue. Shared ownership is needed because
  // both can run after the coroutine that started the play has returned.
  bool generated = false;
};

// A queue that ends before it generated (cancelled by unbinding, failed) runs none of its steps;
// the loading state of its play must not be left behind.
Engine::Task<void> FinishQueue(Engine::Task<std::int32_t> running, std::shared_ptr<QueueFlow> flow, std::function<void()> endLoading) {
  // Cancellation is an expected end and passes silently, while other errors are logged. Neither
  // leaves the try block, so the check below is reached in every case.
  try {
    (void)co_await running;
  } catch (const Engine::OperationCanceledException&) {
  } catch (...) {
    Orvex::Presentation::LogPresenterException(std::current_exception());
  }
  // Once generated, the loading has already been ended by the generated callback. Ending it again
  // here could hide the indicator of a later play, because the loading screen and the button are
  // shared between plays.
  if (!flow->generated) endLoading();
}

}  // namespace

// The bus goes to the base class and is used here as _messageBus. The user, the balances and the
// ticker are tested for null before use; the preferences, the actions, the mapper and the server
// clock are called without a test and must be supplied.
WeekendLeaguePresenter::WeekendLeaguePresenter(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                                               std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                               std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUser> user,
                                               std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                               std::shared_ptr<Orvex::Economy::IUserBalances> userBalances,
                                               std::shared_ptr<IFixtureSimulateByCurrencyAction> simulateByCurrencyAction,
                                               std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                                               std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                               std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                               std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker)
    : Presenter(std::move(messageBus)),
      _playerPrefWrapper(std::move(playerPrefWrapper)),
      _franchise(std::move(franchise)),
      _user(std::move(user)),
      _seasonGetAction(std::move(seasonGetAction)),
      _userBalances(std::move(userBalances)),
      _simulateByCurrencyAction(std::move(simulateByCurrencyAction)),
      _fixtureGetPendingAction(std::move(fixtureGetPendingAction)),
      _seasonViewModelMapper(std::move(seasonViewModelMapper)),
      _serverDateTime(std::move(serverDateTime)),
      _timestampTicker(std::move(timestampTicker)) {}

// Gives an owning pointer to this object. Bind and Unbind use it to register and remove listeners,
// the coroutines to stay alive across their awaits.
std::shared_ptr<WeekendLeaguePresenter> WeekendLeaguePresenter::SharedSelf() {
  return std::dynamic_pointer_cast<WeekendLeaguePresenter>(Self());
}

std::int64_t WeekendLeaguePresenter::FranchiseId() const { return internal::CurrentFranchiseId(_franchise); }

// Gives 0 when there is no user object or no current user; that value then goes into the play
// input as it is.
std::int64_t WeekendLeaguePresenter::UserId() const {
  const auto& current = _user ? _user->current() : nullptr;
  return current ? current->id : 0;
}

void WeekendLeaguePresenter::Bind(std::shared_ptr<IWeekendLeagueView> view) {
  // The view is bound before the listeners are added, so a tick or refill update finds it in
  // place.
  Presenter::Bind(std::move(view));
  auto self = SharedSelf();
  if (!self) return;
  if (_timestampTicker) _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, self);
  if (_userBalances) _userBalances->AddBalanceReplenishmentListener(self, Constants::leagueTokenCurrencyId);
}

void WeekendLeaguePresenter::Unbind() {
  Presenter::Unbind();
  auto self = SharedSelf();
  if (!self) return;
  // The presenter implements several listener interfaces, so these typed pointers name the one
  // meant for each removal. The currency id must be the one given in Bind.
  const std::shared_ptr<Orvex::Core::ITimestampTickListener> tick = self;
  const std::shared_ptr<Orvex::Economy::IBalanceReplenishmentUpdateListener> refill = self;
  if (_timestampTicker) _timestampTicker->RemoveListener(tick);
  if (_userBalances) _userBalances->RemoveBalanceReplenishmentListener(refill, Constants::leagueTokenCurrencyId);
}

// ---- Loading ------------------------------------------------------------------------------------------

Engine::Task<void> WeekendLeaguePresenter::LoadDataAsync(std::int64_t currencyId) {
  // The callbacks below capture a bare this; this pointer in the coroutine frame keeps the
  // presenter alive until the await is over.
  auto keep = SharedSelf();
  _currencyId = currencyId;
  const SeasonGetInput input(FranchiseId(), kMode);
  auto reading = _seasonGetAction->ProcessAsync(input);
  // An empty or unmappable season returns before _seasonViewModel is assigned, so the season of an
  // earlier load stays stored.
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this, currencyId](const SeasonWithSettings& loaded) {
    if (IsDataEmpty(loaded.season)) {
      if (auto view = _view()) view->DidLoadNoData();
      return;
    }
    // Stored before the view is told, since both DidLoadData and the availability check read this
    // field. It may be null, which the check treats as nothing to play.
    _balanceViewModel = _userBalances ? _userBalances->GetBalanceByCurrency(currencyId) : nullptr;
    auto mapped = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    if (!mapped) {
      if (auto view = _view()) view->DidLoadNoData();
      return;
    }
    _seasonViewModel = std::move(mapped);
    if (auto view = _view()) view->DidLoadData(_balanceViewModel, _seasonViewModel, _seasonViewModel->IsSeasonEnded(_serverDateTime->GetCurrentTimestamp()));
    // Must follow the two assignments above, as it takes its input from the fields and not from
    // parameters.
    UpdateSimulateAvailable();
  };
  const FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  // The outcome was already handled in one of the callbacks, so the awaited value is dropped.
  auto executing = ExecuteAsync(reading, onLoaded, onFailed);
  (void)co_await executing;
}

// Does nothing before a first successful load. Both flags start false and stay so when the season
// allows no matches.
void WeekendLeaguePresenter::UpdateSimulateAvailable() {
  if (!_seasonViewModel) return;
  const std::int64_t now = _serverDateTime->GetCurrentTimestamp();
  const std::int64_t end = _seasonViewModel->endTimestamp;
  bool simulateAvailable = false;
  bool hasGamesLeft = false;
  // Without a balance of the currency nothing can be bought, so nothing is playable.
  if (_seasonViewModel->CanPlayMatches() && _balanceViewModel) {
    // Independent of the next line: with 2 tokens and a refill after the end, play is available
    // while no further games are counted.
    simulateAvailable = _balanceViewModel->amount > 0;
    // True when the next refill comes no later than the end. With now 9000 and end 10000, a wait
    // of 600 or exactly 1000 counts and 1500 does not. Past the end the right side is negative, so
    // even a wait of 0 fails.
    hasGamesLeft = _balanceViewModel->GetTimeUntilReplenishment(now) <= end - now;
  }
  if (auto view = _view()) view->UpdateSimulateAvailable(simulateAvailable, hasGamesLeft);
}

// A refill reloads season and balance together, with the currency named in the update, so both
// view models are renewed.
void WeekendLeaguePresenter::OnUpdated(const BalanceViewModelPtr& viewModel) {
  if (!viewModel || !viewModel->currency) return;
  LoadDataAsync(viewModel->currency->id).Forget();
}

void WeekendLeaguePresenter::OnMessage(const SeasonUpdatedMessage& message) {
  // Messages for another mode, or arriving before a season was stored, are ignored.
  if (!message.season || message.season->matchMode != kMode || !_seasonViewModel) return;
  // Prefers the currency of the balance on screen; with no balance it falls back to the id of the
  // last load.
  const std::int64_t currencyId = _balanceViewModel && _balanceViewModel->currency ? _balanceViewModel->currency->id : _currencyId;
  LoadDataAsync(currencyId).Forget();
}

// ---- Season end ---------------------------------------------------------------------------------------

void WeekendLeaguePresenter::Tick(std::int64_t timestamp) {
  // Judges by the tick's own timestamp. A season the franchise is not registered for does not
  // close the screen.
  if (!_seasonViewModel || !_seasonViewModel->IsRegistered() || !_seasonViewModel->IsSeasonEnded(timestamp)) return;
  Route(_messageBus, [](IRouter& router) {
    router.Remove<IWeekendLeagueCalendarView>(true);
    router.Remove<Leagues::IFranchiseCompareView>(true);
    router.Remove<IWeekendLeagueRewardTrackView>(true);
    router.Remove<IWeekendLeagueView>(false);
  });
}

// ---- Playing ------------------------------------------------------------------------------------------

void WeekendLeaguePresenter::SetSkipMatchExperience(bool isEnabled) {
  // Changes the field and informs subscribers, but not a running play, which works with its own
  // copy. The next play overwrites the field from the stored preference.
  _skipMatchExperience = isEnabled;
  MatchExperienceEnabledMessage message;
  message.isEnabled = isEnabled;
  _messageBus->Publish(message);
}

// Takes the choice as a parameter because the toggle may change the field in mid-play; showing and
// hiding must reach the same indicator.
void WeekendLeaguePresenter::ShowLoading(bool isLoading, bool skipping) {
  if (skipping) {
    if (auto view = _view()) view->ShowActivityIndicator(isLoading);
    return;
  }
  auto screen = UI::UILoadingScreenSingleton::Instance();
  if (!screen) return;
  if (!isLoading) {
    screen->Hide(true);
    return;
  }
  // The result is announced as soon as the screen covers the menu, before the server has played.
  screen->Show(UI::UILoadingScreenSingleton::Layer::Foreground, Constants::styleIdentifier, true,
               [bus = _messageBus] { PublishShowResult(bus); });
}

// Common exit for a play that fails before its queue is requested: the loading ends first, then
// the view gets the same failure call as for a failed season load.
void WeekendLeaguePresenter::FailPlay(bool skipping) {
  ShowLoading(false, skipping);
  if (auto view = _view()) view->DidFailToLoadData();
}

// Reads the first pending fixture, plays it for the given product and price, then requests the
// overlay queue. Loading starts before the first await, so each early return has to go through
// FailPlay.
Engine::Task<void> WeekendLeaguePresenter::SimulateMatchAsync(std::int64_t productDefinition, std::int64_t priceId) {
  auto keep = SharedSelf();
  _skipMatchExperience = _playerPrefWrapper->GetBool(VNTMatchModeConstants::playerPrefKeys::skipMatchExperience, false);
  // Fixed here for the whole play; the later steps and callbacks use this copy and not the field.
  const bool skipping = _skipMatchExperience;
  ShowLoading(true, skipping);

  // Declared outside the try block because the fixture id is needed after it.
  FixtureList pending;
  try {
    const FixtureGetPendingInput input(FranchiseId(), kMode);
    auto reading = _fixtureGetPendingAction->ProcessAsync(input);
    pending = co_await reading;
  } catch (...) {
    // Outside the task policy: no toast, but the loading must not stay up.
    LogException(std::current_exception());
    FailPlay(skipping);
    co_return;
  }
  // An empty list and a null first entry both mean there is no fixture to play, so nothing is
  // bought.
  if (IsDataEmpty(pending) || !pending->front()) {
    FailPlay(skipping);
    co_return;
  }

  FixtureSimulateByCurrencyInput input;
  input.userId = UserId();
  input.franchiseId = FranchiseId();
  input.matchMode = kMode;
  input.fixtureId = pending->front()->id;
  input.productId = productDefinition;
  input.priceId = priceId;
  auto playing = _simulateByCurrencyAction->ProcessAsync(input);
  bool failed = false;
  // Capturing a local by reference works because the coroutine frame lives on through the await
  // below. The flag tells a failed action from one that finished with a null match.
  const FailureCallback onFailed = [&failed](std::exception_ptr) { failed = true; };
  auto executing = ExecuteAsync(playing, {}, onFailed);
  const MatchPtr match = co_await executing;
  if (failed) {
    // Only a failed play action sends the resumed message; a null match just ends the loading and
    // informs the view.
    const Startup::ApplicationMainMenuResumedMessage resumed;
    _messageBus->Publish(resumed);
    FailPlay(skipping);
    co_return;
  }
  if (!match) {
    FailPlay(skipping);
    co_return;
  }

  // Selects the overlay set: the skip identifier for this mode when skipping, otherwise the plain
  // mode name.
  const std::string identifier = skipping ? VNTMatchModeConstants::playerPrefKeys::GetOverlaySkipIdentifier(kMode) : MatchModeName(kMode);
  auto flow = std::make_shared<QueueFlow>();
  // Captures the owning pointer along with this, since the queue can call it after this coroutine
  // has finished.
  const std::function<void()> endLoading = [this, keep, skipping] { ShowLoading(false, skipping); };
  const std::function<void()> onGenerated = [bus = _messageBus, flow, endLoading] {
    // Set before the loading ends, so that FinishQueue leaves the loading alone from here on.
    flow->generated = true;
    endLoading();
    const Startup::ApplicationMainMenuPausedMessage paused;
    bus->Publish(paused);
  };
  const std::function<void()> onQueueCompleted = [bus = _messageBus, skipping] {
    // A watched play announced its result when the loading screen appeared; a skipped play never
    // showed that screen, so it announces here.
    if (skipping) PublishShowResult(bus);
    const Startup::ApplicationMainMenuResumedMessage resumed;
    bus->Publish(resumed);
  };
  const Engine::CancellationToken token = _cancellationToken.Token();
  Route(_messageBus, [identifier, skipping, onGenerated, onQueueCompleted, token, flow, endLoading](IRouter& router) {
    auto running = router.GenerateAndProcessOverlaysAsync(identifier, skipping, onGenerated, onQueueCompleted, token);
    // The builder cannot await, so the wait for the queue runs detached, with its own copies of
    // the flag and the callback.
    FinishQueue(running, flow, endLoading).Forget();
  });
}

// ---- View ---------------------------------------------------------------------------------------------

namespace {

// A part left unset in the template is passed over.
void SetGroupEnabled(const Engine::ComponentRef<Engine::CanvasGroup>& group, bool isEnabled) {
  if (auto* g = group.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*g, isEnabled, false);
}

}  // namespace

// Keeps both texts hidden until the first availability update decides between them.
void WeekendLeagueView::Awake() {
  BaseViewControllerView::Awake();
  SetGroupEnabled(_playOpponentAmountTextViewCanvasGroup, false);
  SetGroupEnabled(_playSeasonIsEndingTextViewCanvasGroup, false);
}

void WeekendLeagueView::DidLoadData(const BalanceViewModelPtr& balanceViewModel, const SeasonViewModelPtr& seasonViewModel,
                                    bool seasonEnded) {
  // After the end the availability view is left as it was, while the season below is still bound.
  if (!seasonEnded)
    if (auto* availability = _matchAvailabilityView.get()) availability->Configure(seasonViewModel, balanceViewModel);
  if (auto* season = _seasonBindableView.get()) season->Bind(seasonViewModel);
}

// At most one text shows. With games left it is the amount text, even if the button is off; with
// neither flag it is the season-ending text; with play available but no games left, both are
// hidden.
void WeekendLeagueView::UpdateSimulateAvailable(bool simulateAvailable, bool hasGamesLeft) {
  if (auto* button = simulateFixtureButton.get()) button->SetInteractable(simulateAvailable);
  SetGroupEnabled(_playOpponentAmountTextViewCanvasGroup, hasGamesLeft);
  SetGroupEnabled(_playSeasonIsEndingTextViewCanvasGroup, !simulateAvailable && !hasGamesLeft);
}

void WeekendLeagueView::ShowActivityIndicator(bool isLoading) {
  auto* button = simulateFixtureButton.get();
  if (!button) return;
  if (isLoading) button->ShowIndicator();
  else button->HideIndicator();
}

// ---- View controller ----------------------------------------------------------------------------------

void WeekendLeagueViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync(_currencyIdentifier.identifier).Forget();
}

// The click and toggle callbacks hold a bare this, so RemoveListeners has to run before the
// controller goes away.
void WeekendLeagueViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  if (auto* button = view->simulateFixtureButton.get()) {
    // The owning pointer is kept so that removal reaches the very object the token came from, even
    // if the view's reference has changed.
    _playButton = button->SharedAs<Shop::ProductButton>();
    _playToken = _playButton->onCurrencyClick.Add([this](std::int64_t productId, std::int64_t priceId) {
      if (_presenter) _presenter->SimulateMatchAsync(productId, priceId).Forget();
    });
  }
  if (auto* toggle = view->skipMatchExperiencePlayerPrefToggleView.get()) {
    _toggle = toggle->SharedAs<UI::VNTPlayerPrefToggleView>();
    _toggleToken = _toggle->onDidUpdatePlayerPref.Add([this](bool isEnabled) {
      if (_presenter) _presenter->SetSkipMatchExperience(isEnabled);
    });
  }
}

void WeekendLeagueViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  // Removal comes before the reset because it needs the pointer. After the reset a second call
  // does nothing, as does a call when the part was never found.
  if (_playButton) _playButton->onCurrencyClick.Remove(_playToken);
  if (_toggle) _toggle->onDidUpdatePlayerPref.Remove(_toggleToken);
  _playButton.reset();
  _toggle.reset();
}

}  // namespace VNT::Modes
