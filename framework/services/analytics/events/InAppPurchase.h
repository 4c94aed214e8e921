#pragma once
// The "in_app_purchase" event: one purchase made through the app store.
//
// Setters, Fill and Serialize behave as PharloEvent.h describes. The fields, in their order (checked:
// Fill warns when it is unset; max: Fill warns above that many UTF-16 code units):
//   `InAppPurchaseEventId`       "in_app_purchase_event_id"     required text, checked, max 256
//   `LocalCurrency`              "local_currency"               required text, checked, max 10
//   `LocalPrice`                 "local_price"                  required text, checked, max 50
//   `ProductFamily`              "product_family"               required text, checked, max 256
//   `ProductId`                  "product_id"                   required text, checked, max 256
//   `PurchaseValue`              "purchase_value"               double, checked
//   `Receipt`                    "receipt"                      required text, checked, max 5000
//   `SignedReceipt`              "signed_receipt"               optional text, max 2000
//   `TransactionId`              "transaction_id"               optional text, max 5000
#include <cstdint>
#include <optional>
#include <string>

#include "framework/services/analytics/PharloEvent.h"

namespace Orvex::Analytics::PharloEvents {

class InAppPurchase : public PharloEvent {
 public:
  InAppPurchase();

  const std::string& InAppPurchaseEventId() const { return Get<std::string>(kInAppPurchaseEventId); }
  void InAppPurchaseEventId(std::optional<std::string> value) { SetText(kInAppPurchaseEventId, std::move(value)); }
  bool IsInAppPurchaseEventIdSet() const { return IsSet(kInAppPurchaseEventId); }

  const std::string& LocalCurrency() const { return Get<std::string>(kLocalCurrency); }
  void LocalCurrency(std::optional<std::string> value) { SetText(kLocalCurrency, std::move(value)); }
  bool IsLocalCurrencySet() const { return IsSet(kLocalCurrency); }

  const std::string& LocalPrice() const { return Get<std::string>(kLocalPrice); }
  void LocalPrice(std::optional<std::string> value) { SetText(kLocalPrice, std::move(value)); }
  bool IsLocalPriceSet() const { return IsSet(kLocalPrice); }

  const std::string& ProductFamily() const { return Get<std::string>(kProductFamily); }
  void ProductFamily(std::optional<std::string> value) { SetText(kProductFamily, std::move(value)); }
  bool IsProductFamilySet() const { return IsSet(kProductFamily); }

  const std::string& ProductId() const { return Get<std::string>(kProductId); }
  void ProductId(std::optional<std::string> value) { SetText(kProductId, std::move(value)); }
  bool IsProductIdSet() const { return IsSet(kProductId); }

  double PurchaseValue() const { return Get<double>(kPurchaseValue); }
  void PurchaseValue(double value) { SetValue(kPurchaseValue, value); }
  bool IsPurchaseValueSet() const { return IsSet(kPurchaseValue); }

  const std::string& Receipt() const { return Get<std::string>(kReceipt); }
  void Receipt(std::optional<std::string> value) { SetText(kReceipt, std::move(value)); }
  bool IsReceiptSet() const { return IsSet(kReceipt); }

  const std::string& SignedReceipt() const { return Get<std::string>(kSignedReceipt); }
  void SignedReceipt(std::optional<std::string> value) { SetText(kSignedReceipt, std::move(value)); }
  bool IsSignedReceiptSet() const { return IsSet(kSignedReceipt); }

  const std::string& TransactionId() const { return Get<std::string>(kTransactionId); }
  void TransactionId(std::optional<std::string> value) { SetText(kTransactionId, std::move(value)); }
  bool IsTransactionIdSet() const { return IsSet(kTransactionId); }

 private:
  enum Field : std::size_t {
    kInAppPurchaseEventId,
    kLocalCurrency,
    kLocalPrice,
    kProductFamily,
    kProductId,
    kPurchaseValue,
    kReceipt,
    kSignedReceipt,
    kTransactionId
  };
};

}  // namespace Orvex::Analytics::PharloEvents
