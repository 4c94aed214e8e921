#pragma once
// Filters over a league's schedule, each keeping the input order and leaving the input as it was.
// They answer at once with the kept matches (the same objects), which is what every caller walks
// right away; null entries are passed over.
//   GetById(matches, id)               the league match's own id
//   GetByMatchId(matches, matchId)     the played match's id
//   GetByFranchiseId(matches, id)      home or away is the franchise
//   GetByWeek / GetByWeeks             week equal to / among the weeks
//   GetNextMatch(matches, week)        the first match of the lowest week at least `week` (stable:
//                                      matches of one week keep their order), none when none
//   GetPlayedMatches(matches, current) week below the current week and both sides above 0 (told
//                                      by the week alone; scores are not consulted, a bye never counts)
//   GetPlayOff(matches)                week above 18: the play-off rounds and the final
#include <cstdint>
#include <vector>

#include "game/leagues/data/LeagueMatch.h"

namespace VNT::Leagues {

struct MatchCollection {
  using Matches = std::vector<LeagueMatchPtr>;

  template <class Keep>
  static Matches Where(const Matches& matches, Keep keep) {
    Matches kept;
    for (const auto& match : matches)
      if (match && keep(*match)) kept.push_back(match);
    return kept;
  }

  static Matches GetById(const Matches& matches, std::int64_t id) {
    return Where(matches, [id](const LeagueMatch& m) { return m.id == id; });
  }
  static Matches GetByMatchId(const Matches& matches, std::int64_t matchId) {
    return Where(matches, [matchId](const LeagueMatch& m) { return m.matchId == matchId; });
  }
  static Matches GetByFranchiseId(const Matches& matches, std::int64_t franchiseId) {
    return Where(matches, [franchiseId](const LeagueMatch& m) {
      return m.homeFranchiseId == franchiseId || m.awayFranchiseId == franchiseId;
    });
  }
  static Matches GetByWeek(const Matches& matches, std::int32_t week) {
    return Where(matches, [week](const LeagueMatch& m) { return m.week == week; });
  }
  static Matches GetByWeeks(const Matches& matches, const std::vector<std::int32_t>& weeks) {
    return Where(matches, [&weeks](const LeagueMatch& m) {
      for (std::int32_t week : weeks)
        if (m.week == week) return true;
      return false;
    });
  }
  static LeagueMatchPtr GetNextMatch(const Matches& matches, std::int32_t week) {
    LeagueMatchPtr next;
    for (const auto& match : matches)
      if (match && match->week >= week && (!next || match->week < next->week)) next = match;
    return next;
  }
  static Matches GetPlayedMatches(const Matches& matches, std::int32_t currentWeek) {
    return Where(matches, [currentWeek](const LeagueMatch& m) {
      return m.week < currentWeek && m.homeFranchiseId > 0 && m.awayFranchiseId > 0;
    });
  }
  static Matches GetPlayOff(const Matches& matches) {
    return Where(matches, [](const LeagueMatch& m) { return m.week > 18; });
  }
};

}  // namespace VNT::Leagues
