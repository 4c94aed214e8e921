#pragma once
// The binding assets that colour a UI particle effect from a view model.
//
//   ParticleBinding<T>              a binding whose component is a UIParticle
//   ParticleColorBinding<T>         Bind(effect, model) binds each listed particle system in list
//                                   order through the abstract Bind(system, model); `_preserveAlpha`
//                                   keeps the alpha the system's start colour has
//   ParticlePrimaryColorBinding<T>  the start colour becomes the single colour GetPrimaryColor(model)
//                                   (with `_preserveAlpha`: that colour with the current start
//                                   colour's alpha)
//   ParticleMinMaxColorBinding<T>   the start colour's range becomes GetMinMaxColors(model) (with
//                                   `_preserveAlpha`: min with the current min's alpha, max with the
//                                   current max's); the start colour's mode stays
//
// Absent or destroyed particle systems in the list are skipped. Main thread only.
#include <memory>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Color.h"
#include "engine/ui/UIParticle.h"
#include "framework/presentation/binding/BaseBinding.h"

namespace VNT::Effects {

template <Orvex::Presentation::Bindable TViewModel>
class ParticleBinding : public Orvex::Presentation::BaseBinding<Engine::UIParticle, TViewModel> {
 protected:
  ParticleBinding() = default;
};

template <Orvex::Presentation::Bindable TViewModel>
class ParticleColorBinding : public ParticleBinding<TViewModel> {
 public:
  bool _preserveAlpha = false;

  void Bind(std::shared_ptr<Engine::UIParticle> effect, std::shared_ptr<TViewModel> model) override {
    for (const auto& system : effect->particles())
      if (!Engine::IsNullOrDestroyed(system)) Bind(*system, model);
  }
  using ParticleBinding<TViewModel>::Bind;

 protected:
  virtual void Bind(Engine::ParticleSystem& system, const std::shared_ptr<TViewModel>& model) = 0;
};

template <Orvex::Presentation::Bindable TViewModel>
class ParticlePrimaryColorBinding : public ParticleColorBinding<TViewModel> {
 public:
  using ParticleColorBinding<TViewModel>::Bind;

 protected:
  virtual Engine::Color GetPrimaryColor(const std::shared_ptr<TViewModel>& model) = 0;

  void Bind(Engine::ParticleSystem& system, const std::shared_ptr<TViewModel>& model) override {
    Engine::Color color = GetPrimaryColor(model);
    if (this->_preserveAlpha) color.a = system.startColor().color.a;
    SetMainParticleColor(system, color);
  }
  static void SetMainParticleColor(Engine::ParticleSystem& system, Engine::Color color) {
    system.SetStartColor(Engine::ParticleSystem::MinMaxGradient::Single(color));
  }
};

template <Orvex::Presentation::Bindable TViewModel>
class ParticleMinMaxColorBinding : public ParticleColorBinding<TViewModel> {
 public:
  using ParticleColorBinding<TViewModel>::Bind;

 protected:
  virtual std::pair<Engine::Color, Engine::Color> GetMinMaxColors(const std::shared_ptr<TViewModel>& model) = 0;

  void Bind(Engine::ParticleSystem& system, const std::shared_ptr<TViewModel>& model) override {
    auto [min, max] = GetMinMaxColors(model);
    if (this->_preserveAlpha) {
      min.a = system.startColor().colorMin.a;
      max.a = system.startColor().colorMax.a;
    }
    SetMinMaxParticleColors(system, min, max);
  }
  static void SetMinMaxParticleColors(Engine::ParticleSystem& system, Engine::Color min, Engine::Color max) {
    auto startColor = system.startColor();
    startColor.colorMin = min;
    startColor.colorMax = max;
    system.SetStartColor(startColor);
  }
};

}  // namespace VNT::Effects
