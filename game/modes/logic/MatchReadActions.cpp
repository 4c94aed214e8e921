/*
 * Reads matches together with the records they refer to. The recent read goes from matches to
 * franchise ids to franchises to user ids to users, so each look-up needs the answer before it.
 * The newest-match read runs on top of it with an amount of one and picks the two sides out of the
 * flat lists by id. The plays are passed straight through from their source.
 */
#include "game/modes/logic/MatchReadActions.h"

#include <algorithm>
#include <vector>

#include "engine/base/Exceptions.h"
#include "startup/account/data/IFranchiseDataSource.h"
#include "startup/account/data/IUserDataSource.h"

namespace VNT::Modes {

namespace {

Engine::Task<RecentMatches> ReadRecent(MatchGetRecentAction::Collaborators with, MatchGetRecentInput input) {
  MatchList matches = co_await with.matchDataSource->GetRecentAsync(std::get<0>(input), std::get<1>(input), std::get<2>(input));
  RecentMatches out;
  if (!matches || matches->empty()) co_return out;
  out.matches = *matches;

  std::vector<std::int64_t> franchiseIds;
  // A linear search keeps the ids in first-seen order, which a set would not promise.
  auto keepOnce = [&franchiseIds](std::int64_t id) {
    if (std::find(franchiseIds.begin(), franchiseIds.end(), id) == franchiseIds.end()) franchiseIds.push_back(id);
  };
  // Two passes put home sides first: matches 1 v 2 and 3 v 1 give 1, 3, 2.
  for (const MatchPtr& match : out.matches)
    if (match) keepOnce(match->homeFranchiseId);
  for (const MatchPtr& match : out.matches)
    if (match) keepOnce(match->awayFranchiseId);
  Account::FranchiseList franchises = co_await with.franchiseDataSource->GetAllAsync(franchiseIds);
  if (franchises) out.franchises = *franchises;

  // The user ids come from the franchises answered, not from those asked for, so a franchise left
  // out of the answer brings no user either.
  std::vector<std::int64_t> userIds;
  for (const Account::FranchisePtr& franchise : out.franchises)
    if (franchise) userIds.push_back(franchise->userId);
  Account::UserList users = co_await with.userDataSource->GetAllAsync(userIds);
  if (users) out.users = *users;
  co_return out;
}

template <class TRecord>
std::shared_ptr<TRecord> FirstWithId(const std::vector<std::shared_ptr<TRecord>>& records, std::int64_t id, const char* what) {
  // Matches on id rather than position, since the lists mix both sides and may hold absent
  // entries.
  for (const auto& record : records)
    if (record && record->id == id) return record;
  throw Engine::InvalidOperationException(std::string("The newest match's ") + what + " " + std::to_string(id) + " was not answered.");
}

Engine::Task<MatchWithParticipants> ReadFirstRecent(std::shared_ptr<IMatchGetRecentAction> recentGet, MatchGetFirstRecentInput input) {
  MatchGetRecentInput recentInput(std::get<0>(input), std::get<1>(input), 1);
  RecentMatches recent = co_await recentGet->ProcessAsync(recentInput);
  MatchWithParticipants out;
  // An empty list or an absent first entry ends here with every field none, before the strict
  // look-ups below can throw.
  if (recent.matches.empty() || !recent.matches.front()) co_return out;
  MatchPtr match = recent.matches.front();
  Account::FranchisePtr home = FirstWithId(recent.franchises, match->homeFranchiseId, "home franchise");
  Account::FranchisePtr away = FirstWithId(recent.franchises, match->awayFranchiseId, "away franchise");
  out.homeUser = FirstWithId(recent.users, home->userId, "home user");
  out.awayUser = FirstWithId(recent.users, away->userId, "away user");
  // The franchises are moved only now because their userId was still needed for the user look-ups.
  out.homeFranchise = std::move(home);
  out.awayFranchise = std::move(away);
  out.match = std::move(match);
  co_return out;
}

}  // namespace

Engine::Task<RecentMatches> MatchGetRecentAction::GenerateOutputAsync(MatchGetRecentInput input) { return ReadRecent(_with, std::move(input)); }

Engine::Task<MatchWithParticipants> MatchGetFirstRecentAction::GenerateOutputAsync(MatchGetFirstRecentInput input) {
  return ReadFirstRecent(_matchGetRecentAction, std::move(input));
}

Engine::Task<MatchPlayList> MatchPlayGetAllAction::GenerateOutputAsync(std::int64_t matchId) { return _dataSource->GetAllAsync(matchId); }

}  // namespace VNT::Modes
