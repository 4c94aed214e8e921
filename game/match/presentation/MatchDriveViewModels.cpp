/*
 * Turns a match's raw plays into play models and drive models, and derives running and per-quarter
 * scores from the play models. MatchDriveViewModelMapper::MapMany groups the raw plays by drive
 * number, has the play mapper compute the numbers of a play, then adds sides, players and penalty
 * before the classification rules read them. Those rules decide which detail modes show a play and
 * its drive. The order matters: a play must be complete before it is classified, and the drive's
 * own quarter, clock and scores are filled only after its plays are done.
 */
#include "game/match/presentation/MatchDriveViewModels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/base/Console.h"
#include "framework/core/foundation/IEnumerableExtensions.h"
#include "game/modes/data/MatchConstants.h"

namespace VNT::Match {

using Modes::VNTMatchConstants;
using Constants = VNTMatchPresentationConstants;

// ---- play classification ----

bool MatchPlayViewModel::IsScoringWithSuccessPlay() const {
  switch (eventType) {
    case EventType::Touchdown:
    case EventType::SucceededOnePointConversion:
    case EventType::SucceededTwoPointConversion:
    case EventType::FieldGoalScored:
    case EventType::OpponentTouchdown: return true;
    default: return false;
  }
}

// Covers attempts as well as points, so a missed field goal also gets the Scores flag in the drive
// mapper. Use IsScoringWithSuccessPlay where points must really have been made.
bool MatchPlayViewModel::IsScoringPlay() const {
  return IsScoringWithSuccessPlay() || eventType == EventType::FieldGoalMissed ||
         eventType == EventType::FailedOnePointConversion || eventType == EventType::FailedTwoPointConversion;
}

// True for kicking strategies in general, not just punts: kickoffs, one-point tries and field
// goals count too.
bool MatchPlayViewModel::IsPunting() const {
  return playStrategyType == StrategyType::Kickoff || playStrategyType == StrategyType::OnePointConversion ||
         playStrategyType == StrategyType::Punt || playStrategyType == StrategyType::FieldGoal;
}

// Looks at the strategy alone. An interception is not reported here, which is why IsPlayHighlight
// tests for it separately.
bool MatchPlayViewModel::IsTurnoverPlay() const { return playStrategyType == StrategyType::Punt; }

// Compares the pointers, not the franchises' contents. It works because the drive mapper puts the
// match's same away object into both fields; on a model straight from MapSingle both are null and
// the answer is false.
bool MatchPlayViewModel::AwayTeamHasPossession() const { return possessingFranchise && possessingFranchise == awayFranchise; }

bool MatchPlayViewModel::HasPenalty() const {
  // This early return is what lets the line below, and HasNoneDeclinedPenalty after its own call,
  // read through the pointer.
  if (!penalty) return false;
  // An offensive foul on a successful score did not stop the score: the play is told as it went.
  return IsScoringWithSuccessPlay() ? penalty->side != 1 : true;
}

bool MatchPlayViewModel::HasNoneDeclinedPenalty() const { return HasPenalty() && !penalty->isDeclined; }

Players::UserPlayerViewModelPtr MatchPlayViewModel::PlayerOf(Role role) const {
  for (const auto& [entry, player] : involvedPlayers)
    if (entry == role) return player;
  return nullptr;
}

Players::UserPlayerViewModelPtr MatchPlayViewModel::GetScoringPlayer() const {
  if (!IsScoringWithSuccessPlay()) return nullptr;
  // The strategy picks the role, not the event: a touchdown on a Run looks for the Runner, and a
  // strategy not listed here falls to the Receiver.
  switch (playStrategyType) {
    case StrategyType::Run:
    case StrategyType::TwoPointConversionRush: return PlayerOf(Role::Runner);
    case StrategyType::FieldGoal:
    case StrategyType::OnePointConversion: return PlayerOf(Role::Kicker);
    default: return PlayerOf(Role::Receiver);
  }
}

// ---- drive rules ----

namespace {
// The score margin works in both directions and stops at eight points: 24-16 or 16-24 passes,
// 24-15 does not.
bool CloseLateScore(const MatchDriveViewModel& drive) {
  return drive.quarterTimeInSeconds <= 120 &&
         std::fabs(static_cast<float>(drive.homeScore - drive.awayScore)) < 9.0f;
}
}  // namespace

bool MatchDriveViewModel::IsPlayHighlight(const MatchPlayViewModel& play) const {
  if (play.IsScoringPlay() || IsInRedZone(play.firstDownLine) || play.eventType == EventType::Interception) return true;
  // The drive's quarterNumber is still 0 while MapMany marks plays, so this branch and the next
  // are skipped then. Asking again on a finished drive can give another answer: an ordinary tackle
  // in quarter 5 becomes a highlight, though its stored flags were set without that rule.
  if (quarterNumber == 4) return CloseLateScore(*this) ? true : play.IsTurnoverPlay();
  if (quarterNumber > 4) return true;
  return play.IsTurnoverPlay();
}

bool MatchDriveViewModel::IsPlayDetailed(const MatchPlayViewModel& play) const {
  return IsPlayHighlight(play) || play.playStrategyType == StrategyType::Kickoff || play.eventType == EventType::Tackle ||
         play.eventType == EventType::CompletePass;
}

bool MatchDriveViewModel::IsLastTwoMinuteWithAnticipation() const { return quarterNumber == 4 && CloseLateScore(*this); }

// ---- play mapper ----

std::pair<std::int32_t, std::int32_t> MatchPlayViewModelMapper::CalculateYardSpan(std::int32_t lineOfScrimmage,
                                                                                  std::int32_t yardsGained,
                                                                                  std::int32_t eventYards, EventType eventType,
                                                                                  StrategyType strategyType) {
  std::int32_t start = lineOfScrimmage;
  // Added in 64 bits because the inputs are unchecked and a 32-bit overflow would be undefined. A
  // play from 40 with 12 gained ends at 52, one from 40 with -5 at 35.
  std::int32_t end = Saturate32(static_cast<std::int64_t>(lineOfScrimmage) + yardsGained);
  // Drawn before the strategy switch, so a kickoff touchback keeps the drawn end and only its
  // start is replaced, for example 35 to 104. For field goals and one-point kicks the switch
  // overrides the end anyway.
  if (eventType == EventType::Touchdown || eventType == EventType::SucceededTwoPointConversion ||
      eventType == EventType::TouchBack)
    end = Orvex::Core::Extensions::SharedRandom::Range(Constants::endZoneYardageStartRange, Constants::endZoneYardageEndRange);
  switch (strategyType) {
    case StrategyType::Kickoff:
      start = Constants::kickOffYardLine;
      if (eventType == EventType::BallDowned) end = lineOfScrimmage;
      break;
    case StrategyType::FieldGoal:
      // A field goal with 42 event yards starts at 100 - 42 = 58.
      start = Saturate32(static_cast<std::int64_t>(Constants::totalPlayableYardage) - eventYards);
      end = Constants::fieldGoalYardage;
      break;
    case StrategyType::OnePointConversion:
      start = Constants::fieldGoalYardLine;
      end = Constants::fieldGoalYardage;
      break;
    default: break;
  }
  return {start, end};
}

std::int32_t MatchPlayViewModelMapper::QuarterLength(std::int32_t quarterNumber, Modes::MatchMode matchMode, std::int32_t week) {
  if (quarterNumber <= VNTMatchConstants::numberOfQuarters) return VNTMatchConstants::totalSecondsInQuarter;
  // Both conditions must hold for the shorter overtime, so another match mode gets the longer one
  // even in an early week.
  return matchMode == Modes::MatchMode::League && week < VNTMatchConstants::wildcardWeek
             ? VNTMatchConstants::totalSecondsInRegularSeasonOvertime
             : VNTMatchConstants::totalSecondsInPlayOffOvertime;
}

// Fills only what follows from the play and the match's users. Sequence, franchises, possessing
// user, involved players, penalty and visibility keep their defaults until the drive mapper sets
// them.
MatchPlayViewModelPtr MatchPlayViewModelMapper::MapSingle(const Modes::MatchPlay& play, const MatchViewModel& match,
                                                          std::int32_t week, Modes::MatchMode matchMode) {
  auto model = std::make_shared<MatchPlayViewModel>();
  model->id = play.id;
  model->drive = play.drive;
  model->homeScore = play.homeScore;
  model->awayScore = play.awayScore;
  model->offensiveFranchiseId = play.offensiveFranchiseId;
  model->defensiveFranchiseId = play.defensiveFranchiseId;
  model->currentQuarterTimeInSeconds = play.quarterTimeInSeconds;
  model->quarterNumber = play.quarterNumber;
  model->down = play.down;
  model->yardsToGo = play.yardsToGo;
  model->yardsGained = play.yardsGained;
  model->eventYards = play.eventYards;
  model->opponentEventYards = play.opponentEventYards;
  model->eventType = play.eventType;
  model->playStrategyType = play.playStrategyType;
  model->lineOfScrimmage = play.lineOfScrimmage;
  model->homeUser = match.homeUser;
  model->awayUser = match.awayUser;
  model->firstDownLine = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(static_cast<std::int64_t>(play.lineOfScrimmage) + play.yardsToGo, 0, Constants::totalPlayableYardage));
  model->possessingFranchiseId =
      play.playStrategyType == StrategyType::Kickoff || play.eventType == EventType::OpponentTouchdown
          ? play.defensiveFranchiseId
          : play.offensiveFranchiseId;
  model->yardSpan =
      CalculateYardSpan(play.lineOfScrimmage, play.yardsGained, play.eventYards, play.eventType, play.playStrategyType);
  model->yardSpanDifference =
      Saturate32(std::llabs(static_cast<std::int64_t>(model->yardSpan.second) - model->yardSpan.first));
  // The event check keeps out plays whose span merely reaches the line, such as a touchdown with
  // its drawn end. A tackle from 30 with 10 to go counts when the span ends at 40 or beyond.
  model->isSuccessfulFirstDown = model->yardSpan.second >= model->firstDownLine &&
                                 (play.eventType == EventType::CompletePass || play.eventType == EventType::Tackle);
  model->totalQuarterTime = QuarterLength(play.quarterNumber, matchMode, week);
  // A play clocked past the quarter's length leaves 0 seconds, not a negative number: 900 - 930
  // gives 0.
  model->quarterTimeLeft =
      Saturate32(std::max<std::int64_t>(0, static_cast<std::int64_t>(model->totalQuarterTime) - play.quarterTimeInSeconds));
  return model;
}

std::vector<MatchPlayViewModelPtr> MatchPlayViewModelMapper::MapMany(const std::vector<Modes::MatchPlayPtr>& plays,
                                                                     const MatchViewModel& match, std::int32_t week,
                                                                     Modes::MatchMode matchMode) {
  std::vector<MatchPlayViewModelPtr> models;
  models.reserve(plays.size());
  // Null plays are dropped, so the result can be shorter than the input and its indices need not
  // match.
  for (const auto& play : plays)
    if (play) models.push_back(MapSingle(*play, match, week, matchMode));
  return models;
}

// ---- drive mapper ----

namespace {
bool IsConversionAttempt(EventType type) {
  return type == EventType::SucceededOnePointConversion || type == EventType::SucceededTwoPointConversion ||
         type == EventType::FailedOnePointConversion || type == EventType::FailedTwoPointConversion;
}

// `series` holds indices into `plays`, and their slots must already be filled. A series of four
// gets 0, 0.25, 0.5 and 0.75, then the current play, which is its last entry, is raised to 1. A
// later highlight in the same series adds flags but rewrites the factors: after marking two plays
// (0, 1), marking three gives 0, 1/3, 1.
void MarkSeries(const std::vector<std::size_t>& series, std::vector<MatchPlayViewModelPtr>& plays, MatchPlayViewModel& current,
                MatchExperienceMatchMode flags) {
  const auto count = static_cast<float>(series.size());
  for (std::size_t k = 0; k < series.size(); ++k) {
    auto& marked = *plays[series[k]];
    marked.visibleInModes |= flags;
    marked.anticipationFactor = static_cast<float>(k) / count;
  }
  current.anticipationFactor = 1.0f;
}
}  // namespace

std::vector<MatchDriveViewModelPtr> MatchDriveViewModelMapper::MapMany(const MatchViewModel& match,
                                                                       const std::vector<Modes::MatchPlayPtr>& plays,
                                                                       const std::vector<Players::UserPlayerPtr>& players) {
  // Drives in the order of their first play, each with its plays in the given order.
  std::vector<std::pair<std::int32_t, std::vector<const Modes::MatchPlay*>>> groups;
  // Maps a drive number to its place in `groups`, so plays of one drive need not be adjacent:
  // numbers 1, 2, 1 give two groups, the first with two plays. The groups hold raw pointers into
  // `plays`, which must outlive them.
  std::map<std::int32_t, std::size_t> groupOf;
  for (const auto& play : plays) {
    if (!play) continue;
    auto [at, added] = groupOf.try_emplace(play->drive, groups.size());
    if (added) groups.push_back({play->drive, {}});
    groups[at->second].second.push_back(play.get());
  }

  std::map<std::int64_t, Players::UserPlayerPtr> playerById;
  for (const auto& player : players)
    if (player) playerById.try_emplace(player->id, player);  // the first of an id, as a lookup in order
  std::map<std::int64_t, Players::UserPlayerViewModelPtr> mapped;
  // Maps a player on first use and hands out the same view model afterwards, so plays and
  // penalties naming one player share one object. An unknown id gives null.
  auto playerViewModel = [&](std::int64_t id) -> Players::UserPlayerViewModelPtr {
    if (auto done = mapped.find(id); done != mapped.end()) return done->second;
    const auto found = playerById.find(id);
    if (found == playerById.end()) return nullptr;
    auto model = _userPlayerMapper->MapSingle(found->second, nullptr);
    mapped.emplace(id, model);
    return model;
  };
  bool missingReported = false;

  std::vector<MatchDriveViewModelPtr> drives;
  drives.reserve(groups.size());
  for (const auto& [number, group] : groups) {
    auto drive = std::make_shared<MatchDriveViewModel>();
    // Sized up front so that a play's index in the group is also its slot here; slots stay null
    // until their play is mapped.
    drive->plays.resize(group.size());
    drive->visibility = MatchExperienceMatchMode::Full;
    std::vector<std::size_t> series;
    std::int32_t previousDown = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
      const Modes::MatchPlay& source = *group[i];
      auto play = _playMapper->MapSingle(source, match, match.week, match.matchMode);
      play->sequence = static_cast<std::int32_t>(i);
      play->homeFranchise = match.homeFranchise;
      play->awayFranchise = match.awayFranchise;
      for (const auto& involved : source.involvedPlayers) {
        // The check reads the list as it is being built. An unknown player adds no entry, so a
        // later entry with the same role can still fill it.
        if (play->PlayerOf(involved.playerPlayRole)) continue;  // a repeated role keeps its first player
        auto model = playerViewModel(involved.playerId);
        if (!model) {
          if (!missingReported)
            Engine::Console::LogWarning("Match " + std::to_string(match.matchId) + ": player " + std::to_string(involved.playerId) +
                                        " of play " + std::to_string(source.id) +
                                        " is not among the match's players; such roles are left out.");
          missingReported = true;
          continue;
        }
        play->involvedPlayers.emplace_back(involved.playerPlayRole, std::move(model));
      }
      // An equal down also starts a new series. Downs 1, 2, 3, 1 leave only the fourth play in the
      // series, so a score there does not mark the three before it.
      if (source.down <= previousDown) series.clear();
      series.push_back(i);
      previousDown = source.down;
      if (source.penalty) {
        auto penalty = std::make_shared<PenaltyViewModel>();
        penalty->foulType = source.penalty->foulType;
        penalty->yards = source.penalty->yards;
        penalty->side = source.penalty->side;
        penalty->isAutomaticFirstDown = source.penalty->isAutomaticFirstDown;
        penalty->isDeclined = source.penalty->isDeclined;
        // May be null when the player is unknown; unlike an involved player, this gives no
        // warning.
        penalty->userPlayer = playerViewModel(source.penalty->playerId);
        play->penalty = std::move(penalty);
      }
      // An id that is not the home franchise's falls to the away franchise and user.
      const bool homePossession = play->possessingFranchiseId == match.homeFranchiseId;
      play->isAwayPlay = play->possessingFranchiseId == match.awayFranchiseId;
      play->possessingFranchise = homePossession ? match.homeFranchise : match.awayFranchise;
      play->possessingUser = homePossession ? match.homeUser : match.awayUser;
      // For these events isAwayPlay is the reverse of possession: if the away defence scores
      // against a home offence, possession is away and isAwayPlay becomes false. The opponent's
      // yards replace yardsGained and enter the drive's total, but yardSpan was already computed
      // from the original gain and stays as it was.
      if (source.eventType == EventType::OpponentTouchdown || source.eventType == EventType::OpponentFumble) {
        play->isAwayPlay = homePossession;
        play->yardsGained = source.opponentEventYards;
      }
      // Must come before the marking below, because MarkSeries reaches this play through its slot.
      drive->plays[i] = play;
      play->visibleInModes |= MatchExperienceMatchMode::Full;
      play->isDetailed = drive->IsPlayDetailed(*play);
      // Tested before the highlight rule, since IsPlayHighlight is also true for scoring plays; in
      // the other order they would lose the Scores flag.
      if (play->IsScoringPlay()) {
        MarkSeries(series, drive->plays, *play, MatchExperienceMatchMode::Scores | MatchExperienceMatchMode::Highlights);
        drive->visibility |= MatchExperienceMatchMode::Scores | MatchExperienceMatchMode::Highlights;
      } else if (drive->IsPlayHighlight(*play)) {
        MarkSeries(series, drive->plays, *play, MatchExperienceMatchMode::Highlights);
        drive->visibility |= MatchExperienceMatchMode::Highlights;
      }
    }
    // Front and back exist because a group is only created together with its first play.
    const auto& first = drive->plays.front();
    const auto& last = drive->plays.back();
    drive->primaryPlay = last;
    drive->drive = first->drive;
    drive->quarterNumber = first->quarterNumber;
    drive->homeScore = last->homeScore;
    drive->awayScore = last->awayScore;
    drive->quarterTimeInSeconds = last->currentQuarterTimeInSeconds;
    std::int64_t gained = 0;
    // Kicked yards are no progress of the drive: a kickoff of 20, gains of 5 and 12 and a punt of
    // 40 sum to 17.
    for (const auto& play : drive->plays)
      if (play->playStrategyType != StrategyType::Kickoff && play->playStrategyType != StrategyType::Punt) gained += play->yardsGained;
    drive->yardsGained = Saturate32(gained);
    // A conversion try sums up the score before it; alone in its drive it stays the primary play.
    if (IsConversionAttempt(last->eventType) && drive->plays.size() > 1) drive->primaryPlay = drive->plays[drive->plays.size() - 2];
    drives.push_back(std::move(drive));
  }
  return drives;
}

// ---- score per quarter ----

MatchPlayViewModelExtensions::Scores MatchPlayViewModelExtensions::GetCumulativeScoreForQuarters(
    const std::vector<MatchPlayViewModelPtr>& plays) {
  constexpr std::size_t minimum = VNTMatchConstants::numberOfQuartersWithOvertime;
  std::map<std::int32_t, std::pair<std::int64_t, std::int64_t>> maxima;  // quarter: (away, home)
  for (const auto& play : plays) {
    if (!play) continue;
    // Keeps the highest score seen in a quarter, so the plays may come in any order.
    auto [at, added] = maxima.try_emplace(play->quarterNumber, play->awayScore, play->homeScore);
    if (!added) {
      at->second.first = std::max(at->second.first, play->awayScore);
      at->second.second = std::max(at->second.second, play->homeScore);
    }
  }
  const std::size_t count = std::max(maxima.size(), minimum);
  Scores scores{std::vector<std::int64_t>(count, 0), std::vector<std::int64_t>(count, 0)};
  std::int64_t away = 0;
  std::int64_t home = 0;
  for (std::size_t q = 1; q <= count; ++q) {
    // A quarter without plays carries the previous score on. With 7 after quarter 1 and 14 after
    // quarter 3, the side reads 7, 7, 14, 14, 14.
    if (const auto found = maxima.find(static_cast<std::int32_t>(q)); found != maxima.end()) {
      away = found->second.first;
      home = found->second.second;
    }
    scores.first[q - 1] = away;
    scores.second[q - 1] = home;
  }
  return scores;
}

MatchPlayViewModelExtensions::Scores MatchPlayViewModelExtensions::GetScorePerQuarter(const std::vector<MatchPlayViewModelPtr>& plays) {
  auto scores = GetCumulativeScoreForQuarters(plays);
  // Runs from the last quarter back, so the value subtracted is still cumulative; going forward
  // would subtract differences already taken. 7, 7, 14, 14, 14 becomes 7, 0, 7, 0, 0, with the
  // first quarter left untouched.
  for (auto* side : {&scores.first, &scores.second})
    for (std::size_t q = side->size(); q-- > 1;) (*side)[q] -= (*side)[q - 1];
  return scores;
}

}  // namespace VNT::Match
