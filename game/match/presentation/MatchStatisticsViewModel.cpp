/*
 * Turns a match's list of plays into the statistics of both teams: yards, scores, penalties, third
 * downs, possession and the leading passer, runner and receiver. Map sorts the plays by attacking
 * franchise, then runs one computation twice with the two sides swapped, so home and away follow
 * the same rules. Possession is worked out apart from that, over the whole list, because it
 * depends on the gap between neighbouring plays. The plays must therefore arrive in playing order.
 * Null plays are skipped throughout, and the plays are only borrowed as raw pointers while the
 * caller's list lives.
 */
#include "game/match/presentation/MatchStatisticsViewModel.h"

#include <algorithm>
#include <map>

#include "game/match/presentation/MatchDriveViewModels.h"

namespace VNT::Match {

namespace {

using Plays = std::vector<const Modes::MatchPlay*>;

bool IsPass(StrategyType type) {
  return type == StrategyType::ShortPass || type == StrategyType::MediumPass || type == StrategyType::LongPass;
}
// A caught pass that scores is reported as Touchdown, not CompletePass, so both count. A scoring
// run matches as well, which is why the callers also test IsPass.
bool IsCompletion(EventType type) { return type == EventType::CompletePass || type == EventType::Touchdown; }
bool Counts(const Modes::MatchPlay& play) { return play.HasNoPenaltyOrIsDeclined(); }
bool Involves(const Modes::MatchPlay& play, std::int64_t playerId) {
  return std::any_of(play.involvedPlayers.begin(), play.involvedPlayers.end(),
                     [&](const auto& involved) { return involved.playerId == playerId; });
}

// The most involved player in the role (ties: the first seen), else the side's best-rated player of
// the role's position (ties keep list order); none when neither is found.
Players::UserPlayerViewModelPtr LeaderFor(Role role, const Plays& plays, const std::vector<Players::UserPlayerViewModelPtr>& players) {
  // A vector rather than a map, because the order first seen decides ties.
  std::vector<std::pair<std::int64_t, std::int64_t>> counts;  // (id, involvements) in the order first seen
  for (const auto* play : plays)
    for (const auto& involved : play->involvedPlayers) {
      if (involved.playerPlayRole != role) continue;
      auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == involved.playerId; });
      if (found == counts.end()) counts.emplace_back(involved.playerId, 1);
      else ++found->second;
    }
  if (!counts.empty()) {
    auto best = counts.begin();
    // The strict comparison keeps the earlier entry on a tie: with involvements 7:2, 9:3, 4:3 the
    // leader is 9.
    for (auto it = counts.begin(); it != counts.end(); ++it)
      if (it->second > best->second) best = it;
    // An id that is not in the side's player list falls through to the choice by rating.
    for (const auto& player : players)
      if (player && player->id == best->first) return player;
  }
  // Roles other than Receiver and Runner fall back to the quarterback; Map asks for Passer, Runner
  // and Receiver.
  const auto position = role == Role::Receiver ? Players::Player::Position::WR
                        : role == Role::Runner ? Players::Player::Position::RB
                                               : Players::Player::Position::QB;
  Players::UserPlayerViewModelPtr leader;
  for (const auto& player : players)
    if (player && player->content && player->content->position == position &&
        (!leader || player->primaryRating() > leader->primaryRating()))
      leader = player;
  return leader;
}

struct Side {
  std::int64_t id = 0;
  Plays plays;
};

}  // namespace

// Returns away first, home second. The time between two plays goes to the team that attacked in
// the earlier one, so fewer than two plays give 0 for both and nothing is added after the last
// play. A play whose attacker is not the home franchise counts for away.
std::pair<std::int32_t, std::int32_t> MatchStatisticsViewModelMapper::CalculatePossessionTimeInSeconds(
    const std::vector<Modes::MatchPlayPtr>& plays, std::int64_t homeFranchiseId, Modes::MatchMode matchMode, std::int32_t week) {
  std::int64_t away = 0;
  std::int64_t home = 0;
  const Modes::MatchPlay* previous = nullptr;
  for (const auto& current : plays) {
    if (!current) continue;
    if (previous) {
      const std::int64_t now = current->quarterTimeInSeconds;
      const std::int64_t before = previous->quarterTimeInSeconds;
      // A new quarter: what the previous one had left, then the new one's elapsed time.
      const std::int64_t between =
          now >= before ? now - before
                        : now + MatchPlayViewModelMapper::QuarterLength(previous->quarterNumber, matchMode, week) - before;
      (previous->offensiveFranchiseId == homeFranchiseId ? home : away) += between;
    }
    previous = current.get();
  }
  return {Saturate32(away), Saturate32(home)};
}

// The percentage of third downs followed by a first down in the same drive. The last play of a
// drive has no successor, so a third down there counts as not converted.
std::int32_t MatchStatisticsViewModelMapper::CalculateThirdDownEfficiency(const Plays& plays) {
  std::vector<std::pair<std::int32_t, Plays>> drives;
  std::map<std::int32_t, std::size_t> driveOf;
  for (const auto* play : plays) {
    // The map stores the index the new drive is about to get, so the push must follow at once. An
    // index stays valid when the vector grows; a pointer would not.
    auto [at, added] = driveOf.try_emplace(play->drive, drives.size());
    if (added) drives.push_back({play->drive, {}});
    drives[at->second].second.push_back(play);
  }
  std::int64_t thirdDowns = 0;
  std::int64_t converted = 0;
  for (const auto& [number, drive] : drives)
    for (std::size_t i = 0; i < drive.size(); ++i) {
      if (drive[i]->down != 3) continue;
      ++thirdDowns;
      if (i + 1 < drive.size() && drive[i + 1]->down == 1) ++converted;
    }
  if (thirdDowns == 0) return 0;
  // Cut, not rounded: 2 converted out of 3 gives 66.
  const float efficiency = 100.0f * static_cast<float>(converted) / static_cast<float>(thirdDowns);
  return static_cast<std::int32_t>(efficiency);
}

MatchStatisticsViewModelPtr MatchStatisticsViewModelMapper::Map(const MatchViewModel& match, std::int64_t homeFranchiseId,
                                                                std::int64_t awayFranchiseId,
                                                                const std::vector<Modes::MatchPlayPtr>& plays,
                                                                const std::vector<Players::UserPlayerViewModelPtr>& players) {
  Side home{homeFranchiseId, {}};
  Side away{awayFranchiseId, {}};
  Plays withPenalty;
  // A play attacked by neither franchise joins no side, yet its penalty is still kept and
  // possession still sees it.
  for (const auto& play : plays) {
    if (!play) continue;
    if (play->offensiveFranchiseId == homeFranchiseId) home.plays.push_back(play.get());
    else if (play->offensiveFranchiseId == awayFranchiseId) away.plays.push_back(play.get());
    if (play->penalty) withPenalty.push_back(play.get());
  }

  struct Figures {
    std::int32_t passYards = 0, rushYards = 0, touchdowns = 0, fieldGoals = 0, sacks = 0, interceptions = 0, penalties = 0,
                 thirdDowns = 0;
    float average = 0;
    std::vector<Players::UserPlayerViewModelPtr> players;
    MatchPassingLeader passing;
    MatchRushingLeader rushing;
    MatchReceivingLeader receiving;
  };
  // x is the team being measured, y its opponent.
  auto compute = [&](const Side& x, const Side& y) {
    Figures f;
    std::int64_t pass = 0;
    std::int64_t rush = 0;
    for (const auto* play : x.plays) {
      if (IsPass(play->playStrategyType) && IsCompletion(play->eventType) && Counts(*play)) pass += play->yardsGained;
      if (play->playStrategyType == StrategyType::Run && Counts(*play)) rush += play->yardsGained;
      if (play->eventType == EventType::Touchdown) ++f.touchdowns;
      if (play->eventType == EventType::FieldGoalScored) ++f.fieldGoals;
    }
    // Sacks and interceptions are earned by the defence, so x's are found among the plays in which
    // y attacked.
    for (const auto* play : y.plays) {
      if (play->eventType == EventType::Sack) ++f.sacks;
      if (play->eventType == EventType::Interception) ++f.interceptions;
    }
    f.passYards = Saturate32(pass);
    f.rushYards = Saturate32(rush);
    // No offensive play: 0/0, not a number, left for the screen's formatting.
    f.average = static_cast<float>(f.passYards + static_cast<std::int64_t>(f.rushYards)) / static_cast<float>(x.plays.size());
    // Side 2 is matched when x defended, side 1 otherwise. If home defended, a penalty with side 2
    // counts for home, while away would need side 1, so it is not counted twice.
    for (const auto* play : withPenalty)
      if (play->penalty->side == (play->defensiveFranchiseId == x.id ? 2 : 1)) ++f.penalties;
    f.thirdDowns = CalculateThirdDownEfficiency(x.plays);
    // Narrowed to the team before the leaders are chosen, so the choice by rating cannot pick an
    // opponent.
    for (const auto& player : players)
      if (player && player->franchiseId == x.id) f.players.push_back(player);

    f.passing.player = LeaderFor(Role::Passer, x.plays, f.players);
    f.rushing.player = LeaderFor(Role::Runner, x.plays, f.players);
    f.receiving.player = LeaderFor(Role::Receiver, x.plays, f.players);
    std::int64_t passingYards = 0, rushingYards = 0, receivingYards = 0;
    for (const auto* play : x.plays) {
      if (!Counts(*play)) continue;
      // Involvement in any role is enough here, whereas LeaderFor counted one role only. Each
      // matching pass is an attempt; yards and touchdowns need a completion.
      if (f.passing.player && IsPass(play->playStrategyType) && Involves(*play, f.passing.player->id)) {
        ++f.passing.attempts;
        if (IsCompletion(play->eventType)) {
          ++f.passing.completions;
          passingYards += play->yardsGained;
          if (play->eventType == EventType::Touchdown) ++f.passing.touchdowns;
        }
        if (play->eventType == EventType::Interception) ++f.passing.interceptions;
      }
      // A carry must end in a tackle or a touchdown. Runs ending otherwise still add to the team's
      // rushYards, so the leader's yards can differ from the team's even with a single runner.
      if (f.rushing.player && play->playStrategyType == StrategyType::Run && Involves(*play, f.rushing.player->id) &&
          (play->eventType == EventType::Tackle || play->eventType == EventType::Touchdown)) {
        ++f.rushing.carries;
        rushingYards += play->yardsGained;
        if (play->eventType == EventType::Touchdown) ++f.rushing.touchdowns;
      }
      if (f.receiving.player && IsPass(play->playStrategyType) && Involves(*play, f.receiving.player->id) &&
          IsCompletion(play->eventType)) {
        ++f.receiving.receptions;
        receivingYards += play->yardsGained;
        if (play->eventType == EventType::Touchdown) ++f.receiving.touchdowns;
      }
    }
    // The sums are kept in 64 bits and narrowed once, after the last addition.
    f.passing.yards = Saturate32(passingYards);
    f.rushing.yards = Saturate32(rushingYards);
    f.receiving.yards = Saturate32(receivingYards);
    return f;
  };

  const Figures a = compute(away, home);
  const Figures h = compute(home, away);
  // The names must stay in this order, since the pair holds away first.
  const auto [awayPossession, homePossession] =
      CalculatePossessionTimeInSeconds(plays, homeFranchiseId, match.matchMode, match.week);

  auto model = std::make_shared<MatchStatisticsViewModel>();
  model->awayPassYards = a.passYards;
  model->awayRushYards = a.rushYards;
  model->awayPossessionInSeconds = awayPossession;
  model->awayTouchdowns = a.touchdowns;
  model->awayFieldGoals = a.fieldGoals;
  model->awaySacks = a.sacks;
  model->awayInterceptions = a.interceptions;
  model->awayAverageYardsPerPlay = a.average;
  model->awayPenalties = a.penalties;
  model->awayThirdDownEfficiency = a.thirdDowns;
  model->awayPlayers = a.players;
  model->awayPassingLeader = a.passing;
  model->awayRushingLeader = a.rushing;
  model->awayReceivingLeader = a.receiving;
  model->homePassYards = h.passYards;
  model->homeRushYards = h.rushYards;
  model->homePossessionInSeconds = homePossession;
  model->homeTouchdowns = h.touchdowns;
  model->homeFieldGoals = h.fieldGoals;
  model->homeSacks = h.sacks;
  model->homeInterceptions = h.interceptions;
  model->homeAverageYardPerPlay = h.average;
  model->homePenalties = h.penalties;
  model->homeThirdDownEfficiency = h.thirdDowns;
  model->homePlayers = h.players;
  model->homePassingLeader = h.passing;
  model->homeRushingLeader = h.rushing;
  model->homeReceivingLeader = h.receiving;
  return model;
}

}  // namespace VNT::Match
