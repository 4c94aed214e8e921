#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Services {

// The audio module's start-up registration: AudioManager as itself, found in the loaded scene.
class OrvexAudioDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Services
