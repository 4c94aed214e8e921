#pragma once
// The leagues and standings module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include <cstdint>
#include <memory>
#include <tuple>

#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/StandingActions.h"

namespace VNT::Leagues {

class IUserGetAllInLeagueAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class UserGetAllInLeagueAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public IUserGetAllInLeagueAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class IFranchiseFormatGetAllInLeagueAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class FranchiseFormatGetAllInLeagueAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public IFranchiseFormatGetAllInLeagueAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class ILeagueMatchGetAllAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class LeagueMatchGetAllAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public ILeagueMatchGetAllAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class ILeagueRunTimerGetAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class LeagueRunTimerGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public ILeagueRunTimerGetAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

// Recent league matches with both franchises, users, standings and statistics (franchise id).
class IMatchGetRecentLeagueWithParticipantsAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class MatchGetRecentLeagueWithParticipantsAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public IMatchGetRecentLeagueWithParticipantsAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

// Recent matches in given modes with both franchises, users and statistics (franchise id).
class IMatchGetRecentWithParticipantsAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class MatchGetRecentWithParticipantsAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public IMatchGetRecentWithParticipantsAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

// A franchise's format entry in a league: none.
class FranchiseFormatGetAllInLeagueByFranchiseAction final
    : public Orvex::Actions::ScriptableActionInputOutput<LeagueFranchiseInput, FranchiseFormatPtr>,
      public IFranchiseFormatGetAllInLeagueByFranchiseAction {
 protected:
  Engine::Task<FranchiseFormatPtr> GenerateOutputAsync(LeagueFranchiseInput) override {
    return Engine::Task<FranchiseFormatPtr>::FromResult(nullptr);
  }
};

// Deletes a franchise's format in a league ((league id, franchise id)).
class IFranchiseFormatDeleteAction : public virtual Orvex::Actions::IScriptableActionInputVoid<std::tuple<std::int64_t, std::int64_t>> {};
class FranchiseFormatDeleteAction final : public Orvex::Actions::ScriptableActionInputVoid<std::tuple<std::int64_t, std::int64_t>>, public IFranchiseFormatDeleteAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(std::tuple<std::int64_t, std::int64_t>) override { return Engine::CompletedTask(); }
};

class LeagueMapAction final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

// View-model mappers the game's presentation registrator names.
class IFranchiseDropdownViewModelMapper {
 public:
  virtual ~IFranchiseDropdownViewModelMapper() = default;
};
class FranchiseDropdownViewModelMapper final : public IFranchiseDropdownViewModelMapper {};

class IFranchiseFormatViewModelMapper {
 public:
  virtual ~IFranchiseFormatViewModelMapper() = default;
};
class FranchiseFormatViewModelMapper final : public IFranchiseFormatViewModelMapper {};

class ILeagueMatchStaticsViewModelMapper {
 public:
  virtual ~ILeagueMatchStaticsViewModelMapper() = default;
};
class LeagueMatchStaticsViewModelMapper final : public ILeagueMatchStaticsViewModelMapper {};

// The league's six cached sources, then the league actions (the placeholders above among them).
class VNTModesLeagueDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Leagues
