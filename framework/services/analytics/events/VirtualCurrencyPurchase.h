#pragma once
// The "virtual_currency_purchase" event: a product bought with game currency.
//
// Setters, Fill and Serialize behave as PharloEvent.h describes. The fields, in their order (checked:
// Fill warns when it is unset; max: Fill warns above that many UTF-16 code units):
//   `CurrencyAmount`             "currency_amount"              double, checked
//   `CurrencyName`               "currency_name"                required text, checked, max 50
//   `ProductFamily`              "product_family"               required text, checked, max 256
//   `ProductId`                  "product_id"                   required text, checked, max 256
#include <cstdint>
#include <optional>
#include <string>

#include "framework/services/analytics/PharloEvent.h"

namespace Orvex::Analytics::PharloEvents {

class VirtualCurrencyPurchase : public PharloEvent {
 public:
  VirtualCurrencyPurchase();

  double CurrencyAmount() const { return Get<double>(kCurrencyAmount); }
  void CurrencyAmount(double value) { SetValue(kCurrencyAmount, value); }
  bool IsCurrencyAmountSet() const { return IsSet(kCurrencyAmount); }

  const std::string& CurrencyName() const { return Get<std::string>(kCurrencyName); }
  void CurrencyName(std::optional<std::string> value) { SetText(kCurrencyName, std::move(value)); }
  bool IsCurrencyNameSet() const { return IsSet(kCurrencyName); }

  const std::string& ProductFamily() const { return Get<std::string>(kProductFamily); }
  void ProductFamily(std::optional<std::string> value) { SetText(kProductFamily, std::move(value)); }
  bool IsProductFamilySet() const { return IsSet(kProductFamily); }

  const std::string& ProductId() const { return Get<std::string>(kProductId); }
  void ProductId(std::optional<std::string> value) { SetText(kProductId, std::move(value)); }
  bool IsProductIdSet() const { return IsSet(kProductId); }

 private:
  enum Field : std::size_t { kCurrencyAmount, kCurrencyName, kProductFamily, kProductId };
};

}  // namespace Orvex::Analytics::PharloEvents
