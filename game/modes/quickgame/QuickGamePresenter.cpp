/*
 * Drives the quick game screen: it loads the season, sends the player to the opponent picker when
 * there is a choice to make, plays or refreshes fixtures and opens the reward track after the
 * season. Both ways of paying for a match build a task that takes a fixture, and they meet in
 * PlayMatchAsync. That checks the formations and then either plays at once or goes through the
 * loading screen and the match overlays. The stored balance and season state together decide which
 * play buttons work. Screen changes, alerts and menu pauses go out as messages, and each pause
 * needs exactly one resume.
 */
#include "game/modes/quickgame/QuickGamePresenter.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/modes/quickgame/QuickGameScreen.h"
#include "game/playbook/presentation/preset/TacticsPresetSelect.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "startup/ApplicationMessages.h"

namespace VNT::Modes {

using Orvex::Economy::BalanceViewModelPtr;
using Orvex::Economy::ProductViewModelPtr;
using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::FailureCallback;
using Orvex::Presentation::IAlertView;
using Orvex::Presentation::IRouter;

namespace {

void Route(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, std::function<void(IRouter&)> builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(builder);
  bus->Publish(message);
}

void PublishResumed(const std::shared_ptr<Orvex::Core::IMessageBus>& bus) {
  const Startup::ApplicationMainMenuResumedMessage resumed;
  bus->Publish(resumed);
}

void PublishShowResult(const std::shared_ptr<Orvex::Core::IMessageBus>& bus) {
  MatchShowResultMessage message;
  message.matchMode = QuickGameConstants::matchMode;
  bus->Publish(message);
}

Engine::LocalizedString FormationText(const char* key) { return Engine::LocalizedString(QuickGameConstants::formationTable, key); }

// Tells whether a screen's view implements TView. A screen whose view is missing gives false,
// because a dynamic_cast of a null pointer is null.
template <class TView>
bool HoldsView(const Orvex::Presentation::UIViewController& screen) {
  return dynamic_cast<const TView*>(screen.baseView().get()) != nullptr;
}

// The watch path's ending: the menu resumes once, whichever way the "quickmatch" queue ends.
struct WatchFlow {
  // Set once the overlays are generated. From then on the loading screen has been hidden by the
  // generated step and FinishWatch must not hide it again.
  bool generated = false;
  // Set by whichever ending publishes the resume first; the other one sees it and stays silent.
  bool resumed = false;
};

// A queue that ends before it generated (cancelled, failed, or refused by the router) never runs
// its steps; the loading screen and the paused menu must not be left behind.
Engine::Task<void> FinishWatch(Engine::Task<std::int32_t> running, std::shared_ptr<WatchFlow> flow,
                               std::shared_ptr<Orvex::Core::IMessageBus> bus, std::function<void()> hideLoadScreen) {
  bool failed = false;
  try {
    (void)co_await running;
  } catch (const Engine::OperationCanceledException&) {
    // Cancellation is an expected ending, so it is not logged, but the menu still has to resume.
    failed = true;
  } catch (...) {
    Orvex::Presentation::LogPresenterException(std::current_exception());
    failed = true;
  }
  // Nothing is left to do if the menu has resumed, or if the queue generated and ended normally,
  // where its completion step does the resuming. A queue that generated and then failed goes on
  // from here: the loading screen is already hidden, so just the resume is published.
  if (flow->resumed || (flow->generated && !failed)) co_return;
  if (!flow->generated) hideLoadScreen();
  // The flag is set before publishing, so a completion step triggered by the message cannot resume
  // a second time.
  flow->resumed = true;
  PublishResumed(bus);
}

}  // namespace

// Finds the video placement of one price of a product. An empty result means no video can be shown
// for it, and callers must then stop before anything is bought.
std::optional<std::string> VideoPlacement(const ProductViewModelPtr& product, std::int64_t priceId) {
  if (!product || !product->prices) return std::nullopt;
  for (const auto& price : *product->prices) {
    if (price.id != priceId) continue;
    // The first price with the wanted id decides. If it has no currency or definition the search
    // ends here and later prices are not tried.
    if (!price.currency || !price.currency->definition) return std::nullopt;
    return price.currency->definition->placement;
  }
  return std::nullopt;
}

// The navigation controller is kept as a weak pointer and locked at each use, so the presenter
// does not keep the screen stack alive.
QuickGamePresenter::QuickGamePresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IUser> user,
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ISeasonGetAction> seasonGetAction,
    std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper, std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
    std::shared_ptr<IFixtureSimulateByCurrencyAction> fixtureSimulateByCurrencyAction,
    std::shared_ptr<IFixtureSimulateByVideoAction> fixtureSimulateByVideoAction,
    std::shared_ptr<IFixtureRefreshByVideoAction> fixtureRefreshByVideoAction,
    std::shared_ptr<Playbook::IActiveTacticsHasRequiredFormationAction> activeTacticsHasRequiredFormationAction,
    std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection, std::shared_ptr<Orvex::Economy::IUserBalances> userBalances,
    std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper, std::shared_ptr<IMatchGetFirstRecentAction> matchGetFirstRecentAction,
    std::shared_ptr<IMatchPlayedAction> matchPlayedAction, std::shared_ptr<Orvex::Presentation::UINavigationController> navigationController)
    : Base(std::move(messageBus), std::move(ticker), std::move(serverDateTime), std::move(user), std::move(franchise),
           std::move(seasonGetAction), std::move(seasonViewModelMapper), std::move(fixtureGetPendingAction)),
      _fixtureSimulateByCurrencyAction(std::move(fixtureSimulateByCurrencyAction)),
      _fixtureSimulateByVideoAction(std::move(fixtureSimulateByVideoAction)),
      _fixtureRefreshByVideoAction(std::move(fixtureRefreshByVideoAction)),
      _activeTacticsHasRequiredFormationAction(std::move(activeTacticsHasRequiredFormationAction)),
      _remoteConfigCollection(std::move(remoteConfigCollection)),
      _userBalances(std::move(userBalances)),
      _playerPrefWrapper(std::move(playerPrefWrapper)),
      _matchGetFirstRecentAction(std::move(matchGetFirstRecentAction)),
      _matchPlayedAction(std::move(matchPlayedAction)),
      _navigationController(std::move(navigationController)) {}

// Coroutines hold this pointer in a local for their whole run, because their callbacks use a raw
// this and the screen may be closed while a request is pending.
std::shared_ptr<QuickGamePresenter> QuickGamePresenter::SharedSelf() { return std::dynamic_pointer_cast<QuickGamePresenter>(Self()); }

std::int64_t QuickGamePresenter::FranchiseId() const { return internal::CurrentFranchiseId(_franchise); }

// Gives 0 when there is no user object or nobody is current.
std::int64_t QuickGamePresenter::UserId() const {
  const auto& current = _user ? _user->current() : nullptr;
  return current ? current->id : 0;
}

void QuickGamePresenter::Bind(std::shared_ptr<IQuickGameView> view) {
  Base::Bind(std::move(view));
  // Listening needs a shared pointer to this object. The ticket currency is followed twice, for
  // changes of the balance and for its replenishment, and both lead to TogglePlayMatch.
  if (auto self = SharedSelf()) {
    _userBalances->AddBalanceListener(self, QuickGameConstants::ticketCurrencyId);
    _userBalances->AddBalanceReplenishmentListener(self, QuickGameConstants::ticketCurrencyId);
  }
}

void QuickGamePresenter::Unbind() {
  Base::Unbind();
  if (auto self = SharedSelf()) {
    // The removals take the same object through its two listener interfaces, and for the same
    // currency as in Bind, so that each registration is undone.
    const std::shared_ptr<Orvex::Economy::IBalanceUpdateListener> balance = self;
    const std::shared_ptr<Orvex::Economy::IBalanceReplenishmentUpdateListener> replenishment = self;
    _userBalances->RemoveBalanceListener(balance, QuickGameConstants::ticketCurrencyId);
    _userBalances->RemoveBalanceReplenishmentListener(replenishment, QuickGameConstants::ticketCurrencyId);
  }
}

// ---- Play-button rule -----------------------------------------------------------------------------

void QuickGamePresenter::TogglePlayMatch(const BalanceViewModelPtr& balanceViewModel) {
  // The balance is stored before the view is checked, so an update that arrives without a view
  // still counts at the next toggle.
  _balanceViewModel = balanceViewModel;
  auto view = _view();
  if (!view) return;
  const bool active = _seasonState == SeasonState::ActiveSeason;
  view->SetPlayMatchByVideoInteractable(active);
  // In an active season with 3 tickets both buttons work; with 0 tickets, or before a balance is
  // known, only the video button does. Outside an active season neither works.
  view->SetPlayMatchInteractable(_balanceViewModel && active && _balanceViewModel->amount > 0);
}

void QuickGamePresenter::OnUpdated(const BalanceViewModelPtr& viewModel, std::int64_t /*amount*/) { TogglePlayMatch(viewModel); }
void QuickGamePresenter::OnUpdated(const BalanceViewModelPtr& viewModel) { TogglePlayMatch(viewModel); }
// The season can change while the tickets do not, so the rule is applied again to the last known
// balance.
void QuickGamePresenter::OnSeasonUpdated() { TogglePlayMatch(_balanceViewModel); }

// ---- Loading and the opponent check ----------------------------------------------------------------

Engine::Task<FixtureList> QuickGamePresenter::GetPending() {
  const FixtureGetPendingInput input(FranchiseId(), QuickGameConstants::matchMode);
  return _fixtureGetPendingAction->ProcessAsync(input);
}

Engine::Task<void> QuickGamePresenter::LoadDataAsync() {
  auto keep = SharedSelf();
  // Balance and preference are read before the season load, because the loaded callback applies
  // the button rule to this balance.
  _balanceViewModel = _userBalances->GetBalanceByCurrency(QuickGameConstants::ticketCurrencyId);
  if (auto view = _view()) view->SetPlayMatchByVideoAllowed(_remoteConfigCollection->GetValue<bool>(QuickGameConstants::videoEnabledVariable));
  _skipMatchExperience = _playerPrefWrapper->GetBool(QuickGameConstants::skipMatchExperiencePreference, false);

  auto loading = LoadSeasonData();
  const std::function<void(const SeasonData&)> onLoaded = [this](const SeasonData&) {
    TogglePlayMatch(_balanceViewModel);
    if (auto view = _view()) view->DidLoadData(_seasonViewModel);
  };
  const FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  auto executing = ExecuteAsync(loading, onLoaded, onFailed);
  (void)co_await executing;
  // The opponent check waits for the season load to end, so the picker is not opened on top of a
  // screen that is still loading.
  auto opening = OpenPickOpponentAsync();
  co_await opening;
}

// Reads the pending fixtures and opens the picker when the opponent is not settled. It runs after
// each load and again whenever a fixture update is announced.
Engine::Task<void> QuickGamePresenter::OpenPickOpponentAsync() {
  auto keep = SharedSelf();
  auto reading = GetPending();
  const std::function<void(const FixtureList&)> onRead = [this](const FixtureList& fixtures) {
    // A single fixture means the opponent is settled, and a missing list tells nothing, so both
    // leave the screen as it is. Three pending fixtures, for example, go on to the picker.
    if (!fixtures || fixtures->size() == 1) return;
    Route(_messageBus, [](IRouter& router) { router.Force().Route<IQuickGamePickOpponentView>(); });
  };
  const FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToOpenPickOpponent();
  };
  auto executing = ExecuteAsync(reading, onRead, onFailed);
  (void)co_await executing;
}

// The message only triggers the check; the list is read anew instead of using the fixture it
// carries.
void QuickGamePresenter::OnMessage(const FixtureUpdatedMessage& /*message*/) { OpenPickOpponentAsync().Forget(); }

// ---- Playing ------------------------------------------------------------------------------------------

Engine::Task<void> QuickGamePresenter::PlayMatchByProductAsync(std::int64_t productId, std::int64_t priceId) {
  auto keep = SharedSelf();
  // The task captures the action and the ids by value but no fixture. SimulateFirstPending
  // supplies that at the last moment, so time spent on the formation alert cannot leave it with an
  // outdated fixture.
  const SimulateTask simulate = [action = _fixtureSimulateByCurrencyAction, userId = UserId(), franchiseId = FranchiseId(), productId,
                                 priceId](const FixturePtr& fixture) {
    FixtureSimulateByCurrencyInput input;
    input.userId = userId;
    input.franchiseId = franchiseId;
    input.matchMode = QuickGameConstants::matchMode;
    input.fixtureId = fixture->id;
    input.productId = productId;
    input.priceId = priceId;
    return action->ProcessAsync(input);
  };
  auto playing = PlayMatchAsync(simulate, true);
  co_await playing;
}

Engine::Task<void> QuickGamePresenter::PlayMatchByVideoAsync(ProductViewModelPtr product, std::int64_t priceId) {
  auto keep = SharedSelf();
  const auto placement = VideoPlacement(product, priceId);
  if (!placement) {
    // Without the price there is no video to watch: nothing is bought.
    Engine::Console::LogError("Quick game: the video product " + std::to_string(product ? product->id : 0) + " has no price " +
                              std::to_string(priceId) + " with a video placement; nothing played");
    co_return;
  }
  // A placement was found, so the product is known to be non-null and its id can be read here. The
  // placement is copied into the task because the task can outlive this call inside the alert.
  const SimulateTask simulate = [action = _fixtureSimulateByVideoAction, userId = UserId(), franchiseId = FranchiseId(),
                                 productId = product->id, priceId, placement = *placement](const FixturePtr& fixture) {
    FixtureSimulateByVideoInput input;
    input.userId = userId;
    input.franchiseId = franchiseId;
    input.matchMode = QuickGameConstants::matchMode;
    input.fixtureId = fixture->id;
    input.productId = productId;
    input.priceId = priceId;
    input.placement = placement;
    return action->ProcessAsync(input);
  };
  auto playing = PlayMatchAsync(simulate, true);
  co_await playing;
}

// The common entry for playing. With validateFormations it first asks whether the active tactics
// have the required formation; a "no" hands the task to the alert, whose continue button calls
// back here with the check turned off.
Engine::Task<void> QuickGamePresenter::PlayMatchAsync(SimulateTask simulateTask, bool validateFormations) {
  auto keep = SharedSelf();
  if (validateFormations) {
    Playbook::ActiveTacticsHasRequiredFormationInput input;
    input.franchiseId = FranchiseId();
    input.matchMode = QuickGameConstants::matchMode;
    bool hasFormations = false;
    try {
      auto checking = _activeTacticsHasRequiredFormationAction->ProcessAsync(input);
      hasFormations = co_await checking;
    } catch (...) {
      // The request ends here, with no view change and no toast.
      LogException(std::current_exception());
      co_return;
    }
    if (!hasFormations) {
      // The task moves into the alert and this call ends. Nothing is played or paid unless the
      // player continues from there.
      ShowFormationAlert(std::move(simulateTask));
      co_return;
    }
  }
  // The choice is read after the formation check, so a setting changed during that wait already
  // applies to this match.
  if (_skipMatchExperience) {
    auto playing = InstantPlayAsync(std::move(simulateTask));
    co_await playing;
  } else {
    auto playing = OpenMatchExperienceAsync(std::move(simulateTask));
    co_await playing;
  }
}

void QuickGamePresenter::ShowFormationAlert(SimulateTask simulateTask) {
  Orvex::Presentation::DisplayAlertMessage message;
  message.priority = Orvex::Presentation::OverlayPriority::High;
  // The alert can outlast this call, so the builder owns the bus, the presenter and a copy of the
  // task.
  message.builder = [bus = _messageBus, keep = SharedSelf(), simulateTask](IAlertView& alert) {
    alert.SetTitle(FormationText("formation_offense_validation_title"), {});
    alert.AddText(FormationText("formation_offense_validation_text"), 36.0f, {});
    alert.AddButton(AlertViewButtonColor::LightBlue, FormationText("formation_validation_button"),
                    [bus](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      // This button leads to the preset selection and drops the task; the player
                      // has to start the match again afterwards.
                      Route(bus, [](IRouter& router) { router.Route<Playbook::IOffenseTacticsPresetSelectView>(); });
                      shown.Dismiss({});
                    });
    alert.AddButton(AlertViewButtonColor::Green, FormationText("formation_validation_button_continue"),
                    [keep, simulateTask](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      // Passing false skips the formation check, which would otherwise bring up
                      // the same alert again.
                      if (keep) keep->PlayMatchAsync(simulateTask, false).Forget();
                      shown.Dismiss({});
                    });
  };
  _messageBus->Publish(message);
}

// Reads the pending list and runs the task on its first fixture. Errors are not caught here: they
// pass to the caller's ExecuteAsync, whose failure callback resets the view.
Engine::Task<MatchPtr> QuickGamePresenter::SimulateFirstPending(SimulateTask simulateTask) {
  auto keep = SharedSelf();
  auto reading = GetPending();
  const FixtureList fixtures = co_await reading;
  // A missing list, an empty one and an empty first slot all end in the exception, so the task can
  // use the fixture's id without a check.
  if (!fixtures || fixtures->empty() || !fixtures->front())
    throw Engine::InvalidOperationException("There is no pending quick-game fixture to play.");
  auto playing = simulateTask(fixtures->front());
  co_return co_await playing;
}

Engine::Task<MatchWithParticipants> QuickGamePresenter::SimulateAndReadBack(SimulateTask simulateTask) {
  auto keep = SharedSelf();
  auto playing = SimulateFirstPending(std::move(simulateTask));
  const MatchPtr played = co_await playing;
  // An empty result tells InstantPlayAsync that there is no match to show, which it treats as a
  // failed play.
  if (!played) co_return MatchWithParticipants{};
  std::vector<MatchMode> modes;
  // The search is limited to the mode of the match just played, so a recent match of another mode
  // cannot be returned in its place.
  modes.push_back(played->matchMode);
  const MatchGetFirstRecentInput input(FranchiseId(), std::move(modes));
  auto reading = _matchGetFirstRecentAction->ProcessAsync(input);
  co_return co_await reading;
}

Engine::Task<void> QuickGamePresenter::InstantPlayAsync(SimulateTask simulateTask) {
  auto keep = SharedSelf();
  if (auto view = _view()) view->WillPlayMatch();
  auto chained = SimulateAndReadBack(std::move(simulateTask));
  // An empty result alone is ambiguous. This flag separates a failed request, which onFailed has
  // already reported, from a successful one without a match, which still has to be reported below.
  bool succeeded = false;
  const std::function<void(const MatchWithParticipants&)> onPlayed = [&succeeded](const MatchWithParticipants&) { succeeded = true; };
  const FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToPlayMatch();
  };
  auto executing = ExecuteAsync(chained, onPlayed, onFailed);
  const MatchWithParticipants result = co_await executing;
  if (!succeeded) co_return;
  if (!result.match) {
    if (auto view = _view()) view->DidFailToPlayMatch();
    co_return;
  }

  const std::function<void()> onQueueCompleted = [this, keep] {
    // The setting is read when the overlay queue ends, not when it starts, so a change made in
    // between decides whether the result is shown.
    if (_skipMatchExperience) PublishShowResult(_messageBus);
  };
  Route(_messageBus, [onQueueCompleted](IRouter& router) {
    router.Force().GenerateAndProcessOverlaysAsync(IRouter::OverlayConstants::quickmatchSkip, true, {}, onQueueCompleted).Forget();
  });

  // The announcement starts after the overlays were requested, and the view stays busy until it
  // has finished or failed.
  const MatchPlayedInput played(FranchiseId(), result.match->id, QuickGameConstants::matchMode, false);
  try {
    auto announcing = _matchPlayedAction->ProcessAsync(played);
    co_await announcing;
  } catch (...) {
    // The match was played; a failed announcement must not leave the buttons busy.
    LogException(std::current_exception());
  }
  if (auto view = _view()) view->DidPlayMatch();
}

// The completion callback belongs to showing only; hiding ignores it. Without a loading screen
// instance the call does nothing and the callback does not run.
void QuickGamePresenter::ToggleLoadScreen(bool isVisible, bool animated, std::function<void()> onComplete) {
  auto screen = UI::UILoadingScreenSingleton::Instance();
  if (!screen) return;
  if (isVisible) screen->Show(UI::UILoadingScreenSingleton::Layer::Foreground, QuickGameConstants::loadingScreenStyle, animated, std::move(onComplete));
  else screen->Hide(animated);
}

Engine::Task<void> QuickGamePresenter::OpenMatchExperienceAsync(SimulateTask simulateTask) {
  auto keep = SharedSelf();
  const Startup::ApplicationMainMenuPausedMessage paused;
  // From here the menu is paused, and every way out has to publish the resume: the failure
  // callback, the branch without a match, or the end of the overlay queue.
  _messageBus->Publish(paused);
  if (auto view = _view()) view->WillPlayMatch();
  auto chained = SimulateFirstPending(std::move(simulateTask));
  bool succeeded = false;
  const std::function<void(const MatchPtr&)> onPlayed = [&succeeded](const MatchPtr&) { succeeded = true; };
  // Undoes what was started above: the menu resumes, the view is reset and the loading screen is
  // hidden, whether or not it was up.
  const FailureCallback onFailed = [this](std::exception_ptr) {
    PublishResumed(_messageBus);
    if (auto view = _view()) view->DidFailToPlayMatch();
    ToggleLoadScreen(false, true, {});
  };
  auto executing = ExecuteAsync(chained, onPlayed, onFailed);
  const MatchPtr match = co_await executing;
  if (!succeeded) co_return;

  // The result is announced from the completion callback, so it waits until the loading screen has
  // finished showing.
  ToggleLoadScreen(true, true, [this, keep] {
    if (!_skipMatchExperience) PublishShowResult(_messageBus);
  });
  // The request succeeded but brought no match, so onFailed did not run. The same three clean-up
  // steps are needed here, now with the loading screen already requested.
  if (!match) {
    if (auto view = _view()) view->DidFailToPlayMatch();
    ToggleLoadScreen(false, true, {});
    PublishResumed(_messageBus);
    co_return;
  }

  // Shared by the queue's callbacks and FinishWatch, which all outlive this coroutine.
  auto flow = std::make_shared<WatchFlow>();
  const std::function<void()> hideLoadScreen = [this, keep] { ToggleLoadScreen(false, true, {}); };
  // Runs when the overlays are ready to take over: the view leaves its busy state and the loading
  // screen goes away.
  const std::function<void()> onGenerated = [this, keep, flow, hideLoadScreen] {
    flow->generated = true;
    if (auto view = _view()) view->DidPlayMatch();
    hideLoadScreen();
  };
  // The normal ending of the queue. It captures the bus instead of this, as it needs nothing else
  // from the presenter.
  const std::function<void()> onQueueCompleted = [bus = _messageBus, flow] {
    if (flow->resumed) return;
    flow->resumed = true;
    PublishResumed(bus);
  };
  const Engine::CancellationToken token = _cancellationToken.Token();
  Route(_messageBus, [onGenerated, onQueueCompleted, token, flow, bus = _messageBus, hideLoadScreen](IRouter& router) {
    auto running = router.GenerateAndProcessOverlaysAsync(IRouter::OverlayConstants::quickmatch, false, onGenerated, onQueueCompleted, token);
    // FinishWatch waits on the queue on its own, since the router callback cannot wait. It covers
    // the endings in which the steps above never run.
    FinishWatch(running, flow, bus, hideLoadScreen).Forget();
  });
}

// ---- Opponent refresh -----------------------------------------------------------------------------

Engine::Task<void> QuickGamePresenter::RefreshOpponentAsync(ProductViewModelPtr product, std::int64_t priceId) {
  auto keep = SharedSelf();
  FixtureList pending;
  try {
    auto reading = GetPending();
    pending = co_await reading;
  } catch (...) {
    // The request ends here, with no view change and no toast.
    LogException(std::current_exception());
    co_return;
  }
  // Two or more pending fixtures already give the player a choice, so no video is spent on another
  // refresh. The view has not been told anything yet and needs no reset.
  if (pending && pending->size() >= 2) co_return;
  // The view is busy from here on, so each later exit has to report either a refresh or a failure.
  if (auto view = _view()) view->WillRefreshOpponent();

  const auto placement = VideoPlacement(product, priceId);
  const bool hasFixture = pending && !pending->empty() && pending->front();
  // With one fixture and a price that has a placement the refresh goes ahead; if either is
  // missing, it stops before the request. Past this point product and first fixture are both
  // non-null.
  if (!placement || !hasFixture) {
    // Nothing to name (no fixture) or nothing to watch (no such price): nothing bought, back to idle.
    Engine::Console::LogError(!placement ? "Quick game: the refresh product " + std::to_string(product ? product->id : 0) +
                                               " has no price " + std::to_string(priceId) + " with a video placement"
                                         : std::string("Quick game: no pending fixture to refresh"));
    if (auto view = _view()) view->DidFailToRefreshOpponent();
    co_return;
  }

  FixtureRefreshByVideoInput input;
  input.franchiseId = FranchiseId();
  input.productId = product->id;
  input.priceId = priceId;
  input.placement = *placement;
  input.matchMode = QuickGameConstants::matchMode;
  input.fixtureId = pending->front()->id;
  auto refreshing = _fixtureRefreshByVideoAction->ProcessAsync(input);
  const std::function<void(const FixtureList&)> onRefreshed = [this](const FixtureList&) {
    // The refreshed fixtures are not used here; the picker reads the pending opponents itself when
    // it appears.
    Route(_messageBus, [](IRouter& router) { router.Route<IQuickGamePickOpponentView>(); });
    if (auto view = _view()) view->DidRefreshOpponent();
  };
  const FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToRefreshOpponent();
  };
  auto executing = ExecuteAsync(refreshing, onRefreshed, onFailed);
  (void)co_await executing;
}

// ---- Season end and the reward track ------------------------------------------------------------------

bool QuickGamePresenter::CanOpenRewardTrack() const {
  const auto stack = _navigationController.lock();
  // The track opens only after the season, and only if it is nowhere in the stack yet and the
  // quick game screen is on top. Another screen above it therefore blocks the track.
  if (_seasonState != SeasonState::PostSeason || !stack) return false;
  for (const auto& screen : stack->allViewControllers())
    if (screen && HoldsView<IQuickGameRewardTrackView>(*screen)) return false;
  const auto top = stack->topViewController();
  return top && dynamic_cast<const QuickGameViewController*>(top.get()) != nullptr;
}

Engine::Task<void> QuickGamePresenter::OpenRewardTrackAsync() {
  auto keep = SharedSelf();
  // Checked once here to avoid a needless load and again after it, because the player may have
  // moved to another screen while the season was loading.
  if (!CanOpenRewardTrack()) co_return;
  auto loading = LoadSeasonData();
  const std::function<void(const SeasonData&)> onLoaded = [this](const SeasonData&) {
    // The freshly loaded season is compared with the server's time. If a new season is already
    // running, there is no ended season to show a track for.
    const bool active = _seasonViewModel && _seasonViewModel->IsActiveSeason(_serverDateTime->GetCurrentTimestamp());
    if (active || !CanOpenRewardTrack()) return;
    Route(_messageBus, [](IRouter& router) { router.Force().Route<IQuickGameRewardTrackView>(); });
  };
  const FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToOpenRewardTrack();
  };
  auto executing = ExecuteAsync(loading, onLoaded, onFailed);
  (void)co_await executing;
}

Engine::Task<void> QuickGamePresenter::StateChangedTo(SeasonState state) {
  auto keep = SharedSelf();
  // The buttons follow every state change; the rest applies to the end of the season only.
  TogglePlayMatch(_balanceViewModel);
  if (state != SeasonState::PostSeason) co_return;
  bool choosing = false;
  if (const auto stack = _navigationController.lock())
    for (const auto& screen : stack->allViewControllers())
      if (screen && HoldsView<IQuickGamePickOpponentView>(*screen)) choosing = true;
  // With the picker in the stack this call just removes it and does not open the track.
  if (choosing) {
    Route(_messageBus, [](IRouter& router) { router.Remove<IQuickGamePickOpponentView>(true); });
    co_return;
  }
  auto opening = OpenRewardTrackAsync();
  co_await opening;
}

Engine::Task<void> QuickGamePresenter::OnSeasonClaimedAsync() {
  auto keep = SharedSelf();
  auto claimed = Base::OnSeasonClaimedAsync();
  // The base class finishes its part of the claim first; the reload after it then renews the
  // season, the balance and the opponent check.
  co_await claimed;
  auto loading = LoadDataAsync();
  co_await loading;
}

void QuickGamePresenter::SetMatchExperienceEnabled(bool isEnabled) {
  _skipMatchExperience = isEnabled;
  MatchExperienceEnabledMessage message;
  message.isEnabled = isEnabled;
  _messageBus->Publish(message);
}

}  // namespace VNT::Modes
