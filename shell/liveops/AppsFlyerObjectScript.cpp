/*
 * Wraps the attribution service for the scene and passes its answers on as the component's own
 * events. Initialize must run before followed links can arrive, while link requests go to
 * whichever service is installed at that moment. Without a service the calls do nothing, and no
 * answer event is raised.
 */
#include "shell/liveops/AppsFlyerObjectScript.h"

#include "shell/liveops/AppsFlyerInviteData.h"
#include "shell/liveops/LiveOpsServiceSettings.h"
#include "engine/async/WeakGuard.h"
#include "engine/platform/AppsFlyer.h"
#include "framework/core/foundation/Log.h"

namespace VNT::LiveOps {

void AppsFlyerObjectScript::Initialize() {
  auto service = Engine::AppsFlyer().Installed();
  if (!service) return;
  // Settings set on the component take precedence over the shared asset; with neither, the service
  // starts with default options.
  auto configured = settings ? settings : AppsFlyerSettings::instance();
  service->Start(configured ? configured->StartOptions() : Engine::AppsFlyerSdk::StartOptions{});
  // The old token is removed first, so initializing twice does not report a link twice.
  if (_deepLinkSubscription) service->DeepLinkFound.Remove(_deepLinkSubscription);
  _deepLinkSubscription = service->DeepLinkFound.Add([guard = Engine::WeakGuard(this)](const std::string& json) {
    if (auto self = guard.Lock()) self->HandleDeepLink(json);
  });
}

void AppsFlyerObjectScript::GenerateUserInviteLink(const std::string& value, const std::vector<std::string>& data) {
  auto service = Engine::AppsFlyer().Installed();
  if (!service) return;
  Engine::AppsFlyerSdk::Values parameters{{"channel", "user_invite"}, {"campaign", "user_invite"}, {"deep_link_value", value}};
  // Names count from 1 while the index counts from 0: the first entry becomes "deep_link_sub1".
  for (size_t i = 0; i < data.size(); ++i) parameters.emplace_back("deep_link_sub" + std::to_string(i + 1), data[i]);
  Engine::WeakGuard guard(this);
  service->GenerateInviteLink(
      std::move(parameters),
      [guard](const std::string& link) {
        if (auto self = guard.Lock()) self->onLinkGenerated.Raise(link);
      },
      [guard](const std::string& error) {
        if (auto self = guard.Lock()) self->onLinkGenerationFailed.Raise(error);
      });
}

void AppsFlyerObjectScript::HandleDeepLink(const std::string& json) {
  auto data = ReadDeepLinkParameters(json);
  if (!data) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Networking, "AppsFlyer | A deep link without readable parameters was dropped.");
    return;
  }
  onUserInviteReceived.Raise(data);
}

// The service can outlive this component, so the handler is taken off it while it is still
// installed.
void AppsFlyerObjectScript::OnDestroy() {
  if (_deepLinkSubscription)
    if (auto service = Engine::AppsFlyer().Installed()) service->DeepLinkFound.Remove(_deepLinkSubscription);
  _deepLinkSubscription = 0;
  Component::OnDestroy();
}

}  // namespace VNT::LiveOps
