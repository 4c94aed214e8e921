/*
 * Checks both ways OrvexSettings gets its values: through the asset registry, behind the shared
 * instance, and from a JSON file read by the config registry. The first test covers a failed load,
 * a single later load and the version text; the second compares loaded fields with those of a
 * freshly constructed object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "startup/OrvexSettings.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/InvalidKeyException.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"

#include <filesystem>
#include <fstream>

namespace VNT::Startup {
namespace {

TEST(OrvexSettingsTest, TheSettingsLoadOnceAndGiveTheVersionText) {
  Engine::Testing::EngineHarness engine;
  EXPECT_THROW(OrvexSettings::instance(), Engine::InvalidKeyException) << "no asset yet: nothing is stored";
  EXPECT_EQ(Engine::ContentDelivery::LiveOperationCount(), 0u);
  int loads = 0;
  Engine::AssetRegistry::Register<OrvexSettings>("OrvexSettings", [&] {
    // Counts loader runs; the repeated uses below must leave it at 1.
    ++loads;
    auto settings = std::make_shared<OrvexSettings>();
    settings->androidBuildNumber = "310";
    return settings;
  });
  Engine::Application::SetVersion("1.4.2");
  EXPECT_EQ(OrvexSettings::GetGameVersion(), "1.4.2 (310)");
  EXPECT_EQ(OrvexSettings::instance(), OrvexSettings::instance());
  EXPECT_EQ(loads, 1);
  // Edits the shared object, so the next call shows that the version text is put together anew
  // each time and not stored.
  OrvexSettings::instance()->androidBuildNumber.clear();
  EXPECT_EQ(OrvexSettings::GetGameVersion(), "1.4.2 ()");
  EXPECT_EQ(OrvexSettings::defaultCellHeight, 96.0f);
  EXPECT_EQ(OrvexSettings::defaultHeaderHeight, 70.0f);
  Engine::ContentDelivery::ResetAssets();
}

TEST(OrvexSettingsTest, TheDataFileSetsTheLinksAMissingFieldKeepsItsDefaultAndAnEmptyOneStaysEmpty) {
  Engine::Testing::EngineHarness engine;
  const auto folder = std::filesystem::path(Engine::Application::temporaryCachePath()) / "settings-data";
  std::filesystem::create_directories(folder);
  Engine::ConfigAssetFiles::SetContentPath(folder.string());
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is loaded.
  std::ofstream(folder / "OrvexSettings.json")
      << R"({"type": "OrvexSettings", "name": "OrvexSettings", "fields": {"supportUrl": "https://support.example.invalid/form",)"
      << R"( "discordURL": "", "androidBuildNumber": "311"}})";
  Orvex::Core::ConfigAssetRegistry::RegisterType<OrvexSettings>();
  auto settings = std::dynamic_pointer_cast<OrvexSettings>(Orvex::Core::ConfigAssetRegistry::Load("OrvexSettings"));
  ASSERT_TRUE(settings);
  // Comparing with a fresh object keeps the default links out of the test.
  const OrvexSettings defaults;
  EXPECT_EQ(settings->supportUrl, "https://support.example.invalid/form");
  EXPECT_EQ(settings->discordURL, "");
  EXPECT_EQ(settings->androidBuildNumber, "311");
  EXPECT_EQ(settings->termsURL, defaults.termsURL);
  EXPECT_EQ(settings->faqURL, defaults.faqURL);
  EXPECT_FALSE(defaults.termsURL.empty());
}

}  // namespace
}  // namespace VNT::Startup
