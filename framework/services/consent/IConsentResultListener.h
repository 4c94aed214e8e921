#pragma once
// How the consent SDK's client reports the end of a request: exactly one of the two per request,
// on any thread.
#include <cstdint>
#include <string>

namespace Orvex::Consent {

class IConsentResultListener {
 public:
  virtual ~IConsentResultListener() = default;
  virtual void OnConsentFinished(bool consentGiven) = 0;
  virtual void OnFailure(std::int32_t errorCode, std::string error) = 0;
};

}  // namespace Orvex::Consent
