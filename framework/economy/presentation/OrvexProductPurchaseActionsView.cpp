/*
 * Connects a product's purchase buttons to two callbacks held by the view. Awake subscribes to the
 * buttons, and Bind only swaps the product and callbacks. The handlers read those fields at tap
 * time, so binding another product needs no new subscription. OnEnable hides the buttons, so
 * whatever shows them has to run after it.
 */
#include "framework/economy/presentation/OrvexProductPurchaseActionsView.h"

#include "engine/core/GameObject.h"

namespace Orvex::Economy {

namespace {
void SetShown(Engine::Component* component, bool shown) {
  if (!component) return;
  if (auto* object = component->GetGameObject()) object->SetActive(shown);
}
}  // namespace

void OrvexProductPurchaseActionsView::Awake() {
  UI::UIComponent::Awake();
  // The handlers hold the view weakly: the subscriptions do not keep it alive, and a tap after its
  // destruction finds nothing to lock and does nothing.
  std::weak_ptr<OrvexProductPurchaseActionsView> weak = SharedAs<OrvexProductPurchaseActionsView>();
  if (auto* store = iapButton.get())
    store->onClick.Add([weak] {
      if (auto self = weak.lock(); self && self->_onInAppPurchase) self->_onInAppPurchase(self->_trackedProduct);
    });
  for (auto& reference : currencyButtons)
    if (auto* button = reference.get())
      button->onBuyProduct.Add([weak](OrvexProductButton::ProductPurchase purchase) {
        if (auto self = weak.lock(); self && self->_onVirtualPurchase) self->_onVirtualPurchase(self->_trackedProduct, purchase.second);
      });
}

void OrvexProductPurchaseActionsView::OnEnable() {
  UI::UIComponent::OnEnable();
  SetShown(iapButton.get(), false);
  for (auto& reference : currencyButtons) SetShown(reference.get(), false);
}

void OrvexProductPurchaseActionsView::Bind(ProductViewModelPtr product, VirtualPurchaseCallback onVirtualPurchase,
                                           InAppPurchaseCallback onInAppPurchase) {
  // Empty callbacks are accepted, since the handlers test them before calling.
  _trackedProduct = std::move(product);
  _onVirtualPurchase = std::move(onVirtualPurchase);
  _onInAppPurchase = std::move(onInAppPurchase);
}

void OrvexProductPurchaseActionsView::SetIndicatorsEnabled(bool isEnabled) {
  if (auto* store = iapButton.get()) store->ToggleIndicator(isEnabled);
  for (auto& reference : currencyButtons)
    if (auto* button = reference.get()) button->ToggleIndicator(isEnabled);
}

}  // namespace Orvex::Economy
