// The loading screen's styles on any text: the input is stored as "Fuzz.json" (read by whatever
// type it names) and also read as the fields of a UILoadingScreenLayoutDefinition.
//
// Reading fails only with FormatException or ArgumentException; a style read keeps every default
// the file does not override, and its sprite references hold the keys the file gave.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"
#include "game/ui/UIKitAssetTypes.h"
#include "game/ui/UILoadingScreenLayoutDefinition.h"

namespace {

using Orvex::Core::BaseConfigAsset;
using Orvex::Core::ConfigAssetRegistry;
using VNT::UI::UILoadingScreenLayoutDefinition;

std::filesystem::path g_folder;

void Check(const std::shared_ptr<BaseConfigAsset>& asset, const Engine::AssetReader* fields) {
  auto style = std::dynamic_pointer_cast<UILoadingScreenLayoutDefinition>(asset);
  if (!style || !fields) return;
  if (!fields->Has("maxDuration")) FUZZ_CHECK(style->maxDuration == 30);
  if (!fields->Has("hasMaxDuration")) FUZZ_CHECK(!style->hasMaxDuration);
  if (!fields->Has("progressBarFillColor")) FUZZ_CHECK(style->progressBarFillColor == Engine::Color::white());
  if (!fields->Has("effectsColor")) FUZZ_CHECK(style->effectsColor == Engine::Color::white());
  const auto players = fields->GetStringList("playerAssetReferences");
  FUZZ_CHECK(players.size() == style->playerAssetReferences.size());
  for (std::size_t i = 0; i < players.size(); ++i) FUZZ_CHECK(style->playerAssetReferences[i].RuntimeKey() == players[i]);
  if (fields->Has("backgroundAssetReference"))
    FUZZ_CHECK(style->backgroundAssetReference.RuntimeKey() == fields->GetString("backgroundAssetReference"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = Fuzz::ContentFolder();
  VNT::UI::RegisterUIKitAssetTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  {
    std::ofstream out(g_folder / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  std::shared_ptr<BaseConfigAsset> loaded;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Load", [&] { loaded = ConfigAssetRegistry::Load("Fuzz"); });
  if (loaded) {
    std::optional<Engine::AssetDocument> document;
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetFiles::Load", [&] { document = Engine::ConfigAssetFiles::Load("Fuzz"); });
    if (document) Check(loaded, &document->fields);
  }
  std::shared_ptr<BaseConfigAsset> created;
  std::optional<Engine::AssetReader> fields;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Create", [&] {
    fields = Engine::AssetReader::Parse(text, "Fuzz");
    created = ConfigAssetRegistry::Create("UILoadingScreenLayoutDefinition", *fields, "Fuzz");
  });
  if (created) Check(created, &*fields);
  return 0;
}
