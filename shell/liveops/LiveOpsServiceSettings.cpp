/*
 * Copies named text fields from settings assets into the settings objects and registers both types
 * with the config registry. The attribution settings are then turned into start options with one
 * application id, chosen by platform when they are asked for.
 */
#include "shell/liveops/LiveOpsServiceSettings.h"

#include "engine/content/AssetReader.h"
#include "engine/core/Runtime.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::LiveOps {

void FirebaseSettings::Deserialize(const Engine::AssetReader& fields) {
  options.apiKey = fields.GetString("apiKey");
  options.appId = fields.GetString("appId");
  options.projectId = fields.GetString("projectId");
  options.messageSenderId = fields.GetString("messageSenderId");
}

void AppsFlyerSettings::Deserialize(const Engine::AssetReader& fields) {
  devKey = fields.GetString("devKey");
  androidAppId = fields.GetString("androidAppId");
  iOSAppId = fields.GetString("iOSAppId");
  inviteOneLinkTemplateId = fields.GetString("inviteOneLinkTemplateId");
}

Engine::AppsFlyerSdk::StartOptions AppsFlyerSettings::StartOptions() const {
  const bool iPhone = Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
  // The braces fill the options by position: key, application id, invite template. All three are
  // strings, so a swapped pair would still compile.
  return {devKey, iPhone ? iOSAppId : androidAppId, inviteOneLinkTemplateId};
}

void RegisterLiveOpsServiceSettingsTypes() {
  Orvex::Core::ConfigAssetRegistry::RegisterType<FirebaseSettings>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<AppsFlyerSettings>();
}

}  // namespace VNT::LiveOps
