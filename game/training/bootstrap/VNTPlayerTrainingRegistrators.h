#pragma once
// The training module's dependency registrator: the session and timer sources (each API source
// wrapped by its cached source), the training actions, and the placeholders still standing in for
// the consumable handlers.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Training {

class VNTPlayerTrainingDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

// The training module's handler registrator. So far: a card listed on the market loses its training
// session (UserPlayerLocationChangedMessage: every card now at Market, their deletes started
// together); moves elsewhere leave sessions alone.
class VNTPlayerTrainingScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Training
