#pragma once
// The small card bindings of how and when an owned player was acquired (a price of 0: from a pack),
// whether a content card is still missing from the collection book, and the colour of a card's
// particle effect. Main thread.
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/text/LocalizedString.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/progression/presentation/UserScrapbookCollection.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"
#include "startup/effects/ParticleBindingWrapper.h"
#include "startup/effects/ParticleBindings.h"

namespace VNT::Players {

// The acquisition date in the current culture's short date.
class PlayerAcquiredDateTextBinding : public Orvex::Presentation::TextBinding<UserPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
};

// The price paid in the display format of `currencyIdentifier`'s currency ("{0}" without one).
class PlayerAcquiredForTextBinding : public Orvex::Presentation::TextBinding<UserPlayerViewModel> {
 public:
  Orvex::Economy::CurrencyIdentifier currencyIdentifier;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
};

class PlayerAcquiredFromTextBinding : public Orvex::Presentation::TextBinding<UserPlayerViewModel> {
 public:
  Engine::LocalizedString _marketAcquiredLocalizedString;
  Engine::LocalizedString _packAcquiredLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) override;
};

// Shown (at once) for a price of 0 when `_visibleIfZero`, else for a price other than 0.
class PlayerAcquiredForCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<UserPlayerViewModel> {
 public:
  bool _visibleIfZero = false;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model) override;
};

// Alpha 1 while the collection book lacks the card; 0 once it holds it, or with no book.
class PlayerIsCollectibleCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<PlayerViewModel> {
 public:
  void Constructor(std::shared_ptr<Progression::IUserScrapbookCollection> scrapbook) { _scrapbook = std::move(scrapbook); }
  // The book is taken when one is registered: without one every card reads as collected.
  void Initialize() override;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<PlayerViewModel> model) override;

 private:
  std::shared_ptr<Progression::IUserScrapbookCollection> _scrapbook;
};

// The pack-open colour of the card's rarity definition; without one the effect keeps its colour.
class PlayerParticlePrimaryColorBinding : public Effects::ParticlePrimaryColorBinding<PlayerViewModel> {
 public:
  using ParticlePrimaryColorBinding::Bind;
  void Constructor(std::shared_ptr<UI::IPlayerRarityDefinitionCollection> collection) { _collection = std::move(collection); }
  Engine::Color GetPrimaryColor(const std::shared_ptr<PlayerViewModel>& model) override;
  void Bind(Engine::ParticleSystem& system, const std::shared_ptr<PlayerViewModel>& model) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    ParticlePrimaryColorBinding::CollectInjectionMethods(methods);
    methods.Add(&PlayerParticlePrimaryColorBinding::Constructor);
  }

 private:
  UI::BasePlayerCardRarityDefinitionPtr DefinitionOf(const PlayerViewModel* model) const;
  std::shared_ptr<UI::IPlayerRarityDefinitionCollection> _collection;
};
class PlayerParticleBindingWrapper : public Effects::ParticleBindingWrapper<PlayerViewModel> {};

}  // namespace VNT::Players
