#pragma once
// What the shop's screen templates share: a purchasable product cell with its bindable product
// view, layout element, the two price buttons (each showing its price in the currency's format),
// the store button and the outside-shop button, stacked so each takes its own touches; and the
// buttons of the shop's templates, whose looks per colour are made once per button name.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/economy/presentation/EconomyBindingWrappers.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/shop/presentation/ProductTileBindings.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Shop {
class RewardsShopProductView;  // game/shop/presentation/ShopCells.h
}

namespace VNT::Shop::Templates {

// `button`'s root canvas group, its picture (the look per colour, "<name> colour <n>", shared with
// every shop button of that name) and, `withContent`, the "Content" group its texts go in.
void StyleShopButton(UI::BaseButton& button, const char* name, bool withContent);

// A styled button of type `TButton` named `name` under `parent`.
template <class TButton>
TButton* MakeShopButton(const char* name, Engine::GameObject* parent, bool withContent = false) {
  auto button = UI::Templates::Part(name, parent)->template AddComponent<TButton>();
  StyleShopButton(*button, name, withContent);
  return button.get();
}
UI::BaseButton* MakeShopButton(const char* name, Engine::GameObject* parent, bool withContent = false);

// A product's entity by name, the kind views' text: a pack's or currency's own name in the
// player's language, any other entity the name the content gives it.
class EntityNameView final : public Orvex::UI::UIView, public Orvex::Content::IEntityBindableView {
 public:
  Engine::ComponentRef<Orvex::UI::UITextView> _text;

  void Bind(std::shared_ptr<Orvex::Content::EntityReferenceViewModel> reference) override;
};

// A row "Entities" under `parent` of three entity slots ("Entity1" to "Entity3"), each showing its
// entity's name: a reward's few entities.
std::shared_ptr<Orvex::Content::EntityReferencesBindableView> EntityNames(Engine::GameObject* parent);

// Under `product`'s view: the "Name" of its first entity (hidden for a product without one).
void ProductName(Orvex::Economy::ProductBindableView& product);

// The owned reward packs' cell: its product named as the product cells' are, the claim button and
// the layout element.
RewardsShopProductView* RewardCell(Engine::GameObject* parent);

template <class TCell>
TCell* PurchasableCell(const char* name, Engine::GameObject* parent) {
  auto object = UI::Templates::Part(name, parent);
  auto cell = object->AddComponent<TCell>();
  auto* product = UI::Templates::Bindable<Orvex::Economy::ProductBindableView>("Product", object.get());
  cell->_bindableView = product;
  ProductName(*product);
  cell->_layoutElement = object->AddComponent<Engine::LayoutElement>().get();
  for (std::int32_t index = 0; index < 2; ++index) {
    auto* button = MakeShopButton(index == 0 ? "Price0" : "Price1", object.get());
    // The price is the button's content: hidden with it while the button is busy.
    auto* text = UI::Templates::BoundText<Orvex::Economy::ProductTextBindingWrapper, ProductVirtualPriceTextBinding>(
        "Price", button->GetGameObject(), *product);
    button->_contentCanvasGroup = text->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
    auto wrapper = text->GetGameObject()->GetComponent<Orvex::Economy::ProductTextBindingWrapper>();
    std::static_pointer_cast<ProductVirtualPriceTextBinding>(wrapper->binding)->_priceIndex = index;
    cell->_currencyButtons.emplace_back(button);
  }
  cell->_iapButton = MakeShopButton("Store", object.get());
  cell->_externalPurchaseButton = MakeShopButton("Outside", object.get());
  UI::Templates::StackTouchable({cell->_currencyButtons[0]->GetGameObject(), cell->_currencyButtons[1]->GetGameObject(),
                                 cell->_iapButton->GetGameObject(), cell->_externalPurchaseButton->GetGameObject()});
  return cell.get();
}

}  // namespace VNT::Shop::Templates
