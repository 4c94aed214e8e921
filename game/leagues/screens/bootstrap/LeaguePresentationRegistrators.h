#pragma once
// The league presentation modules' registrators:
//   VNTModesLeaguePresentationDependencyRegistrator  in this order: the result list and world
//       champion presenters (per resolve), the result, run-timer and league mappers and the session
//       league ILeague (singletons)
//   VNTModesLeagueRewardPresentationDependencyRegistrator  the league reward claim presenter (per
//       resolve); it follows the one above in the application's list
// They live with the screens because they name the screens' presenters.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Leagues {

class VNTModesLeaguePresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTModesLeagueRewardPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Leagues
