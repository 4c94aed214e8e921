/*
 * Joins league matches with the franchise, owner and standing of both sides. Matches, franchises
 * and standings load together; users follow, because their request is built from the franchises.
 * Ordinary queries look the sides up by the ids in the match, while the play-off query may project
 * them from seeds and writes the resulting ids back into the match. The upcoming-match query
 * switches between the two by week. Lists are copied on loading but their records are shared, so a
 * change to a match reaches beyond the query that made it.
 */
#include "game/leagues/logic/MatchInteractor.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "game/leagues/data/MatchCollection.h"
#include "startup/account/data/Collections.h"

namespace VNT::Leagues {

namespace {

using Account::FranchiseList;
using Account::FranchisePtr;
using Account::UserList;
using Account::UserPtr;

// What a join reads besides the matches.
struct LeagueMembers {
  // A list is null when its source had none; users is also null when there are no franchises to
  // ask for.
  FranchiseList franchises;
  StandingList standings;
  UserList users;
};

// All three are null for an undecided play-off slot. With a franchise set, user and standing can
// still be null, since only the franchise is required.
struct Side {
  FranchisePtr franchise;
  UserPtr user;
  StandingPtr standing;
};

// A shallow copy: reordering the result is private to the caller, changing a record is not.
template <class T>
std::shared_ptr<std::vector<T>> CopyOf(const std::shared_ptr<std::vector<T>>& list) {
  return list ? std::make_shared<std::vector<T>>(*list) : nullptr;
}

// Throws instead of answering null, so one match naming an unknown franchise fails the whole query
// and not just its own row.
FranchisePtr RequiredFranchise(const LeagueMembers& members, std::int64_t franchiseId) {
  FranchisePtr franchise = Account::FranchiseCollection::GetById(members.franchises, franchiseId);
  if (!franchise)
    throw Engine::InvalidOperationException("Franchise " + std::to_string(franchiseId) + " is not in the league.");
  return franchise;
}

UserPtr OwnerOf(const LeagueMembers& members, const FranchisePtr& franchise) {
  return franchise ? Account::UserCollection::GetById(members.users, franchise->userId) : nullptr;
}

Side SideById(const LeagueMembers& members, std::int64_t franchiseId) {
  Side side;
  side.franchise = RequiredFranchise(members, franchiseId);
  side.user = OwnerOf(members, side.franchise);
  side.standing = StandingCollection::GetByFranchiseId(members.standings, franchiseId);
  return side;
}

// Needs a non-null match whose two ids both name franchises of the league; a missing owner or
// standing is tolerated.
LeagueMatchParticipants JoinByIds(const LeagueMatchPtr& match, const LeagueMembers& members) {
  const Side home = SideById(members, match->homeFranchiseId);
  const Side away = SideById(members, match->awayFranchiseId);
  // Filled by position. Home and away members have the same types, so swapping them would still
  // compile.
  return {match, home.franchise, home.user, home.standing, away.franchise, away.user, away.standing};
}

// A side by its id, or for the home side of an unscored match by the seed of the conference.
Side GetDataByIdOrSeed(const LeagueMatch& match, const LeagueMembers& members, std::int64_t id, std::int32_t seed,
                       std::int32_t conferenceId) {
  Side side;
  // Seeds apply only while the score is 0-0 and the id equals the match's home id. With both ids
  // 0, the away call passes this test too, so both sides can be seeded. Once the ids differ, the
  // away side goes by its id. A scored match always goes by id, so later changes in the standings
  // cannot replace its teams.
  if (match.homeScore != 0 || match.awayScore != 0 || id != match.homeFranchiseId) {
    side.franchise = RequiredFranchise(members, id);
    side.standing = StandingCollection::GetByFranchiseId(members.standings, id);
  } else {
    // Seed 0 means no seed rule and skips the search. Seeds repeat between conferences, so both
    // values must match.
    StandingPtr seeded;
    if (seed != 0 && members.standings)
      for (const auto& standing : *members.standings)
        if (standing && standing->seed == seed && standing->conferenceId == conferenceId) {
          seeded = standing;
          break;
        }
    // The seed holder wins over the id: if the match names franchise 10 but 14 holds the seed, the
    // side becomes 14. Without a holder the id decides, and id 0 leaves the side empty.
    if (seeded) {
      side.standing = seeded;
      side.franchise = RequiredFranchise(members, seeded->franchiseId);
    } else if (id != 0) {
      side.franchise = RequiredFranchise(members, id);
      side.standing = StandingCollection::GetByFranchiseId(members.standings, id);
    }
  }
  side.user = OwnerOf(members, side.franchise);
  return side;
}

// How a play-off slot fills its sides: by the seed of a conference, by id, or not at all.
struct SlotRule {
  // Nothing is the default, so the empty pair BracketRules returns for an index out of range gives
  // two empty sides. The seed and conference are read for Seed only.
  enum class Kind { Nothing, Seed, ById, ByIdWhenKnown };
  Kind kind = Kind::Nothing;
  std::int32_t seed = 0;
  std::int32_t conferenceId = 0;
};

std::pair<SlotRule, SlotRule> BracketRules(const LeagueMatch& match) {
  using K = SlotRule::Kind;
  if (match.week == 19) {
    // Per conference: 2 v 7, 3 v 6, 4 v 5; conference 1 at indexes 1 to 3, conference 2 at 4 to 6.
    if (match.index < 1 || match.index > 6) return {};
    const std::int32_t conference = match.index <= 3 ? 1 : 2;
    // Home seeds run 2, 3, 4 within each conference and the pair adds up to 9. Index 5 gives 2 + 4
    // % 3 = 3 at home against 9 - 3 = 6, in conference 2.
    const std::int32_t homeSeed = 2 + (match.index - 1) % 3;
    return {{K::Seed, homeSeed, conference}, {K::Seed, 9 - homeSeed, conference}};
  }
  if (match.week == 20) {
    // Seed 1 has no match in week 19 and enters here as the home side, at index 1 for conference 1
    // and index 3 for conference 2. Other home sides go by id.
    SlotRule home{K::ById};
    if (match.index == 1) home = {K::Seed, 1, 1};
    if (match.index == 3) home = {K::Seed, 1, 2};
    return {home, {K::ByIdWhenKnown}};
  }
  // Any other week relies on the ids already in the match.
  return {{K::ById}, {K::ById}};
}

Side Resolve(const LeagueMatch& match, const LeagueMembers& members, const SlotRule& rule, std::int64_t id) {
  switch (rule.kind) {
    case SlotRule::Kind::Nothing:
      return {};
    case SlotRule::Kind::Seed:
      return GetDataByIdOrSeed(match, members, id, rule.seed, rule.conferenceId);
    case SlotRule::Kind::ByIdWhenKnown:
      // An id below 1 stops here as an empty side; passed on, a 0 beside a set home id would reach
      // RequiredFranchise.
      if (id < 1) return {};
      [[fallthrough]];
    case SlotRule::Kind::ById:
      // Seed 0 switches the standings search off, leaving the id alone to decide.
      return GetDataByIdOrSeed(match, members, id, 0, 0);
  }
  return {};
}

void SortByWeekThenIndex(std::vector<LeagueMatchParticipants>& records) {
  std::stable_sort(records.begin(), records.end(), [](const LeagueMatchParticipants& a, const LeagueMatchParticipants& b) {
    // Reads the match of every record without a check, so records with a null match must not get
    // in.
    return std::tie(a.match->week, a.match->index) < std::tie(b.match->week, b.match->index);
  });
}

// The one match of a filtered schedule, none for none; more than one fails.
LeagueMatchPtr SingleOrNone(const std::vector<LeagueMatchPtr>& matches) {
  if (matches.size() > 1) throw Engine::InvalidOperationException("Sequence contains more than one matching element");
  return matches.empty() ? nullptr : matches.front();
}

}  // namespace

// ---- loading steps --------------------------------------------------------------------------------

Engine::Task<FranchiseList> MatchInteractor::GetAllFranchisesAsync(std::int64_t leagueId) {
  FranchiseList franchises = co_await _franchiseDataSource->GetAllInLeagueAsync(leagueId);
  co_return CopyOf(franchises);
}

Engine::Task<StandingList> MatchInteractor::GetAllStandingsAsync(std::int64_t leagueId) {
  StandingList standings = co_await _standingDataSource->GetAllInLeagueAsync(leagueId);
  co_return CopyOf(standings);
}

Engine::Task<UserList> MatchInteractor::GetAllUsersAsync(std::int64_t leagueId, FranchiseList franchises) {
  // Without franchises there are no owners to name, so the answer is null and no request is made.
  if (!franchises || franchises->empty()) co_return nullptr;
  FranchiseUserPairs pairs;
  pairs.reserve(franchises->size());
  for (const auto& franchise : *franchises)
    if (franchise) pairs.emplace_back(franchise->id, franchise->userId);
  UserList users = co_await _userDataSource->GetAllInLeagueAsync(leagueId, std::move(pairs));
  co_return CopyOf(users);
}

// ---- operations -----------------------------------------------------------------------------------

Engine::Task<LeagueMatchList> MatchInteractor::GetAllMatchesAsync(std::int64_t leagueId, std::optional<std::int64_t> franchiseId,
                                                                  std::optional<std::int32_t> week) {
  LeagueMatchList all = co_await _leagueMatchDataSource->GetAllInLeagueAsync(leagueId);
  if (!all) co_return nullptr;
  // Filters work on a copy and combine: franchise and week together keep that franchise's matches
  // of that week. When nothing passes, the answer is an empty list; null means the source had no
  // schedule.
  std::vector<LeagueMatchPtr> kept = *all;
  if (franchiseId) kept = MatchCollection::GetByFranchiseId(kept, *franchiseId);
  if (week) kept = MatchCollection::GetByWeek(kept, *week);
  co_return std::make_shared<std::vector<LeagueMatchPtr>>(std::move(kept));
}

Engine::Task<LeagueMatchParticipantsList> MatchInteractor::GetAllMatchesWithParticipantsAsync(
    std::int64_t leagueId, std::optional<std::int64_t> franchiseId, std::optional<std::int32_t> week) {
  auto loaded = Engine::WhenAll(GetAllMatchesAsync(leagueId, franchiseId, week), GetAllFranchisesAsync(leagueId),
                                GetAllStandingsAsync(leagueId));
  auto [matches, franchises, standings] = co_await loaded;
  // Users stay null until the next step, which needs the loaded franchises and so cannot join the
  // parallel group.
  LeagueMembers members{franchises, standings, nullptr};
  members.users = co_await GetAllUsersAsync(leagueId, franchises);
  if (!matches) co_return nullptr;
  auto records = std::make_shared<std::vector<LeagueMatchParticipants>>();
  // Matches with an undecided side, an id below 1, are left out, because JoinByIds would look that
  // id up and throw.
  for (const auto& match : *matches)
    if (match && match->homeFranchiseId >= 1 && match->awayFranchiseId >= 1) records->push_back(JoinByIds(match, members));
  SortByWeekThenIndex(*records);
  co_return records;
}

Engine::Task<LeagueMatchParticipants> MatchInteractor::GetBaseMatchData(std::int64_t leagueId, LeagueMatchPtr leagueMatch) {
  // No match gives an empty record before anything is loaded, so callers can pass on a failed
  // search unchecked.
  if (!leagueMatch) co_return LeagueMatchParticipants{};
  auto loaded = Engine::WhenAll(GetAllFranchisesAsync(leagueId), GetAllStandingsAsync(leagueId));
  auto [franchises, standings] = co_await loaded;
  LeagueMembers members{franchises, standings, nullptr};
  members.users = co_await GetAllUsersAsync(leagueId, franchises);
  co_return JoinByIds(leagueMatch, members);
}

Engine::Task<LeagueMatchParticipants> MatchInteractor::GetMatchWithParticipantsAsync(std::int64_t leagueId, std::int64_t matchId) {
  LeagueMatchList matches = co_await GetAllMatchesAsync(leagueId, std::nullopt, std::nullopt);
  LeagueMatchPtr match = matches ? SingleOrNone(MatchCollection::GetById(*matches, matchId)) : nullptr;
  LeagueMatchParticipants joined = co_await GetBaseMatchData(leagueId, match);
  co_return joined;
}

Engine::Task<LeagueMatchParticipants> MatchInteractor::GetMatchWithParticipantsAsync(std::int64_t leagueId, std::int64_t franchiseId,
                                                                                     std::int32_t week) {
  // Both filters apply, so more than one match of the franchise in that week makes SingleOrNone
  // throw.
  LeagueMatchList matches = co_await GetAllMatchesAsync(leagueId, franchiseId, week);
  LeagueMatchPtr match = matches ? SingleOrNone(*matches) : nullptr;
  LeagueMatchParticipants joined = co_await GetBaseMatchData(leagueId, match);
  co_return joined;
}

Engine::Task<LeagueMatchParticipants> MatchInteractor::GetLastMatchAsync(std::int64_t leagueId, std::int64_t franchiseId) {
  LeagueMatchList matches = co_await GetAllMatchesAsync(leagueId, franchiseId, std::nullopt);
  LeagueMatchPtr last;
  // The highest week wins whether or not it has been played, and the strict comparison keeps the
  // first of equal weeks: weeks 3, 9, 9 give the first 9. Matches without a positive id are passed
  // over.
  if (matches)
    for (const auto& match : *matches)
      if (match && match->matchId > 0 && (!last || match->week > last->week)) last = match;
  LeagueMatchParticipants joined = co_await GetBaseMatchData(leagueId, last);
  co_return joined;
}

Engine::Task<LeagueMatchParticipants> MatchInteractor::GetUpcomingMatchAsync(std::int64_t leagueId, std::int64_t franchiseId,
                                                                             std::int32_t week) {
  // Week 18 is the last that uses the plain schedule; from 19, the first week BracketRules seeds,
  // the projected play-offs are searched.
  if (week <= 18) {
    LeagueMatchList matches = co_await GetAllMatchesAsync(leagueId, franchiseId, std::nullopt);
    LeagueMatchPtr next = matches ? MatchCollection::GetNextMatch(*matches, week) : nullptr;
    LeagueMatchParticipants joined = co_await GetBaseMatchData(leagueId, next);
    co_return joined;
  }
  LeagueMatchParticipantsList playOffs = co_await GetPlayOffsWithParticipantsAsync(leagueId);
  // The franchise as the home side first, then as the away side; one record at most in each.
  auto single = [&](bool home) -> const LeagueMatchParticipants* {
    const LeagueMatchParticipants* found = nullptr;
    // No null check is needed: the play-off query answers an empty list when there is no schedule.
    for (const auto& record : *playOffs) {
      const FranchisePtr& side = home ? record.homeFranchise : record.awayFranchise;
      // Empty slots are skipped, and the given week itself still counts as upcoming.
      if (!side || record.match->week < week || side->id != franchiseId) continue;
      if (found) throw Engine::InvalidOperationException("Sequence contains more than one matching element");
      found = &record;
    }
    return found;
  };
  const LeagueMatchParticipants* found = single(true);
  if (!found) found = single(false);
  // Copies the record out, since the pointer refers into the list owned by this coroutine.
  co_return found ? *found : LeagueMatchParticipants{};
}

Engine::Task<LeagueMatchParticipantsList> MatchInteractor::GetPlayOffsWithParticipantsAsync(std::int64_t leagueId) {
  auto loaded = Engine::WhenAll(GetAllMatchesAsync(leagueId, std::nullopt, std::nullopt), GetAllFranchisesAsync(leagueId),
                                GetAllStandingsAsync(leagueId));
  auto [matches, franchises, standings] = co_await loaded;
  LeagueMembers members{franchises, standings, nullptr};
  members.users = co_await GetAllUsersAsync(leagueId, franchises);
  auto records = std::make_shared<std::vector<LeagueMatchParticipants>>();
  // An empty list, not null, because GetUpcomingMatchAsync dereferences the answer directly.
  if (!matches) co_return records;
  for (const auto& match : MatchCollection::GetPlayOff(*matches)) {
    const auto [homeRule, awayRule] = BracketRules(*match);
    const Side home = Resolve(*match, members, homeRule, match->homeFranchiseId);
    // Both sides must be resolved before either id is written, as the seed test compares against
    // the match's home id. With both ids 0, writing home 14 first would make the away id 0 differ
    // and send it to the lookup by id.
    const Side away = Resolve(*match, members, awayRule, match->awayFranchiseId);
    // Written into the cached match: every later reader of the schedule sees the projected sides.
    match->homeFranchiseId = home.franchise ? home.franchise->id : 0;
    // An empty side is stored as 0, which GetAllMatchesWithParticipantsAsync then leaves out.
    match->awayFranchiseId = away.franchise ? away.franchise->id : 0;
    records->push_back({match, home.franchise, home.user, home.standing, away.franchise, away.user, away.standing});
  }
  SortByWeekThenIndex(*records);
  co_return records;
}

}  // namespace VNT::Leagues
