// The post-match feedback's designer data on any text: the tip collection and every kind of tip
// group. The input is stored as "Fuzz.json" (read by whatever type it names) and also read as the
// fields of the collection and of each group kind.
//
// Reading fails only with FormatException or ArgumentException. A read group answers both sides of
// a sample match with its own priority and a text of its own list, or with nothing; a collection
// chooses both sides' texts without failing.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"
#include "game/match/presentation/MatchFeedbackGroups.h"

namespace {

using Orvex::Core::BaseConfigAsset;
using Orvex::Core::ConfigAssetRegistry;
using VNT::Match::MatchFeedbackDefinitionCollection;
using VNT::Match::MatchFeedbackGroupDefinitionBase;
using VNT::Match::MatchFeedbackViewModel;

std::filesystem::path g_folder;

// A won match of one player a side and balanced presets of four formations.
MatchFeedbackViewModel Sample() {
  MatchFeedbackViewModel model;
  model.match = std::make_shared<VNT::Match::MatchViewModel>();
  model.match->id = 9;
  model.match->matchId = 900;
  model.match->hasWonMatch = true;
  model.ownOffensiveTactic = std::make_shared<VNT::Playbook::OffenseTacticsViewModel>();
  model.ownDefenseTactic = std::make_shared<VNT::Playbook::DefenseTacticsViewModel>();
  for (int i = 0; i < 4; ++i) {
    auto formation = std::make_shared<VNT::Playbook::FormationViewModel>();
    formation->slotIndex = i;
    model.ownOffensiveTactic->formations.push_back(formation);
    model.ownDefenseTactic->formations.push_back(formation);
  }
  auto player = std::make_shared<VNT::Players::UserPlayerViewModel>();
  model.ownPlayers = {player};
  model.opponentPlayers = {player};
  return model;
}

void CheckAnswer(const MatchFeedbackGroupDefinitionBase& group, bool top, const VNT::Match::MatchFeedbackAnswer& answer) {
  if (!answer.second) return;
  const auto& definition = group.GetDefinition(top);
  FUZZ_CHECK(answer.first == definition.priority);
  FUZZ_CHECK(!definition.localizations.empty());
}

void Check(const std::shared_ptr<BaseConfigAsset>& asset) {
  const auto model = Sample();
  if (auto group = std::dynamic_pointer_cast<MatchFeedbackGroupDefinitionBase>(asset)) {
    CheckAnswer(*group, true, group->GetLocalizedDataForTop(model));
    CheckAnswer(*group, false, group->GetLocalizedDataForTip(model));
    for (std::int64_t seed : {std::int64_t{0}, std::int64_t{-7}, std::int64_t{9223372036854775807}}) {
      const auto text = group->_positiveFeedback.GetLocalizationBySeed(seed);
      FUZZ_CHECK(text.has_value() == !group->_positiveFeedback.localizations.empty());
    }
  }
  if (auto collection = std::dynamic_pointer_cast<MatchFeedbackDefinitionCollection>(asset)) {
    (void)collection->GetLocalizedString(true, model);
    (void)collection->GetLocalizedString(false, model);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static auto* engine = new Engine::Testing::EngineHarness();
  (void)engine;
  g_folder = Fuzz::ContentFolder();
  VNT::Match::RegisterMatchFeedbackAssetTypes();
  // A group the collections may name by key.
  std::ofstream(g_folder / "Group.json")
      << R"({"type":"MatchFeedbackOffensiveFormationsSelectedGroupDefinition","fields":{"_positiveFeedback":{"priority":1,"localizations":[{"table":"T","key":"K"}]}}})";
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
  for (const char* type : {"MatchFeedbackDefinitionCollection", "MatchFeedbackDefinition", "MatchFeedbackFocusCompareOpponentGroupDefinition",
                           "MatchFeedbackOverallUnEvenlyMatchedGroupDefinition", "MatchFeedbackRosterFitnessGroupDefinition",
                           "MatchFeedbackRosterFocusGroupDefinition", "MatchFeedbackUnbalancedRosterGroupDefinition",
                           "MatchFeedbackMystifyScreensGroupDefinition"}) {
    std::shared_ptr<BaseConfigAsset> created;
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>(
        "ConfigAssetRegistry::Create", [&] { created = ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(text, "Fuzz"), "Fuzz"); });
    Check(created);
  }
  return 0;
}
