#pragma once
// The sign-in module's side effects, attached in this order:
//   1. terms acceptance → TermsAndPrivacyAcceptedMessage, for an acceptance (true) only;
//   2. link created     → ExternalConnectionCreatedMessage {externalUserId, platformId};
//   3. link deleted     → ExternalConnectionDeletedMessage {platformId};
//   4. device account   → the terms acceptance with true, awaited, whatever the token.
// A failed run publishes nothing and stores no acceptance.
#include "framework/actions/ScriptableAction.h"

namespace Orvex::Authentication {

class OrvexAuthenticationScriptableActionHandlerRegistrator : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Authentication
