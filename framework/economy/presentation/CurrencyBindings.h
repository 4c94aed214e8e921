/*
 * Declares the bindings that connect one currency view model to an image, a particle effect or a
 * localized text. Each overrides the Bind of its wrapper base for CurrencyViewModel and holds no
 * state of its own.
 */
#pragma once
// The bindings of a currency view model: its designers' icons and name. Main thread.
#include <memory>

#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/ParticleSystemBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"

namespace Orvex::Economy {

class CurrencySmallIconBinding : public Presentation::SpriteBinding<CurrencyViewModel> {
 public:
  // Both pointers must be set, since they are dereferenced unchecked; the currency's definition
  // may be null.
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CurrencyViewModel> currency) override;
};
class CurrencyLargeSpriteBinding : public Presentation::SpriteBinding<CurrencyViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CurrencyViewModel> currency) override;
};
// The first sprite of the effect's texture-sheet animation.
class CurrencyParticleSystemSpriteBinding : public Presentation::ParticleSystemBinding<CurrencyViewModel> {
 public:
  // Uses the large icon, the same one CurrencyLargeSpriteBinding puts on an image.
  void Bind(std::shared_ptr<Engine::ParticleSystem> particles, std::shared_ptr<CurrencyViewModel> currency) override;
};
class CurrencyNameLocalizedTextBinding : public Presentation::LocalizedTextBinding<CurrencyViewModel> {
 public:
  void Bind(std::shared_ptr<UI::LocalizeStringEvent> text, std::shared_ptr<CurrencyViewModel> currency) override;
};

}  // namespace Orvex::Economy
