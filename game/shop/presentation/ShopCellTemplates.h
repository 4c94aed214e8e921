#pragma once
// What the shop's screen templates share: a purchasable product cell with its bindable product
// view, layout element, the two price buttons (each showing its price in the currency's format),
// the store button and the outside-shop button, stacked so each takes its own touches.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/economy/presentation/EconomyBindingWrappers.h"
#include "game/shop/presentation/ProductTileBindings.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Shop::Templates {

template <class TCell>
TCell* PurchasableCell(const char* name, Engine::GameObject* parent) {
  auto object = UI::Templates::Part(name, parent);
  auto cell = object->AddComponent<TCell>();
  auto* product = UI::Templates::Bindable<Orvex::Economy::ProductBindableView>("Product", object.get());
  cell->_bindableView = product;
  cell->_layoutElement = object->AddComponent<Engine::LayoutElement>().get();
  for (std::int32_t index = 0; index < 2; ++index) {
    auto* button = UI::Templates::MakeButton(index == 0 ? "Price0" : "Price1", object.get());
    auto* text = UI::Templates::BoundText<Orvex::Economy::ProductTextBindingWrapper, ProductVirtualPriceTextBinding>(
        "Price", button->_contentCanvasGroup->GetGameObject(), *product);
    auto wrapper = text->GetGameObject()->GetComponent<Orvex::Economy::ProductTextBindingWrapper>();
    std::static_pointer_cast<ProductVirtualPriceTextBinding>(wrapper->binding)->_priceIndex = index;
    cell->_currencyButtons.emplace_back(button);
  }
  cell->_iapButton = UI::Templates::MakeButton("Store", object.get());
  cell->_externalPurchaseButton = UI::Templates::MakeButton("Outside", object.get());
  UI::Templates::StackTouchable({cell->_currencyButtons[0]->GetGameObject(), cell->_currencyButtons[1]->GetGameObject(),
                                 cell->_iapButton->GetGameObject(), cell->_externalPurchaseButton->GetGameObject()});
  return cell.get();
}

}  // namespace VNT::Shop::Templates
