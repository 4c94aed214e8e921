// The stand-in's play generator: from a match's id (the seed) and its final score, the plays of a
// believable game that ends at exactly that score. Drives alternate from a kickoff; each runs
// downs 1 to 4 with passes and runs, and ends in a touchdown with its try, a field goal, a punt or
// a turnover. The scoring drives are spread over the quarters; penalties (some declined) fall on
// ordinary snaps; clocks rise within each quarter. Both rosters' players take part. A tied game can
// go to a fifth quarter on request (scoreless then, as the score is given); another game in overtime
// is level after four quarters and decided by its winner's overtime score. About 160 plays.
//
// A score is built from touchdowns with one-point (7) or two-point (8) tries or a failed try (6)
// and field goals (3); a score that cannot be made so (1, 2, 4, 5) keeps its nearest lower one.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "tools/standin/ServerState.h"

namespace VNT::Tools::internal {

namespace {

using json = nlohmann::json;

enum Event : int {
  kIncompletePass = 1, kCompletePass = 2, kTouchdown = 3, kOnePoint = 4, kTwoPoint = 5, kFailedOnePoint = 6,
  kFieldGoal = 8, kBallDowned = 9, kInterception = 10, kTackle = 12, kFumble = 13
};
enum Strategy : int { kShortPass = 1, kMediumPass = 2, kLongPass = 3, kRun = 4, kKickoff = 5, kFieldGoalKick = 6, kPunt = 7, kOnePointTry = 8, kTwoPointPass = 9 };

// The scoring drives' points of one side (7, 8, 6 or 3 each), summing to `score` where possible.
std::vector<int> Scores(int score, std::mt19937& random) {
  std::vector<int> parts;
  if (score < 3) return parts;
  int rest = score;
  while (rest > 0) {
    if (rest == 3 || rest == 6 || rest == 7 || rest == 8) {
      parts.push_back(rest);
      break;
    }
    if (rest < 6) {  // 1, 2, 4, 5: no way to make it; stop below
      break;
    }
    // 9 = 6 + 3, 10 = 7 + 3, 11 = 8 + 3, 12 = 6 + 6 ...: take a touchdown or field goal that leaves a makeable rest.
    const int choices[] = {7, 3, 7, 8, 6, 7, 3};
    int take = choices[random() % std::size(choices)];
    auto makeable = [](int r) { return r == 0 || r == 3 || r >= 6; };
    if (!makeable(rest - take)) {
      for (int c : {7, 3, 8, 6})
        if (rest - c >= 0 && makeable(rest - c)) {
          take = c;
          break;
        }
    }
    parts.push_back(take);
    rest -= take;
  }
  std::shuffle(parts.begin(), parts.end(), random);
  return parts;
}

struct Side {
  std::int64_t franchiseId = 0;
  std::vector<std::int64_t> players;
  std::vector<int> scores;  // scoring drives still to play
};

class Game {
 public:
  Game(std::int64_t matchId, std::mt19937& random) : matchId_(matchId), random_(random) {}

  json plays = json::array();
  int homeScore = 0, awayScore = 0;

  // One drive of `offense` from its own `start` yard line ending with `points` (0: a punt, or a
  // turnover when `turnover`).
  void Drive(const Side& offense, const Side& defense, bool homeOffense, int quarter, int points, bool turnover) {
    ++drive_;
    int line = 20 + static_cast<int>(random_() % 15);
    const int target = points == 3 ? 70 + static_cast<int>(random_() % 12) : points > 0 ? 100 : 55 + static_cast<int>(random_() % 15);
    Kickoff(defense, offense, quarter);
    int down = 1, toGo = 10, snaps = 0;
    while (true) {
      ++snaps;
      const bool last = (points > 0 && line >= target - 12 && points != 3) || snaps > 9;
      if (points == 3 && (line >= target || snaps > 9)) {
        (homeOffense ? homeScore : awayScore) += 3;  // a play carries the score after it
        Play(offense, defense, quarter, down, line, toGo, 0, kFieldGoal, kFieldGoalKick, {{Pick(offense), 4}});
        return;
      }
      if (turnover && snaps >= 3) {
        Play(offense, defense, quarter, down, line, toGo, 0, kInterception, kMediumPass, {{Pick(offense), 3}, {Pick(defense), 2}});
        return;
      }
      if (points == 0 && (down == 4 || snaps > 12)) {
        Play(offense, defense, quarter, down, line, toGo, 0, kBallDowned, kPunt, {{Pick(offense), 7}, {Pick(defense), 11}});
        return;
      }
      if (points >= 6 && last) {
        const int gain = 100 - line;
        (homeOffense ? homeScore : awayScore) += 6;
        Play(offense, defense, quarter, down, line, toGo, gain, kTouchdown, gain > 10 ? kMediumPass : kRun,
             {{Pick(offense), 3}, {Pick(offense), 1}});
        Try(offense, defense, homeOffense, quarter, points - 6);
        return;
      }
      const bool pass = random_() % 2 == 0;
      int gain = pass ? static_cast<int>(random_() % 18) : static_cast<int>(random_() % 9) - 1;
      // Never past the goal or the kick on an ordinary snap.
      gain = std::min(gain, std::max(0, (points == 3 ? target : 99) - line - 1));
      const bool incomplete = pass && gain == 0;
      const bool penalty = random_() % 9 == 0;
      Play(offense, defense, quarter, down, line, toGo, incomplete ? 0 : gain, incomplete ? kIncompletePass : pass ? kCompletePass : kTackle,
           pass ? (gain > 12 ? kLongPass : gain > 6 ? kMediumPass : kShortPass) : kRun,
           pass ? std::vector<std::pair<std::int64_t, int>>{{Pick(offense), 3}, {Pick(offense), 1}, {Pick(defense), 6}}
                : std::vector<std::pair<std::int64_t, int>>{{Pick(offense), 5}, {Pick(defense), 6}},
           penalty ? Penalty(offense, defense) : json(nullptr));
      line += incomplete ? 0 : gain;
      if (!incomplete && gain >= toGo) {
        down = 1;
        toGo = std::min(10, 100 - line);
      } else {
        toGo -= incomplete ? 0 : gain;
        down = std::min(down + 1, 4);
        if (points != 0 && down == 4) {  // a scoring drive goes for it and makes it
          down = 1;
          toGo = std::min(10, std::max(1, 100 - line));
        }
      }
    }
  }

  void Quarter(int quarter) {
    quarter_ = quarter;
    clock_ = 0;
  }

 private:
  void Kickoff(const Side& kicking, const Side& receiving, int quarter) {
    Play(kicking, receiving, quarter, 0, 35, 0, 0, kBallDowned, kKickoff, {{Pick(kicking), 4}, {Pick(receiving), 11}});
  }
  void Try(const Side& offense, const Side& defense, bool homeOffense, int quarter, int extra) {
    (homeOffense ? homeScore : awayScore) += extra;
    if (extra == 1) {
      Play(offense, defense, quarter, 0, 98, 2, 0, kOnePoint, kOnePointTry, {{Pick(offense), 4}});
    } else if (extra == 2) {
      Play(offense, defense, quarter, 0, 98, 2, 2, kTwoPoint, kTwoPointPass, {{Pick(offense), 3}, {Pick(offense), 1}});
    } else {
      Play(offense, defense, quarter, 0, 98, 2, 0, kFailedOnePoint, kOnePointTry, {{Pick(offense), 4}});
    }
  }
  std::int64_t Pick(const Side& side) { return side.players.empty() ? 0 : side.players[random_() % side.players.size()]; }
  json Penalty(const Side& offense, const Side& defense) {
    const bool onOffense = random_() % 2 == 0;
    const int foul = onOffense ? 1 + static_cast<int>(random_() % 10) : 11 + static_cast<int>(random_() % 9);
    return json{{"foulType", foul}, {"playerId", onOffense ? Pick(offense) : Pick(defense)}, {"yards", foul == 13 ? 15 : 5},
                {"side", onOffense ? 1 : 2}, {"isAutomaticFirstDown", !onOffense && foul >= 16}, {"isDeclined", random_() % 3 == 0}};
  }
  void Play(const Side& offense, const Side& defense, int quarter, int down, int line, int toGo, int gained, int event, int strategy,
            std::vector<std::pair<std::int64_t, int>> involved, json penalty = nullptr) {
    clock_ = std::min(900, clock_ + 10 + static_cast<int>(random_() % 25));
    json players = json::array();
    for (const auto& [id, role] : involved) players.push_back(json{{"playerId", id}, {"playerPlayRole", role}});
    plays.push_back(json{{"id", matchId_ * 1000 + static_cast<std::int64_t>(plays.size()) + 1}, {"matchId", matchId_},
                         {"homeScore", homeScore}, {"awayScore", awayScore}, {"offensiveFranchiseId", offense.franchiseId},
                         {"defensiveFranchiseId", defense.franchiseId}, {"drive", drive_}, {"quarterTimeInSeconds", clock_},
                         {"quarterNumber", quarter}, {"down", down}, {"lineOfScrimmage", line}, {"yardsToGo", toGo},
                         {"yardsGained", gained}, {"eventYards", gained}, {"opponentEventYards", 0}, {"eventType", event},
                         {"playStrategyType", strategy}, {"involvedPlayers", players}, {"penalty", penalty}});
  }

  std::int64_t matchId_;
  std::mt19937& random_;
  int drive_ = 0, quarter_ = 1, clock_ = 0;
};

}  // namespace

nlohmann::json GenerateMatchPlays(const GeneratedMatch& match) {
  std::mt19937 random(static_cast<std::uint32_t>(match.matchId * 2654435761u));
  // Overtime of a game that is not tied: regulation ends level and the winner's first overtime
  // drive scores the difference (when one score makes it; otherwise overtime stays scoreless).
  int homeRegulation = match.homeScore, awayRegulation = match.awayScore, decider = 0;
  if (match.overtime) {
    const int difference = std::abs(match.homeScore - match.awayScore);
    if (difference == 3 || difference == 6 || difference == 7 || difference == 8) {
      decider = difference;
      (match.homeScore > match.awayScore ? homeRegulation : awayRegulation) -= difference;
    }
  }
  Side home{match.homeFranchiseId, match.homePlayers, Scores(homeRegulation, random)};
  Side away{match.awayFranchiseId, match.awayPlayers, Scores(awayRegulation, random)};
  Game game(match.matchId, random);
  // 20 drives over four quarters, home first; each side's scoring drives at its seeded places.
  constexpr int kDrives = 20;
  auto placesOf = [&random](std::size_t count) {
    std::vector<int> places(kDrives / 2);
    for (int i = 0; i < kDrives / 2; ++i) places[i] = i;
    std::shuffle(places.begin(), places.end(), random);
    places.resize(std::min(count, places.size()));
    std::sort(places.begin(), places.end());
    return places;
  };
  const auto homePlaces = placesOf(home.scores.size());
  const auto awayPlaces = placesOf(away.scores.size());
  const int turnoverDrive = static_cast<int>(random() % kDrives);
  std::size_t homeNext = 0, awayNext = 0;
  for (int drive = 0; drive < kDrives; ++drive) {
    const int quarter = 1 + drive * 4 / kDrives;
    if (drive * 4 % kDrives == 0) game.Quarter(quarter);
    const bool homeOffense = drive % 2 == 0;
    const int slot = drive / 2;
    int points = 0;
    if (homeOffense && homeNext < homePlaces.size() && homePlaces[homeNext] == slot) points = home.scores[homeNext++];
    if (!homeOffense && awayNext < awayPlaces.size() && awayPlaces[awayNext] == slot) points = away.scores[awayNext++];
    const bool turnover = points == 0 && drive == turnoverDrive;
    game.Drive(homeOffense ? home : away, homeOffense ? away : home, homeOffense, quarter, points, turnover);
  }
  if (match.overtime) {
    game.Quarter(5);
    if (decider != 0 && match.homeScore > match.awayScore) {
      game.Drive(home, away, true, 5, decider, false);
    } else if (decider != 0) {
      game.Drive(home, away, true, 5, 0, false);
      game.Drive(away, home, false, 5, decider, false);
    } else {
      game.Drive(home, away, true, 5, 0, false);
      game.Drive(away, home, false, 5, 0, false);
    }
  }
  return game.plays;
}

}  // namespace VNT::Tools::internal
