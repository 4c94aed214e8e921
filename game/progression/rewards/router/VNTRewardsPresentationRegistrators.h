#pragma once
// The rewards' presentation: the reward router under IRewardRouter (found in the loaded scene) and
// the reward presenters, a new one per screen.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Progression {

class VNTRewardsPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Progression
