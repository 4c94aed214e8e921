#pragma once
// Three of the game's dependency registrators, for the game's presenters, mappers, interactors and
// cached data sources that no feature module registers itself; each interface once.
//   Presentation: the presenters per resolve (a new one for every screen), then the mappers as
//                 singletons, in the game's order; those of features still to come join at their place.
//   Logic:        the match and player-consumable interactors, singletons.
//   Data:         the franchise-format and player-statistics cached sources over their server
//                 sources (the API client) with the cache, registered as ready instances.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Shell {

class QVOrvexPresentationDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class QVOrvexLogicDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class QVOrvexDataDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Shell
