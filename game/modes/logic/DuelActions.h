#pragma once
// The friend-duel actions, each a singleton under its interface:
//
//   DuelMatchGetAllAction            (franchise, type, side) → the side's duels (limit 12) with both
//                                    sides' franchises and users; an empty array when no list came
//   DuelMatchGetByIdAction           (franchise, type, side, duel) → the duel, or none
//   DuelMatchStatisticsGetAllAction  (franchise, type, opponents) → the records, absent when none came
//   DuelMatchStatisticsRefreshAction (franchise, type, opponent) → the opponent's record read anew,
//                                    after its records left the type's records entry
//
// Server failures pass up unchanged; one failing franchise or user read fails the whole list.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "game/modes/data/DuelDataSources.h"
#include "game/modes/logic/MatchActions.h"
#include "startup/account/data/IFranchiseDataSource.h"
#include "startup/account/data/IUserDataSource.h"

namespace VNT::Modes {

inline constexpr std::int32_t kDuelListLimit = 12;

using DuelMatchGetByIdInput = std::tuple<std::int64_t, DuelMatch::Type, DuelMatch::Side, std::int64_t>;
using DuelMatchStatisticsGetAllInput = std::tuple<std::int64_t, DuelMatch::Type, std::vector<std::int64_t>>;
using DuelMatchStatisticsRefreshInput = std::tuple<std::int64_t, DuelMatch::Type, std::int64_t>;

class IDuelMatchGetByIdAction : public virtual Orvex::Actions::IScriptableActionInputOutput<DuelMatchGetByIdInput, DuelMatchPtr> {};
class IDuelMatchStatisticGetAllAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<DuelMatchStatisticsGetAllInput, DuelMatchStatisticsList> {};
class IDuelMatchStatisticsRefreshAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<DuelMatchStatisticsRefreshInput, DuelMatchStatisticsPtr> {};

class DuelMatchGetAllAction final : public Orvex::Actions::ScriptableActionInputOutput<DuelMatchGetAllInput, MatchWithParticipantsList>,
                                    public IDuelMatchGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IDuelMatchDataSource, Account::IFranchiseDataSource, Account::IUserDataSource>;
  DuelMatchGetAllAction(std::shared_ptr<IDuelMatchDataSource> duelMatchDataSource,
                        std::shared_ptr<Account::IFranchiseDataSource> franchiseDataSource,
                        std::shared_ptr<Account::IUserDataSource> userDataSource)
      : _duelMatchDataSource(std::move(duelMatchDataSource)),
        _franchiseDataSource(std::move(franchiseDataSource)),
        _userDataSource(std::move(userDataSource)) {}

 protected:
  Engine::Task<MatchWithParticipantsList> GenerateOutputAsync(DuelMatchGetAllInput input) override;

 private:
  std::shared_ptr<IDuelMatchDataSource> _duelMatchDataSource;
  std::shared_ptr<Account::IFranchiseDataSource> _franchiseDataSource;
  std::shared_ptr<Account::IUserDataSource> _userDataSource;
};

class DuelMatchGetByIdAction final : public Orvex::Actions::ScriptableActionInputOutput<DuelMatchGetByIdInput, DuelMatchPtr>,
                                     public IDuelMatchGetByIdAction {
 public:
  using Dependencies = Orvex::Core::Deps<IDuelMatchDataSource>;
  explicit DuelMatchGetByIdAction(std::shared_ptr<IDuelMatchDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<DuelMatchPtr> GenerateOutputAsync(DuelMatchGetByIdInput input) override;

 private:
  std::shared_ptr<IDuelMatchDataSource> _dataSource;
};

class DuelMatchStatisticsGetAllAction final
    : public Orvex::Actions::ScriptableActionInputOutput<DuelMatchStatisticsGetAllInput, DuelMatchStatisticsList>,
      public IDuelMatchStatisticGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IDuelMatchStatisticsDataSource>;
  explicit DuelMatchStatisticsGetAllAction(std::shared_ptr<IDuelMatchStatisticsDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<DuelMatchStatisticsList> GenerateOutputAsync(DuelMatchStatisticsGetAllInput input) override;

 private:
  std::shared_ptr<IDuelMatchStatisticsDataSource> _dataSource;
};

// Answers the refreshed record of the input opponent (a stored entry may list other opponents'
// records first); InvalidOperationException when the server answers none for it.
class DuelMatchStatisticsRefreshAction final
    : public Orvex::Actions::ScriptableActionInputOutput<DuelMatchStatisticsRefreshInput, DuelMatchStatisticsPtr>,
      public IDuelMatchStatisticsRefreshAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache, IDuelMatchStatisticGetAllAction>;
  DuelMatchStatisticsRefreshAction(std::shared_ptr<Orvex::Core::ICache> cache,
                                   std::shared_ptr<IDuelMatchStatisticGetAllAction> duelMatchStatisticGetAllAction)
      : _cache(std::move(cache)), _duelMatchStatisticGetAllAction(std::move(duelMatchStatisticGetAllAction)) {}

 protected:
  Engine::Task<DuelMatchStatisticsPtr> GenerateOutputAsync(DuelMatchStatisticsRefreshInput input) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<IDuelMatchStatisticGetAllAction> _duelMatchStatisticGetAllAction;
};

}  // namespace VNT::Modes
