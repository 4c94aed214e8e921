#pragma once
// Stores whether the player accepted the terms and the privacy policy under
// "com.quorvane.gdprconsent" (1 or 0) and answers the same value at once. The handler attached at
// start-up announces TermsAndPrivacyAcceptedMessage, for an acceptance only (true).
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace Orvex::Authentication {

inline constexpr const char* kTermsAndPrivacyConsentKey = "com.quorvane.gdprconsent";

class IAcceptTermsAndPrivacyAction : public virtual Actions::IScriptableActionInputOutput<bool, bool> {};

class AcceptTermsAndPrivacyAction final : public Actions::ScriptableActionInputOutput<bool, bool>,
                                          public IAcceptTermsAndPrivacyAction {
 public:
  using Dependencies = Core::Deps<Core::IPlayerPrefWrapper>;
  explicit AcceptTermsAndPrivacyAction(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefWrapper)
      : _playerPrefWrapper(std::move(playerPrefWrapper)) {}

 protected:
  Engine::Task<bool> GenerateOutputAsync(bool accepted) override {
    _playerPrefWrapper->SetBool(kTermsAndPrivacyConsentKey, accepted);
    return Engine::Task<bool>::FromResult(accepted);
  }

 private:
  std::shared_ptr<Core::IPlayerPrefWrapper> _playerPrefWrapper;
};

}  // namespace Orvex::Authentication
