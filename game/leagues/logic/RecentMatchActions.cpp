/*
 * Builds one row per recent match of a franchise, in a league form and a mode form. Both follow
 * the same path: settle which matches count, collect the ids those matches need, read the records
 * together, then join everything by id in memory. The league form needs two further waits, since
 * users are asked per side and statistics per match, and both are known only after the schedule
 * has been filtered and cut. Both give an empty list rather than none when there is nothing to
 * show.
 */
#include "game/leagues/logic/RecentMatchActions.h"

#include <algorithm>

#include "engine/async/WhenAll.h"
#include "game/leagues/data/MatchCollection.h"
#include "game/modes/data/BaseMatch.h"

namespace VNT::Leagues {

namespace {

// Linear search that tolerates an absent list and empty entries; with duplicate ids the first one
// wins.
template <class TRecord>
std::shared_ptr<TRecord> FirstWithId(const Account::RecordList<TRecord>& list, std::int64_t id) {
  if (!list) return nullptr;
  for (const auto& item : *list)
    if (item && item->id == id) return item;
  return nullptr;
}

// The user is reached through the franchise, so a side whose franchise was not found has no user
// either, even if that user was read.
Account::UserPtr UserOf(const std::vector<Account::UserPtr>& users, const Account::FranchisePtr& franchise) {
  if (!franchise) return nullptr;
  for (const auto& user : users)
    if (user && user->id == franchise->userId) return user;
  return nullptr;
}

}  // namespace

// Mended: the server keeps a record per side, so "the single record of the match" would fail on
// every match read uncached; the input franchise's side is the one the comparison shows.
Modes::MatchStatisticsPtr RecentMatchStatistics::Pick(const Modes::MatchStatisticsList& statistics, std::int64_t matchId,
                                                      std::int64_t franchiseId) {
  if (!statistics) return nullptr;
  Modes::MatchStatisticsPtr first;
  for (const auto& record : *statistics) {
    if (!record || record->matchId != matchId) continue;
    if (record->franchiseId == franchiseId) return record;
    // Only remembered, not returned, because the franchise's own record may still follow. With
    // records of franchises 3 and 5 for one match, asking for 5 gives the second and asking for 9
    // falls back to the first.
    if (!first) first = record;
  }
  return first;
}

Engine::Task<LeagueMatchWithParticipantsRows> MatchGetRecentLeagueWithParticipantsAction::GenerateOutputAsync(
    MatchGetRecentLeagueInput input) {
  const auto [leagueId, franchiseId, currentWeek, count] = input;
  auto rows = std::make_shared<std::vector<LeagueMatchWithParticipantsRow>>();

  auto matchesRead = _matches->GetAllInLeagueAsync(leagueId);
  auto franchisesRead = _franchises->GetAllInLeagueAsync(leagueId);
  auto standingsRead = _standings->GetAllInLeagueAsync(leagueId);
  auto reads = Engine::WhenAll(std::move(matchesRead), std::move(franchisesRead), std::move(standingsRead));
  auto [schedule, franchises, standings] = co_await std::move(reads);
  if (!schedule) co_return rows;

  // The franchise filter runs before the played filter, and both before the sort and the cut, so
  // `count` counts only matches that can become rows.
  auto played = MatchCollection::GetPlayedMatches(MatchCollection::GetByFranchiseId(*schedule, franchiseId), currentWeek);
  // Newest week first, and inside a week the lower index first: week 3, week 5 index 2, week 5
  // index 1 becomes 5/1, 5/2, 3.
  std::stable_sort(played.begin(), played.end(), [](const LeagueMatchPtr& a, const LeagueMatchPtr& b) {
    if (a->week != b->week) return a->week > b->week;
    return a->index < b->index;
  });
  // The negative case must be caught before the cast, which would turn -1 into a huge size and
  // keep every match. With 7 played, a count of 5 keeps the first five and 0 keeps none; with 3
  // played, 5 keeps all three.
  if (count < 0) played.clear();
  else if (played.size() > static_cast<std::size_t>(count)) played.resize(static_cast<std::size_t>(count));
  // Leaving here spares the user and statistics reads when no row would come of them.
  if (played.empty()) co_return rows;

  // Taken after the cut, so users are read only for franchises that appear in the rows.
  const std::vector<std::int64_t> sides = Modes::BaseMatchCollection::GetDistinctFranchiseIds(played);
  std::vector<Engine::Task<Account::UserPtr>> userReads;
  userReads.reserve(sides.size());
  for (std::int64_t side : sides) userReads.push_back(_userGetByFranchise->ProcessAsync(side));
  auto usersRead = Engine::WhenAll(std::move(userReads));
  const std::vector<Account::UserPtr> users = co_await std::move(usersRead);

  std::vector<std::int64_t> matchIds;
  matchIds.reserve(played.size());
  for (const auto& match : played) matchIds.push_back(match->matchId);
  Modes::MatchStatisticsList statistics = co_await _statistics->GetMatchStatisticsAsync(std::move(matchIds));

  rows->reserve(played.size());
  for (const auto& match : played) {
    auto home = FirstWithId(franchises, match->homeFranchiseId);
    auto away = FirstWithId(franchises, match->awayFranchiseId);
    // The arguments follow the row tuple's order. Home and away members share their types, so
    // swapping them would still compile.
    rows->emplace_back(match, home, UserOf(users, home), StandingCollection::GetByFranchiseId(standings, match->homeFranchiseId),
                       away, UserOf(users, away), StandingCollection::GetByFranchiseId(standings, match->awayFranchiseId),
                       RecentMatchStatistics::Pick(statistics, match->matchId, franchiseId));
  }
  co_return rows;
}

Engine::Task<MatchWithParticipantsRows> MatchGetRecentWithParticipantsAction::GenerateOutputAsync(Modes::MatchGetRecentInput input) {
  // Copied out first because `input` is moved into the recent action below, while the id is still
  // needed to pick the statistics.
  const std::int64_t franchiseId = std::get<0>(input);
  auto rows = std::make_shared<std::vector<MatchWithParticipantsRow>>();
  Modes::RecentMatches recent = co_await _recent->ProcessAsync(std::move(input));
  if (recent.matches.empty()) co_return rows;

  std::vector<std::int64_t> franchiseIds;
  // Keeps each id once, in order of first appearance: matches 10 v 20 and 10 v 30 ask for 10, 20
  // and 30.
  auto addFranchise = [&franchiseIds](std::int64_t id) {
    if (std::find(franchiseIds.begin(), franchiseIds.end(), id) == franchiseIds.end()) franchiseIds.push_back(id);
  };
  std::vector<std::int64_t> matchIds;
  for (const auto& match : recent.matches) {
    if (!match) continue;
    addFranchise(match->homeFranchiseId);
    addFranchise(match->awayFranchiseId);
    matchIds.push_back(match->id);
  }
  std::vector<std::int64_t> userIds;
  // The user ids come from the recent action's own users, not from the franchises read below. A
  // side whose user is not among them therefore gets a row without a user.
  for (const auto& user : recent.users)
    if (user && std::find(userIds.begin(), userIds.end(), user->id) == userIds.end()) userIds.push_back(user->id);

  auto statisticsRead = _statistics->GetMatchStatisticsAsync(std::move(matchIds));
  auto franchisesRead = _franchises->GetAllAsync(std::move(franchiseIds));
  auto usersRead = _users->GetAllAsync(std::move(userIds));
  auto reads = Engine::WhenAll(std::move(statisticsRead), std::move(franchisesRead), std::move(usersRead));
  auto [statistics, franchises, users] = co_await std::move(reads);

  // A named empty list, so the reference below has something that lives as long as the loop when
  // no users came back.
  const std::vector<Account::UserPtr> noUsers;
  const std::vector<Account::UserPtr>& userList = users ? *users : noUsers;
  // Rows keep the order of the recent action's matches; nothing is sorted or cut here.
  for (const auto& match : recent.matches) {
    if (!match) continue;
    auto home = FirstWithId(franchises, match->homeFranchiseId);
    auto away = FirstWithId(franchises, match->awayFranchiseId);
    rows->emplace_back(match, home, UserOf(userList, home), away, UserOf(userList, away),
                       RecentMatchStatistics::Pick(statistics, match->id, franchiseId));
  }
  co_return rows;
}

}  // namespace VNT::Leagues
