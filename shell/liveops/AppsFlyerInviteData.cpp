/*
 * Turns the text of a followed link into a flat dictionary and reads typed ids out of it. Reading
 * is lenient about structure, where unusable members are skipped, and strict about numbers, where
 * a malformed id throws. Callers use the steps in that order: parse, check completeness, then
 * parse the league parts, so presence and format are judged separately.
 */
#include "shell/liveops/AppsFlyerInviteData.h"

#include <charconv>

#include "engine/base/Exceptions.h"
#include "engine/json/Document.h"

namespace VNT::LiveOps {

std::shared_ptr<Orvex::Core::Dictionary> ReadDeepLinkParameters(std::string_view json) {
  // Declared outside the try block because the document is still needed while its members are read
  // below.
  std::optional<Engine::Json::Document> document;
  try {
    document.emplace(Engine::Json::Parse(json));
  } catch (const Engine::Json::JsonException&) {
    return nullptr;
  }
  const Engine::Json::Value root = document->Root();
  if (!root.IsObject()) return nullptr;
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  for (const Engine::Json::Member member : root.Members()) {
    const std::string name(member.name);
    const Engine::Json::Value& value = member.value;
    if (value.IsString()) data->Set(name, std::string(value.GetString()));
    else if (value.IsInteger()) {
      // Beyond int64 (up to 2^64-1) the reader only gives a double.
      try {
        data->Set(name, value.GetInt64());
      } catch (const Engine::Json::JsonException&) {
        data->Set(name, value.GetDouble());
      }
    } else if (value.IsNumber()) data->Set(name, value.GetDouble());
    else if (value.IsBool()) data->Set(name, value.GetBool());
  }
  // Done after the loop, so the link's "deep_link_value" is applied after a member that is itself
  // named "value". The text is copied before Set changes the dictionary it is viewed in.
  if (const auto* deepLinkValue = data->Find("deep_link_value"); deepLinkValue && deepLinkValue->Kind() == Orvex::Core::ValueKind::String)
    data->Set(std::string(kInviteValueKey), std::string(deepLinkValue->StringView()));
  return data;
}

// Checks presence only: an inviter id such as "abc" passes here and fails later in ToInt64.
bool IsCompleteInvite(const Orvex::Core::Dictionary& data) {
  return data.ContainsKey(kInviteValueKey) && data.ContainsKey(kInviteUserIdKey) && data.ContainsKey(kInviteFriendTokenKey);
}

std::int64_t ToInt64(const Orvex::Core::Value& value) {
  using Orvex::Core::ValueKind;
  switch (value.Kind()) {
    case ValueKind::Int64: return value.As<std::int64_t>();
    case ValueKind::Int32: return value.As<std::int32_t>();
    case ValueKind::String: {
      const std::string_view text = value.StringView();
      // One leading minus is set aside for the digit check: "-42" leaves "42" and passes, while
      // "-", "+5" and "5e3" are refused.
      const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        throw Engine::FormatException("The input string was not in a correct format.");
      std::int64_t number = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      // The text "9223372036854775808" is one above the largest value and ends here. The same
      // number as a JSON integer was stored as a double, so it ends in the FormatException for
      // other kinds instead.
      if (error == std::errc::result_out_of_range) throw Engine::OverflowException("Value was either too large or too small for an Int64.");
      if (error != std::errc() || end != text.data() + text.size())
        throw Engine::FormatException("The input string was not in a correct format.");
      return number;
    }
    default: break;
  }
  throw Engine::FormatException("The value is no decimal number.");
}

bool TryParseLeagueInviteData(const Orvex::Core::Dictionary& data, std::int64_t& userId,
                              std::optional<std::string>& friendToken, std::int64_t& leagueId) {
  // Outputs are reset first, so after false they hold 0, no token and 0. After an exception from
  // the league id the first two are already filled and must not be used.
  userId = 0;
  friendToken.reset();
  leagueId = 0;
  // Data without a "value" entry is not refused here; the three parameters then decide.
  if (const auto* kind = data.Find(kInviteValueKey); kind && !(kind->Kind() == Orvex::Core::ValueKind::String && kind->StringView() == "league_invite"))
    return false;
  const auto* user = data.Find(kInviteUserIdKey);
  const auto* token = data.Find(kInviteFriendTokenKey);
  const auto* league = data.Find(kInviteLeagueIdKey);
  if (!user || !token || !league) return false;
  userId = ToInt64(*user);
  if (token->Kind() == Orvex::Core::ValueKind::String) friendToken = std::string(token->StringView());
  leagueId = ToInt64(*league);
  return true;
}

}  // namespace VNT::LiveOps
