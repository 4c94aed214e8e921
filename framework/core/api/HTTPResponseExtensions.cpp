/*
 * Reads what a game-server answer means from its JSON body: an excluded app version, a suspended
 * token, or an error text to show. The body is decoded to a dynamic map first, and members are
 * looked up only once it is known to be an object.
 */
#include "framework/core/api/HTTPResponseExtensions.h"

#include <nlohmann/json.hpp>

#include "engine/json/OrderedJson.h"
#include "framework/core/api/ApiDecode.h"
#include "framework/core/foundation/Log.h"

namespace Orvex::Core::HTTPResponseExtensions {

namespace {
std::optional<nlohmann::ordered_json> TryObject(const std::string& body) {
  try {
    auto value = DecodeDynamic(body);
    if (value.is_object()) return value;
  } catch (...) {
  }
  return std::nullopt;
}

// Strings are taken bare, since dump() would add quotes; the number 12 gives "12".
std::string Text(const nlohmann::ordered_json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

bool HasCode(const nlohmann::ordered_json& object, const char* code) {
  auto it = object.find("code");
  return it != object.end() && !it->is_null() && Text(*it) == code;
}
}  // namespace

bool IsAppVersionExcluded(const Engine::HTTPResponse& response) {
  auto object = TryObject(response.Data);
  return object && HasCode(*object, kExcludedAppVersionCode);
}

// `suspension` is assigned only after the record has decoded, so a failed decode leaves it as it
// was. A different or missing code returns false without logging.
bool TryGetTokenSuspension(const Engine::HTTPResponse& response, TokenSuspension& suspension) {
  try {
    auto object = DecodeDynamic(response.Data);
    if (!object.is_object()) throw Engine::FormatException("The body is not a JSON object.");
    if (!HasCode(object, kUserIsSuspendedCode)) return false;
    suspension = DecodeJsonAs<TokenSuspension>(response.Data);
    return true;
  } catch (...) {
    Log::Exception(std::current_exception());
    return false;
  }
}

// A code member wins over errors. Without one, {"errors":{"Name":["short","long"]}} gives "short";
// an object with neither gives none, while an empty or null body gives "".
std::optional<std::string> GetModelStateError(const Engine::HTTPResponse* response) {
  if (!response || response->Data.empty()) return std::string();
  nlohmann::ordered_json object;
  try {
    object = DecodeDynamic(response->Data);
  } catch (...) {
    return response->Data;
  }
  if (object.is_null()) return std::string();
  if (!object.is_object()) return response->Data;
  if (auto code = object.find("code"); code != object.end()) return Text(*code);
  auto errors = object.find("errors");
  if (errors == object.end() || !errors->is_object() || errors->empty()) return std::nullopt;
  // ordered_json keeps document order, so this is the field the server listed first, not the
  // alphabetically first.
  const auto& messages = errors->begin().value();
  if (!messages.is_array() || messages.empty()) return std::nullopt;
  return Text(messages.front());
}

}  // namespace Orvex::Core::HTTPResponseExtensions

namespace Orvex::Core {

nlohmann::ordered_json DecodeDynamic(std::string_view text) {
  auto document = Engine::Json::Parse(text);
  return Engine::Json::ToOrdered(document.Root());
}

}  // namespace Orvex::Core
