#pragma once
// The scene's attribution component: starts the attribution service with the project settings
// (AppsFlyerSettings), asks it for invite links and turns the deep links of followed invites into
// invite data.
//
//   GenerateUserInviteLink("league_invite", {"42", token, "7"});
//     → link parameters "channel" "user_invite", "campaign" "user_invite", "deep_link_value"
//       "league_invite", "deep_link_sub1" "42", "deep_link_sub2" token, "deep_link_sub3" "7";
//       the answer arrives as onLinkGenerated(link) or onLinkGenerationFailed(error).
//   A found deep link: its parameters (ReadDeepLinkParameters, "value" added) through
//   onUserInviteReceived; a link whose parameters are no JSON object is dropped with a warning.
//
// The service's callbacks reach the component only while it lives. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "framework/core/foundation/Value.h"

namespace VNT::LiveOps {

class AppsFlyerSettings;

class AppsFlyerObjectScript : public Engine::Component {
 public:
  // The project settings (the settings asset unless set); set before Initialize.
  std::shared_ptr<AppsFlyerSettings> settings;

  Engine::Event<const std::string&> onLinkGenerated;
  Engine::Event<const std::string&> onLinkGenerationFailed;
  Engine::Event<const std::shared_ptr<Orvex::Core::Dictionary>&> onUserInviteReceived;

  void Initialize();
  void GenerateUserInviteLink(const std::string& value, const std::vector<std::string>& data);

 protected:
  void OnDestroy() override;

 private:
  void HandleDeepLink(const std::string& json);
  Engine::Event<const std::string&>::Token _deepLinkSubscription = 0;
};

}  // namespace VNT::LiveOps
