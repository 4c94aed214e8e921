/*
 * Fills the views that tell how an owned card was acquired, marks cards missing from the scrapbook
 * and tints a card's particle effect. The three text bindings and the price canvas group read the
 * acquisition fields of a UserPlayerViewModel; the other two take the content card's
 * PlayerViewModel. A null view or model makes a view binding return without touching what is
 * shown.
 */
#include "game/players/presentation/bindings/PlayerAcquisitionBindings.h"

#include "engine/text/Culture.h"
#include "engine/text/DateFormat.h"
#include "engine/text/TextFormat.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/text/IntExtensions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/content/VNTEntityType.h"

namespace VNT::Players {

void PlayerAcquiredDateTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) {
  if (!text || !model) return;
  const Engine::Culture culture = Engine::Culture::Current();
  const Engine::DateTime acquired = Orvex::Core::Extensions::LongExtensions::TimestampToDateTime(model->acquiredTimestamp);
  text->SetText(Engine::FormatDate(acquired, Engine::ShortDatePattern(culture), culture));
}

// The price fills the {0} of the currency's format. When the currency has no data or no
// definition, the bare {0} is used, so the number still appears.
void PlayerAcquiredForTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) {
  if (!text || !model) return;
  const auto currency = currencyIdentifier.GetData();
  const std::string format = currency && currency->definition ? currency->definition->format : std::string("{0}");
  text->SetText(Engine::Format(format, {model->acquiredPrice}, Engine::Culture::Current()));
}

void PlayerAcquiredFromTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) {
  if (!text || !model) return;
  // The price alone decides the source: 0 takes the pack text, any other value the market text.
  const Engine::LocalizedString& source = model->acquiredPrice != 0 ? _marketAcquiredLocalizedString : _packAcquiredLocalizedString;
  text->SetText(source.GetLocalizedString());
}

void PlayerAcquiredForCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<UserPlayerViewModel> model) {
  if (!group || !model) return;
  // With `_visibleIfZero` false, a price of 0 hides the group and 250 shows it; with it true the
  // two swap. Two groups with opposite settings therefore never show together for one card.
  const bool free = model->acquiredPrice == 0;
  Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, _visibleIfZero ? free : !free, false);
}

void PlayerIsCollectibleCanvasGroupBinding::Initialize() {
  CanvasGroupBinding::Initialize();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // A scrapbook already handed over by Constructor is kept; the container is asked only when there
  // is none. The registration test comes first so that a scene without a scrapbook skips Resolve
  // altogether.
  if (!_scrapbook && container.IsRegistered(Engine::TypeOf<Progression::IUserScrapbookCollection>())) {
    _scrapbook = container.Resolve<Progression::IUserScrapbookCollection>();
  }
}

void PlayerIsCollectibleCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<PlayerViewModel> model) {
  if (!group || !model) return;
  // The lookup uses the card's own `id`, not its `mainId`, so each edition counts separately.
  const bool missing =
      _scrapbook && !_scrapbook->IsCollected(Orvex::Content::VNTEntityType::Player, model->id);
  group->SetAlpha(missing ? 1.0f : 0.0f);
}

UI::BasePlayerCardRarityDefinitionPtr PlayerParticlePrimaryColorBinding::DefinitionOf(const PlayerViewModel* model) const {
  if (!_collection || !model) return nullptr;
  return _collection->GetByQualityAndRarity(model->quality, model->rarity);
}

// White is the answer for callers that need some colour; Bind returns before the base binding in
// that case.
Engine::Color PlayerParticlePrimaryColorBinding::GetPrimaryColor(const std::shared_ptr<PlayerViewModel>& model) {
  const auto definition = DefinitionOf(model.get());
  return definition ? definition->packOpenTextColor : Engine::Color{1, 1, 1, 1};
}

void PlayerParticlePrimaryColorBinding::Bind(Engine::ParticleSystem& system, const std::shared_ptr<PlayerViewModel>& model) {
  // No definition: the effect keeps the colour it has rather than turning white.
  if (!DefinitionOf(model.get())) return;
  ParticlePrimaryColorBinding::Bind(system, model);
}

}  // namespace VNT::Players
