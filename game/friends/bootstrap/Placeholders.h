#pragma once
// The friends module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include <cstdint>
#include <memory>

namespace VNT::Friends {

class FriendLookupMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

// View-model mappers the game's presentation registrator names.
class IFriendDuelViewModelMapper {
 public:
  virtual ~IFriendDuelViewModelMapper() = default;
};
class FriendDuelViewModelMapper final : public IFriendDuelViewModelMapper {};

// Registers the placeholder actions above as singletons.
class VNTSocialFriendsDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Friends
