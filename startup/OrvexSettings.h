#pragma once
// The application's settings asset: the store, support, legal and community links, the contact
// address and the Android build number of the version text; and the standard row and header
// heights of lists. Every field is text, read from the asset's data (a missing field keeps its
// default; an empty one is handed to callers unchanged).
//
//   OrvexSettings::GetGameVersion();   // "1.4.2 (310)": the application version, then the build number
//
// `instance()` loads the asset "OrvexSettings" through the content-delivery system on first use,
// blocking until it is there, and keeps it for the process; a failing load reaches the caller,
// is released and stores nothing, so the next read tries again. Main thread only.
#include <memory>
#include <string>

#include "framework/core/config/BaseConfigAsset.h"

namespace VNT::Startup {

class OrvexSettings : public Orvex::Core::BaseConfigAsset {
 public:
  static std::shared_ptr<OrvexSettings> instance();
  static std::string GetGameVersion();

  static constexpr float defaultCellHeight = 96.0f;
  static constexpr float defaultHeaderHeight = 70.0f;

  void Deserialize(const Engine::AssetReader& fields) override;

  std::string appstoreURL;
  std::string playStoreURL;
  std::string supportUrl;
  std::string feedbackUrl;
  std::string termsURL = "https://www.quorvane.com/terms-of-service";
  std::string privacyURL = "https://www.quorvane.com/privacy-policy";
  std::string emailAddress = "moderation@quorvane.com";
  std::string discordURL = "https://discord.gg/vnt";
  std::string redditURL = "https://www.reddit.com/r/vnt";
  std::string instagramURL = "https://www.instagram.com/vnt";
  std::string faqURL = "https://help.quorvane.com/vnt";
  std::string androidBuildNumber;

 private:
  static inline std::shared_ptr<OrvexSettings> _instance;
};

}  // namespace VNT::Startup
