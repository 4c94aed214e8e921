#pragma once
// IAuthenticationPlatformFactory as a scene component kept across scene loads (one instance; a
// second that wakes destroys its own object). When it wakes it collects the handlers on its object
// and its active children, keyed by platform; two handlers of one platform are a configuration
// error (ArgumentException, the table stays empty). Handlers added later are not seen. Main thread.
#include <map>
#include <memory>

#include "framework/core/container/Singleton.h"
#include "framework/services/authentication/IAuthenticationPlatformFactory.h"
#include "framework/services/authentication/IAuthenticationPlatformHandler.h"

namespace Orvex::Authentication {

class AuthenticationPlatformFactory final : public Core::PersistentSceneSingleton<AuthenticationPlatformFactory>,
                                            public IAuthenticationPlatformFactory {
 public:
  Engine::Task<std::optional<Core::OAuthToken>> GetTokenFromAuthenticationPlatformAsync(
      AuthenticationPlatform platform) override;
  Engine::Task<ExternalConnectionPtr> LinkAccountWithAuthenticationPlatform(AuthenticationPlatform platform) override;
  Engine::Task<ExternalConnectionPtr> UnlinkAccountWithAuthenticationPlatform(AuthenticationPlatform platform) override;

 protected:
  void Awake() override;

 private:
  // KeyNotFoundException when the platform has no handler.
  std::shared_ptr<IAuthenticationPlatformHandler> GetPlatform(AuthenticationPlatform platform) const;

  std::map<AuthenticationPlatform, std::shared_ptr<IAuthenticationPlatformHandler>> _platformHandlers;
};

}  // namespace Orvex::Authentication
