#pragma once
// The training module's start-up classes.
//
// VNTPlayerTrainingDependencyRegistrator: the session and timer sources (each API source wrapped
// by its cached source, registered as that instance), then the nine training actions and the two
// consumable apply handlers, all singletons built on first resolve.
//
// VNTPlayerTrainingScriptableActionHandlerRegistrator: a player who leaves the squad loses its
// training session.
//   - after every delete, PlayerTrainingDeletedMessage with the removed session (also with none)
//   - UserPlayerRemovedMessage: the player's session deleted, awaited
//   - UserPlayerLocationChangedMessage: the sessions of the players now at Market deleted, started
//     together; moves elsewhere leave sessions alone
// The listeners stay subscribed for the whole run.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Training {

class VNTPlayerTrainingDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTPlayerTrainingScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Training
