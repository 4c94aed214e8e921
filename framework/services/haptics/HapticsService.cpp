/*
 * Applies the player's haptics settings to each play request and passes what remains to
 * PlatformHaptics. The settings are held in memory, so playing does not read the preferences; the
 * setters change both copies. The animation step and the registrator here connect the service to
 * sequences and to the container.
 */
#include "framework/services/haptics/HapticsService.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/services/haptics/AndroidHaptics.h"
#include "framework/services/haptics/HapticProfileDefinition.h"
#include "framework/services/haptics/OrvexHapticsDependencyRegistrator.h"

namespace Orvex::Services {

// Members are initialized in declaration order, so the preferences pointer is in place before the
// two reads that use it.
HapticsService::HapticsService(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefs)
    : _playerPrefs(std::move(playerPrefs)),
      _enabled(_playerPrefs->GetBool(kEnabledKey, true)),
      _intensityMultiplier(_playerPrefs->GetFloat(kIntensityKey, 1.0f)) {}

void HapticsService::Play(HapticPreset preset) {
  if (!_enabled) return;
  PlatformHaptics::PlayPreset(preset, _intensityMultiplier);
}

void HapticsService::Play(const std::vector<HapticPulse>& pulses) {
  if (pulses.empty() || !_enabled) return;
  PlatformHaptics::PlayPulses(pulses, _intensityMultiplier);
}

void HapticsService::SetHapticsEnabled(bool enabled) {
  _enabled = enabled;
  _playerPrefs->SetBool(kEnabledKey, enabled);
}

void HapticsService::SetIntensityMultiplier(float intensityMultiplier) {
  _intensityMultiplier = intensityMultiplier;
  _playerPrefs->SetFloat(kIntensityKey, intensityMultiplier);
}

void HapticsAnimationStep::AddTweenToSequence(Engine::Sequence& sequence) {
  // The callback holds its own reference, so the profile lives until it fires even if the step is
  // gone or has been given another one.
  auto profile = _hapticProfile;
  PlaceCallbacks(sequence, {[profile] {
                   auto service = Core::DependencyContainer::Instance().Resolve<IHapticsService>();
                   if (profile) profile->Play(service);
                 }});
}

void OrvexHapticsDependencyRegistrator::Register(Core::DependencyContainer& container) {
  container.Register<IHapticsService, HapticsService>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Services
