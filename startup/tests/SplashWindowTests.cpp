/*
 * Runs the migration check with a splash window as the registered participant, after planting a
 * cached bundle, a cached download, a catalogue locator and an older build number, and checks that
 * the leftovers are gone and the current build is stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "startup/SplashWindow.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/MigrationManager.h"
#include "framework/core/container/Singleton.h"

using namespace VNT::Startup;

TEST(SplashWindowMigration, ANewBuildCleansDownloadsCataloguesAndBundlesBeforeTheBuildIsRecorded) {
  Engine::RuntimeOptions options;
  options.buildGUID = "build-2";
  Engine::Testing::EngineHarness engine(options);
  // The stored build differs from the buildGUID given to the harness, which is what makes the
  // check treat this as an update. With equal values there would be no change to react to.
  Engine::PlayerPrefs::SetString("cached_application_build_version", "build-1");
  std::filesystem::create_directories(Engine::Caching::CachePath());
  std::filesystem::create_directories(Engine::ContentDelivery::BundleCachePath());
  std::ofstream(Engine::ContentDelivery::BundleCachePath() + "/old.bundle") << "x";
  std::ofstream(Engine::Caching::CachePath() + "/old.file") << "x";
  Engine::ContentDelivery::AddResourceLocator("catalog_1.json");

  auto splash = Engine::GameObject::Create("splash")->AddComponent<SplashWindow>();
  auto& migration = *Orvex::Core::Singleton<Orvex::Core::MigrationManager>::Instance();
  migration.Setup(splash);
  auto check = migration.CheckForUpdate();
  ASSERT_TRUE(engine.PumpUntil([&] { return check.IsCompleted(); }));
  ASSERT_TRUE(check.IsCompletedSuccessfully());
  // The directories themselves must be gone, not just the planted files inside them.
  EXPECT_FALSE(std::filesystem::exists(Engine::ContentDelivery::BundleCachePath()));
  EXPECT_FALSE(std::filesystem::exists(Engine::Caching::CachePath()));
  EXPECT_TRUE(Engine::ContentDelivery::ResourceLocators().empty());
  EXPECT_EQ(Engine::PlayerPrefs::GetString("cached_application_build_version"), "build-2");
}
