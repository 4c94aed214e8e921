/*
 * Loads both environments' keys in one pass and later hands out a new copy of one pair by name.
 * The process environment is read only in that pass, so a signing key variable changed afterwards
 * has no effect until the next Deserialize.
 */
#include "framework/services/analytics/EnvironmentsDefinition.h"

#include <cctype>
#include <cstdlib>

#include "engine/content/AssetReader.h"

namespace Orvex::Analytics {

namespace {
constexpr const char* kProduction = "production";
constexpr const char* kStaging = "staging";
}  // namespace

std::string EnvironmentsDefinition::SigningKeyVariableName(const std::string& environment) {
  std::string name = "VNT_PHARLO_HMAC_KEY_";
  // "staging" ends in STAGING; a character that is neither letter nor digit becomes an underscore.
  // The loop uses unsigned char because isalnum and toupper are undefined for negative values.
  for (unsigned char c : environment) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  return name;
}

EnvironmentsDefinition::Keys EnvironmentsDefinition::ReadKeys(const Engine::AssetReader& fields,
                                                              const std::string& environment) {
  const auto entry = fields.GetObject(environment);
  Keys keys{entry.GetString("apiKey"), entry.GetString("hmacKey")};
  // A variable that is set but empty counts as unset.
  if (const char* secret = std::getenv(SigningKeyVariableName(environment).c_str()); secret && *secret)
    keys.hmacKey = secret;
  return keys;
}

void EnvironmentsDefinition::Deserialize(const Engine::AssetReader& fields) {
  _production = ReadKeys(fields, kProduction);
  _staging = ReadKeys(fields, kStaging);
}

std::shared_ptr<Engine::Pharlo::EnvironmentProperties> EnvironmentsDefinition::GetEnvironmentProperties(
    const std::string& environment) const {
  const Keys* keys = environment == kProduction ? &_production : environment == kStaging ? &_staging : nullptr;
  if (!keys) return nullptr;
  return std::make_shared<Engine::Pharlo::EnvironmentProperties>(keys->apiKey, keys->hmacKey);
}

}  // namespace Orvex::Analytics
