#pragma once
// The community mission presentation in the start-up (place 65, after the data): the screen and
// tile presenters per resolve, the view model mapper as a singleton.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Missions::Community {

class VNTCommunityMissionsPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions::Community
