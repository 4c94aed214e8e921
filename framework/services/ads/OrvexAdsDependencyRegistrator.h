#pragma once
// The ads module's start-up registration: ZadexAdProvider as the singleton IAdProvider, built on
// the first resolution (with the bus and the consent manager); and the ads configuration's type.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Ads {

class OrvexAdsDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Ads
