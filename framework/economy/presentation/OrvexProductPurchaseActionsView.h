#pragma once
// A product's purchase buttons: its currency buttons and its app-store button, forwarded to two
// callbacks of the screen. A currency button's purchase goes to `_onVirtualPurchase` with the
// tracked product and the event's price id (the product the event carries is not used); the store
// button's tap goes to `_onInAppPurchase` with the tracked product. When enabled every button is
// hidden; the screen's bindings show the ones that apply. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/economy/presentation/OrvexProductButton.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Economy {

class OrvexProductPurchaseActionsView : public UI::UIComponent {
 public:
  using VirtualPurchaseCallback = std::function<void(const ProductViewModelPtr&, std::int64_t priceId)>;
  using InAppPurchaseCallback = std::function<void(const ProductViewModelPtr&)>;

  void Bind(ProductViewModelPtr product, VirtualPurchaseCallback onVirtualPurchase, InAppPurchaseCallback onInAppPurchase);
  // The busy indicator of the store button and of every currency button.
  void SetIndicatorsEnabled(bool isEnabled);

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<OrvexProductButton>> currencyButtons;
  Engine::ComponentRef<UI::OrvexButton> iapButton;  // may be absent

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  ProductViewModelPtr _trackedProduct;
  VirtualPurchaseCallback _onVirtualPurchase;
  InAppPurchaseCallback _onInAppPurchase;
};

}  // namespace Orvex::Economy
