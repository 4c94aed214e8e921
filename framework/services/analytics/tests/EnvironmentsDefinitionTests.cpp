/*
 * Checks which API key and signing key an EnvironmentsDefinition gives for an environment name.
 * The fixture runs an engine whose content path is the configuration directory, so Load reads the
 * JSON asset there through the registry. Signing keys come from process environment variables, so
 * the signing key test sets its variable before it loads the asset again, and the fixture's
 * destructor removes it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/base/Console.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/services/analytics/EnvironmentsDefinition.h"

namespace Orvex::Analytics {
namespace {

class EnvironmentsDefinitionTest : public ::testing::Test {
 protected:
  // Static because it runs in the initializer of `engine`, while the fixture is still being built.
  static Engine::RuntimeOptions ContentOptions() {
    Engine::RuntimeOptions options;
    options.contentPath = VNT_CONFIG_DIR;
    return options;
  }
  // The cast gives null for an asset of another type, so tests assert on the result before they
  // use it.
  std::shared_ptr<EnvironmentsDefinition> Load() {
    Core::ConfigAssetRegistry::RegisterType<EnvironmentsDefinition>();
    return std::dynamic_pointer_cast<EnvironmentsDefinition>(Core::ConfigAssetRegistry::Load("EnvironmentsDefinition"));
  }
  // Variables belong to the process and would reach later tests; the destructor also runs after a
  // failed ASSERT.
  ~EnvironmentsDefinitionTest() override {
    unsetenv("VNT_PHARLO_HMAC_KEY_STAGING");
    unsetenv("VNT_PHARLO_HMAC_KEY_PRODUCTION");
  }

  Engine::Testing::EngineHarness engine{ContentOptions()};
};

TEST_F(EnvironmentsDefinitionTest, GivesTheKeysOfTheTwoEnvironmentsByExactName) {
  auto environments = Load();
  ASSERT_NE(environments, nullptr);
  auto staging = environments->GetEnvironmentProperties("staging");
  ASSERT_NE(staging, nullptr);
  EXPECT_EQ(staging->ApiKey, "c8f2a614-0b5d-4e97-b3c1-7e9a2d05f6b8");
  auto production = environments->GetEnvironmentProperties("production");
  ASSERT_NE(production, nullptr);
  EXPECT_EQ(production->ApiKey, "2e9d0c57-61ab-4c3f-a8d2-5c0f7b1e9d64");
  // `production` keeps the first instance alive, so its address cannot be reused and unequal
  // pointers prove a second object.
  EXPECT_NE(environments->GetEnvironmentProperties("production"), production) << "a new instance per call";
  for (const char* name : {"Production", "STAGING", "dev", "", "production "})
    EXPECT_EQ(environments->GetEnvironmentProperties(name), nullptr) << '"' << name << '"';
}

TEST_F(EnvironmentsDefinitionTest, SigningKeysAreNotInTheRepositoryButComeFromTheEnvironment) {
  // The data file in the repository holds no signing key.
  std::ifstream file(VNT_CONFIG_DIR "/EnvironmentsDefinition.json");
  std::stringstream text;
  text << file.rdbuf();
  // A file that cannot be opened gives an empty text, so this also catches a wrong path.
  ASSERT_NE(text.str().find("\"hmacKey\": \"\""), std::string::npos);
  auto fromFile = Load();
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(fromFile->GetEnvironmentProperties("production")->HmacKey, "");

  const std::string secret = "5b1f0e9a-7c44-4d21-9e3a-0c6f2b8d1a77";
  setenv("VNT_PHARLO_HMAC_KEY_STAGING", secret.c_str(), 1);
  // Starts before the second load, so lines printed while loading are searched for the key too.
  Engine::ConsoleCapture console;
  auto environments =
      std::dynamic_pointer_cast<EnvironmentsDefinition>(Core::ConfigAssetRegistry::Load("EnvironmentsDefinition"));
  ASSERT_NE(environments, nullptr);
  EXPECT_EQ(environments->GetEnvironmentProperties("staging")->HmacKey, secret);
  EXPECT_EQ(environments->GetEnvironmentProperties("production")->HmacKey, "");
  for (const auto& entry : console.Entries()) EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
  EXPECT_EQ(EnvironmentsDefinition::SigningKeyVariableName("production"), "VNT_PHARLO_HMAC_KEY_PRODUCTION");
}

TEST_F(EnvironmentsDefinitionTest, MissingEntriesGiveEmptyKeys) {
  auto environments = std::make_shared<EnvironmentsDefinition>();
  // An environment missing from the JSON still gives an object with empty keys, unlike an unknown
  // name, which gives null.
  environments->Deserialize(Engine::AssetReader::Parse(R"({"staging": {"apiKey": "k"}})", "test"));
  EXPECT_EQ(environments->GetEnvironmentProperties("staging")->ApiKey, "k");
  EXPECT_EQ(environments->GetEnvironmentProperties("production")->ApiKey, "");
}

}  // namespace
}  // namespace Orvex::Analytics
