/*
 * Joins a franchise's home duels with their participants and statistics into one row per match.
 * Load awaits each batch of reads before it begins the next, then matches the results in memory by
 * id, with FranchiseWithId, UserOf and StatisticsOf as the look-ups. A look-up that finds nothing
 * gives null, which goes into the row as it is, so a gap never drops a match.
 */
#include "game/friends/logic/DuelMatchGetRecentWithParticipantsAction.h"

#include "engine/async/WhenAll.h"
#include "game/modes/data/BaseMatch.h"

namespace VNT::Friends {

namespace {

// Null entries are skipped, since the reads may give none for an id.
Account::FranchisePtr FranchiseWithId(const std::vector<Account::FranchisePtr>& franchises, std::int64_t id) {
  for (const auto& franchise : franchises)
    if (franchise && franchise->id == id) return franchise;
  return nullptr;
}

// Goes by the franchise's userId, not by position in the list. A null franchise gives a null user,
// so a missed franchise look-up can be passed straight in.
Account::UserPtr UserOf(const std::vector<Account::UserPtr>& users, const Account::FranchisePtr& franchise) {
  if (!franchise) return nullptr;
  for (const auto& user : users)
    if (user && user->id == franchise->userId) return user;
  return nullptr;
}

// Of the records of `matchId`, the one of `franchiseId`, else the first; none when there is none.
Modes::MatchStatisticsPtr StatisticsOf(const Modes::MatchStatisticsList& statistics, std::int64_t matchId, std::int64_t franchiseId) {
  if (!statistics) return nullptr;
  // Fallback while the scan goes on: with records of franchises 3 and 5 for the match, asking for
  // 5 returns the second, asking for 9 returns that of 3.
  Modes::MatchStatisticsPtr first;
  for (const auto& record : *statistics) {
    if (!record || record->matchId != matchId) continue;
    if (record->franchiseId == franchiseId) return record;
    if (!first) first = record;
  }
  return first;
}

// The pointers are taken by value so that the coroutine's frame owns them across every suspension.
Engine::Task<DuelMatchWithParticipantsRows> Load(std::shared_ptr<Modes::IMatchStatisticsDataSource> statisticsSource,
                                                 std::shared_ptr<Modes::IDuelMatchDataSource> duels,
                                                 std::shared_ptr<Account::IFranchiseGetByIdAction> franchiseGetById,
                                                 std::shared_ptr<Account::IUserGetByFranchiseAction> userGetByFranchise,
                                                 DuelMatchGetRecentInput input) {
  const auto [franchiseId, limit, duelType] = input;
  // Made before the first read, so that no duels gives an empty list, not null.
  auto rows = std::make_shared<std::vector<DuelMatchWithParticipantsRow>>();
  Modes::DuelMatchList matches = co_await duels->GetAllForSideAsync(franchiseId, duelType, Modes::DuelMatch::Side::Home, limit);
  if (!matches || matches->empty()) co_return rows;

  const std::vector<std::int64_t> franchiseIds = Modes::BaseMatchCollection::GetDistinctFranchiseIds(*matches);
  std::vector<std::int64_t> matchIds;
  matchIds.reserve(matches->size());
  // Null matches are left out here and again when the rows are built.
  for (const auto& match : *matches)
    if (match) matchIds.push_back(match->matchId);
  Modes::MatchStatisticsList statistics = co_await statisticsSource->GetMatchStatisticsAsync(std::move(matchIds));

  std::vector<Engine::Task<Account::FranchisePtr>> franchiseReads;
  franchiseReads.reserve(franchiseIds.size());
  for (std::int64_t id : franchiseIds) franchiseReads.push_back(franchiseGetById->ProcessAsync(id));
  auto franchisesRead = Engine::WhenAll(std::move(franchiseReads));
  const std::vector<Account::FranchisePtr> franchises = co_await std::move(franchisesRead);

  // Users are asked for by franchise id, so a franchise that came back null still has its user
  // read, though UserOf then leaves it out.
  std::vector<Engine::Task<Account::UserPtr>> userReads;
  userReads.reserve(franchiseIds.size());
  for (std::int64_t id : franchiseIds) userReads.push_back(userGetByFranchise->ProcessAsync(id));
  auto usersRead = Engine::WhenAll(std::move(userReads));
  const std::vector<Account::UserPtr> users = co_await std::move(usersRead);

  rows->reserve(matches->size());
  for (const auto& match : *matches) {
    if (!match) continue;
    auto home = FranchiseWithId(franchises, match->homeFranchiseId);
    auto away = FranchiseWithId(franchises, match->awayFranchiseId);
    // The record is chosen by the input's franchise id.
    rows->emplace_back(match, home, UserOf(users, home), away, UserOf(users, away), StatisticsOf(statistics, match->matchId, franchiseId));
  }
  co_return rows;
}

}  // namespace

Engine::Task<DuelMatchWithParticipantsRows> DuelMatchGetRecentWithParticipantsAction::GenerateOutputAsync(DuelMatchGetRecentInput input) {
  return Load(_statistics, _duels, _franchiseGetById, _userGetByFranchise, input);
}

}  // namespace VNT::Friends
