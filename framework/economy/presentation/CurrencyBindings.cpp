/*
 * Shows a currency's icons and name by copying them from its definition into the bound view. A
 * currency without a definition resets the view, so a reused one does not keep the previous
 * currency's content.
 */
#include "framework/economy/presentation/CurrencyBindings.h"

namespace Orvex::Economy {

void CurrencySmallIconBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CurrencyViewModel> currency) {
  image->SetSprite(currency->definition ? currency->definition->smallIcon : nullptr);
}
void CurrencyLargeSpriteBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<CurrencyViewModel> currency) {
  image->SetSprite(currency->definition ? currency->definition->largeIcon : nullptr);
}
void CurrencyParticleSystemSpriteBinding::Bind(std::shared_ptr<Engine::ParticleSystem> particles,
                                               std::shared_ptr<CurrencyViewModel> currency) {
  // Index 0 is the sprite slot replaced here; other slots are left as they are.
  particles->textureSheetAnimation().SetSprite(0, currency->definition ? currency->definition->largeIcon : nullptr);
}
void CurrencyNameLocalizedTextBinding::Bind(std::shared_ptr<UI::LocalizeStringEvent> text, std::shared_ptr<CurrencyViewModel> currency) {
  text->SetStringReference(currency->definition ? currency->definition->localizedName : Engine::LocalizedString());
}

}  // namespace Orvex::Economy
