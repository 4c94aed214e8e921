#pragma once
// The haptics module's start-up registration: IHapticsService → HapticsService, singleton.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Services {

class OrvexHapticsDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Services
