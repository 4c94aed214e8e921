#pragma once
// The analytics service's two environments, "production" and "staging", each with the key that
// names the game to the service (API key) and the key the client signs its event packages with
// (HMAC key). Designer data: the data file "EnvironmentsDefinition.json" holds the API keys; the
// signing keys are secrets and are kept out of the repository: each comes from the data file's
// "hmacKey" or, when set, from the environment variable VNT_PHARLO_HMAC_KEY_<ENVIRONMENT> (upper
// case), which wins. Neither key is ever logged.
//
//   Core::ConfigAssetRegistry::RegisterType<EnvironmentsDefinition>();        // once, at start-up
//   auto keys = EnvironmentsDefinition::instance()->GetEnvironmentProperties("production");
//
// The data file:
//   {"type": "EnvironmentsDefinition", "name": "EnvironmentsDefinition",
//    "fields": {"production": {"apiKey": "…", "hmacKey": ""}, "staging": {"apiKey": "…"}}}
#include <memory>
#include <string>

#include "engine/platform/Pharlo.h"
#include "framework/core/config/OrvexConfiguration.h"

namespace Orvex::Analytics {

class EnvironmentsDefinition : public Core::OrvexConfiguration<EnvironmentsDefinition> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;

  // A new set of keys for "production" or "staging" (names compared exactly); null for any other.
  std::shared_ptr<Engine::Pharlo::EnvironmentProperties> GetEnvironmentProperties(const std::string& environment) const;

  // The environment variable that may hold an environment's signing key.
  static std::string SigningKeyVariableName(const std::string& environment);

 private:
  struct Keys {
    std::string apiKey;
    std::string hmacKey;
  };
  static Keys ReadKeys(const Engine::AssetReader& fields, const std::string& environment);

  Keys _production;
  Keys _staging;
};

}  // namespace Orvex::Analytics
