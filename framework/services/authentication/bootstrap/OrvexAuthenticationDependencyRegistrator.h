#pragma once
// The sign-in module's start-up registrations, in this order: the links' server data source
// wrapped in its cached decorator (the singleton IExternalConnectionDataSource); the actions, each
// a singleton (terms acceptance, country code, links get-all / create / delete, token by
// platform, token create, is-authenticated); the sign-in entry point IAuthenticationPlatformFactory,
// found in the loaded scenes. Needs IApiClient and ICache; the country code action needs the
// ICountryCodeSettings configuration asset when first resolved.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Authentication {

class OrvexAuthenticationDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Authentication
