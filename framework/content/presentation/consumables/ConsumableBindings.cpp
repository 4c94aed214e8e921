/*
 * Writes a consumable into UI components: name and sprite come from the view model's definition,
 * while the amount arrives as a separate argument. The name and sprite bindings need a non-null
 * model; the two amount bindings also accept null.
 */
#include "framework/content/presentation/consumables/ConsumableBindings.h"

#include <string>

namespace Orvex::Content {

void ConsumableLocalizedTextBinding::Bind(std::shared_ptr<UI::LocalizeStringEvent> text,
                                          std::shared_ptr<ConsumableViewModel> model) {
  if (model->definition) text->SetStringReference(model->definition->nameLocalizedString);
}

void ConsumableSpriteBinding::Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<ConsumableViewModel> model) {
  if (model->definition) image->SetSprite(model->definition->sprite);
}

void ConsumableAmountTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::int64_t amount,
                                       std::shared_ptr<ConsumableViewModel> model) {
  text->SetText(std::to_string(amount));
}

void ConsumableAmountAndNameTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::int64_t amount,
                                              std::shared_ptr<ConsumableViewModel> model) {
  std::string multiplied = _multiplicativeLocalizedString.GetLocalizedString({amount});
  // Without a model or definition the name is empty and the text ends in the separating space: a
  // multiplier text "5x" gives "5x ", and with the name "Gem" it gives "5x Gem".
  std::string name = model && model->definition ? model->definition->nameLocalizedString.GetLocalizedString() : std::string();
  text->SetText(multiplied + " " + name);
}

}  // namespace Orvex::Content
