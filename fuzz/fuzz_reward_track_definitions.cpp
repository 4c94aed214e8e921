// The season reward track's and the tactical approach's designer data on any text: track
// definitions and their collection (items inline or by key, the fallback by key), the texts of a
// track, and the tactical approach visuals with their collection. The input is stored as
// "Fuzz.json" (read by whatever type it names) and also read as the fields of each type, with the
// season restrictions and overlays beside them.
//
// Reading fails only with FormatException or ArgumentException. A read track collection answers
// every mode with an item of that mode or its fallback; a read visual collection answers every
// approach with an item (never the fallback) whose range holds it, or the fallback.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"
#include "game/modes/presentation/FranchiseTacticalApproach.h"
#include "game/modes/presentation/SeasonRewardTrack.h"

namespace {

using Orvex::Core::BaseConfigAsset;
using Orvex::Core::ConfigAssetRegistry;
using VNT::Modes::FranchiseTacticalApproachVisualDefinitionCollection;
using VNT::Modes::MatchMode;
using VNT::Modes::SeasonRewardTrackDefinitionCollection;

std::filesystem::path g_folder;

void Check(const std::shared_ptr<BaseConfigAsset>& asset) {
  if (auto tracks = std::dynamic_pointer_cast<SeasonRewardTrackDefinitionCollection>(asset)) {
    for (auto mode : {MatchMode::Unknown, MatchMode::QuickGame, MatchMode::WeekendLeague, static_cast<MatchMode>(99)}) {
      const auto found = tracks->GetByMatchMode(mode);
      FUZZ_CHECK(found == tracks->_fallbackDefinition || (found && found->matchMode == mode));
    }
  }
  if (auto visuals = std::dynamic_pointer_cast<FranchiseTacticalApproachVisualDefinitionCollection>(asset)) {
    for (float value : {-1.0f, 0.0f, 0.35f, 0.5f, 1.0f, 2.0f, std::nanf("")}) {
      const auto found = visuals->GetByNormalizedTacticalApproach(value);
      if (found == visuals->_fallback) continue;
      FUZZ_CHECK(found && found->normalizedRangeMin <= value && value <= found->normalizedRangeMax);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static auto* engine = new Engine::Testing::EngineHarness();
  (void)engine;
  g_folder = Fuzz::ContentFolder();
  VNT::Modes::RegisterModesPresentationAssetTypes();
  // Assets the collections may name by key.
  std::ofstream(g_folder / "WeekendTrack.json")
      << R"({"type":"SeasonRewardTrackDefinition","fields":{"canClaimInTrack":true,"matchMode":4}})";
  std::ofstream(g_folder / "Balanced.json")
      << R"({"type":"FranchiseTacticalApproachVisualDefinition","fields":{"normalizedRangeMin":0.35,"normalizedRangeMax":0.65}})";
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
  for (const char* type : {"SeasonRewardTrackDefinitionCollection", "SeasonRewardTrackDefinition", "SeasonRewardTrackVisualDefinition",
                           "FranchiseTacticalApproachVisualDefinitionCollection", "FranchiseTacticalApproachVisualDefinition",
                           "SeasonActiveContentRestrictionDefinition", "SeasonCanPlayMatchesContentRestrictionDefinition",
                           "SeasonProgressionOverlayDefinition", "ModeQualificationThresholdReachedOverlayDefinition"}) {
    std::shared_ptr<BaseConfigAsset> created;
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>(
        "ConfigAssetRegistry::Create", [&] { created = ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(text, "Fuzz"), "Fuzz"); });
    Check(created);
  }
  return 0;
}
