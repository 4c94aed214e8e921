/*
 * Reads environment profiles from their data and tracks which one is in use through the active
 * flag on the profiles themselves, with no separate record of the choice. Lookups walk the list in
 * order and skip null entries, so the first match wins.
 */
#include "framework/core/config/EnvironmentProfiles.h"

#include <cctype>
#include <cstdlib>

namespace Orvex::Core {

std::string EnvironmentProfileDefinition::SecretVariableName(const std::string& environmentName) {
  std::string name = "VNT_CLIENT_SECRET_";
  // For example, "eu-west1" gives VNT_CLIENT_SECRET_EU_WEST1. The unsigned char matters because
  // isalnum and toupper are undefined for negative values.
  for (unsigned char c : environmentName) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  return name;
}

void EnvironmentProfileDefinition::Deserialize(const Engine::AssetReader& fields) {
  environmentName = fields.GetString("environmentName");
  scriptingDefineSymbolName = fields.GetString("scriptingDefineSymbolName");
  endPoint = fields.GetString("endPoint");
  clientId = fields.GetString("clientId");
  clientSecret = fields.GetString("clientSecret");
  active = fields.GetBool("active");
  registrationUserName = fields.GetString("registrationUserName");
  // Has to follow the reads above: it needs environmentName and overwrites the file's secret. A
  // variable set to empty text counts as unset.
  if (const char* secret = std::getenv(SecretVariableName(environmentName).c_str()); secret && *secret)
    clientSecret = secret;
}

std::shared_ptr<EnvironmentProfileDefinition> EnvironmentProfileDefinitionCollection::GetActive() {
  for (const auto& profile : _items)
    if (profile && profile->active) return profile;
  return nullptr;
}

void EnvironmentProfileDefinitionCollection::SetActive(std::shared_ptr<EnvironmentProfileDefinition> profile) {
  if (!profile) throw Engine::ArgumentNullException("profile");  // before anything changes
  // Clearing comes before setting, so passing the profile that is already active leaves it active.
  if (auto current = GetActive()) current->active = false;
  profile->active = true;
  // Raised last, so handlers see the flags already changed.
  if (OnEnvironmentChanged.Count() > 0) OnEnvironmentChanged.Raise(profile);
}

std::shared_ptr<EnvironmentProfileDefinition> EnvironmentProfileDefinitionCollection::GetProfile(
    const std::string& environmentName) {
  for (const auto& profile : _items)
    if (profile && profile->environmentName == environmentName) return profile;
  throw Engine::InvalidOperationException("Sequence contains no matching element");
}

}  // namespace Orvex::Core
