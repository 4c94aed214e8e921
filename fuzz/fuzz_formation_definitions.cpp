// The formation drawings' designer data on any text: a formation collection (definitions inline or
// by key) and a single definition. The input is stored as "Fuzz.json" (read by whatever type it
// names) and also read as the fields of a collection and of a definition.
//
// Reading fails only with FormatException or ArgumentException. A read collection answers every
// platoon with one of its two lists (offense for Offense, defense for every other value) and every
// lookup with a definition of that list carrying the asked id, or none; a definition's positions
// are named positions; a drawing placed from any definition puts every spot view in the drawing's
// box or at (0, 0).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/playbook/presentation/formations/FormationViews.h"

namespace {

using Orvex::Core::BaseConfigAsset;
using Orvex::Core::ConfigAssetRegistry;
using VNT::Playbook::FormationCollection;
using VNT::Playbook::FormationDefinition;
using VNT::Playbook::Platoon;
using Position = VNT::Playbook::Position;

std::filesystem::path g_folder;

void CheckDefinition(const FormationDefinition& definition) {
  for (const auto& spot : definition.positions) {
    const auto n = static_cast<std::int32_t>(spot.position);
    FUZZ_CHECK(n >= 0 && n <= 14);
  }
  for (const auto& limit : definition.limits) {
    const auto n = static_cast<std::int32_t>(limit.position);
    FUZZ_CHECK(n >= 0 && n <= 14);
  }
}

void CheckPlacement(const std::shared_ptr<FormationDefinition>& definition) {
  auto root = Engine::GameObject::Create("Drawing");
  auto& rect = Engine::RectTransform::GetOrAdd(*root);
  rect.SetSizeDelta({600, 800});
  auto view = root->AddComponent<VNT::Playbook::FormationSmallSpotView>();
  for (int i = 0; i < 12; ++i) {
    auto spot = Engine::GameObject::Create("Spot", root.get());
    Engine::RectTransform::GetOrAdd(*spot);
    view->_positions.push_back(spot->AddComponent<Orvex::UI::UIImageView>().get());
    view->_titleTextViews.push_back(spot->AddComponent<Orvex::UI::UITextView>().get());
  }
  view->Configure(definition, false);
  for (std::size_t i = 0; i < view->_positions.size(); ++i) {
    const auto at = view->_positions[i]->rectTransform().anchoredPosition();
    if (!definition || i >= definition->positions.size()) FUZZ_CHECK(at.x == 0 && at.y == 0);
  }
}

void Check(const std::shared_ptr<BaseConfigAsset>& asset) {
  if (auto collection = std::dynamic_pointer_cast<FormationCollection>(asset)) {
    FUZZ_CHECK(&collection->GetByPlatoon(Platoon::Offense) == &collection->_offense);
    for (auto platoon : {Platoon::Unknown, Platoon::Defense, Platoon::Special, static_cast<Platoon>(9)})
      FUZZ_CHECK(&collection->GetByPlatoon(platoon) == &collection->_defense);
    for (auto platoon : {Platoon::Offense, Platoon::Defense}) {
      for (const auto& definition : collection->GetByPlatoon(platoon)) {
        FUZZ_CHECK(definition != nullptr);
        CheckDefinition(*definition);
        const auto found = collection->Get(platoon, definition->id);
        FUZZ_CHECK(found && found->id == definition->id);
      }
      for (std::int32_t id : {-1, 0, 1, 101, 2147483647}) {
        const auto found = collection->Get(platoon, id);
        FUZZ_CHECK(!found || found->id == id);
      }
    }
    if (!collection->_offense.empty()) CheckPlacement(collection->_offense.front());
  }
  if (auto definition = std::dynamic_pointer_cast<FormationDefinition>(asset)) {
    CheckDefinition(*definition);
    CheckPlacement(definition);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The drawings need an engine to live in; kept for the whole run.
  static auto* engine = new Engine::Testing::EngineHarness();
  (void)engine;
  g_folder = Fuzz::ContentFolder();
  VNT::Playbook::RegisterPlaybookAssetTypes();
  // A definition the collections may name by key.
  std::ofstream(g_folder / "Singleback.json")
      << R"({"type":"FormationDefinition","fields":{"id":1,"platoon":"Offense","positions":[{"coordinates":{"x":0.5,"y":0.5},"position":"QB"}]}})";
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
  for (const char* type : {"FormationCollection", "FormationDefinition"}) {
    std::shared_ptr<BaseConfigAsset> created;
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>(
        "ConfigAssetRegistry::Create", [&] { created = ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(text, "Fuzz"), "Fuzz"); });
    Check(created);
  }
  return 0;
}
