#pragma once
// The apply handler of the training timer reduction (consumable type 1): mirrors the server's change
// in the cached timer, so the countdown on screen moves without a reload.
//
//   no timer list for the current franchise      ends quietly
//   subject is no cached Training timer          fails (the server has applied the unit already)
//   otherwise  UserConsumableDeletedMessage, endTimestamp -= value (sign-extended: a negative unit
//              lengthens), PlayerTrainingReducedMessage {subjectId, timer}, then
//              UserPlayerModifiedMessage for the session's player when the cached sessions and the
//              owned players both name it
//
// The timer is the cached record itself; nothing is sent. Main thread.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training {

class IPlayerTrainingTimerUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};

class PlayerTrainingTimerUserConsumableApplyHandler final
    : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>,
      public IPlayerTrainingTimerUserConsumableApplyHandler {
 public:
  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerGetAllAction, ITimerGetByTypeAction, Account::IFranchise,
                                         Orvex::Core::IMessageBus, IPlayerTrainingSessionGetAllAction>;
  PlayerTrainingTimerUserConsumableApplyHandler(std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAllAction,
                                                std::shared_ptr<ITimerGetByTypeAction> timerGetByTypeAction,
                                                std::shared_ptr<Account::IFranchise> franchise,
                                                std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                std::shared_ptr<IPlayerTrainingSessionGetAllAction> sessionGetAllAction)
      : _with{std::move(userPlayerGetAllAction), std::move(timerGetByTypeAction), std::move(franchise), std::move(messageBus),
              std::move(sessionGetAllAction)} {}

 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<Players::IUserPlayerGetAllAction> players;
    std::shared_ptr<ITimerGetByTypeAction> timers;
    std::shared_ptr<Account::IFranchise> franchise;
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
    std::shared_ptr<IPlayerTrainingSessionGetAllAction> sessions;
  };
  static Engine::Task<void> Apply(Collaborators with, Orvex::Content::UserConsumableApplyHandlerInput input);

  Collaborators _with;
};

}  // namespace VNT::Training
