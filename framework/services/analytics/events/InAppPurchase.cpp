#include "framework/services/analytics/events/InAppPurchase.h"

namespace Orvex::Analytics::PharloEvents {

namespace {

constexpr PharloFieldInfo kFields[] = {
    {"InAppPurchaseEventId", "in_app_purchase_event_id", PharloFieldKind::Text, true, true, 256},
    {"LocalCurrency", "local_currency", PharloFieldKind::Text, true, true, 10},
    {"LocalPrice", "local_price", PharloFieldKind::Text, true, true, 50},
    {"ProductFamily", "product_family", PharloFieldKind::Text, true, true, 256},
    {"ProductId", "product_id", PharloFieldKind::Text, true, true, 256},
    {"PurchaseValue", "purchase_value", PharloFieldKind::Double, false, true, 0},
    {"Receipt", "receipt", PharloFieldKind::Text, true, true, 5000},
    {"SignedReceipt", "signed_receipt", PharloFieldKind::Text, false, false, 2000},
    {"TransactionId", "transaction_id", PharloFieldKind::Text, false, false, 5000},
};

const PharloEventSchema kSchema{"in_app_purchase", kFields};

}  // namespace

InAppPurchase::InAppPurchase() : PharloEvent(kSchema) {}

}  // namespace Orvex::Analytics::PharloEvents
