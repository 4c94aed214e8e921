// The product definitions' data files on any text: the input is stored as "Fuzz.json" (read by
// whatever type it names, the product definition collection among them) and also read as the
// fields of a ProductDefinition, whose "metadata" list may hold the app-store entries
// ("ProductDefinitionIAPMetadata") and the economy's own metadata types.
//
// Reading fails only with FormatException or ArgumentException; a definition read keeps the id
// the file gave, and a single app-store entry read holds the flag and price the file gave (a flag
// left out is false, a price left out 0).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/economy/presentation/EconomyPresentationAssetTypes.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"
#include "game/shop/bootstrap/ShopOverlayAssetTypes.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"

namespace {

using Orvex::Core::BaseConfigAsset;
using Orvex::Core::ConfigAssetRegistry;

std::filesystem::path g_folder;

void Check(const std::shared_ptr<BaseConfigAsset>& asset, const Engine::AssetReader& fields) {
  auto definition = std::dynamic_pointer_cast<Orvex::Economy::ProductDefinition>(asset);
  if (!definition) return;
  FUZZ_CHECK(definition->id == fields.GetLong("id"));
  const auto store = definition->metadata.GetMetadata<VNT::Shop::ProductDefinitionIAPMetadata>();
  if (!store) return;
  // With one app-store entry in the list, it is the one kept.
  std::vector<Engine::AssetReader> entries;
  for (const auto& item : fields.GetObjectList("metadata"))
    if (item.GetString("type") == "ProductDefinitionIAPMetadata") entries.push_back(item);
  if (entries.size() != 1) return;
  FUZZ_CHECK(store->isIAP == entries[0].GetBool("isIAP"));
  FUZZ_CHECK(store->priceUSD == entries[0].GetDouble("priceUSD"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = Fuzz::ContentFolder();
  Orvex::Economy::RegisterEconomyPresentationAssetTypes();
  VNT::Shop::RegisterShopOverlayAssetTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  {
    std::ofstream out(g_folder / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Load", [&] { ConfigAssetRegistry::Load("Fuzz"); });
  std::shared_ptr<BaseConfigAsset> created;
  std::optional<Engine::AssetReader> fields;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Create", [&] {
    fields = Engine::AssetReader::Parse(text, "Fuzz");
    created = ConfigAssetRegistry::Create("ProductDefinition", *fields, "Fuzz");
  });
  if (created) Check(created, *fields);
  return 0;
}
