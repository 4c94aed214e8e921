/*
 * Loads collection assets whose item lists lead back to themselves and expects a FormatException
 * in place of endless recursion. The fixture points the global content path at a fresh temporary
 * directory, the tests write small JSON files there, and the registry loads them by key, which is
 * the file name without its extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/config/EnvironmentProfiles.h"

using namespace Orvex::Core;

namespace {

// A collection loads its items by key while it loads; an asset that lists itself, directly or
// through another collection, recursed until the stack overflowed.
class ConfigAssetCycleTest : public ::testing::Test {
 protected:
  ConfigAssetCycleTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vnt-asset-cycle-XXXXXX").string();
    // mkdtemp replaces the X characters in place and returns null on failure; the empty path then
    // stops the test at its first assertion.
    content_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    previous_ = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(content_);
    ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinition>();
    ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();
  }
  ~ConfigAssetCycleTest() override {
    // The content path is global state, so the earlier value is put back for tests that run later.
    Engine::ConfigAssetFiles::SetContentPath(previous_);
    std::filesystem::remove_all(content_);
  }
  void Write(const std::string& key, const std::string& items) {
    std::ofstream(content_ + "/" + key + ".json")
        << R"({"type": "EnvironmentProfileDefinitionCollection", "fields": {"items": )" << items << "}}";
  }

  std::string content_;
  std::string previous_;
};

TEST_F(ConfigAssetCycleTest, AssetReachedAgainThroughItsItemsIsAFormatError) {
  ASSERT_FALSE(content_.empty());
  std::ofstream(content_ + "/Dev.json") << R"({"type": "EnvironmentProfileDefinition", "fields": {"environmentName": "Dev"}})";
  Write("Self", R"(["Dev", "Self"])");
  Write("First", R"(["Second"])");
  // Loading First goes to Second, then Dev, then First again; the error names First, the asset
  // reached twice.
  Write("Second", R"(["Dev", "First"])");

  EXPECT_THROW(ConfigAssetRegistry::Load("Self"), Engine::FormatException);
  try {
    ConfigAssetRegistry::Load("First");
    FAIL() << "no FormatException";
  } catch (const Engine::FormatException& e) {
    EXPECT_EQ(e.Message(), "Asset First refers to itself through its items.");
  }

  // A failed load leaves nothing behind: the same key, and an asset listed twice, load afterwards.
  Write("Twice", R"(["Dev", "Dev"])");
  auto twice = std::dynamic_pointer_cast<EnvironmentProfileDefinitionCollection>(ConfigAssetRegistry::Load("Twice"));
  ASSERT_NE(twice, nullptr);
  // Listing Dev twice is no cycle, since its first load has finished before the second begins, and
  // both entries are kept.
  EXPECT_EQ(twice->GetAll().size(), 2u);
  Write("Self", R"(["Dev"])");
  EXPECT_NE(ConfigAssetRegistry::Load("Self"), nullptr);
}

}  // namespace
