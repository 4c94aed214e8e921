// The performance module's designer data and the device text it parses:
//
//   - the first byte chooses the part; the rest is the input;
//   - 0: the text is stored as "OrvexPerformanceTiersConfiguration.json" in a content folder, read
//     as the configuration asset, and a device is sorted with it;
//   - 1: the text is stored as "OrvexPerformanceConfiguration.json" and read as the refresh-rate
//     settings, whose divisor is then worked out from every rate it names;
//   - otherwise: the text is the device's graphics API version, parsed and used for a tier.
//
// Reading an asset fails only with FormatException (malformed data); sorting a device and parsing
// a version never fail, and a parsed version is never negative.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/core/DeviceFacts.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/services/performance/OrvexPerformanceConfiguration.h"
#include "framework/services/performance/OrvexPerformanceTiersConfiguration.h"
#include "framework/services/performance/ScreenHelper.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::filesystem::path g_folder;

void Store(const char* file, const std::string& text) {
  std::ofstream out(g_folder / file, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = Fuzz::ContentFolder();
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Performance::OrvexPerformanceTiersConfiguration>();
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Performance::OrvexPerformanceConfiguration>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  using namespace Orvex::Performance;
  using Tiers = OrvexPerformanceTiersConfiguration;

  if (bytes[0] % 3 == 0) {
    Store("OrvexPerformanceTiersConfiguration.json", text);
    std::shared_ptr<Tiers> tiers;
    Fuzz::Run<Engine::FormatException>("Load", [&] {
      tiers = std::dynamic_pointer_cast<Tiers>(Orvex::Core::ConfigAssetRegistry::Load("OrvexPerformanceTiersConfiguration"));
    });
    if (!tiers) return 0;
    Fuzz::Run<>("Evaluate", [&] {
      const auto tier = tiers->EvaluateCurrentDevice(true);
      FUZZ_CHECK(tier == Tiers::Tier::Low || tier == Tiers::Tier::Medium || tier == Tiers::Tier::High);
      tiers->Reset();
      tiers->EvaluateCurrentDevice(true);
    });
    return 0;
  }
  if (bytes[0] % 3 == 1) {
    Store("OrvexPerformanceConfiguration.json", text);
    std::shared_ptr<OrvexPerformanceConfiguration> config;
    Fuzz::Run<Engine::FormatException>("Load", [&] {
      config = std::dynamic_pointer_cast<OrvexPerformanceConfiguration>(
          Orvex::Core::ConfigAssetRegistry::Load("OrvexPerformanceConfiguration"));
    });
    if (!config) return 0;
    Fuzz::Run<>("Divisor", [&] {
      for (float base : {0.0f, 60.0f, static_cast<float>(config->defaultRefreshRate)}) {
        const auto divisor = ScreenHelper::GetIdleRefreshRateDivisor(base, config->minRefreshRate);
        FUZZ_CHECK(divisor >= 1);
        // The idle rate of the frame-rate table: a whole division that must not trap.
        (void)(config->defaultRefreshRate / divisor);
      }
    });
    return 0;
  }
  Fuzz::Run<>("ParseGlesVersion", [&] {
    const auto [major, minor] = Tiers::ParseGlesVersion(text);
    FUZZ_CHECK(major >= 0 && minor >= 0);
    Engine::DeviceFacts::SetGraphicsDeviceVersion(text);
    Engine::DeviceFacts::SetDeviceModel(text);
    Engine::DeviceFacts::SetGraphicsDeviceName(text);
    Tiers tiers;
    tiers.Reset();
    tiers.EvaluateCurrentDevice(true);
  });
  return 0;
}
