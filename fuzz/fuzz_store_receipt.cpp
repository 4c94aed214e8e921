// What the client reads of a store purchase: the receipt (JSON whose "Payload" is JSON text whose
// "json" is JSON text again), the purchase token inside its purchase data, and the validation
// answer (the granted references) as the game-server client decodes it.
//
// The readers fail only with the JSON facade's JsonException or, for a missing member,
// KeyNotFoundException. A receipt read once reads the same when the store's own form is built
// from what was read (the purchase data and the signature pass through unchanged).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/json/JsonException.h"
#include "engine/platform/FakeStore.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/api/ApiDecode.h"
#include "framework/economy/data/StoreReceipt.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::KeyNotFoundException;
using Engine::Json::JsonException;
using namespace Orvex::Economy;

void ReadReceipt(const std::string& text) {
  std::optional<StoreReceipt> receipt;
  Fuzz::Run<JsonException, KeyNotFoundException>("ReadStoreReceipt", [&] { receipt = ReadStoreReceipt(text); });
  if (!receipt) return;
  const std::string rebuilt = Engine::FakeStore::PlayStoreReceipt(receipt->purchaseData, receipt->signature, "t");
  std::optional<StoreReceipt> again;
  Fuzz::Run<>("ReadStoreReceipt(rebuilt)", [&] { again = ReadStoreReceipt(rebuilt); });
  FUZZ_CHECK(again && again->purchaseData == receipt->purchaseData && again->signature == receipt->signature);
  Fuzz::Run<JsonException, KeyNotFoundException>("ReadPurchaseToken", [&] { (void)ReadPurchaseToken(receipt->purchaseData); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  ReadReceipt(text);
  Fuzz::Run<JsonException, KeyNotFoundException>("ReadPurchaseToken", [&] { (void)ReadPurchaseToken(text); });
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] {
    const auto grants = Orvex::Core::DecodeJsonAs<Orvex::Content::UserEntityReferenceList>(text);
    if (grants)
      for (const auto& grant : *grants)
        if (grant && grant->entity) (void)grant->entity->typeId;
  });
  return 0;
}
