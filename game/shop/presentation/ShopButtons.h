#pragma once
// The shop's buttons that other screens place.
//
// ProductButton: a BaseButton fixed in the template to one product and one currency. When it wakes
// it becomes a currency button over the product's first price in that currency (the title is the
// price in the currency's format); a tap that passes the spend check raises
// onCurrencyClick(product id, price id), and the owner runs the purchase. A product that does not
// resolve, or has no price in the currency, is logged and leaves the button unconfigured.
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
  Orvex::Economy::ProductIdentifier _product;
  Orvex::Economy::CurrencyIdentifier _currency;

  Engine::Event<std::int64_t, std::int64_t> onCurrencyClick;  // (product id, price id)

 protected:
  void Awake() override;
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
