#pragma once
// The modes core's registrator: the six cached data sources (each over its server source, built on
// first resolve over the shared API client and cache; the season settings over the modes' own
// content-version pair), the season and pending-fixture actions, and the apply handlers of the
// season entry ticket and the opponent replacement, all singletons.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Modes {

class VNTModesCoreDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Modes
