// Content catalogue files of the assets-by-key registry.
//
// Input: the catalogue's bytes, written to a scratch folder and read with LoadCatalog. It may fail
// only with FormatException; a catalogue that loaded registered only paths inside its folder, and
// loading any of its keys ends (a missing file fails the operation, never the caller).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vnt-fuzz-catalog-" + std::to_string(::getpid()));
  static const bool ready = [] {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "tips.txt") << "tip";
    Engine::SetContentCacheRoot((folder / "cache").string());
    return true;
  }();
  (void)ready;
  const std::string file = (folder / "catalog.json").string();
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  Fuzz::Run<Engine::FormatException>("AssetRegistry::LoadCatalog", [&] { Engine::AssetRegistry::LoadCatalog(file); });
  for (const char* key : {"Tips", "t-1", "Texture"}) {
    if (!Engine::AssetRegistry::Contains(key)) continue;
    auto handle = Engine::ContentDelivery::LoadAssetAsync<Engine::TextAsset>(key);
    Fuzz::Run<Engine::Exception>("WaitForCompletion", [&] { (void)handle.WaitForCompletion(); });
    FUZZ_CHECK(handle.IsDone());
  }
  Engine::ContentDelivery::ResetAssets();
  Engine::ContentDelivery::ClearResourceLocators();
  return 0;
}
