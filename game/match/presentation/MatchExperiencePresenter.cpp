/*
 * Runs a match replay from loading to the report. Loading groups the drives by quarter and opens
 * the versus screen, whose disappearance starts the intro; from then on each request to advance
 * shows one drive or moves to half-time, overtime or the end. The position is a quarter number
 * plus the index of the next drive to show, not of the one on screen. Running out of drives and
 * skipping both lead to the outro, whose completion opens the report and records the match as
 * played.
 */
#include "game/match/presentation/MatchExperiencePresenter.h"

#include <algorithm>
#include <exception>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/match/logic/MatchExperienceMessages.h"

namespace VNT::Match {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::RoutingRequestMessage;

MatchExperiencePresenter::MatchExperiencePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                   std::shared_ptr<IMatchDriveViewModelMapper> matchDriveViewModelMapper,
                                                   std::shared_ptr<Modes::IMatchPlayGetAllAction> matchPlayGetAllAction,
                                                   std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction,
                                                   std::shared_ptr<Account::IFranchise> franchise,
                                                   std::shared_ptr<Modes::IMatchPlayedAction> matchPlayedAction)
    : Presenter(std::move(messageBus)),
      _matchDriveViewModelMapper(std::move(matchDriveViewModelMapper)),
      _matchPlayGetAllAction(std::move(matchPlayGetAllAction)),
      _userPlayerGetAllInMatchAction(std::move(userPlayerGetAllInMatchAction)),
      _franchise(std::move(franchise)),
      _matchPlayedAction(std::move(matchPlayedAction)) {}

// Null means the quarter has no entry at all. The pointer leads into `_model`, so it must not be
// kept over a reload.
const std::vector<MatchDriveViewModelPtr>* MatchExperiencePresenter::DrivesOf(std::int32_t quarter) const {
  for (const auto& [number, drives] : _model)
    if (number == quarter) return &drives;
  return nullptr;
}

Engine::Task<void> MatchExperiencePresenter::LoadDataAsync(MatchViewModelPtr match, bool isReplay, bool skipMatchExperience) {
  // Holds the presenter for the life of the coroutine, since the code after the await and the
  // `onLoaded` closure both use `this`.
  auto keepAlive = Self();
  // Without a match there is nothing to load or show.
  if (!match) {
    CloseMatchExperience(true);
    co_return;
  }
  _match = match;
  _isReplay = isReplay;
  if (auto view = _view()) view->SetMatch(match);
  // Only a League match before `wildcardWeek` counts as regular season; any other mode is treated
  // as a play-off in every week. This decides the overtime clock.
  _isPlayOff = !(match->matchMode == Modes::MatchMode::League && match->week < wildcardWeek);

  // Stays false unless `onLoaded` runs to its end, so a load that brings no plays or no players
  // closes the replay below.
  bool loaded = false;
  auto playsTask = _matchPlayGetAllAction->ProcessAsync(match->matchId);
  auto playersTask = _userPlayerGetAllInMatchAction->ProcessAsync(match->matchId);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onLoaded = [this, &loaded, match](const Modes::MatchPlayList& plays, const Players::UserPlayerList& players) {
    if (!plays || plays->empty() || players.empty()) return;
    const auto drives = _matchDriveViewModelMapper->MapMany(*match, *plays, players);
    _model.clear();
    for (const auto& drive : drives) {
      if (!drive) continue;
      // Quarters are kept in the order their first drive arrives and are not sorted: drives of
      // quarters 1, 1, 2 give two groups, with two drives and one. The outro takes the last group
      // as the final quarter, so it relies on the mapper's order.
      auto quarter = std::find_if(_model.begin(), _model.end(), [&](const QuarterDrives& q) { return q.first == drive->quarterNumber; });
      // The iterator is taken from the insert, because growing the vector can invalidate the old
      // one.
      if (quarter == _model.end()) quarter = _model.insert(_model.end(), QuarterDrives{drive->quarterNumber, {}});
      quarter->second.push_back(drive);
    }
    loaded = true;
  };
  co_await ExecuteAsync(playsTask, playersTask, onLoaded);
  // The replay walks from the first drive of quarter 1: without one it has nothing to start with.
  const auto* first = DrivesOf(_currentQuarter);
  if (!loaded || !first || first->empty()) {
    // Forced, because the state is not yet Outro and an unforced close would do nothing.
    CloseMatchExperience(true);
    co_return;
  }
  if (auto view = _view()) view->SetQuarter(_currentQuarter);
  if (skipMatchExperience || _skipAsked) {
    // The intro comes first so that the started message is published before the skipped one.
    SetState(MatchExperienceState::Intro);
    Skip();
    co_return;
  }
  RouteToVersus();
}

// The replay does not start here but when the versus screen reports that it has disappeared. The
// callback holds the presenter weakly, so it does not prolong its life and does nothing once the
// presenter is gone.
void MatchExperiencePresenter::RouteToVersus() {
  auto parameters = std::make_shared<Dictionary>();
  parameters->Set("match", Value(_match));
  std::weak_ptr<PresenterBase> weak = Self();
  auto onDisappeared = std::make_shared<MatchExperienceVersusDisappeared>([this, weak] {
    if (auto self = weak.lock()) SetState(MatchExperienceState::Intro);
  });
  parameters->Set("onDisappeared", Value(onDisappeared));
  RoutingRequestMessage message;
  message.builder = [parameters](IRouter& router) { router.Route<IMatchExperienceVersusView>(parameters); };
  _messageBus->Publish(message);
}

void MatchExperiencePresenter::SetState(MatchExperienceState state) {
  // Stored before any view call, because the view may ask for the next drive from inside one and
  // Advance checks this state.
  _state = state;
  switch (state) {
    case MatchExperienceState::Intro: {
      if (auto view = _view()) view->AnimateIntro();
      if (auto view = _view()) view->SetQuarter(_currentQuarter);
      if (auto view = _view()) view->SetTime(totalSecondsInQuarter);
      // Reads `_match` without a check, so this state may be entered only after LoadDataAsync has
      // stored the match.
      MatchExperienceStartedMessage started;
      started.id = _match->id;
      started.mode = _match->matchMode;
      started.isReplay = _isReplay;
      _messageBus->Publish(started);
      break;
    }
    case MatchExperienceState::HalfTime:
      if (auto view = _view()) view->AnimateHalfTime();
      if (auto view = _view()) view->SetTime(totalSecondsInQuarter);
      break;
    case MatchExperienceState::Overtime:
      // The view asks for the next drive at once, so the first overtime drive is set up before the clock.
      if (auto view = _view()) view->AnimateOverTime();
      if (auto view = _view()) view->SetTime(_isPlayOff ? totalSecondsInPlayOffOvertime : totalSecondsInRegularSeasonOvertime);
      break;
    case MatchExperienceState::Outro: {
      if (auto view = _view()) view->Pause();
      if (auto view = _view()) view->SetTime(0);
      // Taken from the last drive rather than the current position. After four quarters Advance
      // has already counted up to 5, and a skip in quarter 2 would still stand at 2; both should
      // end on 4. The current quarter serves only when there are no drives.
      const std::int32_t lastQuarter =
          !_model.empty() && !_model.back().second.empty() ? _model.back().second.back()->quarterNumber : _currentQuarter;
      if (auto view = _view()) view->SetQuarter(lastQuarter);
      if (auto view = _view()) view->SetScore(_match->awayScore, _match->homeScore);
      std::weak_ptr<PresenterBase> weak = Self();
      MatchExperienceOutroCompletion completion = [this, weak] {
        if (auto self = weak.lock()) HandOverToReport();
      };
      if (auto view = _view()) view->AnimateOutro(_match->isOwnMatch, _match->hasWonMatch, std::move(completion));
      break;
    }
    case MatchExperienceState::Default:
      break;
  }
}

// With two drives in quarter 1, the first two calls show drives 0 and 1; the third finds index 2
// past the end and moves to quarter 2. A move into half-time or overtime shows no drive itself: it
// returns after the animation starts, and the following call shows drive 0.
void MatchExperiencePresenter::Advance(MatchExperienceMatchMode) {
  // The outro is final: a drive timeline resumed under it (the pause button, the application back
  // from the background) must neither show drives nor announce the end a second time.
  if (_state == MatchExperienceState::Outro) return;
  if (_model.empty()) return;  // nothing loaded yet: there is no drive to show nor an end to announce
  const auto* drives = DrivesOf(_currentQuarter);
  if (!drives || _currentDriveIndex >= static_cast<std::int32_t>(drives->size())) {
    _currentQuarter += 1;
    drives = DrivesOf(_currentQuarter);
    // Only the next number is looked up, so the first quarter without drives ends the replay.
    if (!drives || drives->empty()) {
      MatchExperienceCompletedMessage completed;
      completed.id = _match ? _match->id : 0;
      completed.mode = _match ? _match->matchMode : Modes::MatchMode::Unknown;
      completed.isReplay = _isReplay;
      _messageBus->Publish(completed);
      SetState(MatchExperienceState::Outro);
      return;
    }
    // Reset before the state changes below, since the view can call back into Advance while the
    // overtime animation is being started.
    _currentDriveIndex = 0;
    if (_currentQuarter == _overTime) {
      SetState(MatchExperienceState::Overtime);
      return;
    }
    if (_currentQuarter == _halfTime) {
      SetState(MatchExperienceState::HalfTime);
      return;
    }
  }
  const MatchDriveViewModelPtr drive = (*drives)[static_cast<std::size_t>(_currentDriveIndex)];
  // Counted up before the view is called, so a further request made from within ShowDrive gets the
  // following drive, not the same one.
  _currentDriveIndex += 1;
  if (auto view = _view()) view->ShowDrive(drive);
}

void MatchExperiencePresenter::Skip() {
  if (_state == MatchExperienceState::Outro) return;
  // A tap before the load has ended has no match to end yet: the view has already held the
  // replay and switched its skip off, so the skip is taken once the load ends.
  if (_model.empty()) {
    _skipAsked = true;
    return;
  }

  // The outro starts before the announcement, so a failure while publishing cannot hold up the end
  // of the replay.
  SetState(MatchExperienceState::Outro);
  PublishSkipped();
}

void MatchExperiencePresenter::PublishSkipped() {
  try {
    MatchExperienceSkippedMessage skipped;
    skipped.id = _match->id;
    skipped.mode = _match->matchMode;
    skipped.isReplay = _isReplay;
    skipped.quarter = _currentQuarter;
    const auto* drives = DrivesOf(_currentQuarter);
    // The scores come from the next drive to be shown. Once a quarter's last drive has been handed
    // out, say index 3 of 3, there is none, and the message keeps its default scores.
    if (drives && _currentDriveIndex < static_cast<std::int32_t>(drives->size())) {
      const auto& next = (*drives)[static_cast<std::size_t>(_currentDriveIndex)];
      skipped.awayScore = next->awayScore;
      skipped.homeScore = next->homeScore;
    }
    _messageBus->Publish(skipped);
  } catch (...) {
    // The error is logged and goes no further, as the outro is already under way.
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The replay's skip could not be announced: " + Engine::DescribeException(std::current_exception()));
  }
}

void MatchExperiencePresenter::HandOverToReport() {
  // Once per presenter: a second report and a second match-played announcement would count the
  // match twice.
  if (_hasHandedOver) return;
  // Set before the asynchronous part starts, so a second completion arriving while the first is
  // still awaiting is turned away.
  _hasHandedOver = true;
  HandOverToReportAsync().Forget();
}

Engine::Task<void> MatchExperiencePresenter::HandOverToReportAsync() {
  auto keepAlive = Self();
  const MatchViewModelPtr match = _match;
  auto parameters = std::make_shared<Dictionary>();
  parameters->Set("match", Value(match));
  parameters->Set("replay", Value(false));
  RoutingRequestMessage message;
  message.builder = [parameters](IRouter& router) { router.Route<IMatchReportView>(parameters); };
  // The report is requested before the match-played action is awaited, so opening it does not wait
  // for that action.
  _messageBus->Publish(message);

  // A match of other franchises is recorded under the home side. For an own match it is the
  // current franchise's id, or 0 when there is none.
  std::int64_t franchiseId = match->homeFranchiseId;
  if (match->isOwnMatch) {
    const auto& current = _franchise ? _franchise->current() : nullptr;
    franchiseId = current ? current->id : 0;
  }
  const Modes::MatchPlayedInput input(franchiseId, match->matchId, match->matchMode, _isReplay);
  // The input, the action and its task are named locals, so they live in the coroutine frame until
  // the await is over.
  const std::shared_ptr<Modes::IMatchPlayedAction> action = _matchPlayedAction;
  auto played = action->ProcessAsync(input);
  co_await played;
}

void MatchExperiencePresenter::CloseMatchExperience(bool force) {
  // An unforced close works only in the outro; the load's failure paths pass true because they end
  // before it.
  if (!force && _state != MatchExperienceState::Outro) return;
  RoutingRequestMessage message;
  message.builder = [](IRouter& router) { router.Remove<IMatchExperienceView>(true); };
  _messageBus->Publish(message);
}

}  // namespace VNT::Match
