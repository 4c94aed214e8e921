// The base franchises as designer data: the input is stored as "FranchiseDefinitionCollection.json"
// in a content folder and read as the configuration asset (inline definitions, or definitions by
// key, which resolve to the same folder).
//
// Reading fails only with FormatException; a collection read answers GetById of each listed id
// with the first definition of that id, and none for an id no definition holds.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "startup/account/bindings/FranchiseDefinitions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"

namespace {
std::filesystem::path g_folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = Fuzz::ContentFolder();
  VNT::Account::RegisterFranchiseDefinitionAssetTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Fuzz::WriteContent("FranchiseDefinitionCollection.json", bytes, size);
  std::shared_ptr<VNT::Account::FranchiseDefinitionCollection> collection;
  Fuzz::Run<Engine::FormatException>("Load", [&] {
    collection = std::dynamic_pointer_cast<VNT::Account::FranchiseDefinitionCollection>(
        Orvex::Core::ConfigAssetRegistry::Load("FranchiseDefinitionCollection"));
  });
  if (!collection) return 0;
  std::set<std::int32_t> ids;
  for (const auto& definition : collection->GetAll()) {
    FUZZ_CHECK(definition != nullptr);
    ids.insert(definition->id);
    auto found = collection->GetById(definition->id);
    FUZZ_CHECK(found != nullptr && found->id == definition->id);
  }
  std::int32_t missing = 0;
  while (ids.count(missing)) ++missing;
  FUZZ_CHECK(collection->GetById(missing) == nullptr);
  return 0;
}
