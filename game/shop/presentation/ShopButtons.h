#pragma once
// The shop's buttons that other screens place.
//
// ProductButton: a BaseButton bound in the template to one product and its price; a tap raises
// onCurrencyClick(product id, price id). The currency check before it (a toast or the shop when
// the balance is short) is not built yet; the screens that use it keep the button non-interactable
// while the balance does not allow the purchase.
//
// BaseVideoButton: a BaseButton for a rewarded-video product; `currentPriceData` (product, currency,
// price id) is what a tap uses, set by the template or the screen.
//
// Main thread only.
#include <cstdint>
#include <memory>

#include "engine/base/Event.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shop {

class ProductButton : public UI::BaseButton {
 public:
  // ---- Template data --------------------------------------------------------------------------
  std::int64_t productId = 0;
  std::int64_t priceId = 0;

  Engine::Event<std::int64_t, std::int64_t> onCurrencyClick;  // (product id, price id)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Token _clickToken = 0;
};

class BaseVideoButton : public UI::BaseButton {
 public:
  struct PriceData {
    Orvex::Economy::ProductViewModelPtr product;
    Orvex::Economy::CurrencyViewModelPtr currency;
    std::int64_t priceId = 0;
  };
  PriceData currentPriceData;
};

}  // namespace VNT::Shop
