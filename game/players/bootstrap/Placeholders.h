#pragma once
// The players and roster module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/economy/logic/SellActions.h"
#include "game/players/data/UserPlayer.h"
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace VNT::Players {

class IUserPlayerGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<std::shared_ptr<void>> {};
class UserPlayerGetAllAction final : public Orvex::Actions::ScriptableActionOutput<std::shared_ptr<void>>, public IUserPlayerGetAllAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync() override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class PlayerViewModelCollectionMapAction final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

class UserLineupMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

class IPlayerAssignFromUserEntityReferenceAction : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};
class PlayerAssignFromUserEntityReferenceAction final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferenceAssignInput>, public IPlayerAssignFromUserEntityReferenceAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput) override { return Engine::CompletedTask(); }
};

class IUserPlayerRemoveHandler : public virtual Orvex::Economy::IEntityRemoveHandler {};
class UserPlayerRemoveHandler final : public Orvex::Actions::ScriptableActionInputVoid<std::int64_t>, public IUserPlayerRemoveHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(std::int64_t) override { return Engine::CompletedTask(); }
};

// The owned-player list screen's controller.
class PlayerListViewController : public Orvex::Presentation::UIViewController {};

// View-model mappers the game's presentation registrator names.
class IPlayerStatisticsViewModelMapper {
 public:
  virtual ~IPlayerStatisticsViewModelMapper() = default;
};
class PlayerStatisticsViewModelMapper final : public IPlayerStatisticsViewModelMapper {};

class IUserPlayerSubstituteAction : public virtual Orvex::Actions::IScriptableActionVoid {};
class UserPlayerSubstituteAction final : public Orvex::Actions::ScriptableActionVoid, public IUserPlayerSubstituteAction {
 protected:
  Engine::Task<void> GenerateOutputAsync() override { return Engine::CompletedTask(); }
};

// The quick sell answers the owned player it removed (none here) and what it gave.
struct QuickSellPlayerInput {
  std::int64_t userPlayerId = 0;
  std::int32_t context = 0;
};
struct QuickSellPlayerResult {
  std::shared_ptr<UserPlayer> userPlayer;
  std::shared_ptr<void> entity;
};
class IQuickSellPlayerAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<QuickSellPlayerInput, QuickSellPlayerResult> {};
class QuickSellPlayerAction final : public Orvex::Actions::ScriptableActionInputOutput<QuickSellPlayerInput, QuickSellPlayerResult>,
                                    public IQuickSellPlayerAction {
 protected:
  Engine::Task<QuickSellPlayerResult> GenerateOutputAsync(QuickSellPlayerInput) override {
    return Engine::Task<QuickSellPlayerResult>::FromResult(QuickSellPlayerResult{});
  }
};

// Registers the placeholder actions above, the card and owned-player reads (PlayerGetAllActions.h)
// An owned player's statistics (owned-player id).
class IPlayerStatisticsGetAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class PlayerStatisticsGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public IPlayerStatisticsGetAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

// The scene component that tracks the owned players new in this run; tracks none yet.
class INewPlayerManager {
 public:
  virtual ~INewPlayerManager() = default;
};
class NewPlayerManager final : public Engine::Component, public INewPlayerManager {};

// and the view-model mapper as singletons.
class VNTPlayersDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Players
