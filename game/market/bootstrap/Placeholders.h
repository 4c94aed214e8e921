#pragma once
// The transfer market module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include <cstdint>
#include <memory>

namespace VNT::Market {

class IMarketPlayerGetAllByFranchiseAction : public virtual Orvex::Actions::IScriptableActionOutput<std::shared_ptr<void>> {};
class MarketPlayerGetAllByFranchiseAction final : public Orvex::Actions::ScriptableActionOutput<std::shared_ptr<void>>, public IMarketPlayerGetAllByFranchiseAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync() override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class IMarketPlayerCountGetAction : public virtual Orvex::Actions::IScriptableActionOutput<std::shared_ptr<void>> {};
class MarketPlayerCountGetAction final : public Orvex::Actions::ScriptableActionOutput<std::shared_ptr<void>>, public IMarketPlayerCountGetAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync() override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class IMarketPlayerResultGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<std::shared_ptr<void>> {};
class MarketPlayerResultGetAllAction final : public Orvex::Actions::ScriptableActionOutput<std::shared_ptr<void>>, public IMarketPlayerResultGetAllAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync() override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

// Registers the placeholder actions above as singletons.
class VNTMarketDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Market
