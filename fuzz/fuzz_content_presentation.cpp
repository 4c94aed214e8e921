// What the catalogue's presentation reads from outside: the server's packs, rewards, consumables,
// collectibles and behaviours mapped into view models and shown in a grouping row of entity
// slots; and the definition data files (definition collections, franchise styles with their
// collectible metadata, the entity filter's restrictions) loaded as whole asset documents.
//
// The first byte picks the reader; the rest is its input. Decoding fails only with JsonException,
// loading only with FormatException or ArgumentException. Mapped lists keep only known types and
// are ordered; a row never shows more slots than it has and every grouped amount is at least 1;
// a loaded definition collection answers every id with a definition or its fallback, and a style
// collection never lists its fallback among its items.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonException.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/entities/EntityFilter.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/api/ApiDecode.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzSupport.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "game/content/presentation/GameContentPresentationAssetTypes.h"

namespace {

using namespace Orvex::Content;
using Engine::Json::JsonException;

template <class T>
T Decode(std::string_view text) {
  // The value starts empty and is assigned only when decoding succeeds, so a JsonException leaves
  // a list pointer null. Callers rely on that: their "if (auto x = Decode...)" skips the checks
  // for text that is not of that shape.
  T value{};
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] { value = Orvex::Core::DecodeJsonAs<T>(text); });
  return value;
}

// Type 1 sorts first, type 3 second and every other type ties at 3. CheckMapped allows ties, so
// types 1, 3, 5, 2 give 1, 2, 3, 3 and pass, while 3, 1 fails.
class Order final : public IEntityReferenceSorter {
 public:
  std::int32_t GetSortOrder(std::int64_t typeId) const override { return typeId == 1 ? 1 : typeId == 3 ? 2 : 3; }
};
// Accepts 0 to 18 without 13 and 14: 12 and 15 are kept; -1, 13 and 19 are not. The mappers and
// CheckMapped share this rule, so a change here moves both sides together.
class Known final : public IEntityReferenceTypeValidator {
 public:
  bool Exists(std::int64_t typeId) const override { return typeId >= 0 && typeId <= 18 && typeId != 13 && typeId != 14; }
};

struct Fixture {
  // Declared first so that it is built before, and would be destroyed after, the paths and game
  // objects below.
  Engine::Testing::EngineHarness engine;
  std::filesystem::path content;
  std::shared_ptr<EntityReferenceViewModelMapper> entities = std::make_shared<EntityReferenceViewModelMapper>(
      std::make_shared<BehaviourViewModelMapper>(), std::make_shared<Order>(), std::make_shared<Known>());
  std::shared_ptr<Engine::GameObject> rowObject;
  std::shared_ptr<EntityReferencesBindableView> row;
  std::vector<std::shared_ptr<Engine::GameObject>> slotObjects;

  Fixture() {
    content = std::filesystem::path(engine.PersistentPath()) / "content";
    // The folder has to exist before the first Write, because an ofstream creates files but no
    // directories.
    std::filesystem::create_directories(content);
    Engine::ConfigAssetFiles::SetContentPath(content.string());
    VNT::Content::RegisterGameContentPresentationAssetTypes();
    // These two well-formed documents stay in the folder for the whole run; only Fuzz.json is
    // rewritten per input.
    Write("Style", R"({"type":"FranchiseStyleDefinition","fields":{"styleId":3,"sprite":"s"}})");
    Write("Pack", R"({"type":"PackDefinition","fields":{"id":77}})");
    rowObject = Engine::GameObject::Create("Row");
    Engine::RectTransform::GetOrAdd(*rowObject);
    row = rowObject->AddComponent<EntityReferencesBindableView>();
    row->_shouldGroupEntities = true;
    // Three slots are few enough that a decoded list can easily hold more entities than the row
    // can show.
    for (int i = 0; i < 3; ++i) {
      auto slot = Engine::GameObject::Create("Slot", rowObject.get());
      Engine::RectTransform::GetOrAdd(*slot);
      row->_bindableViews.push_back(slot->AddComponent<EntityReferenceBindableView>());
      // The fixture keeps an owning pointer to each slot object. The move comes last because the
      // lines above still use slot.
      slotObjects.push_back(std::move(slot));
    }
  }
  void Write(const std::string& key, std::string_view text) const {
    // Truncation keeps the tail of a longer earlier input out of a shorter one, and binary mode
    // keeps the bytes unchanged. The stream closes on return, so the file is complete before Load
    // reads it.
    std::ofstream out(content / (key + ".json"), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
};

void CheckMapped(Fixture& f, const EntityReferenceViewModelList& mapped) {
  FUZZ_CHECK(mapped);
  Order order;
  for (std::size_t i = 0; i < mapped->size(); ++i) {
    FUZZ_CHECK((*mapped)[i] && Known().Exists((*mapped)[i]->typeId));
    if (i > 0) FUZZ_CHECK(order.GetSortOrder((*mapped)[i - 1]->typeId) <= order.GetSortOrder((*mapped)[i]->typeId));
  }
  // The same row is bound again for every list and every input, so each Bind must replace what the
  // last one showed. Inactive slots are not examined.
  f.row->Bind(mapped);
  for (const auto& slot : f.row->_bindableViews)
    if (slot->GetGameObject()->ActiveSelf()) FUZZ_CHECK(slot->model && slot->model->amount >= 1);
}

// The same text is tried as each model in turn, and one failed decode does not stop the next. The
// mappers run outside Fuzz::Run, so an exception from one of them escapes and ends the run.
void MapServerModels(Fixture& f, std::string_view text) {
  if (auto rewards = Decode<RewardList>(text)) {
    auto definitions = std::make_shared<RewardDefinitionCollection>();
    RewardViewModelMapper mapper(definitions, f.entities);
    for (const auto& reward : *rewards)
      if (auto viewModel = mapper.MapSingle(reward)) CheckMapped(f, viewModel->entities);
  }
  if (auto references = Decode<ContentList<EntityReference>>(text)) CheckMapped(f, f.entities->MapMany(references));
  if (auto owned = Decode<UserEntityReferenceList>(text)) {
    UserEntityReferenceViewModelMapper mapper(f.entities, std::make_shared<Known>());
    auto mapped = mapper.MapMany(owned);
    // Owned references of unknown type may be dropped, but mapping must not add entries.
    FUZZ_CHECK(mapped && mapped->size() <= owned->size());
  }
  if (auto packs = Decode<PackList>(text)) {
    PackViewModelMapper mapper(std::make_shared<PackDefinitionCollection>());
    for (const auto& pack : *packs) {
      // A null pack is mapped too, to exercise that path; the skip comes afterwards because there
      // is nothing to compare the result with.
      auto viewModel = mapper.MapSingle(pack);
      if (!pack) continue;
      FUZZ_CHECK(viewModel->odds.size() == pack->odds.size());
      for (const auto& odds : viewModel->odds) FUZZ_CHECK(viewModel->GetOddsForProperty(odds.propertyId));
    }
  }
  if (auto consumables = Decode<ConsumableList>(text)) (void)ConsumableViewModelMapper(nullptr).MapMany(*consumables);
  if (auto collectibles = Decode<CollectibleList>(text)) {
    CollectibleViewModelCollection collection;
    CollectibleViewModelMapper mapper(nullptr);
    for (const auto& collectible : *collectibles)
      if (collectible) collection.Add(collectible->id, mapper.MapSingle(collectible));
    // A second pass, so that each lookup by type sees the full collection. It checks that no other
    // type slips in; an empty answer passes as well.
    for (const auto& collectible : *collectibles)
      if (collectible)
        for (const auto& viewModel : collection.GetByType(collectible->type)) FUZZ_CHECK(viewModel->type == collectible->type);
  }
}

template <class TCollection>
void CheckDefinitions(const std::shared_ptr<Orvex::Core::BaseConfigAsset>& loaded) {
  // The cast gives null both for a failed load and for an asset of another type, so
  // LoadDefinitions can try every collection type in turn.
  auto collection = std::dynamic_pointer_cast<TCollection>(loaded);
  if (!collection) return;
  for (const auto& definition : collection->GetAll()) {
    if (!definition) continue;
    FUZZ_CHECK(collection->GetById(definition->id));
    // Only ids are compared, so with two definitions of id 77 either one may be returned. The
    // fallback would fail here unless it had the same id.
    FUZZ_CHECK(collection->GetByIdOrFallback(definition->id)->id == definition->id);
  }
}

void LoadDefinitions(Fixture& f, std::string_view text) {
  f.Write("Fuzz", text);
  // Stays null when Load throws one of the two accepted exceptions, and then none of the checks
  // below apply.
  std::shared_ptr<Orvex::Core::BaseConfigAsset> loaded;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Load",
                                                                [&] { loaded = Orvex::Core::ConfigAssetRegistry::Load("Fuzz"); });
  CheckDefinitions<PackDefinitionCollection>(loaded);
  CheckDefinitions<ConsumableDefinitionCollection>(loaded);
  CheckDefinitions<CollectibleDefinitionCollection>(loaded);
  CheckDefinitions<RewardDefinitionCollection>(loaded);
  if (auto styles = std::dynamic_pointer_cast<VNT::Content::FranchiseStyleCollection>(loaded)) {
    for (const auto& style : styles->GetAllItems()) FUZZ_CHECK(style != styles->_fallbackDefinition);
    // The range includes both ends: with a maximum of 3, styles 1, 2 and 3 pass while 0 and 4
    // fail.
    for (const auto& style : styles->GetAllDefaultItems())
      FUZZ_CHECK(style->styleId >= 1 && style->styleId <= styles->_maxDefaultStyleId);
    // This list may hold null entries, which are skipped; every other style's id must resolve to
    // some definition.
    for (const auto& style : styles->styles())
      if (style) FUZZ_CHECK(styles->GetByFranchiseStyleId(style->styleId));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static Fixture* fixture = new Fixture();  // one engine for the process
  if (size == 0) return 0;
  // Must follow the size check, since size - 1 would wrap around for an empty input.
  const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  // Parity picks the reader: a first byte of '0' (48) maps server models, '1' (49) loads a
  // definition file.
  if (bytes[0] % 2 == 0) MapServerModels(*fixture, text);
  else LoadDefinitions(*fixture, text);
  return 0;
}
