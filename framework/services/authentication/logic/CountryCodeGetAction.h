#pragma once
// The player's country from the device's public address: one plain GET of the geolocation
// service's "/country" per run (no game-server headers, no caching), answered with the code
// trimmed and lower-cased ("US\n" → "us"). Every failure answers "ZZ" in capitals: no address or
// one that is not https (plain http only on loopback), a transport error or time-out (the
// settings' time-out), a failure status, an empty body, or an answer that is not two ASCII
// letters — the code goes into support addresses, so nothing else may pass. Never fails.
#include <optional>
#include <string>
#include <string_view>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/logic/ICountryCodeSettings.h"

namespace Orvex::Authentication {

inline constexpr const char* kUnknownCountryCode = "ZZ";

// The code in a service answer: surrounding white space removed, lower-cased; none unless exactly
// two ASCII letters remain.
std::optional<std::string> ParseCountryCode(std::string_view body);

class ICountryCodeGetAction : public virtual Actions::IScriptableActionOutput<std::string> {};

class CountryCodeGetAction final : public Actions::ScriptableActionOutput<std::string>, public ICountryCodeGetAction {
 public:
  using Dependencies = Core::Deps<ICountryCodeSettings>;
  explicit CountryCodeGetAction(std::shared_ptr<ICountryCodeSettings> settings) : _settings(std::move(settings)) {}

 protected:
  Engine::Task<std::string> GenerateOutputAsync() override;

 private:
  std::shared_ptr<ICountryCodeSettings> _settings;
};

}  // namespace Orvex::Authentication
