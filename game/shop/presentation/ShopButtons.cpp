/*
 * Sets up the template-fixed currency button once, on waking, by searching the product's prices
 * and handing the match to the base button.
 */
#include "game/shop/presentation/ShopButtons.h"

#include <string>

#include "engine/core/Runtime.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Shop {

void ProductButton::Awake() {
  BaseButton::Awake();
  // Outside play mode only the base part runs, so no product is looked up and no error logged.
  if (!Engine::Application::isPlaying()) return;
  const auto product = _product.GetData();
  const std::int64_t currencyId = _currency.identifier;
  const Orvex::Economy::ProductViewModel::PriceViewModel* price = nullptr;
  if (product && product->prices)
    for (const auto& candidate : *product->prices)
      if (candidate.currency && candidate.currency->id == currencyId) {
        price = &candidate;
        break;
      }
  if (!price) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The product " + std::to_string(_product.identifier) + " has no price in the currency " +
                                std::to_string(currencyId) + "; the button stays unconfigured.",
                            this);
    return;
  }
  // `price` points into a list held through the local `product`, so the callback copies the ids
  // instead of keeping the pointer.
  ConfigureAsCurrency(price->currency->id, price->amount,
                      [this, productId = _product.identifier, priceId = price->id] {
                        onCurrencyClick.Raise(productId, priceId);
                      },
                      true);
}

}  // namespace VNT::Shop
