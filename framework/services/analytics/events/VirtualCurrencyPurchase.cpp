#include "framework/services/analytics/events/VirtualCurrencyPurchase.h"

namespace Orvex::Analytics::PharloEvents {

namespace {

constexpr PharloFieldInfo kFields[] = {
    {"CurrencyAmount", "currency_amount", PharloFieldKind::Double, false, true, 0},
    {"CurrencyName", "currency_name", PharloFieldKind::Text, true, true, 50},
    {"ProductFamily", "product_family", PharloFieldKind::Text, true, true, 256},
    {"ProductId", "product_id", PharloFieldKind::Text, true, true, 256},
};

const PharloEventSchema kSchema{"virtual_currency_purchase", kFields};

}  // namespace

VirtualCurrencyPurchase::VirtualCurrencyPurchase() : PharloEvent(kSchema) {}

}  // namespace Orvex::Analytics::PharloEvents
