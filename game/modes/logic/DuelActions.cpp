/*
 * Reads friend duels and duel records through the injected data sources. Each GenerateOutputAsync
 * passes its services and input tuple to a free coroutine, or for a single duel straight to the
 * data source. The refresh works on the shared cache in a fixed order: it first takes one opponent
 * out of the stored records, then asks the get-all action for that opponent and picks the matching
 * record from the answer.
 */
#include "game/modes/logic/DuelActions.h"

#include <string>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"

namespace VNT::Modes {

namespace {

// Services and input come by value, so the coroutine holds its own copies across each co_await and
// does not depend on the action that started it.
Engine::Task<MatchWithParticipantsList> ReadAllDuels(std::shared_ptr<IDuelMatchDataSource> duels,
                                                     std::shared_ptr<Account::IFranchiseDataSource> franchises,
                                                     std::shared_ptr<Account::IUserDataSource> users, DuelMatchGetAllInput input) {
  const std::int64_t franchiseId = std::get<0>(input);
  const DuelMatch::Type duelType = std::get<1>(input);
  const DuelMatch::Side side = std::get<2>(input);
  DuelMatchList list = co_await duels->GetAllForSideAsync(franchiseId, duelType, side, kDuelListLimit);
  auto answer = std::make_shared<std::vector<MatchWithParticipants>>();
  if (!list) co_return answer;
  // The four reads of a duel together; the duels one after another.
  for (const DuelMatchPtr& duel : *list) {
    // A null entry is skipped, so the answer can be shorter than the list: 12 entries with one
    // null give 11.
    if (!duel) continue;
    Engine::Task<Account::FranchisePtr> homeFranchise = franchises->GetAsync(duel->homeFranchiseId);
    Engine::Task<Account::UserPtr> homeUser = users->GetByFranchiseAsync(duel->homeFranchiseId);
    Engine::Task<Account::FranchisePtr> awayFranchise = franchises->GetAsync(duel->awayFranchiseId);
    Engine::Task<Account::UserPtr> awayUser = users->GetByFranchiseAsync(duel->awayFranchiseId);
    // The results come back in argument order, so the indexes 0 to 3 below must change together
    // with this line.
    auto all = Engine::WhenAll(std::move(homeFranchise), std::move(homeUser), std::move(awayFranchise), std::move(awayUser));
    auto read = co_await all;
    MatchWithParticipants entry;
    entry.match = duel;
    entry.homeFranchise = std::get<0>(read);
    entry.homeUser = std::get<1>(read);
    entry.awayFranchise = std::get<2>(read);
    entry.awayUser = std::get<3>(read);
    answer->push_back(std::move(entry));
  }
  co_return answer;
}

Engine::Task<DuelMatchStatisticsList> ReadRecords(std::shared_ptr<IDuelMatchStatisticsDataSource> dataSource,
                                                  DuelMatchStatisticsGetAllInput input) {
  const std::int64_t franchiseId = std::get<0>(input);
  const DuelMatch::Type duelType = std::get<1>(input);
  // The input is this coroutine's own copy, so the opponents can be moved out of it.
  std::vector<std::int64_t> opponents = std::move(std::get<2>(input));
  DuelMatchStatisticsList records = co_await dataSource->GetAllAsync(franchiseId, duelType, std::move(opponents));
  if (!records) co_return nullptr;
  // Answers a new vector, so a caller that adds or removes entries does not change the list the
  // data source returned. The records inside are still shared.
  co_return std::make_shared<std::vector<DuelMatchStatisticsPtr>>(*records);
}

Engine::Task<DuelMatchStatisticsPtr> Refresh(std::shared_ptr<Orvex::Core::ICache> cache,
                                             std::shared_ptr<IDuelMatchStatisticGetAllAction> getAll, DuelMatchStatisticsRefreshInput input) {
  const std::int64_t franchiseId = std::get<0>(input);
  const DuelMatch::Type duelType = std::get<1>(input);
  const std::int64_t opponent = std::get<2>(input);
  // The key is built from the type alone, so one entry can hold the records of several opponents
  // and only this one's may be removed.
  const std::string key = DuelMatchStatisticsCachedDataSource::GetCacheKey(duelType);
  if (DuelMatchStatisticsList listed = cache->Get<DuelMatchStatisticsList>(key)) {
    // The remaining records go into a new vector, leaving the listed one unchanged for whoever
    // else holds it. Null entries are kept: opponents 5, 8, null and 5 with 5 refreshed leave 8
    // and null.
    auto kept = std::make_shared<std::vector<DuelMatchStatisticsPtr>>();
    for (const DuelMatchStatisticsPtr& record : *listed)
      if (!record || record->opponentFranchiseId != opponent) kept->push_back(record);
    cache->Update(key, kept);
  }
  // The parentheses matter: they make one element holding the opponent, where braces would make
  // two, 1 and the opponent.
  DuelMatchStatisticsGetAllInput read{franchiseId, duelType, std::vector<std::int64_t>(1, opponent)};
  DuelMatchStatisticsList records = co_await getAll->ProcessAsync(std::move(read));
  // The opponent's own record: a stored entry lists other opponents' records before it.
  if (records)
    for (const DuelMatchStatisticsPtr& record : *records)
      if (record && record->opponentFranchiseId == opponent) co_return record;
  // Reached when the list is missing, is empty or has no record of this opponent. The removal from
  // the cache is not undone.
  throw Engine::InvalidOperationException("No duel record against franchise " + std::to_string(opponent) + " came back.");
}

}  // namespace

Engine::Task<MatchWithParticipantsList> DuelMatchGetAllAction::GenerateOutputAsync(DuelMatchGetAllInput input) {
  return ReadAllDuels(_duelMatchDataSource, _franchiseDataSource, _userDataSource, input);
}

Engine::Task<DuelMatchPtr> DuelMatchGetByIdAction::GenerateOutputAsync(DuelMatchGetByIdInput input) {
  return _dataSource->GetByIdAsync(std::get<0>(input), std::get<1>(input), std::get<2>(input), std::get<3>(input));
}

Engine::Task<DuelMatchStatisticsList> DuelMatchStatisticsGetAllAction::GenerateOutputAsync(DuelMatchStatisticsGetAllInput input) {
  // Moved, so the vector of opponents is not copied on its way into the coroutine.
  return ReadRecords(_dataSource, std::move(input));
}

Engine::Task<DuelMatchStatisticsPtr> DuelMatchStatisticsRefreshAction::GenerateOutputAsync(DuelMatchStatisticsRefreshInput input) {
  return Refresh(_cache, _duelMatchStatisticGetAllAction, input);
}

}  // namespace VNT::Modes
