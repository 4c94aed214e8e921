/*
 * Unwraps a receipt in two parsing steps and takes the purchase token from the purchase data in a
 * third.
 */
#include "framework/economy/data/StoreReceipt.h"

#include "engine/base/Exceptions.h"
#include "engine/json/Document.h"

namespace Orvex::Economy {

namespace {
// A member that is present but null is returned as a null value; only an absent one throws
// KeyNotFoundException.
Engine::Json::Value Member(const Engine::Json::Value& object, std::string_view name) {
  if (!object.IsObject()) throw Engine::Json::JsonException("The receipt holds no object where \"" + std::string(name) + "\" is read.");
  std::optional<Engine::Json::Value> value = object.Find(name);
  if (!value) throw Engine::KeyNotFoundException("The receipt has no \"" + std::string(name) + "\".");
  return *value;
}
}  // namespace

StoreReceipt ReadStoreReceipt(std::string_view receipt) {
  const Engine::Json::Document outer = Engine::Json::Parse(receipt);
  // Payload is a string holding JSON, so it needs a parse of its own.
  const Engine::Json::Document payload = Engine::Json::Parse(Member(outer.Root(), "Payload").GetString());
  StoreReceipt read;
  // Copied as text, unparsed, because the signature covers exactly these characters.
  read.purchaseData = std::string(Member(payload.Root(), "json").GetString());
  read.signature = std::string(Member(payload.Root(), "signature").GetString());
  return read;
}

std::optional<std::string> ReadPurchaseToken(std::string_view purchaseData) {
  const Engine::Json::Document data = Engine::Json::Parse(purchaseData);
  // Checked before Member, which would throw on a null root.
  if (data.Root().IsNull()) return std::nullopt;
  const Engine::Json::Value token = Member(data.Root(), "purchaseToken");
  if (token.IsNull()) return std::nullopt;
  return std::string(token.GetString());
}

}  // namespace Orvex::Economy
