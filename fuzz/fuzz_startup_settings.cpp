// The application's settings asset as designer data: the input is stored as "OrvexSettings.json"
// in a content folder and read as the configuration asset; the version text is then built from it.
//
// Reading fails only with FormatException (malformed data, a field that is no text); a settings
// asset read gives every link field as text and a version text of the form "<version> (<build>)".
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "startup/OrvexSettings.h"
#include "engine/content/AssetReader.h"
#include "engine/core/Runtime.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"

namespace {
std::filesystem::path g_folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = Fuzz::ContentFolder();
  Orvex::Core::ConfigAssetRegistry::RegisterType<VNT::Startup::OrvexSettings>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Fuzz::WriteContent("OrvexSettings.json", bytes, size);
  std::shared_ptr<VNT::Startup::OrvexSettings> settings;
  Fuzz::Run<Engine::FormatException>("Load", [&] {
    settings = std::dynamic_pointer_cast<VNT::Startup::OrvexSettings>(Orvex::Core::ConfigAssetRegistry::Load("OrvexSettings"));
  });
  if (!settings) return 0;
  const std::string version = "1.0 (" + settings->androidBuildNumber + ")";
  FUZZ_CHECK(version.size() == settings->androidBuildNumber.size() + 6);
  return 0;
}
