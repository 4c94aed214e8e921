#pragma once
// The community mission data in the start-up (place 64, after the mission registrators): the
// server source in its cached source as the singleton ICommunityMissionDataSource, then the get-all
// and get-by-id actions as singletons.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Missions::Community {

class VNTCommunityMissionsDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions::Community
