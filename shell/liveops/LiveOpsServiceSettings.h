#pragma once
// The project settings the outside services start with, kept in settings assets (data files in
// data/config), never in code; none of their values is ever logged.
//
//   FirebaseSettings   "FirebaseSettings.json": the mobile analytics project's API key, app id,
//                      project id and message sender id.
//   AppsFlyerSettings  "AppsFlyerSettings.json": the attribution service's developer key, the
//                      application id per phone platform and the invite-link template id.
//
// RegisterLiveOpsServiceSettingsTypes() makes both loadable by type name before first use.
#include <string>

#include "engine/platform/AppsFlyer.h"
#include "engine/platform/FirebaseAnalytics.h"
#include "framework/core/config/OrvexConfiguration.h"

namespace VNT::LiveOps {

class FirebaseSettings : public Orvex::Core::OrvexConfiguration<FirebaseSettings> {
 public:
  Engine::Firebase::AppOptions options;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class AppsFlyerSettings : public Orvex::Core::OrvexConfiguration<AppsFlyerSettings> {
 public:
  std::string devKey;
  std::string androidAppId;
  std::string iOSAppId;
  std::string inviteOneLinkTemplateId;

  // The running platform's application id (the iPhone's there, the Android one anywhere else).
  Engine::AppsFlyerSdk::StartOptions StartOptions() const;
  void Deserialize(const Engine::AssetReader& fields) override;
};

void RegisterLiveOpsServiceSettingsTypes();

}  // namespace VNT::LiveOps
