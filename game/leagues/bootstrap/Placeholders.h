#pragma once
// The leagues and standings module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include <cstdint>
#include <memory>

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

class IStandingGetAllAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class StandingGetAllAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public IStandingGetAllAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class ILeagueRunTimerGetAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class LeagueRunTimerGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public ILeagueRunTimerGetAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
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

// Registers the placeholder actions above as singletons.
class VNTModesLeagueDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Leagues
