#pragma once
// A franchise's recent matches joined with both sides, for the head-to-head comparison.
//
//   IMatchGetRecentLeagueWithParticipantsAction (league id, franchise id, current week, count)
//       the franchise's played league matches (weeks before the current one, no byes), week
//       descending then index ascending, the first `count`; each row with both franchises (the
//       league's list), their users (one IUserGetByFranchiseAction run per distinct franchise, all
//       together), their standings and the match's statistics, read in one call by the matches'
//       `matchId`.
//   IMatchGetRecentWithParticipantsAction ((franchise id, modes, limit), as IMatchGetRecentAction)
//       the franchise's recent mode matches; the statistics by the mode matches' own `id`, the
//       franchises and users by id from the account's sources, the three read together.
//
// The server keeps one statistics record per side of a match, so a row takes the input
// franchise's record of the match, else the match's first. A side missing from the lists gives
// none for its franchise and user (and standing); the row is still built. Failures of any read
// pass through; no partial result.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/leagues/data/LeagueDataSources.h"
#include "game/leagues/data/LeagueMemberDataSources.h"
#include "game/leagues/data/StandingDataSources.h"
#include "game/modes/data/ISeasonModeDataSources.h"
#include "game/modes/logic/MatchActions.h"
#include "startup/account/data/IFranchiseDataSource.h"
#include "startup/account/data/IUserDataSource.h"
#include "startup/account/logic/UserActions.h"

namespace VNT::Leagues {

// match, home franchise, home user, home standing, away franchise, away user, away standing, statistics
using LeagueMatchWithParticipantsRow =
    std::tuple<LeagueMatchPtr, Account::FranchisePtr, Account::UserPtr, StandingPtr, Account::FranchisePtr, Account::UserPtr,
               StandingPtr, Modes::MatchStatisticsPtr>;
using LeagueMatchWithParticipantsRows = std::shared_ptr<std::vector<LeagueMatchWithParticipantsRow>>;
// (league id, franchise id, current week, count).
using MatchGetRecentLeagueInput = std::tuple<std::int64_t, std::int64_t, std::int32_t, std::int32_t>;

// match, home franchise, home user, away franchise, away user, statistics
using MatchWithParticipantsRow = std::tuple<Modes::MatchPtr, Account::FranchisePtr, Account::UserPtr, Account::FranchisePtr,
                                            Account::UserPtr, Modes::MatchStatisticsPtr>;
using MatchWithParticipantsRows = std::shared_ptr<std::vector<MatchWithParticipantsRow>>;

class IMatchGetRecentLeagueWithParticipantsAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<MatchGetRecentLeagueInput, LeagueMatchWithParticipantsRows> {};
class IMatchGetRecentWithParticipantsAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<Modes::MatchGetRecentInput, MatchWithParticipantsRows> {};

class MatchGetRecentLeagueWithParticipantsAction final
    : public Orvex::Actions::ScriptableActionInputOutput<MatchGetRecentLeagueInput, LeagueMatchWithParticipantsRows>,
      public IMatchGetRecentLeagueWithParticipantsAction {
 public:
  using Dependencies = Orvex::Core::Deps<ILeagueMatchDataSource, IFranchiseDataSource, IStandingDataSource,
                                         Modes::IMatchStatisticsDataSource, Account::IUserGetByFranchiseAction>;
  MatchGetRecentLeagueWithParticipantsAction(std::shared_ptr<ILeagueMatchDataSource> matches,
                                             std::shared_ptr<IFranchiseDataSource> franchises,
                                             std::shared_ptr<IStandingDataSource> standings,
                                             std::shared_ptr<Modes::IMatchStatisticsDataSource> statistics,
                                             std::shared_ptr<Account::IUserGetByFranchiseAction> userGetByFranchise)
      : _matches(std::move(matches)),
        _franchises(std::move(franchises)),
        _standings(std::move(standings)),
        _statistics(std::move(statistics)),
        _userGetByFranchise(std::move(userGetByFranchise)) {}

 protected:
  Engine::Task<LeagueMatchWithParticipantsRows> GenerateOutputAsync(MatchGetRecentLeagueInput input) override;

 private:
  std::shared_ptr<ILeagueMatchDataSource> _matches;
  std::shared_ptr<IFranchiseDataSource> _franchises;
  std::shared_ptr<IStandingDataSource> _standings;
  std::shared_ptr<Modes::IMatchStatisticsDataSource> _statistics;
  std::shared_ptr<Account::IUserGetByFranchiseAction> _userGetByFranchise;
};

class MatchGetRecentWithParticipantsAction final
    : public Orvex::Actions::ScriptableActionInputOutput<Modes::MatchGetRecentInput, MatchWithParticipantsRows>,
      public IMatchGetRecentWithParticipantsAction {
 public:
  using Dependencies = Orvex::Core::Deps<Modes::IMatchGetRecentAction, Modes::IMatchStatisticsDataSource,
                                         Account::IFranchiseDataSource, Account::IUserDataSource>;
  MatchGetRecentWithParticipantsAction(std::shared_ptr<Modes::IMatchGetRecentAction> recent,
                                       std::shared_ptr<Modes::IMatchStatisticsDataSource> statistics,
                                       std::shared_ptr<Account::IFranchiseDataSource> franchises,
                                       std::shared_ptr<Account::IUserDataSource> users)
      : _recent(std::move(recent)), _statistics(std::move(statistics)), _franchises(std::move(franchises)), _users(std::move(users)) {}

 protected:
  Engine::Task<MatchWithParticipantsRows> GenerateOutputAsync(Modes::MatchGetRecentInput input) override;

 private:
  std::shared_ptr<Modes::IMatchGetRecentAction> _recent;
  std::shared_ptr<Modes::IMatchStatisticsDataSource> _statistics;
  std::shared_ptr<Account::IFranchiseDataSource> _franchises;
  std::shared_ptr<Account::IUserDataSource> _users;
};

struct RecentMatchStatistics {
  // Of the records of `matchId`, the one of `franchiseId`, else the first; none when there is none.
  static Modes::MatchStatisticsPtr Pick(const Modes::MatchStatisticsList& statistics, std::int64_t matchId,
                                        std::int64_t franchiseId);
};

}  // namespace VNT::Leagues
