// The match preparation checklist's designer data on any text: the step collection and every kind
// of step. The input is stored as "Fuzz.json" (read by whatever type it names) and also read as the
// fields of the collection and of each step kind; the collection may name the shipped steps by key.
//
// Reading fails only with FormatException or ArgumentException. A read collection holds no missing
// step and answers every percentage with the first band holding it, or with none when no band
// does; a read step has calculated nothing yet (0 points, no description arguments, no deep-link
// parameters) and scores its focus points inside 0..value. A step's deep link (any text read as a
// "DeeplinkDefinition" too) names a template and one of the two presentation modes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzContentFolder.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "fuzz/FuzzSupport.h"
#include "game/match/presentation/MatchPreparation.h"

namespace {

using Orvex::Core::BaseConfigAsset;
using Orvex::Core::ConfigAssetRegistry;
using VNT::Match::MatchPreparationDefinition;
using VNT::Match::MatchPreparationDefinitionCollection;
using VNT::Match::MatchPreparationFocusDefinition;

std::filesystem::path g_folder;

void CheckLink(const std::shared_ptr<BaseConfigAsset>& asset) {
  auto link = std::dynamic_pointer_cast<Orvex::Presentation::DeeplinkDefinition>(asset);
  if (!link) return;
  FUZZ_CHECK(!link->viewControllerTemplate.empty());
  FUZZ_CHECK(link->presentationMode == Orvex::Presentation::UIViewControllerPresentationMode::FullScreen ||
             link->presentationMode == Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
}

void CheckStep(MatchPreparationDefinition& step) {
  CheckLink(step.deeplink);
  FUZZ_CHECK(step.currentValue == 0);
  FUZZ_CHECK(!step.GetDescriptionData().has_value());
  const auto data = step.GetDeeplinkData();
  FUZZ_CHECK(data != nullptr && data->Count() == 0);
  if (dynamic_cast<VNT::Match::MatchPreparationOpponentCheckedDefinition*>(&step)) FUZZ_CHECK(!step.CanOpenDeeplink());
  if (dynamic_cast<MatchPreparationFocusDefinition*>(&step) && step.value >= 0) {
    // The full focus scale against the shipped threshold and the smallest one.
    for (float threshold : {4.0f, 0.05f}) {
      for (float focus : {0.0f, 2.5f, 5.0f}) {
        const auto points = MatchPreparationFocusDefinition::Points(focus, threshold, step.value);
        FUZZ_CHECK(points >= 0);
        if (focus <= threshold) FUZZ_CHECK(points <= step.value);
      }
    }
  }
}

void Check(const std::shared_ptr<BaseConfigAsset>& asset) {
  CheckLink(asset);
  if (auto step = std::dynamic_pointer_cast<MatchPreparationDefinition>(asset)) CheckStep(*step);
  if (auto collection = std::dynamic_pointer_cast<MatchPreparationDefinitionCollection>(asset)) {
    for (const auto& step : collection->definitions) {
      FUZZ_CHECK(step != nullptr);
      CheckStep(*step);
    }
    for (std::int32_t percentage : {-1, 0, 59, 60, 79, 80, 100, 101, 2147483647}) {
      const auto* band = collection->GetThresholdByPercentage(percentage);
      const MatchPreparationDefinitionCollection::Threshold* first = nullptr;
      for (const auto& threshold : collection->thresholds) {
        if (threshold.min <= percentage && percentage <= threshold.max) {
          first = &threshold;
          break;
        }
      }
      FUZZ_CHECK(band == first);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static auto* engine = new Engine::Testing::EngineHarness();
  (void)engine;
  g_folder = Fuzz::ContentFolder();
  VNT::Match::RegisterMatchPreparationAssetTypes();
  // Steps the collections may name by key, as shipped.
  std::ofstream(g_folder / "MatchPreparation.Fitness.json")
      << R"({"type":"MatchPreparationFitnessDefinition","fields":{"deeplink":"","value":15,)"
         R"("descriptionLocalization":{"table":"Match","key":"Prep_Fitness_Description"},"_fitnessThreshold":"MatchPreparationFitnessThreshold"}})";
  std::ofstream(g_folder / "MatchPreparation.OpponentChecked.json")
      << R"({"type":"MatchPreparationOpponentCheckedDefinition","fields":{"deeplink":"","value":15,)"
         R"("ctaLocalization":{"table":"Match","key":"Prep_Opponent_Cta"}}})";
  // A deep link the steps may name by key, as shipped.
  std::ofstream(g_folder / "Deeplink.Lineup.json")
      << R"({"type":"DeeplinkDefinition","fields":{"viewControllerTemplate":"Lineup","url":"vnt://lineup","type":"VNT.Playbook.LineupView"}})";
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
  for (const char* type : {"DeeplinkDefinition", "MatchPreparationDefinitionCollection", "MatchPreparationDefensiveFormationsDefinition",
                           "MatchPreparationOffensiveFormationsDefinition", "MatchPreparationFitnessDefinition", "MatchPreparationFocusDefinition",
                           "MatchPreparationOpponentCheckedDefinition", "MatchPreparationStartersAreBestPlayersDefinition"}) {
    std::shared_ptr<BaseConfigAsset> created;
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>(
        "ConfigAssetRegistry::Create", [&] { created = ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(text, "Fuzz"), "Fuzz"); });
    Check(created);
  }
  return 0;
}
