/*
 * Exercises configuration assets from JSON file to typed object, along with the singleton,
 * decorator and type-name helpers. Tests in the fixture write files into a temporary content
 * directory, then load them through ConfigAssetRegistry, which picks the registered class named by
 * "type" and fills it from "fields". The types have to be registered before a load, so the
 * fixture's constructor does that after the engine has been set up with the directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/config/OrvexConfiguration.h"
#include "framework/core/config/SerializableSystemType.h"
#include "framework/core/container/Decorator.h"
#include "framework/core/config/EnvironmentProfiles.h"
#include "framework/core/container/Singleton.h"

using namespace Orvex::Core;

namespace Orvex::Core::AssetFixtures {

class PerformanceConfiguration : public OrvexConfiguration<PerformanceConfiguration> {
 public:
  int targetFrameRate = 0;
  // Counts Deserialize calls for the whole process, so a test compares it with an earlier reading
  // and not with a fixed number.
  static int loads;
  void Deserialize(const Engine::AssetReader& fields) override {
    ++loads;
    targetFrameRate = fields.GetInt("targetFrameRate");
  }
};
int PerformanceConfiguration::loads = 0;

struct Counter {
  int value = 0;
};

class Overlay : public SceneSingleton<Overlay> {};
class AudioManager : public PersistentSceneSingleton<AudioManager> {};

class IInner {
 public:
  virtual ~IInner() = default;
};
// Adds nothing of its own; it makes the base constructor callable, so that its null check can be
// tested.
class Wrapper : public Decorator<IInner> {
 public:
  explicit Wrapper(std::shared_ptr<IInner> inner) : Decorator(std::move(inner)) {}
};

}  // namespace Orvex::Core::AssetFixtures

using namespace Orvex::Core::AssetFixtures;

namespace {

class ConfigAssetsTest : public ::testing::Test {
 protected:
  // Options fills content through a reference while engine is being initialized. This needs
  // content to be declared before engine, because members are constructed in declaration order and
  // the string must already exist.
  ConfigAssetsTest() : engine(Options(content)) {
    ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinition>();
    ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();
    ConfigAssetRegistry::RegisterType<PerformanceConfiguration>();
  }
  static Engine::RuntimeOptions Options(std::string& content) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    content = (std::filesystem::temp_directory_path() / ("vnt-assets-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(content);
    Engine::RuntimeOptions options;
    options.contentPath = content;
    return options;
  }
  ~ConfigAssetsTest() override { std::filesystem::remove_all(content); }
  void Write(const std::string& key, const std::string& json) { std::ofstream(content + "/" + key + ".json") << json; }

  std::string content;
  Engine::Testing::EngineHarness engine;
};

// Mixes the two forms an item can take: an inline object, and a plain string that is the key of
// another asset. Two items are active, so the tests can tell which one wins.
const char* kEnvironments = R"({"type": "EnvironmentProfileDefinitionCollection", "name": "Environments",
  "fields": {"items": [
    {"environmentName": "Staging", "endPoint": "https://staging.example/", "clientId": "c1", "clientSecret": "s1"},
    "Production",
    {"environmentName": "Local", "endPoint": "http://127.0.0.1:1/", "active": true},
    {"environmentName": "Other", "active": true}
  ]}})";
const char* kProduction = R"({"type": "EnvironmentProfileDefinition", "fields":
  {"environmentName": "Production", "endPoint": "https://api.example/", "clientId": "c2", "clientSecret": "s2"}})";

}  // namespace

TEST_F(ConfigAssetsTest, CollectionLoadsByTypeNameAndRegistersUnderItsInterface) {
  Write("Environments", kEnvironments);
  Write("Production", kProduction);
  auto asset = ConfigAssetRegistry::Load("Environments");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->Name(), "Environments");
  DependencyContainer container;
  ConfigAssetRegistry::RegisterUnderInterfaces(container, asset);
  auto environments = container.Resolve<IEnvironmentProfileDefinitionCollection>();
  // The container hands back the interface; the cast to the concrete class gives access to GetAll
  // and throws if another type was registered.
  auto& collection = dynamic_cast<EnvironmentProfileDefinitionCollection&>(*environments);
  ASSERT_EQ(collection.GetAll().size(), 4u);
  // The collection's file holds just the key for this item, so the end point proves that
  // Production.json was loaded.
  EXPECT_EQ(collection.GetAll()[1]->endPoint, "https://api.example/");
  EXPECT_EQ(environments->GetProfile("Staging")->clientSecret, "s1");
  // Profile names are matched with case, so "staging" does not find "Staging".
  EXPECT_THROW(environments->GetProfile("staging"), Engine::InvalidOperationException);
  // A key without a file yields null, while a key that steps out of the content directory is
  // rejected with an exception.
  EXPECT_EQ(ConfigAssetRegistry::Load("Missing"), nullptr);
  EXPECT_THROW(ConfigAssetRegistry::Load("../Environments"), Engine::ArgumentException);
}

TEST_F(ConfigAssetsTest, ActiveProfileIsTheFirstActiveAndSetActiveClearsOnlyThatOne) {
  Write("Environments", kEnvironments);
  Write("Production", kProduction);
  auto collection = std::dynamic_pointer_cast<EnvironmentProfileDefinitionCollection>(ConfigAssetRegistry::Load("Environments"));
  auto& items = collection->GetAll();
  // Items 2 and 3 are both active; the one listed first is returned.
  EXPECT_EQ(collection->GetActive(), items[2]);
  std::vector<std::string> changes;
  collection->OnEnvironmentChanged.Add([&](std::shared_ptr<EnvironmentProfileDefinition> p) { changes.push_back(p->environmentName); });
  collection->SetActive(items[0]);
  EXPECT_TRUE(items[0]->active);
  EXPECT_FALSE(items[2]->active);
  EXPECT_TRUE(items[3]->active);  // the later active one stays
  // Activating the profile that is already active must leave it active, so the old one has to be
  // cleared before the new one is set. The event is raised again as well, which is why "Staging"
  // appears twice in the changes.
  collection->SetActive(items[0]);
  EXPECT_TRUE(items[0]->active);
  auto outsider = std::make_shared<EnvironmentProfileDefinition>();
  outsider->environmentName = "Outside";
  // A profile outside the list can be made active, but it is not added: the size stays at 4.
  collection->SetActive(outsider);
  EXPECT_TRUE(outsider->active);
  EXPECT_EQ(items.size(), 4u);
  EXPECT_EQ(changes, (std::vector<std::string>{"Staging", "Staging", "Outside"}));
  EXPECT_THROW(collection->SetActive(nullptr), Engine::ArgumentNullException);
  // With the flags of the items and the outsider cleared, the result is null and not a fallback to
  // some first item.
  for (auto& p : items) p->active = false;
  outsider->active = false;
  EXPECT_EQ(collection->GetActive(), nullptr);
}

TEST_F(ConfigAssetsTest, ClientSecretComesFromTheEnvironmentWhenSet) {
  Write("Production", kProduction);
  ::setenv("VNT_CLIENT_SECRET_PRODUCTION", "from-env", 1);
  // The variable must be set during this call, since the override happens on loading. It can be
  // removed before the check because the profile keeps the value, which replaces the "s2" from the
  // file.
  auto profile = std::dynamic_pointer_cast<EnvironmentProfileDefinition>(ConfigAssetRegistry::Load("Production"));
  ::unsetenv("VNT_CLIENT_SECRET_PRODUCTION");
  EXPECT_EQ(profile->clientSecret, "from-env");
}

TEST_F(ConfigAssetsTest, MalformedDataIsAClearErrorNamingTheAsset) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // The expected texts are fragments searched for in the message, so they may leave out details
  // such as the parser's own wording. The last number, 99999999999, is a valid integer in JSON but
  // exceeds 2147483647, the largest 32-bit int.
  const Case cases[] = {
      {"not json", "Asset Bad is not valid JSON"},
      {"[1, 2]", "Asset Bad is not a JSON object."},
      {R"({"fields": {}})", "Asset Bad names no type."},
      {R"({"type": "Nope"})", "names the unknown type 'Nope'"},
      {R"({"type": "PerformanceConfiguration", "fields": {"targetFrameRate": "fast"}})",
       "field 'targetFrameRate' is not an integer"},
      {R"({"type": "PerformanceConfiguration", "fields": {"targetFrameRate": 99999999999}})", "in range"},
  };
  for (const auto& c : cases) {
    // The same key is rewritten for each case, so a failed load must not be remembered.
    Write("Bad", c.json);
    try {
      ConfigAssetRegistry::Load("Bad");
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.json;
    } catch (const Engine::FormatException& e) {
      EXPECT_NE(e.Message().find(c.expected), std::string::npos) << e.Message();
    }
  }
}

TEST_F(ConfigAssetsTest, OrvexConfigurationLoadsOnceAndRetriesWhileMissing) {
  // No file exists yet, so the result is null. That null must not be cached, or the call after the
  // file is written would not find the asset.
  EXPECT_EQ(PerformanceConfiguration::instance(), nullptr);
  Write("PerformanceConfiguration", R"({"type": "PerformanceConfiguration", "fields": {"targetFrameRate": 30}})");
  const int loads = PerformanceConfiguration::loads;
  auto first = PerformanceConfiguration::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->targetFrameRate, 30);
  EXPECT_EQ(PerformanceConfiguration::instance(), first);
  // Two successful instance() calls raise the counter by one: the second returns the object kept
  // from the first.
  EXPECT_EQ(PerformanceConfiguration::loads, loads + 1);
}

TEST_F(ConfigAssetsTest, SingletonsAndSceneSingletons) {
  EXPECT_EQ(Singleton<Counter>::Instance(), Singleton<Counter>::Instance());

  auto existing = Engine::GameObject::Create("overlay")->AddComponent<Overlay>();
  // An overlay already in the scene is adopted; a new one is created only when none is alive.
  EXPECT_EQ(Overlay::Instance(), existing);
  Engine::DestroyImmediate(existing.get());
  auto created = Overlay::Instance();
  // The test still holds the destroyed overlay, so its address cannot be reused and the comparison
  // is meaningful.
  EXPECT_NE(created, existing);
  EXPECT_EQ(created->GetGameObject()->Name(), "(singleton) Orvex.Core.AssetFixtures.Overlay");

  auto audio = AudioManager::Instance();
  // The scene brings its own AudioManager, which collides with the persistent one created just
  // before.
  Engine::SceneManager::RegisterScene("Main", [](Engine::Scene& scene) {
    Engine::GameObject::CreateInScene("copy", scene)->AddComponent<AudioManager>();
  });
  Engine::SceneManager::LoadScene("Main");
  engine.RunFrames(1);  // the copy destroyed its object at the end of the frame
  EXPECT_FALSE(audio->IsDestroyed());
  EXPECT_EQ(AudioManager::Instance(), audio);
  // The copy took its whole game object with it, leaving the scene without root objects, while the
  // first instance survived the scene change.
  EXPECT_EQ(Engine::SceneManager::GetSceneByName("Main")->RootCount(), 0u);

  EXPECT_THROW(Wrapper(nullptr), Engine::ArgumentNullException);
}

TEST(SerializableSystemType, ResolvesRegisteredTypesByFullName) {
  SerializableSystemType::RegisterType<Counter>();
  // The lookup name is the namespace-qualified type name with dots in place of the C++ double
  // colons.
  SerializableSystemType known("Orvex.Core.AssetFixtures.Counter");
  EXPECT_EQ(known.SystemType(), Engine::TypeOf<Counter>());
  SerializableSystemType unknown("Nowhere.Type");
  // A name that was not registered gives null and does not throw.
  EXPECT_EQ(unknown.SystemType(), nullptr);
}
