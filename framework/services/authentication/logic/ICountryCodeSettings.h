#pragma once
// Where the player's country is looked up: the IP-geolocation service's address (its "/country"
// path answers the caller's two-letter code as plain text) and how long a lookup may take.
#include <cstdint>
#include <string>

namespace Orvex::Authentication {

class ICountryCodeSettings {
 public:
  virtual ~ICountryCodeSettings() = default;
  // https (plain http for loopback only); empty: not configured, every lookup answers "ZZ".
  virtual const std::string& serviceAddress() const = 0;
  virtual std::int32_t timeoutSeconds() const = 0;
};

}  // namespace Orvex::Authentication
