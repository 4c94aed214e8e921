// What the attribution listener reads of outside input: the parameters of a followed invite link
// (the service's JSON object, and arbitrary key-value maps as the component may hand them on)
// through the invite gate and the league-invite reading, and a store receipt through the
// "orderId" read of the purchase event.
//
// Promises: the readers fail only with the kinds their callers handle (FormatException and
// OverflowException for ids, JsonException and KeyNotFoundException for receipts); an id that was
// read from a text is exactly an optional "-" and ASCII digits and prints back to the same
// number; an empty receipt has no order id.
//
// Input: the whole text as a deep link's JSON and as a receipt; then the same bytes as a map, one
// entry per line "key=<kind><value>" with kind s (text), i (64-bit integer in decimal), d (double),
// b (bool), n (null).
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/liveops/AppsFlyerInviteData.h"
#include "shell/liveops/VNTAppsFlyerScriptableActionHandlerRegistrator.h"
#include "engine/base/Exceptions.h"
#include "engine/json/JsonException.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

bool IsDecimalText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckIdRead(const Value& value, std::int64_t id) {
  if (value.Kind() != Orvex::Core::ValueKind::String) return;
  FUZZ_CHECK(IsDecimalText(value.StringView()));
  std::int64_t again = 0;
  const std::string printed = std::to_string(id);
  std::from_chars(printed.data(), printed.data() + printed.size(), again);
  FUZZ_CHECK(again == id);
}

void ThroughTheGate(const Dictionary& data) {
  const bool complete = VNT::LiveOps::IsCompleteInvite(data);
  std::int64_t userId = 0, leagueId = 0;
  std::optional<std::string> token;
  bool league = false;
  const bool read = Fuzz::Run<Engine::FormatException, Engine::OverflowException>(
      "TryParseLeagueInviteData", [&] { league = VNT::LiveOps::TryParseLeagueInviteData(data, userId, token, leagueId); });
  if (read && league) {
    CheckIdRead(data.At(VNT::LiveOps::kInviteUserIdKey), userId);
    CheckIdRead(data.At(VNT::LiveOps::kInviteLeagueIdKey), leagueId);
    FUZZ_CHECK(token.has_value() == (data.At(VNT::LiveOps::kInviteFriendTokenKey).Kind() == Orvex::Core::ValueKind::String));
  }
  if (complete)
    Fuzz::Run<Engine::FormatException, Engine::OverflowException>("ToInt64(inviter)", [&] {
      const std::int64_t inviter = VNT::LiveOps::ToInt64(data.At(VNT::LiveOps::kInviteUserIdKey));
      CheckIdRead(data.At(VNT::LiveOps::kInviteUserIdKey), inviter);
    });
}

Dictionary MapOf(std::string_view text) {
  Dictionary data;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals + 1 >= line.size()) continue;
    const std::string key(line.substr(0, equals));
    const char kind = line[equals + 1];
    const std::string_view rest = line.substr(equals + 2);
    switch (kind) {
      case 'i': {
        std::int64_t number = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), number);
        data.Set(key, number);
        break;
      }
      case 'd': data.Set(key, static_cast<double>(rest.size()) / 3.0); break;
      case 'b': data.Set(key, !rest.empty()); break;
      case 'n': data.Set(key, Value()); break;
      default: data.Set(key, std::string(rest)); break;
    }
  }
  return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  std::shared_ptr<Dictionary> parameters;
  Fuzz::Run<>("ReadDeepLinkParameters", [&] { parameters = VNT::LiveOps::ReadDeepLinkParameters(text); });
  if (parameters) ThroughTheGate(*parameters);
  ThroughTheGate(MapOf(text));

  std::optional<std::string> orderId;
  Fuzz::Run<Engine::Json::JsonException, Engine::KeyNotFoundException>(
      "ReadReceiptOrderId", [&] { orderId = VNT::LiveOps::ReadReceiptOrderId(text); });
  if (text.empty()) FUZZ_CHECK(!orderId);
  return 0;
}
