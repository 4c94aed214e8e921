/*
 * Walks the settings asset through a failed load, a successful one and the version text, in one
 * test because the steps share the static instance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/startup/OrvexSettings.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/InvalidKeyException.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"

namespace VNT::Startup {
namespace {

TEST(OrvexSettingsTest, TheSettingsLoadOnceAndGiveTheVersionText) {
  Engine::Testing::EngineHarness engine;
  // This has to come before any successful load: once the static pointer is set, instance()
  // returns it without loading and could not throw.
  EXPECT_THROW(OrvexSettings::instance(), Engine::InvalidKeyException) << "no asset yet: nothing is stored";
  EXPECT_EQ(Engine::ContentDelivery::LiveOperationCount(), 0u);
  int loads = 0;
  Engine::AssetRegistry::Register<OrvexSettings>("OrvexSettings", [&] {
    ++loads;
    auto settings = std::make_shared<OrvexSettings>();
    settings->androidBuildNumber = "310";
    return settings;
  });
  Engine::Application::SetVersion("1.4.2");
  EXPECT_EQ(OrvexSettings::GetGameVersion(), "1.4.2 (310)");
  EXPECT_EQ(OrvexSettings::instance(), OrvexSettings::instance());
  EXPECT_EQ(loads, 1);
  // Edits the shared object itself; the text is put together anew on each call, so the empty
  // number shows as "()" without another load.
  OrvexSettings::instance()->androidBuildNumber.clear();
  EXPECT_EQ(OrvexSettings::GetGameVersion(), "1.4.2 ()");
  EXPECT_EQ(OrvexSettings::defaultCellHeight, 96.0f);
  EXPECT_EQ(OrvexSettings::defaultHeaderHeight, 70.0f);
  Engine::ContentDelivery::ResetAssets();
}

}  // namespace
}  // namespace VNT::Startup
