/*
 * Loads a league's run timer, works out the moment the chosen countdown ends, and hands the view a
 * model running from now to that moment. The view controller starts a load by type, and
 * LoadDataAsync picks one of three loaders that differ only in how they compute the end. Each
 * loader reports a failed read itself and passes the rest to Answer, which tells no data from
 * data. Results reach the view only through its callbacks, so the controller does not wait for the
 * task.
 */
#include "game/leagues/presentation/CountDownTimerPresenter.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "game/leagues/data/MatchCollection.h"

namespace VNT::Leagues {

CountDownTimerViewModelPtr CountDownTimerViewModelMapper::MapSingle(const Effects::CountDownTimer& timer) {
  auto model = std::make_shared<CountDownTimerViewModel>();
  model->id = timer.id;
  model->startTimestamp = timer.startTimestamp;
  model->endTimestamp = timer.endTimestamp;
  return model;
}

std::vector<CountDownTimerViewModelPtr> CountDownTimerViewModelMapper::MapMany(const std::vector<Effects::CountDownTimer>& timers) {
  std::vector<CountDownTimerViewModelPtr> models;
  models.reserve(timers.size());
  for (const auto& timer : timers) models.push_back(MapSingle(timer));
  return models;
}

CountDownTimerPresenter::CountDownTimerPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                 std::shared_ptr<ICountDownTimerViewModelMapper> mapper,
                                                 std::shared_ptr<ILeagueRunTimerGetAction> runTimerGetAction,
                                                 std::shared_ptr<ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
                                                 std::shared_ptr<ILeagueMatchGetAllAction> matchGetAllAction)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _runTimerGetAction(std::move(runTimerGetAction)),
      _league(std::move(league)),
      _franchise(std::move(franchise)),
      _matchGetAllAction(std::move(matchGetAllAction)) {}

// An unknown type comes back as a failed task instead of being thrown, so the caller meets the
// error where it meets those of the loaders.
Engine::Task<void> CountDownTimerPresenter::LoadDataAsync(CountDownTimerType countDownTimerType) {
  switch (countDownTimerType) {
    case CountDownTimerType::NextSimulation: return LoadNextSimulationTimerAsync();
    case CountDownTimerType::FirstMatchSimulation: return LoadFirstMatchSimulationTimerAsync();
    case CountDownTimerType::NextMatch: return LoadNextMatchTimerAsync();
    default:
      return Engine::Task<void>::FromException(std::make_exception_ptr(Engine::ArgumentOutOfRangeException(
          "countDownTimerType", std::to_string(static_cast<std::int32_t>(countDownTimerType)))));
  }
}

void CountDownTimerPresenter::Answer(const LeagueRunTimerPtr& runTimer, std::int64_t endTimestamp) {
  // The view is fetched after the reads and may be gone by then; the answer is then dropped.
  auto view = _view();
  if (!view) return;
  if (!runTimer) {
    view->DidLoadNoData();
    return;
  }
  // The start is the device's own clock, as the countdown's start has always been.
  const std::int64_t now = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000;
  // `now` is in whole seconds, the division dropping the fraction: 1,500,000 microseconds give 1.
  // The end has to be in the same unit.
  view->DidLoadData(_mapper->MapSingle(Effects::CountDownTimer(runTimer->id, now, endTimestamp)));
}

Engine::Task<void> CountDownTimerPresenter::LoadNextSimulationTimerAsync() {
  // Holds the presenter across the wait, as its members are used again after the read.
  auto keepAlive = Self();
  const auto league = _league->current();
  // A failed read and a league without a timer can both leave `runTimer` empty; the flag is what
  // separates DidFailToLoadData from DidLoadNoData.
  bool failed = false;
  Engine::Task<LeagueRunTimerPtr> reading = _runTimerGetAction->ProcessAsync(league ? league->id : 0);
  // Named, not written inside co_await (gcc 12 and closure temporaries there).
  auto onRead = [](const LeagueRunTimerPtr&) {};
  auto onFailure = [&failed](std::exception_ptr) { failed = true; };
  const LeagueRunTimerPtr runTimer = co_await ExecuteAsync(std::move(reading), onRead, onFailure);
  if (failed) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  // The 0 is never shown, since Answer reports no data before it looks at the end.
  Answer(runTimer, runTimer ? runTimer->nextScheduleTimestamp : 0);
}

Engine::Task<void> CountDownTimerPresenter::LoadFirstMatchSimulationTimerAsync() {
  auto keepAlive = Self();
  // Taken once before the wait, so the timer and the preparation end belong to the same league
  // even if the current one changes meanwhile.
  const auto league = _league->current();
  bool failed = false;
  Engine::Task<LeagueRunTimerPtr> reading = _runTimerGetAction->ProcessAsync(league ? league->id : 0);
  // Named, not written inside co_await (gcc 12 and closure temporaries there).
  auto onRead = [](const LeagueRunTimerPtr&) {};
  auto onFailure = [&failed](std::exception_ptr) { failed = true; };
  const LeagueRunTimerPtr runTimer = co_await ExecuteAsync(std::move(reading), onRead, onFailure);
  if (failed) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  std::int64_t end = 0;
  if (runTimer) {
    // With preparation ending at 1000, a run at 1001 is the end as it stands, while a run at
    // exactly 1000 gives 1000 + kDay. Without a league the bound is 0, so any positive run time
    // stands.
    const std::int64_t preparationEnd = league ? league->endPreparationTimestamp : 0;
    // A run at or before the end of preparation plays no match: the first one is a run later.
    end = runTimer->nextScheduleTimestamp > preparationEnd ? runTimer->nextScheduleTimestamp : runTimer->nextScheduleTimestamp + kDay;
  }
  Answer(runTimer, end);
}

Engine::Task<void> CountDownTimerPresenter::LoadNextMatchTimerAsync() {
  auto keepAlive = Self();
  const auto league = _league->current();
  const auto franchise = _franchise->current();
  const std::int64_t leagueId = league ? league->id : 0;
  bool failed = false;
  Engine::Task<LeagueRunTimerPtr> timerRead = _runTimerGetAction->ProcessAsync(leagueId);
  Engine::Task<LeagueMatchList> matchesRead = _matchGetAllAction->ProcessAsync(leagueId);
  auto onRead = [](const LeagueRunTimerPtr&, const LeagueMatchList&) {};
  auto onFailure = [&failed](std::exception_ptr) { failed = true; };
  // Both reads are waited for as a pair with a single failure callback, so the view hears of a
  // failure once.
  const auto loaded = co_await ExecuteAsync(timerRead, matchesRead, onRead, onFailure);
  if (failed) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  const auto& [runTimer, matches] = loaded;
  std::int64_t end = 0;
  if (runTimer) {
    const std::int32_t week = league ? league->week : 0;
    LeagueMatchPtr next;
    // Without a schedule or a current franchise there is no next match, and the countdown simply
    // ends at the next run.
    if (matches && franchise) next = MatchCollection::GetNextMatch(MatchCollection::GetByFranchiseId(*matches, franchise->id), week);
    // In week 5, a next match in week 5 adds nothing, and one in week 6 or week 9 adds a single
    // kDay.
    std::int64_t extra = 0;
    if (next) {
      const std::int32_t weeks = next->week - week;
      // Any later week is one run away at most as the countdown sees it.
      extra = weeks < 0 ? 0 : static_cast<std::int64_t>(std::min(static_cast<float>(weeks), 1.0f)) * kDay;
    }
    end = runTimer->nextScheduleTimestamp + extra;
  }
  Answer(runTimer, end);
}

void CountDownTimerViewController::ViewDidLoad() {
  EmbeddedViewController::ViewDidLoad();
  // Uses the type stored so far, so a type set before the view loaded is honoured here.
  if (_presenter) _presenter->LoadDataAsync(_trackedType).Forget();
}

void CountDownTimerViewController::SetTimerType(CountDownTimerType timerType) {
  // Stored even when there is no presenter yet, so ViewDidLoad can pick it up; with a presenter
  // the new countdown loads right away.
  _trackedType = timerType;
  if (_presenter) _presenter->LoadDataAsync(timerType).Forget();
}

}  // namespace VNT::Leagues
