// The conditional overrides' data files: any text as a whole asset document (ConfigAssetRegistry::
// Load), beside fixed condition and definition files it may name by key, and a content-delivery
// registry holding the sprites and clip groups it may refer to.
//
// Loading fails only with FormatException (malformed data, a key naming nothing usable) or
// ArgumentException (a key that could leave the content folder). A loaded collection or
// definition has every item and target it promises; applying it leaves an image with the target
// or one of the registered sprites (a replacement id that the registry lacks fails the apply with
// InvalidKeyException), and a publisher with a registered clip group. Once the loaded asset is
// dropped no load of it is left behind.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/InvalidKeyException.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/overrides/ConditionalAudioOverrideComponent.h"
#include "framework/ui/overrides/ConditionalSpriteOverrideComponent.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Orvex::UI;

struct Fixture {
  Engine::Testing::EngineHarness engine;
  std::filesystem::path content;
  std::set<const Engine::Sprite*> sprites;
  std::set<const AudioClipGroupDefinition*> groups;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<UIImageView> image;
  std::shared_ptr<AudioEventChannelPublisher> publisher;

  Fixture() {
    content = std::filesystem::path(engine.PersistentPath()) / "content";
    std::filesystem::create_directories(content);
    Engine::ConfigAssetFiles::SetContentPath(content.string());
    RegisterConditionalOverrideAssetTypes();
    for (const char* name : {"ball", "ball-winter", "atlas"}) {
      auto sprite = Engine::Sprite::Create({.name = name});
      sprites.insert(sprite.get());
      Engine::AssetRegistry::Register<Engine::Sprite>(name, [sprite] { return sprite; }, {.guid = std::string(name) + "-id"});
    }
    auto gold = Engine::Sprite::Create({.name = "gold"});
    sprites.insert(gold.get());
    Engine::AssetRegistry::RegisterSubObject<Engine::Sprite>("atlas", "gold", [gold] { return gold; });
    for (const char* name : {"whistle", "jingle"}) {
      auto group = std::make_shared<AudioClipGroupDefinition>();
      groups.insert(group.get());
      Engine::AssetRegistry::Register<AudioClipGroupDefinition>(name, [group] { return group; });
    }
    Write("Always", R"({"type":"AlwaysOverrideCondition","fields":{}})");
    Write("Christmas", R"({"type":"IsEventOverrideCondition","fields":{"_startDateTime":"24/12/2025 18:00","_endDateTime":"26/12/2025"}})");
    Write("Ball", R"({"type":"ConditionalSpriteOverrideDefinition","fields":{"targetSprite":"ball","overrideSprite":["ball-winter"],"condition":"Always"}})");
    Write("Whistle", R"({"type":"ConditionalAudioOverrideDefinition","fields":{"targetAudioClipGroupDefinition":"whistle","overrideAudioClipGroupDefinition":"jingle","condition":"Always"}})");
    object = Engine::GameObject::Create("image");
    Engine::RectTransform::GetOrAdd(*object);
    image = object->AddComponent<UIImageView>();
    publisher = object->AddComponent<AudioEventChannelPublisher>();
  }
  void Write(const std::string& key, std::string_view text) const {
    std::ofstream out(content / (key + ".json"), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
};

void CheckSprites(Fixture& f, ConditionalSpriteOverrideDefinitionCollection& collection) {
  for (const auto& definition : collection.GetAll()) {
    FUZZ_CHECK(definition && definition->targetSprite && f.sprites.count(definition->targetSprite.get()));
    f.image->SetSprite(definition->targetSprite, false);
    Fuzz::Run<Engine::InvalidKeyException>("ApplyConditionalOverride", [&] { collection.ApplyConditionalOverride(*f.image); });
    FUZZ_CHECK(f.sprites.count(f.image->sprite().get()));
    for (const auto& reference : definition->overrideSprite)
      if (reference) reference->ReleaseAsset();
  }
  f.image->SetSprite(nullptr, false);
}

void CheckAudio(Fixture& f, ConditionalAudioOverrideDefinitionCollection& collection) {
  for (const auto& definition : collection.GetAll()) {
    FUZZ_CHECK(definition && f.groups.count(definition->targetAudioClipGroupDefinition.get()) &&
               f.groups.count(definition->overrideAudioClipGroupDefinition.get()));
    f.publisher->definition = definition->targetAudioClipGroupDefinition;
    collection.ApplyConditionalOverride(*f.publisher);
    FUZZ_CHECK(f.groups.count(f.publisher->definition.get()));
  }
  f.publisher->definition = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static Fixture* fixture = new Fixture();  // one engine for the process
  Fixture& f = *fixture;
  f.Write("Fuzz", std::string_view(reinterpret_cast<const char*>(bytes), size));
  {
    std::shared_ptr<Orvex::Core::BaseConfigAsset> loaded;
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Load",
                                                                  [&] { loaded = Orvex::Core::ConfigAssetRegistry::Load("Fuzz"); });
    if (auto sprites = std::dynamic_pointer_cast<ConditionalSpriteOverrideDefinitionCollection>(loaded)) CheckSprites(f, *sprites);
    if (auto audio = std::dynamic_pointer_cast<ConditionalAudioOverrideDefinitionCollection>(loaded)) CheckAudio(f, *audio);
    if (auto definition = std::dynamic_pointer_cast<ConditionalSpriteOverrideDefinition>(loaded))
      FUZZ_CHECK(definition->targetSprite && f.sprites.count(definition->targetSprite.get()));
    if (auto condition = std::dynamic_pointer_cast<ConditionalOverrideConditionBase>(loaded)) (void)condition->HasOverride();
  }
  FUZZ_CHECK(Engine::ContentDelivery::LiveOperationCount() == 0);
  return 0;
}
