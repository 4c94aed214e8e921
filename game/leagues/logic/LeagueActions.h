#pragma once
// The league actions presenters run (each one data-source call, or as stated), the league preload
// group, and the contracts of a franchise's format and standing in a league.
//
//   ILeagueGetByIdAction            league id    -> League
//   ILeagueGetByFranchiseAction     franchise id -> League, none when it is in no league
//   ILeagueMatchGetAllAction        league id    -> the whole schedule, a new list of the cached matches
//   ILeagueResultGetAllAction       franchise id -> past results, newest created first (a stable sort:
//                                                   equal times keep the server's order)
//   ILeagueRunTimerGetAction        league id    -> LeagueRunTimer
//   IFranchiseGetAllInLeagueAction  league id    -> the league's franchises, a new list
//   IUserGetAllInLeagueAction       league id    -> the owners of the league's franchises, in their
//                                                   order; runs IFranchiseGetAllInLeagueAction through
//                                                   its pipeline first and fails
//                                                   (InvalidOperationException) without a franchise
//                                                   list, before any user is asked for
// The list actions answer none where the source had none. Join actions: LeagueJoinActions.h.
#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionGroup.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/leagues/data/League.h"
#include "game/leagues/data/LeagueDataSources.h"
#include "game/leagues/data/LeagueMemberDataSources.h"
#include "game/leagues/data/LeagueStandings.h"

namespace VNT::Leagues {

using Orvex::Actions::IScriptableActionInputOutput;
using Orvex::Actions::ScriptableActionInputOutput;

class ILeagueGetByIdAction : public virtual IScriptableActionInputOutput<std::int64_t, LeaguePtr> {};
class ILeagueGetByFranchiseAction : public virtual IScriptableActionInputOutput<std::int64_t, LeaguePtr> {};
class ILeagueMatchGetAllAction : public virtual IScriptableActionInputOutput<std::int64_t, LeagueMatchList> {};
class ILeagueResultGetAllAction : public virtual IScriptableActionInputOutput<std::int64_t, LeagueResultList> {};
class ILeagueRunTimerGetAction : public virtual IScriptableActionInputOutput<std::int64_t, LeagueRunTimerPtr> {};
class IFranchiseGetAllInLeagueAction : public virtual IScriptableActionInputOutput<std::int64_t, Account::FranchiseList> {};
class IUserGetAllInLeagueAction : public virtual IScriptableActionInputOutput<std::int64_t, Account::UserList> {};

namespace internal {
template <class TSource>
class SourceAction {
 public:
  using Dependencies = Orvex::Core::Deps<TSource>;
  explicit SourceAction(std::shared_ptr<TSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  std::shared_ptr<TSource> _dataSource;
};
}  // namespace internal

class LeagueGetByIdAction final : public ScriptableActionInputOutput<std::int64_t, LeaguePtr>,
                                  public ILeagueGetByIdAction,
                                  internal::SourceAction<ILeagueDataSource> {
 public:
  using SourceAction::Dependencies;
  using SourceAction::SourceAction;

 protected:
  Engine::Task<LeaguePtr> GenerateOutputAsync(std::int64_t leagueId) override { return _dataSource->GetAsync(leagueId); }
};

class LeagueGetByFranchiseAction final : public ScriptableActionInputOutput<std::int64_t, LeaguePtr>,
                                         public ILeagueGetByFranchiseAction,
                                         internal::SourceAction<ILeagueDataSource> {
 public:
  using SourceAction::Dependencies;
  using SourceAction::SourceAction;

 protected:
  Engine::Task<LeaguePtr> GenerateOutputAsync(std::int64_t franchiseId) override {
    return _dataSource->GetByFranchiseAsync(franchiseId);
  }
};

class LeagueMatchGetAllAction final : public ScriptableActionInputOutput<std::int64_t, LeagueMatchList>,
                                      public ILeagueMatchGetAllAction,
                                      internal::SourceAction<ILeagueMatchDataSource> {
 public:
  using SourceAction::Dependencies;
  using SourceAction::SourceAction;

 protected:
  Engine::Task<LeagueMatchList> GenerateOutputAsync(std::int64_t leagueId) override;
};

class LeagueResultGetAllAction final : public ScriptableActionInputOutput<std::int64_t, LeagueResultList>,
                                       public ILeagueResultGetAllAction,
                                       internal::SourceAction<ILeagueResultDataSource> {
 public:
  using SourceAction::Dependencies;
  using SourceAction::SourceAction;

 protected:
  Engine::Task<LeagueResultList> GenerateOutputAsync(std::int64_t franchiseId) override;
};

class LeagueRunTimerGetAction final : public ScriptableActionInputOutput<std::int64_t, LeagueRunTimerPtr>,
                                      public ILeagueRunTimerGetAction,
                                      internal::SourceAction<ILeagueRunTimerDataSource> {
 public:
  using SourceAction::Dependencies;
  using SourceAction::SourceAction;

 protected:
  Engine::Task<LeagueRunTimerPtr> GenerateOutputAsync(std::int64_t leagueId) override { return _dataSource->GetAsync(leagueId); }
};

class FranchiseGetAllInLeagueAction final : public ScriptableActionInputOutput<std::int64_t, Account::FranchiseList>,
                                            public IFranchiseGetAllInLeagueAction,
                                            internal::SourceAction<IFranchiseDataSource> {
 public:
  using SourceAction::Dependencies;
  using SourceAction::SourceAction;

 protected:
  Engine::Task<Account::FranchiseList> GenerateOutputAsync(std::int64_t leagueId) override;
};

class UserGetAllInLeagueActionAction final : public ScriptableActionInputOutput<std::int64_t, Account::UserList>,
                                             public IUserGetAllInLeagueAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserDataSource, IFranchiseGetAllInLeagueAction>;
  UserGetAllInLeagueActionAction(std::shared_ptr<IUserDataSource> dataSource,
                                 std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAllInLeague)
      : _dataSource(std::move(dataSource)), _franchiseGetAllInLeague(std::move(franchiseGetAllInLeague)) {}

 protected:
  Engine::Task<Account::UserList> GenerateOutputAsync(std::int64_t leagueId) override;

 private:
  std::shared_ptr<IUserDataSource> _dataSource;
  std::shared_ptr<IFranchiseGetAllInLeagueAction> _franchiseGetAllInLeague;
};

// Run with a league id: the league's users (and franchises), formats, schedule, standings and run
// timer together, then LeagueMapAction (the members and handler are attached at start-up).
class ILeaguePreloadGroup : public virtual Orvex::Actions::IScriptableActionGroupInputVoid<std::int64_t> {};
class LeaguePreloadGroupAction final : public Orvex::Actions::ScriptableActionGroupInputVoid<std::int64_t>,
                                       public ILeaguePreloadGroup {};

// (league id, franchise id).
using LeagueFranchiseInput = std::tuple<std::int64_t, std::int64_t>;

// The franchise's format in the league (FranchiseFormatActions.h), none when it has none.
class IFranchiseFormatGetAllInLeagueByFranchiseAction
    : public virtual IScriptableActionInputOutput<LeagueFranchiseInput, FranchiseFormatPtr> {};
class IStandingGetAllInLeagueByFranchiseAction
    : public virtual IScriptableActionInputOutput<LeagueFranchiseInput, StandingPtr> {};

}  // namespace VNT::Leagues
