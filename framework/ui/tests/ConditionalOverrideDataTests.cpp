/*
 * Checks override assets that are described in JSON instead of being built in code. A test writes
 * files into a content folder, loads them by key through ConfigAssetRegistry and applies the
 * result to an image or an audio publisher, or asks a condition for its answer. The content path,
 * the device clock, the server offset and the asset registrations are process-wide, so the fixture
 * sets them up before any load and its destructor puts the path and clock back. LiveOperationCount
 * shows whether definitions hold their loads for as long as they should, and whether refused files
 * leave none behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/overrides/ConditionalAudioOverrideComponent.h"
#include "framework/ui/overrides/ConditionalSpriteOverrideComponent.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Engine::ContentDelivery::LiveOperationCount;

// Stands at 24 December 2025, 18:00 UTC, which is inside the fixture's Christmas window and
// outside its Summer one. The zero local offset keeps the time zone of the machine out of the
// results.
class FixedClock final : public Engine::IDeviceClockSource {
 public:
  Engine::DateTime UtcNow() override { return Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2025, 12, 24, 18, 0, 0); }
  int64_t LocalOffsetSeconds() override { return 0; }
  int64_t LocalOffsetSecondsAt(Engine::DateTime) override { return 0; }
};

// Override assets as designers save them: data files in a content folder, sprites and clip groups
// registered with the content-delivery system.
class OverrideDataTest : public Testing::UiComponentFixture {
 protected:
  // The current clock is saved in the initializer list, before the body installs the fixed one;
  // the content path is likewise read before it is replaced.
  OverrideDataTest() : previousClock(Engine::DeviceClock::Source()) {
    folder = std::filesystem::path(engine.PersistentPath()) / "content";
    std::filesystem::create_directories(folder);
    previousContent = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(folder.string());
    Engine::DeviceClock::SetSource(std::make_shared<FixedClock>());
    // With a zero offset, server time is the fixed clock's time, whatever an earlier test left
    // behind.
    Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    // The "type" names in the JSON have to be known before the first Load.
    RegisterConditionalOverrideAssetTypes();
    // Each sprite is created once, when its lambda is made, and every load hands back that same
    // object. Overrides match their target by identity, so a fresh sprite per load would never
    // match.
    for (const char* name : {"ball", "ball-winter", "ball-summer"})
      Engine::AssetRegistry::Register<Engine::Sprite>(name, [sprite = Engine::Sprite::Create({.name = name})] { return sprite; });
    // The clip groups follow the same pattern: one shared object per key.
    for (const char* name : {"whistle", "jingle-whistle"})
      Engine::AssetRegistry::Register<AudioClipGroupDefinition>(name, [group = std::make_shared<AudioClipGroupDefinition>()] {
        return group;
      });
    // Three conditions that definitions refer to by file key. At the fixed time Always and
    // Christmas hold and Summer does not.
    Write("Always", R"({"type": "AlwaysOverrideCondition", "fields": {}})");
    Write("Summer", R"({"type": "IsEventOverrideCondition",
                        "fields": {"_startDateTime": "01/07/2025 00:00", "_endDateTime": "31/08/2025 23:59"}})");
    // 19:00 at +01:00 is 18:00 UTC, exactly the fixed clock's time, so this window holds only
    // because its start is included.
    Write("Christmas", R"({"type": "IsEventOverrideCondition",
                           "fields": {"_startDateTime": "24/12/2025 19:00 +01:00", "_endDateTime": "26/12/2025 23:59"}})");
  }
  ~OverrideDataTest() override {
    Engine::ContentDelivery::ResetAssets();
    Engine::ConfigAssetFiles::SetContentPath(previousContent);
    Engine::DeviceClock::SetSource(previousClock);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before a Load
  // can read it. Writing a key again replaces its file.
  void Write(const std::string& key, const std::string& text) { std::ofstream(folder / (key + ".json")) << text; }
  // Loads by key and casts to the wanted type. A wrong type gives null, which is recorded as a
  // failure but still returned, because a fatal assertion cannot be used in a function that
  // returns a value.
  template <class T>
  std::shared_ptr<T> Load(const std::string& key) {
    auto asset = std::dynamic_pointer_cast<T>(Core::ConfigAssetRegistry::Load(key));
    EXPECT_NE(asset, nullptr) << key;
    return asset;
  }
  // Loads an asset and waits for it, so the pointer is ready on return. The handle goes to the
  // caller, who must keep it and release it; until then the load stays open.
  template <class T>
  static std::shared_ptr<T> Loaded(const std::string& key, Engine::AsyncOperationHandle<T>& handle) {
    handle = Engine::ContentDelivery::LoadAssetAsync<T>(key);
    return handle.WaitForCompletion();
  }

  std::filesystem::path folder;
  std::string previousContent;
  std::shared_ptr<Engine::IDeviceClockSource> previousClock;
};

TEST_F(OverrideDataTest, ASpriteCollectionFromDataSwapsToTheFirstDefinitionThatHolds) {
  // The order of the items decides. Summer fails, Christmas holds and is taken, and Always would
  // hold as well but comes too late, so winter is expected and a last-match rule would give
  // summer.
  Write("BallOverrides", R"({"type": "ConditionalSpriteOverrideDefinitionCollection", "fields": {"items": [
      {"targetSprite": "ball", "overrideSprite": ["ball-summer"], "condition": "Summer"},
      {"targetSprite": "ball", "overrideSprite": ["ball-winter"], "condition": "Christmas"},
      {"targetSprite": "ball", "overrideSprite": ["ball-summer"], "condition": "Always"}]}})");
  auto collection = Load<ConditionalSpriteOverrideDefinitionCollection>("BallOverrides");
  ASSERT_NE(collection, nullptr);
  ASSERT_EQ(collection->GetAll().size(), 3u);

  Engine::AsyncOperationHandle<Engine::Sprite> ballHandle, winterHandle;
  auto ball = Loaded<Engine::Sprite>("ball", ballHandle);
  // Compares pointers, not names: the definition and the image must share one sprite object or the
  // override would not find its target.
  EXPECT_EQ(collection->GetAll()[0]->targetSprite, ball) << "the data's target is the very sprite the image shows";
  auto object = MakeUi("image");
  auto image = object->AddComponent<UIImageView>();
  image->SetSprite(ball, false);
  // Called on the collection directly, so no component and no wake-up take part in this test.
  collection->ApplyConditionalOverride(*image);
  EXPECT_EQ(image->sprite(), Loaded<Engine::Sprite>("ball-winter", winterHandle))
      << "24/12 18:00 UTC is inside 24/12 19:00 +01:00 .. 26/12";
  ballHandle.Release();
  winterHandle.Release();
}

TEST_F(OverrideDataTest, ConditionsFromDataAnswerAsTheirFieldsSay) {
  Engine::Application::SetVersion("1.2.0");
  Write("V120", R"({"type": "GameVersionOverrideCondition", "fields": {"version": "1.2.0"}})");
  Write("V1201", R"({"type": "GameVersionOverrideCondition", "fields": {"version": "1.2.0.1"}})");
  Write("NoVersion", R"({"type": "GameVersionOverrideCondition", "fields": {}})");
  Write("BadDates", R"({"type": "IsEventOverrideCondition", "fields": {"_startDateTime": "12/24/2025", "_endDateTime": "26/12/2025"}})");
  const std::pair<const char*, bool> cases[] = {
      {"V120", true}, {"V1201", false}, {"NoVersion", false}, {"Always", true},
      {"Summer", false}, {"Christmas", true}, {"BadDates", false},
  };
  for (const auto& [key, expected] : cases) {
    SCOPED_TRACE(key);
    auto condition = Load<ConditionalOverrideConditionBase>(key);
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->HasOverride(), expected);
  }
  // The version is process-wide and this fixture does not restore it, so the test moves it off
  // 1.2.0 itself.
  Engine::Application::SetVersion("1.0.0");
}

TEST_F(OverrideDataTest, AnAudioCollectionFromDataSwapsTheClipGroupOnWake) {
  Write("JingleWhistle", R"({"type": "ConditionalAudioOverrideDefinition", "fields": {
      "targetAudioClipGroupDefinition": "whistle", "overrideAudioClipGroupDefinition": "jingle-whistle",
      "condition": "Christmas"}})");
  // The item is given here as the key of another file, where the sprite collection wrote its
  // definitions inline.
  Write("WhistleOverrides", R"({"type": "ConditionalAudioOverrideDefinitionCollection", "fields": {"items": ["JingleWhistle"]}})");
  auto collection = Load<ConditionalAudioOverrideDefinitionCollection>("WhistleOverrides");
  ASSERT_NE(collection, nullptr);

  Engine::AsyncOperationHandle<AudioClipGroupDefinition> whistleHandle, jingleHandle;
  auto object = Engine::GameObject::Create("sound");
  // Kept inactive while the fields are filled in. The component does its check on waking, and
  // activation is what wakes it, so the publisher and the collection must be in place first.
  object->SetActive(false);
  auto publisher = object->AddComponent<AudioEventChannelPublisher>();
  publisher->definition = Loaded<AudioClipGroupDefinition>("whistle", whistleHandle);
  auto component = object->AddComponent<ConditionalAudioOverrideComponent>();
  component->_targetAudioEventChannelPublisher = publisher.get();
  component->_conditionalAudioOverrideDefinitionCollection = collection;
  object->SetActive(true);
  // The swap happened inside SetActive, as no frame has been run.
  EXPECT_EQ(publisher->definition, Loaded<AudioClipGroupDefinition>("jingle-whistle", jingleHandle));
  whistleHandle.Release();
  jingleHandle.Release();
}

TEST_F(OverrideDataTest, TheReferencedAssetsAreHeldAsLongAsTheDefinitions) {
  Write("Ball", R"({"type": "ConditionalSpriteOverrideDefinition",
                    "fields": {"targetSprite": "ball", "overrideSprite": ["ball-winter"], "condition": "Always"}})");
  auto definition = Load<ConditionalSpriteOverrideDefinition>("Ball");
  // Only one load is open although two sprites are named: the replacement is kept as a key and is
  // not loaded until it is needed.
  EXPECT_EQ(LiveOperationCount(), 1u) << "the target sprite's load";
  // Drops the last owner. The count can fall to 0 only if the registry does not keep the
  // definition alive itself.
  definition.reset();
  EXPECT_EQ(LiveOperationCount(), 0u);
}

TEST_F(OverrideDataTest, AtlasedReplacementsNameTheirSprite) {
  // The first key has the form atlas[sprite]. No asset is registered under that atlas, so the
  // successful load shows that replacement keys are parsed here but not resolved.
  Write("Ball", R"({"type": "ConditionalSpriteOverrideDefinition",
                    "fields": {"targetSprite": "ball", "overrideSprite": ["9f1c[ball-gold]", "ball-winter"]}})");
  auto definition = Load<ConditionalSpriteOverrideDefinition>("Ball");
  ASSERT_EQ(definition->overrideSprite.size(), 2u);
  EXPECT_EQ(definition->overrideSprite[0]->RuntimeKey(), "9f1c[ball-gold]");
  EXPECT_EQ(definition->overrideSprite[0]->SubObjectName(), "ball-gold");
  EXPECT_EQ(definition->overrideSprite[1]->RuntimeKey(), "ball-winter");
  EXPECT_EQ(definition->condition, nullptr) << "no condition: the definition never applies";
}

TEST_F(OverrideDataTest, MalformedOverrideDataIsRefusedNamingTheFile) {
  // Each row is a "fields" object with one defect. Several of them name the valid target "ball",
  // so its load may already be open when the defect is found and has to be given back.
  const std::pair<const char*, const char*> cases[] = {
      {"no target", R"({"overrideSprite": ["ball-winter"]})"},
      {"unknown target", R"({"targetSprite": "no-such-sprite"})"},
      {"target of another kind", R"({"targetSprite": "whistle"})"},
      {"condition that is no condition", R"({"targetSprite": "ball", "condition": "Other"})"},
      {"condition without a file", R"({"targetSprite": "ball", "condition": "Missing"})"},
      {"replacement with a stray bracket", R"({"targetSprite": "ball", "overrideSprite": ["ball]"]})"},
      {"replacement without an atlas", R"({"targetSprite": "ball", "overrideSprite": ["[gold]"]})"},
      {"replacement without a sprite name", R"({"targetSprite": "ball", "overrideSprite": ["9f1c[]"]})"},
      {"replacement that is no text", R"({"targetSprite": "ball", "overrideSprite": [7]})"},
      {"target that is no text", R"({"targetSprite": 3})"},
  };
  // A valid asset of the wrong kind, so that the row naming it fails on the type and not on a
  // missing file. "Missing" is never written.
  Write("Other", R"({"type": "ConditionalSpriteOverrideDefinitionCollection", "fields": {"items": []}})");
  for (const auto& [what, fields] : cases) {
    SCOPED_TRACE(what);
    Write("Broken", std::string(R"({"type": "ConditionalSpriteOverrideDefinition", "fields": )") + fields + "}");
    try {
      Core::ConfigAssetRegistry::Load("Broken");
      // Records the failure without leaving the loop, so the remaining rows still run. An
      // exception of another type is not caught and fails the test.
      ADD_FAILURE() << "accepted";
    } catch (const Engine::FormatException& error) {
      // The message must contain the key, so that whoever edits the data can find the broken file.
      EXPECT_NE(std::string(error.what()).find("Broken"), std::string::npos) << error.what();
    }
    EXPECT_EQ(LiveOperationCount(), 0u) << "nothing stays loaded for a refused file";
  }
  // A number where text is required; it is refused, not converted.
  Write("Version", R"({"type": "GameVersionOverrideCondition", "fields": {"version": 120}})");
  EXPECT_THROW(Core::ConfigAssetRegistry::Load("Version"), Engine::FormatException);
  // Names an existing target but no replacement group. The count below then shows that the
  // target's load did not stay open.
  Write("Audio", R"({"type": "ConditionalAudioOverrideDefinition", "fields": {"targetAudioClipGroupDefinition": "whistle"}})");
  EXPECT_THROW(Core::ConfigAssetRegistry::Load("Audio"), Engine::FormatException);
  EXPECT_EQ(LiveOperationCount(), 0u);
}

}  // namespace
}  // namespace Orvex::UI
