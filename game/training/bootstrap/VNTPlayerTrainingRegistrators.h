#pragma once
// The training module's dependency registrator: the session and timer sources (each API source
// wrapped by its cached source), the training actions, and the placeholders still standing in for
// the consumable handlers.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Training {

class VNTPlayerTrainingDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Training
