/*
 * Checks the path from service, profile or animation step down to the calls a fake vibrator
 * records. AndroidHaptics keeps the vibrator it fetched in static state, so the fixture resets it
 * whenever another device is installed. The services in a test share one preferences object, which
 * lets a second service stand for a restart of the game. A recorded call is either a plain
 * duration or a VibrationEffect, and std::get fails the test if the other kind was made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeVibrator.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/services/haptics/AndroidHaptics.h"
#include "framework/services/haptics/HapticProfileDefinition.h"
#include "framework/services/haptics/HapticsService.h"
#include "framework/services/haptics/OrvexHapticsDependencyRegistrator.h"

namespace Orvex::Services {
namespace {

using Engine::VibrationEffect;

class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() { Device(true); }
  ~HapticsTest() override {
    Engine::VibratorService().Install(nullptr);
    AndroidHaptics::Reset();
    Core::DependencyContainer::Instance().ClearAll();
  }
  // The reset must accompany the install: otherwise AndroidHaptics would go on using the earlier
  // vibrator and its amplitude answer.
  void Device(bool amplitudeControl) {
    vibrator = std::make_shared<Engine::FakeVibrator>(amplitudeControl);
    Engine::VibratorService().Install(vibrator);
    AndroidHaptics::Reset();
  }
  // The intensity is also written to the shared preferences, so services built later in the same
  // test start with it.
  std::unique_ptr<HapticsService> Service(float intensity) {
    auto service = std::make_unique<HapticsService>(prefs);
    service->SetIntensityMultiplier(intensity);
    return service;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Core::PlayerPrefWrapper> prefs = std::make_shared<Core::PlayerPrefWrapper>();
  std::shared_ptr<Engine::FakeVibrator> vibrator;
};

TEST_F(HapticsTest, PresetsVibrateTheirDurationAtTheScaledAmplitude) {
  struct Case {
    HapticPreset preset;
    float intensity;
    std::int64_t ms;
    std::int32_t amplitude;
  } cases[] = {
      {HapticPreset::Heavy, 1, 45, 255},   {HapticPreset::Heavy, 0.5f, 45, 128},  // 127.5 to even
      {HapticPreset::Light, 0.5f, 20, 40}, {HapticPreset::Medium, 2, 30, 255},    // limited
      {HapticPreset::Medium, 0.7f, 30, 105}, {HapticPreset::Success, 0, 30, 1},   // 0 still vibrates
      {HapticPreset::Warning, 1, 30, 130}, {HapticPreset::Error, 1, 30, 130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    SCOPED_TRACE(c.intensity);
    vibrator->calls.clear();
    Service(c.intensity)->Play(c.preset);
    ASSERT_EQ(vibrator->calls.size(), 1u);
    EXPECT_EQ(std::get<VibrationEffect>(vibrator->calls[0]), VibrationEffect::createOneShot(c.ms, c.amplitude));
  }
  // Every row makes a new service, yet the question is asked once, because the answer lives in
  // AndroidHaptics and not in the service.
  EXPECT_EQ(vibrator->amplitudeQuestions, 1) << "asked once per run";
}

TEST_F(HapticsTest, StrengthsScaleHalfToEven) {
  // 50 * 0.25 = 12.5 goes down to the even 12; rounding halves up would give 13.
  EXPECT_EQ(AndroidHaptics::StrengthToAmplitude(HapticStrength::VeryLight, 0.25f), 12);  // 12.5
  EXPECT_EQ(AndroidHaptics::StrengthToAmplitude(HapticStrength::Light, 1), 90);
  // 9 is no named strength, so the fallback base of 140 applies.
  EXPECT_EQ(AndroidHaptics::StrengthToAmplitude(static_cast<HapticStrength>(9), 1), 140);
}

TEST_F(HapticsTest, PulsesBecomeAWaveformOfOffAndOnEntries) {
  struct Case {
    std::vector<HapticPulse> pulses;
    std::vector<std::int64_t> timings;
    std::vector<std::int32_t> amplitudes;
  } cases[] = {
      {{{0.2f, HapticStrength::Medium}, {0.0299f, HapticStrength::VeryHeavy}}, {0, 200, 0, 29}, {0, 140, 0, 255}},
      {{{0.05f, HapticStrength::Light}, {0.0999f, HapticStrength::Heavy}}, {0, 50, 0, 99}, {0, 90, 0, 200}},
  };
  for (const auto& c : cases) {
    vibrator->calls.clear();
    Service(1)->Play(c.pulses);
    ASSERT_EQ(vibrator->calls.size(), 1u);
    EXPECT_EQ(std::get<VibrationEffect>(vibrator->calls[0]), VibrationEffect::createWaveform(c.timings, c.amplitudes, -1));
  }
}

TEST_F(HapticsTest, WithoutAmplitudeControlDurationsPlayAtTheFixedStrength) {
  Device(false);
  auto service = Service(1);
  service->Play(HapticPreset::Heavy);
  service->Play({{0.2f, HapticStrength::Medium}, {0.0299f, HapticStrength::VeryHeavy}});
  ASSERT_EQ(vibrator->calls.size(), 2u);
  // A preset falls back to the call that takes only a duration, while pulses remain a waveform,
  // just without amplitudes.
  EXPECT_EQ(std::get<std::int64_t>(vibrator->calls[0]), 45);
  EXPECT_EQ(std::get<VibrationEffect>(vibrator->calls[1]), VibrationEffect::createWaveform({0, 200, 0, 29}, -1));
}

TEST_F(HapticsTest, NothingPlaysSwitchedOffWithoutPulsesOrWithoutAVibrator) {
  auto service = Service(1);
  service->SetHapticsEnabled(false);
  EXPECT_FALSE(prefs->GetBool(HapticsService::kEnabledKey, true));
  service->Play(HapticPreset::Heavy);
  service->Play({{0.1f, HapticStrength::Light}});
  EXPECT_FALSE(HapticsService(prefs).enabled()) << "the switch survives a restart";

  // Switched on again, so the silence that follows is due to the empty pulse list alone.
  service->SetHapticsEnabled(true);
  CustomHapticProfileDefinition empty;
  // Ownership moves into the temporary shared pointer, so service is null from here on.
  empty.Play(std::shared_ptr<IHapticsService>(std::move(service)));
  EXPECT_TRUE(vibrator->calls.empty());

  Engine::VibratorService().Install(nullptr);
  // Without this the cached vibrator would still be played although it is no longer installed.
  AndroidHaptics::Reset();
  HapticsService(prefs).Play(HapticPreset::Heavy);  // a device without the service
  EXPECT_TRUE(vibrator->calls.empty());
}

TEST_F(HapticsTest, StoredIntensityIsReadAtStart) {
  // Stored before the service is made, because the constructor is the only place that reads it;
  // Light then plays at 80 * 0.5 = 40.
  prefs->SetFloat(HapticsService::kIntensityKey, 0.5f);
  HapticsService(prefs).Play(HapticPreset::Light);
  ASSERT_EQ(vibrator->calls.size(), 1u);
  EXPECT_EQ(std::get<VibrationEffect>(vibrator->calls[0]), VibrationEffect::createOneShot(20, 40));
}

TEST_F(HapticsTest, TheAnimationStepVibratesAtItsDelayThroughTheContainer) {
  auto& container = Core::DependencyContainer::Instance();
  container.ClearAll();
  // The registrator adds only the haptics service, whose constructor needs the preferences, so
  // they have to be registered before the first resolve.
  container.RegisterSingleton<Core::IPlayerPrefWrapper>(prefs);
  OrvexHapticsDependencyRegistrator().Register(container);

  auto profile = std::make_shared<SystemHapticProfileDefinition>();
  profile->_preset = HapticPreset::Medium;
  HapticsAnimationStep step;
  step._hapticProfile = profile;
  step.delay = 0.5f;
  EXPECT_EQ(step.DisplayName(), "Haptics Animation Step");
  auto sequence = Engine::Tweening::Sequence();
  sequence.AppendInterval(0.2f);
  // Joining counts the delay from the start of the 0.2 s interval, so the step fires at 0.5 s.
  // Appended, it would fire at 0.7 s and still be silent at the second check, at 0.6 s.
  step.flow = Engine::AnimationSequenceStep::Flow::Join;
  step.AddTweenToSequence(sequence);
  engine.Advance(0.4);
  EXPECT_TRUE(vibrator->calls.empty()) << "joined: at 0.5 s from the start";
  engine.Advance(0.2);
  ASSERT_EQ(vibrator->calls.size(), 1u);
  EXPECT_EQ(std::get<VibrationEffect>(vibrator->calls[0]), VibrationEffect::createOneShot(30, 150));

  // The scene component takes the same service when it wakes and plays only with a profile set.
  auto object = Engine::GameObject::Create("button");
  auto publisher = object->AddComponent<HapticsEventPublisher>();
  EXPECT_EQ(publisher->_hapticsService, container.Resolve<IHapticsService>());
  // No profile is set yet, so the count stays at the one call made by the animation step.
  publisher->RaisePlayEvent();
  EXPECT_EQ(vibrator->calls.size(), 1u);
  publisher->_definition = profile;
  publisher->RaisePlayEvent();
  EXPECT_EQ(vibrator->calls.size(), 2u);
}

}  // namespace
}  // namespace Orvex::Services
