#pragma once
// The Play store's receipt, read and never written. The receipt is JSON whose "Payload" is the text
// of another JSON object: "json" (the purchase data, itself JSON text holding "purchaseToken" and
// "orderId") and "signature" (the store's signature of the purchase data).
//
//   StoreReceipt receipt = ReadStoreReceipt(product->receipt);        // the two texts passed on
//   std::optional<std::string> token = ReadPurchaseToken(receipt.purchaseData);
//
// Failures, each before anything is sent: text that is not JSON (or not the expected JSON kind) is
// the reader's JsonException; a missing "Payload", "json", "signature" or "purchaseToken" is a
// KeyNotFoundException. A purchase data of JSON null, or a null "purchaseToken", is no token.
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Economy {

struct StoreReceipt {
  std::string purchaseData;
  std::string signature;
};

StoreReceipt ReadStoreReceipt(std::string_view receipt);
std::optional<std::string> ReadPurchaseToken(std::string_view purchaseData);

}  // namespace Orvex::Economy
