#pragma once
// IMatchInteractor: the one place that joins a league's scheduled matches with the league's
// franchises, their standings and owners, finds a franchise's upcoming and last match, and projects
// the play-off bracket from the standings while the server has not named its sides.
//
// Every call reads through the cached league sources (repeated calls send no requests). Inside a
// call the matches, franchises and standings are asked together; the users only once the franchises
// arrived (their request is built from the franchises' user ids).
//
// Failures (InvalidOperationException): a side id naming no franchise of the league (a single-match
// join, a listed match with both ids known, a play-off side taken by id, among them a week-19, 21 or
// 22 match with the home side known and the away side 0); more than one match where one is
// expected. Nothing found is no failure: the single-match operations give the empty record.
//
// The play-off projection writes the resolved side ids back into the cached matches, so later
// readers of the schedule see them: the home side of an unscored match is projected anew from the
// standings of the moment, an away side that carries an id is taken by that id.
//
// Main thread only; no state of its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/leagues/data/LeagueDataSources.h"
#include "game/leagues/data/LeagueMemberDataSources.h"
#include "game/leagues/data/StandingDataSources.h"

namespace VNT::Leagues {

// A league match with both sides; the empty record (all members none) when there is no match.
struct LeagueMatchParticipants {
  LeagueMatchPtr match;
  Account::FranchisePtr homeFranchise;
  Account::UserPtr homeUser;
  StandingPtr homeStanding;
  Account::FranchisePtr awayFranchise;
  Account::UserPtr awayUser;
  StandingPtr awayStanding;

  bool operator==(const LeagueMatchParticipants&) const = default;
};
using LeagueMatchParticipantsList = std::shared_ptr<std::vector<LeagueMatchParticipants>>;

class IMatchInteractor {
 public:
  virtual ~IMatchInteractor() = default;
  // The league's matches, of the franchise (home or away) and of the week when given; none when the
  // league has no schedule.
  virtual Engine::Task<LeagueMatchList> GetAllMatchesAsync(std::int64_t leagueId, std::optional<std::int64_t> franchiseId = {},
                                                           std::optional<std::int32_t> week = {}) = 0;
  // As above, the matches with both sides known, joined, ordered by week then index.
  virtual Engine::Task<LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(
      std::int64_t leagueId, std::optional<std::int64_t> franchiseId = {}, std::optional<std::int32_t> week = {}) = 0;
  // The franchise's one match of the week.
  virtual Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t leagueId, std::int64_t franchiseId,
                                                                              std::int32_t week) = 0;
  // The franchise's match of the lowest week at least `week` (the league's current week); from week
  // 19 on, its play-off record at or after `week`, projected sides counting.
  virtual Engine::Task<LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t leagueId, std::int64_t franchiseId,
                                                                      std::int32_t week) = 0;
  // The play-off matches with their sides, projected where unknown, ordered by week then index.
  virtual Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t leagueId) = 0;
  // The franchise's played match (matchId above 0) of the highest week.
  virtual Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t leagueId, std::int64_t franchiseId) = 0;
};

class MatchInteractor final : public IMatchInteractor {
 public:
  using Dependencies = Orvex::Core::Deps<ILeagueMatchDataSource, IFranchiseDataSource, IStandingDataSource, IUserDataSource>;
  MatchInteractor(std::shared_ptr<ILeagueMatchDataSource> leagueMatchDataSource, std::shared_ptr<IFranchiseDataSource> franchiseDataSource,
                  std::shared_ptr<IStandingDataSource> standingDataSource, std::shared_ptr<IUserDataSource> userDataSource)
      : _leagueMatchDataSource(std::move(leagueMatchDataSource)),
        _franchiseDataSource(std::move(franchiseDataSource)),
        _standingDataSource(std::move(standingDataSource)),
        _userDataSource(std::move(userDataSource)) {}

  Engine::Task<LeagueMatchList> GetAllMatchesAsync(std::int64_t leagueId, std::optional<std::int64_t> franchiseId,
                                                   std::optional<std::int32_t> week) override;
  Engine::Task<LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t leagueId,
                                                                               std::optional<std::int64_t> franchiseId,
                                                                               std::optional<std::int32_t> week) override;
  Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t leagueId, std::int64_t franchiseId,
                                                                      std::int32_t week) override;
  // The league match of that own id.
  Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t leagueId, std::int64_t matchId);
  Engine::Task<LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t leagueId, std::int64_t franchiseId,
                                                              std::int32_t week) override;
  Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t leagueId) override;
  Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t leagueId, std::int64_t franchiseId) override;

  Engine::Task<LeagueMatchParticipants> GetBaseMatchData(std::int64_t leagueId, LeagueMatchPtr leagueMatch);
  Engine::Task<Account::FranchiseList> GetAllFranchisesAsync(std::int64_t leagueId);
  Engine::Task<StandingList> GetAllStandingsAsync(std::int64_t leagueId);
  Engine::Task<Account::UserList> GetAllUsersAsync(std::int64_t leagueId, Account::FranchiseList franchises);

 private:
  std::shared_ptr<ILeagueMatchDataSource> _leagueMatchDataSource;
  std::shared_ptr<IFranchiseDataSource> _franchiseDataSource;
  std::shared_ptr<IStandingDataSource> _standingDataSource;
  std::shared_ptr<IUserDataSource> _userDataSource;
};

}  // namespace VNT::Leagues
