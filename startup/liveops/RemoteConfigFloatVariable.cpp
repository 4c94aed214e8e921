#include "startup/liveops/RemoteConfigFloatVariable.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/content/AssetReader.h"
#include "engine/content/PlayerPrefs.h"
#include "framework/core/foundation/Value.h"

namespace VNT::LiveOps {

namespace {

// The invariant culture's float text: white space around it, an optional sign, "." as the decimal
// mark, an exponent, "Infinity" / "-Infinity" / "NaN"; read without the current culture (std::from_chars
// never consults a locale).
std::optional<float> ParseInvariantFloat(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  float result = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return result;
}

}  // namespace

void RemoteConfigFloatVariable::Deserialize(const Engine::AssetReader& fields) {
  RemoteConfigVariableBase::Deserialize(fields);
  defaultValue = fields.GetFloat("defaultValue", defaultValue);
  value = defaultValue;
  if (Engine::PlayerPrefs::HasKey(variableName)) {
    if (const auto stored = ParseInvariantFloat(Engine::PlayerPrefs::GetString(variableName))) value = *stored;
  }
}

void RemoteConfigFloatVariable::Define() {
  if (auto service = Engine::CleverTap().Installed()) _backingVariable = service->Define(variableName, defaultValue);
}

void RemoteConfigFloatVariable::OnVariableChanged() {
  if (!_backingVariable) return;
  RemoteConfigVariable::OnVariableChanged();
  // The shortest text that reads back as the same float, with "." whatever the culture.
  Engine::PlayerPrefs::SetString(variableName, Orvex::Core::Value(value).ToString());
}

}  // namespace VNT::LiveOps
