#pragma once
// A scripted performance-scaling service for tests: active or not, with or without an active
// provider, recording every profile the application loads, oldest first.
//
//   auto scaling = std::make_shared<Engine::FakePerformanceScaling>();   // active, with a provider
//   Engine::PerformanceScaling::SetInstance(scaling);
//   ...
//   scaling->LoadedProfiles();   // {"Default", "Idle"}
//
// Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PerformanceScaling.h"

namespace Engine {

class FakePerformanceScaling : public IPerformanceScaling {
 public:
  explicit FakePerformanceScaling(bool active = true, bool hasProvider = true)
      : active_(active), settings_(hasProvider ? std::make_shared<Settings>() : nullptr) {}

  bool IsActive() const override { return active_; }
  std::shared_ptr<IPerformanceScalingSettings> ActiveProviderSettings() const override { return settings_; }

  void SetActive(bool active) { active_ = active; }
  std::vector<std::string> LoadedProfiles() const { return settings_ ? settings_->loaded : std::vector<std::string>{}; }

 private:
  struct Settings : IPerformanceScalingSettings {
    void LoadScalerProfile(const std::string& profileName) override { loaded.push_back(profileName); }
    std::vector<std::string> loaded;
  };

  bool active_;
  std::shared_ptr<Settings> settings_;
};

}  // namespace Engine
