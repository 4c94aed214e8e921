#include "game/shop/presentation/BalanceView.h"

namespace VNT::Shop {

void BalanceView::SetCurrency(std::int64_t currencyId) { _currencyId = currencyId; }

}  // namespace VNT::Shop
