#pragma once
// The apply handler of the fitness consumable (type 2): mirrors the server's change in the cached
// owned card, so fitness on screen moves without a reload.
//
//   subject not owned   nothing changes, nothing published
//   otherwise           fitnessReplenishedTimestamp -= value x "FitnessReplenishmentDuration" (64-bit),
//                       then UserPlayerModifiedMessage, then ConsumableApplyPlayerMessage
//
// The card is the cached object (every reader sees the change); nothing is sent. A failure to read
// the setting, or no "FitnessReplenishmentDuration" among the settings, reaches the caller of the
// consumable application with nothing changed. Main thread.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/players/logic/PlayerGetAllActions.h"

namespace VNT::Training {

class IFitnessTimerUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};

class FitnessTimerUserConsumableApplyHandler final
    : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>,
      public IFitnessTimerUserConsumableApplyHandler {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IBaseSettingGetAction, Players::IUserPlayerGetAllAction, Orvex::Core::IMessageBus>;
  FitnessTimerUserConsumableApplyHandler(std::shared_ptr<Orvex::Content::IBaseSettingGetAction> settingGetAction,
                                         std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAllAction,
                                         std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _with{std::move(settingGetAction), std::move(userPlayerGetAllAction), std::move(messageBus)} {}

 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<Orvex::Content::IBaseSettingGetAction> settings;
    std::shared_ptr<Players::IUserPlayerGetAllAction> players;
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
  };
  static Engine::Task<void> Apply(Collaborators with, Orvex::Content::UserConsumableApplyHandlerInput input);

  Collaborators _with;
};

}  // namespace VNT::Training
