#pragma once
// The refresh-rate tests' world: an engine with real stored preferences and the project's content
// folder, the module's registrations over the preference facade, the refresh-rate settings reset to
// known values, and the screen, device facts and phone services put back after each test.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/DeviceFacts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PerformanceScaling.h"
#include "engine/platform/VariableRefreshRate.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Screen.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/services/performance/IRefreshRateManager.h"
#include "framework/services/performance/OrvexPerformanceConfiguration.h"
#include "framework/services/performance/OrvexPerformanceCoreDependencyRegistrator.h"
#include "framework/services/performance/RefreshRateManager.h"

namespace Orvex::Performance::Testing {

// Stands in for the manager where a test looks at what a booster asks.
class RecordingRefreshRateManager : public IRefreshRateManager {
 public:
  void SetBoostDuration(float duration) override { boosts.push_back(duration); }
  void SetContinuousBoostEnabled(bool continuousBoost) override { continuous.push_back(continuousBoost); }
  bool GetHighRefreshRateEnabled() override { return false; }
  void SetHighRefreshRateEnabled(bool) override {}
  void RefreshMaxRefreshRate() override {}

  std::vector<float> TakeBoosts() { return std::exchange(boosts, {}); }
  std::vector<bool> TakeContinuous() { return std::exchange(continuous, {}); }

  std::vector<float> boosts;
  std::vector<bool> continuous;
};

class PerformanceFixture : public ::testing::Test {
 protected:
  PerformanceFixture() {
    auto& container = Core::DependencyContainer::Instance();
    container.Register<Core::IPlayerPrefWrapper, Core::PlayerPrefWrapper>(Core::DependencyScope::PerResolve);
    OrvexPerformanceCoreDependencyRegistrator().Register(container);
    auto& config = Config();
    config.minRefreshRate = 30;
    config.defaultRefreshRate = 60;
    config.defaultHighRefreshRateModeEnabled = false;
    config.defaultRefreshRateMode = RefreshRateMode::RenderingAndProcessing;
    config.idleScalerProfileName = "Idle";
    config.defaultScalerProfileName = "Default";
    config.highRefreshRateScalerProfileName = "HighRefreshRate";
  }
  ~PerformanceFixture() override {
    Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
    Engine::DeviceFacts::Reset();
    Engine::VariableRefreshRate::SetInstance(nullptr);
    Engine::PerformanceScaling::SetInstance(nullptr);
  }

  static Engine::RuntimeOptions ContentOptions() {
    Engine::RuntimeOptions options;
    options.contentPath = VNT_CONFIG_DIR;
    return options;
  }
  static OrvexPerformanceConfiguration& Config() { return OrvexPerformanceConfiguration::Current(); }
  static void SetDisplayRate(std::uint32_t hertz) { Engine::Screen::SetRefreshRate({hertz, 1}); }

  std::shared_ptr<RefreshRateManager> CreateManager() {
    return Engine::GameObject::Create("RefreshRateManager")->AddComponent<RefreshRateManager>();
  }
  // A recording manager in the container in place of the scene's one.
  std::shared_ptr<RecordingRefreshRateManager> UseRecordingManager() {
    auto& container = Core::DependencyContainer::Instance();
    container.ClearAll();
    auto recording = std::make_shared<RecordingRefreshRateManager>();
    container.RegisterSingleton<IRefreshRateManager>(recording);
    return recording;
  }

  Engine::Testing::EngineHarness engine{ContentOptions()};
};

}  // namespace Orvex::Performance::Testing
