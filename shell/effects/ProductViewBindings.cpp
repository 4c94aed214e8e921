/*
 * Fills shop tiles from a product model: the pack tile takes the product and a pack amount, the
 * player card an entity id. Both run the base binding first, even for an absent model.
 */
#include "shell/effects/ProductViewBindings.h"

#include <cstdint>

#include "framework/content/entities/EntityReference.h"
#include "game/content/VNTEntityType.h"

namespace VNT::Effects {

void ProductPackViewComponentBinding::Bind(std::shared_ptr<Shop::ProductPackView> view,
                                           std::shared_ptr<Orvex::Economy::ProductViewModel> model) {
  ProductPackViewBinding::Bind(view, model);
  if (!model) return;
  view->product = model;
  std::int64_t amount = 0;
  if (model->entities)
    for (const auto& entity : *model->entities)
      if (entity && entity->typeId == static_cast<std::int32_t>(Orvex::Content::VNTEntityType::Pack)) {
        amount = entity->amount;
        break;
      }
  view->SetAmount(amount);
}

void ProductPlayerBindableViewComponentBinding::Bind(std::shared_ptr<Players::PlayerBindableView> view,
                                                     std::shared_ptr<Orvex::Economy::ProductViewModel> model) {
  ProductPlayerBindableViewBinding::Bind(view, model);
  // Only the front reference is looked at; if it is null, later ones are not tried.
  if (!model || !model->entities || model->entities->empty() || !model->entities->front()) return;
  view->Bind(model->entities->front()->id);
}

}  // namespace VNT::Effects
