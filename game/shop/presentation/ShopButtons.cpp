#include "game/shop/presentation/ShopButtons.h"

namespace VNT::Shop {

void ProductButton::Awake() {
  BaseButton::Awake();
  _clickToken = onClick.Add([this] { onCurrencyClick.Raise(productId, priceId); });
}

void ProductButton::OnDestroy() {
  onClick.Remove(_clickToken);
  BaseButton::OnDestroy();
}

}  // namespace VNT::Shop
