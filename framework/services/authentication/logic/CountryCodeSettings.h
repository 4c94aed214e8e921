#pragma once
// The configuration asset behind ICountryCodeSettings, data file "CountryCodeSettings":
//   {"serviceAddress": "https://geo.example.org", "timeoutSeconds": 10}
// A missing time-out (or one below 1) is 10 seconds. Registered under ICountryCodeSettings.
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/logic/ICountryCodeSettings.h"

namespace Orvex::Authentication {

class CountryCodeSettings final : public Core::BaseConfigAsset, public ICountryCodeSettings {
 public:
  static constexpr std::int32_t kDefaultTimeoutSeconds = 10;
  using Interfaces = Core::Deps<ICountryCodeSettings>;
  using Core::BaseConfigAsset::BaseConfigAsset;

  const std::string& serviceAddress() const override { return _serviceAddress; }
  std::int32_t timeoutSeconds() const override { return _timeoutSeconds; }
  void Deserialize(const Engine::AssetReader& fields) override;

  std::string _serviceAddress;
  std::int32_t _timeoutSeconds = kDefaultTimeoutSeconds;
};

}  // namespace Orvex::Authentication
