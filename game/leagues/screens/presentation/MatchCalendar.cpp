#include "game/leagues/screens/presentation/MatchCalendar.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"

namespace VNT::Leagues {

using Match::MatchState;
using Match::MatchViewModelPtr;

MatchCalendarPresenter::MatchCalendarPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                               std::shared_ptr<Match::IMatchViewModelMapper> mapper, std::shared_ptr<ILeague> league,
                                               std::shared_ptr<Account::IFranchise> franchise,
                                               std::shared_ptr<IMatchInteractor> interactor,
                                               std::shared_ptr<ILeagueRunTimerGetAction> runTimerGet,
                                               std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _league(std::move(league)),
      _franchise(std::move(franchise)),
      _interactor(std::move(interactor)),
      _runTimerGet(std::move(runTimerGet)),
      _formatGet(std::move(formatGet)) {}

std::int64_t MatchCalendarPresenter::OwnFranchiseId() const {
  const auto& own = _franchise ? _franchise->current() : nullptr;
  return own ? own->id : 0;
}

Engine::Task<void> MatchCalendarPresenter::LoadDataAsync() { return LoadDataAsync(OwnFranchiseId()); }

Engine::Task<void> MatchCalendarPresenter::LoadDataAsync(std::int64_t franchiseId) {
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  const LeagueFranchiseInput ownInput{league->id, OwnFranchiseId()};
  Engine::Task<LeagueMatchParticipantsList> matches = _interactor->GetAllMatchesWithParticipantsAsync(league->id, franchiseId);
  Engine::Task<LeagueMatchParticipantsList> playOffs = _interactor->GetPlayOffsWithParticipantsAsync(league->id);
  Engine::Task<LeagueRunTimerPtr> runTimer = _runTimerGet->ProcessAsync(league->id);
  Engine::Task<FranchiseFormatPtr> ownFormat = _formatGet->ProcessAsync(ownInput);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onLoaded = [this, franchiseId, league](const LeagueMatchParticipantsList& rows, const LeagueMatchParticipantsList& bracket,
                                              const LeagueRunTimerPtr& timer, const FranchiseFormatPtr& format) {
    std::shared_ptr<MatchViewModelList> calendar;
    try {
      calendar = Build(franchiseId, *league, rows, bracket, timer, format);
    } catch (...) {
      LogException(std::current_exception());
      if (auto view = _view()) view->DidFailToLoadData();
      return;
    }
    auto view = _view();
    if (!view) return;
    if (!calendar) view->DidLoadNoData();
    else view->DidLoadData(franchiseId, league->week, std::move(*calendar));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(matches, playOffs, runTimer, ownFormat, onLoaded, onFailed);
}

std::shared_ptr<MatchViewModelList> MatchCalendarPresenter::Build(std::int64_t franchiseId, const LeagueViewModel& league,
                                                                  const LeagueMatchParticipantsList& matches,
                                                                  const LeagueMatchParticipantsList& playOffs,
                                                                  const LeagueRunTimerPtr& runTimer, const FranchiseFormatPtr& ownFormat) {
  if (!matches || matches->empty()) return nullptr;
  const std::int32_t week = league.week;
  const std::int64_t own = OwnFranchiseId();
  MatchViewModelList regular = _mapper->MapMany(*matches, week, franchiseId);
  if (ownFormat && ownFormat->isEliminated) return std::make_shared<MatchViewModelList>(std::move(regular));

  MatchViewModelList unplayed;
  if (playOffs)
    for (auto& entry : _mapper->MapMany(*playOffs, week, franchiseId))
      if (entry && !entry->hasBeenPlayed) unplayed.push_back(std::move(entry));

  const std::int32_t firstPlayOffWeek = std::max(kFirstPlayOffWeek, week);
  const std::int32_t totalWeeks = LeagueViewModelExtensions::GetTotalWeeks(league);
  const std::int32_t conferenceId = ownFormat ? ownFormat->conferenceId : 0;
  auto calendar = std::make_shared<MatchViewModelList>();
  for (std::int32_t i = 1; i <= totalWeeks; ++i) {
    if (i < firstPlayOffWeek) {
      MatchViewModelPtr single;
      for (const auto& entry : regular)
        if (entry && entry->week == i) {
          if (single) throw Engine::InvalidOperationException("Sequence contains more than one matching element");
          single = entry;
        }
      calendar->push_back(single ? single : _mapper->MapByByeWeek(i, i < week, franchiseId, week));
    } else if (i != week) {
      const bool scheduled = std::any_of(unplayed.begin(), unplayed.end(), [i](const auto& entry) { return entry->week == i; });
      if (scheduled) calendar->push_back(_mapper->MapFuturePlayOffMatch(i, conferenceId, own, week));
    } else {
      const auto ownMatch = std::find_if(unplayed.begin(), unplayed.end(), [i, own](const auto& entry) {
        return entry->week == i && (entry->homeFranchiseId == own || entry->awayFranchiseId == own);
      });
      calendar->push_back(ownMatch != unplayed.end() ? *ownMatch : _mapper->MapByByeWeek(i, i < week, franchiseId, week));
    }
  }
  const std::int64_t nextRun = runTimer ? runTimer->nextScheduleTimestamp : 0;
  for (const auto& entry : *calendar)
    if (entry) entry->simulationTimeStamp = nextRun + static_cast<std::int64_t>(entry->week - week) * kSecondsPerWeek;
  std::stable_sort(calendar->begin(), calendar->end(), [](const auto& a, const auto& b) { return a->week < b->week; });
  return calendar;
}

void MatchCalendarPresenter::Toast(const char* id, const char* key) {
  Orvex::Presentation::DisplayToastMessage toast;
  toast.id = id;
  const std::string entry = key;
  toast.builder = [entry](Orvex::Presentation::IToastView& view) { view.SetText(Engine::LocalizedString("Match", entry), {}); };
  _messageBus->Publish(toast);
}

void MatchCalendarPresenter::DidTapMatch(const MatchViewModelPtr& match, const std::function<void()>& onDeeplink) {
  if (!match) return;
  switch (match->matchState) {
    case MatchState::Current:
    case MatchState::Future: {
      auto parameters = std::make_shared<Orvex::Core::Dictionary>();
      parameters->Set("franchiseId", Orvex::Core::Value(match->awayFranchiseId));
      parameters->Set("otherFranchiseId", Orvex::Core::Value(match->homeFranchiseId));
      parameters->Set("matchType", Orvex::Core::Value(match->matchMode));
      Orvex::Presentation::RoutingRequestMessage message;
      message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IFranchiseLeagueCompareView>(parameters); };
      _messageBus->Publish(message);
      return;
    }
    case MatchState::FuturePlayOff: Toast(kFutureToastId, "ToastFutureMatch"); return;
    case MatchState::ByeWeek:
    case MatchState::ByeWeekCurrent: Toast(kByeWeekToastId, "ToastByeWeek"); return;
    case MatchState::Past:
    default:
      if (onDeeplink) onDeeplink();
      return;
  }
}

}  // namespace VNT::Leagues
