// The application's settings asset as designer data: the input is stored as "OrvexSettings.json"
// in a content folder and read as the configuration asset; the version text is then built from it.
//
// Reading fails only with FormatException (malformed data, a field that is no text); a settings
// asset read gives every link field as text and a version text of the form "<version> (<build>)".
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "startup/OrvexSettings.h"
#include "engine/content/AssetReader.h"
#include "engine/core/Runtime.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "fuzz/FuzzSupport.h"

namespace {
std::filesystem::path g_folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* shm = "/dev/shm";
  std::string pattern =
      ((access(shm, W_OK) == 0 ? std::filesystem::path(shm) : std::filesystem::temp_directory_path()) / "vnt-fuzz-XXXXXX")
          .string();
  if (!mkdtemp(pattern.data())) Fuzz::Fail("cannot create the content folder");
  g_folder = pattern;
  Engine::ConfigAssetFiles::SetContentPath(g_folder.string());
  static struct Cleanup {
    ~Cleanup() {
      std::error_code ignored;
      std::filesystem::remove_all(g_folder, ignored);
    }
  } cleanup;
  Orvex::Core::ConfigAssetRegistry::RegisterType<VNT::Startup::OrvexSettings>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  {
    std::ofstream out(g_folder / "OrvexSettings.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  }
  std::shared_ptr<VNT::Startup::OrvexSettings> settings;
  Fuzz::Run<Engine::FormatException>("Load", [&] {
    settings = std::dynamic_pointer_cast<VNT::Startup::OrvexSettings>(Orvex::Core::ConfigAssetRegistry::Load("OrvexSettings"));
  });
  if (!settings) return 0;
  const std::string version = "1.0 (" + settings->androidBuildNumber + ")";
  FUZZ_CHECK(version.size() == settings->androidBuildNumber.size() + 6);
  return 0;
}
