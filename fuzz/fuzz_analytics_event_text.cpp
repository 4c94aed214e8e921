// Every text setter of the analytics event records with arbitrary bytes (ill-formed UTF-8
// included):
//
//   - the first byte chooses the field (one of every record's text fields, or the connected-accounts
//     list); the rest is the text;
//   - the record is filled (its checks run) and its event text "{" + Serialize() + "}" is read back
//     with the JSON reader: it must be valid JSON, an object, and hold the field's key exactly when
//     the setter accepted the text (empty texts are refused or ignored), with a string that reads
//     back as the text set, each maximal ill-formed sequence as U+FFFD;
//   - the getter answers the bytes that were set.
//
// The expected text comes from a UTF-8 reader of this file's own (Unicode's table of well-formed
// byte sequences), not from the code under test. Nothing may throw.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Document.h"
#include "engine/platform/FakePharlo.h"
#include "framework/services/analytics/events/ClientInit.h"
#include "framework/services/analytics/events/ClientInitExtended.h"
#include "framework/services/analytics/events/ExternalIdUpdate.h"
#include "framework/services/analytics/events/InAppPurchase.h"
#include "framework/services/analytics/events/Init.h"
#include "framework/services/analytics/events/Match.h"
#include "framework/services/analytics/events/PrivacyPolicyConsent.h"
#include "framework/services/analytics/events/VirtualCurrencyPurchase.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Orvex::Analytics;
using namespace Orvex::Analytics::PharloEvents;

void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// `text` with each maximal ill-formed subpart replaced by U+FFFD.
std::string WellFormed(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0) {
      AppendUtf8(out, 0xFFFD);
      ++i;
      continue;
    }
    std::uint32_t c = lead & (0xFF >> (length + 1));
    std::size_t used = 1;
    for (int k = 1; k < length; ++k) {
      if (i + used >= text.size()) break;
      const auto next = static_cast<unsigned char>(text[i + used]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) break;
      c = (c << 6) | (next & 0x3F);
      ++used;
    }
    AppendUtf8(out, used == static_cast<std::size_t>(length) ? c : 0xFFFD);
    i += used;
  }
  return out;
}

struct Outcome {
  std::string json;
  std::string got;  // what the getter answers
};

template <class Record, class Set, class Get>
Outcome Run(const std::string& text, Set set, Get get, bool fill = true) {
  Record record;
  set(record, text);
  if (fill) record.Fill(nullptr);
  return {"{" + record.Serialize() + "}", get(record)};
}

struct Field {
  const char* key;
  std::function<Outcome(const std::string&)> run;
};

#define TEXT_FIELD(Record, Name, key, fill)                                                                 \
  Field {                                                                                                   \
    key, [](const std::string& t) {                                                                         \
      return Run<Record>(                                                                                   \
          t, [](Record& r, const std::string& v) { r.Name(v); }, [](Record& r) { return r.Name(); }, fill); \
    }                                                                                                       \
  }

const Field kFields[] = {
    // ClientInit's fill waits for the platform: its fields are read without it.
    TEXT_FIELD(ClientInit, BundleId, "bundle_id", false),
    TEXT_FIELD(ClientInit, ClientGameVersion, "client_game_version", false),
    TEXT_FIELD(ClientInit, ClientModuleVersion, "client_module_version", false),
    TEXT_FIELD(ClientInit, DeviceArchitecture, "device_architecture", false),
    TEXT_FIELD(ClientInit, DeviceId, "device_id", false),
    TEXT_FIELD(ClientInit, DeviceLanguage, "device_language", false),
    TEXT_FIELD(ClientInit, DeviceName, "device_name", false),
    TEXT_FIELD(ClientInit, OsVersion, "os_version", false),
    TEXT_FIELD(ClientInit, Platform, "platform", false),
    TEXT_FIELD(ClientInit, Timezone, "timezone", false),
    TEXT_FIELD(ClientInit, VendorId, "vendor_id", false),
    TEXT_FIELD(ClientInitExtended, NotificationId, "notification_id", true),
    TEXT_FIELD(ClientInitExtended, PushToken, "push_token", true),
    TEXT_FIELD(ExternalIdUpdate, Id, "id", true),
    TEXT_FIELD(ExternalIdUpdate, Type, "type", true),
    TEXT_FIELD(InAppPurchase, InAppPurchaseEventId, "in_app_purchase_event_id", true),
    TEXT_FIELD(InAppPurchase, LocalCurrency, "local_currency", true),
    TEXT_FIELD(InAppPurchase, LocalPrice, "local_price", true),
    TEXT_FIELD(InAppPurchase, ProductFamily, "product_family", true),
    TEXT_FIELD(InAppPurchase, ProductId, "product_id", true),
    TEXT_FIELD(InAppPurchase, Receipt, "receipt", true),
    TEXT_FIELD(InAppPurchase, SignedReceipt, "signed_receipt", true),
    TEXT_FIELD(InAppPurchase, TransactionId, "transaction_id", true),
    // Init's fill would add "platform".
    TEXT_FIELD(Init, LoginType, "login_type", false),
    TEXT_FIELD(Init, Platform, "platform", false),
    TEXT_FIELD(Match, GameMode, "game_mode", true),
    TEXT_FIELD(Match, GameTier, "game_tier", true),
    TEXT_FIELD(Match, GameType, "game_type", true),
    TEXT_FIELD(Match, MatchId, "match_id", true),
    TEXT_FIELD(Match, OpponentId, "opponent_id", true),
    TEXT_FIELD(Match, OpponentIsBot, "opponent_is_bot", true),
    TEXT_FIELD(PrivacyPolicyConsent, ClickResult, "click_result", true),
    TEXT_FIELD(PrivacyPolicyConsent, Context, "context", true),
    TEXT_FIELD(PrivacyPolicyConsent, Step, "step", true),
    TEXT_FIELD(VirtualCurrencyPurchase, CurrencyName, "currency_name", true),
    TEXT_FIELD(VirtualCurrencyPurchase, ProductFamily, "product_family", true),
    TEXT_FIELD(VirtualCurrencyPurchase, ProductId, "product_id", true),
};
constexpr std::size_t kFieldCount = sizeof kFields / sizeof kFields[0];

void CheckList(const std::string& text) {
  Init init;
  init.ConnectedAccounts(PharloValueList{text, std::nullopt, text});
  init.Fill(nullptr);
  const std::string json = "{" + init.Serialize() + "}";
  Engine::Json::Document document = Engine::Json::Parse(json);
  auto list = document.Root().Find("connected_accounts");
  FUZZ_CHECK(list && list->IsArray() && list->Size() == 3);
  const std::string expected = WellFormed(text);
  std::size_t index = 0;
  for (auto element : list->Elements()) {
    if (index == 1) {
      FUZZ_CHECK(element.IsNull());
    } else {
      FUZZ_CHECK(element.IsString() && element.GetString() == expected);
    }
    ++index;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  auto client = std::make_shared<Engine::FakePharlo>();
  client->Logger().LogToEngine(false);
  Engine::Pharlo::SetInstance(client);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  const std::size_t choice = bytes[0] % (kFieldCount + 1);
  Fuzz::Run<>("event text", [&] {
    if (choice == kFieldCount) {
      CheckList(text);
      return;
    }
    const Field& field = kFields[choice];
    const Outcome outcome = field.run(text);
    Engine::Json::Document document = Engine::Json::Parse(outcome.json);
    FUZZ_CHECK(document.Root().IsObject());
    auto value = document.Root().Find(field.key);
    if (text.empty()) {
      FUZZ_CHECK(!value);
      FUZZ_CHECK(outcome.got.empty());
      return;
    }
    FUZZ_CHECK(value && value->IsString());
    FUZZ_CHECK(value->GetString() == WellFormed(text));
    FUZZ_CHECK(outcome.got == text);
    FUZZ_CHECK(document.Root().Size() == 1);
  });
  return 0;
}
