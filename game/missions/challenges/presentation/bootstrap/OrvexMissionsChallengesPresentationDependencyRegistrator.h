#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Missions {

// The challenge presentation's own registrator: the two mappers and the collection, singletons.
class OrvexMissionsChallengesPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions
