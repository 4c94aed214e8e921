// The training's designer data on any text: the fitness and efficiency calculators, the training
// definitions and visual definitions with their collections, the result and cone visuals, the
// fitness bands and the efficiency sprites. The input is stored as "Fuzz.json" (read by whatever
// type it names) and also read as the fields of each type.
//
// Reading fails only with FormatException or ArgumentException. A read collection answers every
// lookup with an entry that holds what was asked (never the fallback object) or its fallback; the
// fitness and efficiency pictures answer any value without reading outside their lists.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"
#include "game/training/presentation/PlayerTrainingVisualDefinitions.h"

namespace {

using Orvex::Core::BaseConfigAsset;
using Orvex::Core::ConfigAssetRegistry;
using namespace VNT::Training;

std::filesystem::path g_folder;

void Check(const std::shared_ptr<BaseConfigAsset>& asset) {
  constexpr std::int32_t kInts[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 3, 5, 6, 50, 100, 101,
                                    std::numeric_limits<std::int32_t>::max()};
  if (auto cones = std::dynamic_pointer_cast<PlayerTrainingConeVisualDefinitionCollection>(asset)) {
    for (float focus : {-1.0f, 0.0f, 1.5f, 4.99f, 5.0f, std::nanf("")}) {
      const auto found = cones->GetByFocus(focus);
      if (found == cones->_fallback) continue;
      FUZZ_CHECK(found && found->displayRange.x <= focus && focus < found->displayRange.y);
    }
  }
  if (auto results = std::dynamic_pointer_cast<PlayerTrainingResultVisualDefinitionCollection>(asset)) {
    for (std::int32_t quality : {0, 1, 2, 7}) {
      const auto wanted = static_cast<PlayerTrainingResult::Quality>(quality);
      const auto found = results->GetByQuality(wanted);
      FUZZ_CHECK(found == results->_fallback || (found && found->quality == wanted));
    }
  }
  if (auto visuals = std::dynamic_pointer_cast<PlayerTrainingVisualDefinitionCollection>(asset)) {
    for (std::int32_t seconds : kInts) {
      const auto found = visuals->GetByTrainingDuration(seconds);
      FUZZ_CHECK(!found || found->durationInSeconds == seconds);
    }
  }
  if (auto definitions = std::dynamic_pointer_cast<PlayerTrainingDefinitionCollection>(asset)) {
    for (std::int64_t id : {0, 1, 2, 99}) {
      const auto found = definitions->GetByIdOrFallback(id);
      FUZZ_CHECK(found == definitions->GetFallback() || (found && found->id == id));
    }
  }
  if (auto fitness = std::dynamic_pointer_cast<PlayerFitnessVisualDefinition>(asset))
    for (std::int32_t value : kInts) {
      const auto sprite = fitness->GetByFitness(value);
      FUZZ_CHECK(!sprite || std::any_of(fitness->visuals.begin(), fitness->visuals.end(), [&](const auto& v) { return v.sprite == sprite; }));
    }
  if (auto efficiency = std::dynamic_pointer_cast<PlayerTrainingTypeEfficiencyVisualDefinition>(asset))
    for (std::int32_t value : kInts) {
      const auto sprite = efficiency->GetByScaledFocus(value);
      const auto& sprites = efficiency->sprites;
      FUZZ_CHECK(sprites.empty() ? !sprite : std::find(sprites.begin(), sprites.end(), sprite) != sprites.end());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static auto* engine = new Engine::Testing::EngineHarness();
  (void)engine;
  g_folder = Fuzz::ContentFolder();
  RegisterTrainingAssetTypes();
  // Assets the collections may name by key.
  std::ofstream(g_folder / "Cone.json") << R"({"type":"PlayerTrainingConeVisualDefinition","fields":{"displayRange":{"x":0,"y":5}}})";
  std::ofstream(g_folder / "Result.json") << R"({"type":"PlayerTrainingResultVisualDefinition","fields":{"quality":1}})";
  std::ofstream(g_folder / "Visual.json") << R"({"type":"PlayerTrainingVisualDefinition","fields":{"durationInSeconds":3600}})";
  std::ofstream(g_folder / "Definition.json") << R"({"type":"PlayerTrainingDefinition","fields":{"id":1,"visualDefinition":"Visual"}})";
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
  Check(loaded);
  for (const char* type : {"PlayerFitnessCalculator", "PlayerTrainingEfficiencyCalculator", "PlayerTrainingVisualDefinition",
                           "PlayerTrainingDefinition", "PlayerTrainingDefinitionCollection", "PlayerTrainingVisualDefinitionCollection",
                           "PlayerTrainingResultVisualDefinition", "PlayerTrainingResultVisualDefinitionCollection",
                           "PlayerTrainingConeVisualDefinition", "PlayerTrainingConeVisualDefinitionCollection",
                           "PlayerFitnessVisualDefinition", "PlayerTrainingTypeEfficiencyVisualDefinition",
                           "PlayerTrainingEfficiencyAscendingSortDescriptor", "PlayerTrainingRankAscendingSortDescriptor"}) {
    std::shared_ptr<BaseConfigAsset> created;
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>(
        "ConfigAssetRegistry::Create", [&] { created = ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(text, "Fuzz"), "Fuzz"); });
    Check(created);
  }
  return 0;
}
