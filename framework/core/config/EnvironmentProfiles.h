#pragma once
// Server environments: each profile names a game-server endpoint and the OAuth client credentials
// that server expects. Profiles are designer data; nothing of them is in the code. A profile's
// client secret comes from its data file or, when set, from the environment variable
// VNT_CLIENT_SECRET_<ENVIRONMENT NAME> (upper case, other characters as '_'), which wins.
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "framework/core/config/CollectionConfigAssetBase.h"

namespace Orvex::Core {

class EnvironmentProfileDefinition : public BaseConfigAsset {
 public:
  std::string environmentName;
  std::string scriptingDefineSymbolName;
  std::string endPoint;
  std::string clientId;
  std::string clientSecret;
  bool active = false;
  // The user name a device registration sends ("registrationUserName" in the data file).
  std::string registrationUserName;

  void Deserialize(const Engine::AssetReader& fields) override;
  // The environment variable that may hold this profile's client secret.
  static std::string SecretVariableName(const std::string& environmentName);
};

class IEnvironmentProfileDefinitionCollection {
 public:
  virtual ~IEnvironmentProfileDefinitionCollection() = default;
  // The first active profile in list order, or null.
  virtual std::shared_ptr<EnvironmentProfileDefinition> GetActive() = 0;
  // Clears the first active profile, activates `profile` (also when it is not in the list) and
  // raises OnEnvironmentChanged with it.
  virtual void SetActive(std::shared_ptr<EnvironmentProfileDefinition> profile) = 0;
  // The first profile named exactly `environmentName`; InvalidOperationException when none is.
  virtual std::shared_ptr<EnvironmentProfileDefinition> GetProfile(const std::string& environmentName) = 0;
};

class EnvironmentProfileDefinitionCollection : public CollectionConfigAssetBase<EnvironmentProfileDefinition>,
                                               public IEnvironmentProfileDefinitionCollection {
 public:
  using Interfaces = Deps<IEnvironmentProfileDefinitionCollection>;

  Engine::Event<std::shared_ptr<EnvironmentProfileDefinition>> OnEnvironmentChanged;

  std::shared_ptr<EnvironmentProfileDefinition> GetActive() override;
  void SetActive(std::shared_ptr<EnvironmentProfileDefinition> profile) override;
  std::shared_ptr<EnvironmentProfileDefinition> GetProfile(const std::string& environmentName) override;
};

}  // namespace Orvex::Core
