#pragma once
// The standings' registrators:
//   VNTModesLeagueStandingsDependencyRegistrator              the cached standing source over the
//       resolved IApiClient and ICache (singleton IStandingDataSource), then IStandingGetAllAction and
//       IStandingGetAllInLeagueByFranchiseAction (singletons)
//   VNTModesLeagueStandingsPresentationDependencyRegistrator  IStandingViewModelMapper (singleton);
//       the standings screens' presenters come with the screens
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Leagues {

class VNTModesLeagueStandingsDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTModesLeagueStandingsPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Leagues
