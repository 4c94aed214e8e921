#pragma once
// Designers' vibrations: a system preset or a custom series of pulses, played through the service
// (nothing happens without one), and the animation step and scene component that play them.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceStep.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/services/haptics/IHapticsService.h"

namespace Orvex::Services {

class HapticProfileDefinition : public Engine::Object {
 public:
  virtual void Play(const std::shared_ptr<IHapticsService>& service) = 0;
};

class SystemHapticProfileDefinition : public HapticProfileDefinition {
 public:
  void Play(const std::shared_ptr<IHapticsService>& service) override {
    if (service) service->Play(_preset);
  }
  HapticPreset _preset = HapticPreset::Light;
};

class CustomHapticProfileDefinition : public HapticProfileDefinition {
 public:
  void Play(const std::shared_ptr<IHapticsService>& service) override {
    if (service) service->Play(_pulses);
  }
  std::vector<HapticPulse> _pulses;
};

class HapticProfileDefinitionCollection : public Engine::Object {
 public:
  std::vector<std::shared_ptr<HapticProfileDefinition>> items;
};

// Plays its profile when an event bound in the editor calls RaisePlayEvent.
class HapticsEventPublisher : public Engine::Component, public Core::IInjectable {
 public:
  void Construct(std::shared_ptr<IHapticsService> service) { _hapticsService = std::move(service); }
  void RaisePlayEvent() {
    if (_definition) _definition->Play(_hapticsService);
  }

  std::shared_ptr<HapticProfileDefinition> _definition;
  std::shared_ptr<IHapticsService> _hapticsService;

 protected:
  void Awake() override { Core::InjectionUtils::HandleConstructorInjection(*this); }
  void CollectInjectionMethods(Core::InjectionMethods& methods) override { methods.Add(&HapticsEventPublisher::Construct); }
};

// A step that vibrates at its delay, resolving the service from the container when it fires.
class HapticsAnimationStep : public Engine::AnimationSequenceStep {
 public:
  void AddTweenToSequence(Engine::Sequence& sequence) override;
  void ResetToInitialState() override {}
  std::string DisplayName() const override { return "Haptics Animation Step"; }

  std::shared_ptr<HapticProfileDefinition> _hapticProfile;
};

}  // namespace Orvex::Services
