/*
 * Loads one shared settings object on demand and fills its text fields from the asset through a
 * table of names and members.
 */
#include "startup/OrvexSettings.h"

#include "engine/content/AssetReader.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Runtime.h"

namespace VNT::Startup {

std::shared_ptr<OrvexSettings> OrvexSettings::instance() {
  if (_instance) return _instance;
  auto handle = Engine::ContentDelivery::LoadAssetAsync<OrvexSettings>("OrvexSettings");
  try {
    // If this throws, the assignment never happens and the stored pointer stays null. On success
    // the handle is not released here.
    _instance = handle.WaitForCompletion();
  } catch (...) {
    handle.Release();
    throw;
  }
  return _instance;
}

void OrvexSettings::Deserialize(const Engine::AssetReader& fields) {
  struct Field {
    const char* name;
    std::string OrvexSettings::*value;
  };
  // Each row ties a name in the asset to a member; a new text field needs its row here to be read
  // at all.
  static const Field kFields[] = {
      {"appstoreURL", &OrvexSettings::appstoreURL},   {"playStoreURL", &OrvexSettings::playStoreURL},
      {"supportUrl", &OrvexSettings::supportUrl},     {"feedbackUrl", &OrvexSettings::feedbackUrl},
      {"termsURL", &OrvexSettings::termsURL},         {"privacyURL", &OrvexSettings::privacyURL},
      {"emailAddress", &OrvexSettings::emailAddress}, {"discordURL", &OrvexSettings::discordURL},
      {"redditURL", &OrvexSettings::redditURL},       {"instagramURL", &OrvexSettings::instagramURL},
      {"faqURL", &OrvexSettings::faqURL},             {"androidBuildNumber", &OrvexSettings::androidBuildNumber},
  };
  // The member's present value is passed as the default, which is how a missing termsURL keeps its
  // initializer.
  for (const auto& field : kFields) this->*field.value = fields.GetString(field.name, this->*field.value);
}

std::string OrvexSettings::GetGameVersion() {
  // May load the settings on first use, so it can block or throw like instance().
  return Engine::Application::version() + " (" + instance()->androidBuildNumber + ")";
}

}  // namespace VNT::Startup
