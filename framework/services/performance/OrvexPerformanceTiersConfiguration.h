#pragma once
// OrvexPerformanceTiersConfiguration (data file of the same name): sorts the device into Low,
// Medium or High from what it reports about itself, once per run.
//
//   auto tier = OrvexPerformanceTiersConfiguration::instance()->EvaluateCurrentDevice(false);
//
// EvaluateCurrentDevice: the kept tier unless `forceRefresh` or none is kept yet; else the device's
// capabilities are read, a bad device is Low, any other is High when it meets `_high`, else Medium
// when it meets `_medium`, else Low (`_low` is never consulted), and the result is kept.
// Bad: the manufacturer, model or graphics processor (lower-cased) contains a listed text, or the
// memory or core count is at or below its limit. A requirement of −1 asks nothing; the OpenGL ES
// version must be at least (minGlesMajor, minGlesMinor); the allow and deny lists test containment
// in the lower-cased manufacturer and graphics processor, and empty texts in them count for nothing.
// Nothing fails outward: an unreadable manufacturer is "Unknown", an unreadable version 0.0.
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/config/OrvexConfiguration.h"

namespace Orvex::Performance {

class OrvexPerformanceTiersConfiguration : public Core::OrvexConfiguration<OrvexPerformanceTiersConfiguration> {
 public:
  enum class Tier : std::int32_t { Low = 0, Medium = 1, High = 2 };

  struct Capabilities {
    std::int32_t ram = 0;  // MB
    std::int32_t cpuCores = 0;
    std::int32_t shaderLevel = 0;
    std::int32_t maxTextureSize = 0;
    std::int32_t glesMajor = 0;
    std::int32_t glesMinor = 0;
    std::string manufacturer;
    std::string gpuName;
    std::string deviceModel;
    std::string glVersionRaw;
    bool operator==(const Capabilities&) const = default;
  };

  struct TierRequirements {
    std::int32_t minRam = -1;
    std::int32_t minCpuCores = -1;
    std::int32_t minShaderLevel = -1;
    std::int32_t minMaxTextureSize = -1;
    std::int32_t minGlesMajor = -1;
    // Asked only when the major version equals minGlesMajor.
    std::int32_t minGlesMinor = -1;
    std::vector<std::string> manufacturerAllowAny;
    std::vector<std::string> manufacturerDenyAny;
    std::vector<std::string> gpuAllowAny;
    std::vector<std::string> gpuDenyAny;
  };

  // ---- Designer data (a new asset's values) ---------------------------------------------------
  TierRequirements _low;  // not consulted by the decision
  TierRequirements _medium;
  TierRequirements _high;
  std::vector<std::string> _badManufacturerContains{"tecno",  "infinix", "itel",    "symphony",
                                                    "walton", "gionee",  "mobicel", "wiko",
                                                    "blu",    "bmobile", "evercoss", "condor"};
  std::vector<std::string> _badModelContains{
      "pop 7",     "smart 8",  "a50",      "a3",          "realme c31", "rmx3501",    "rmx5303",   " c71",
      "mi 10t",    "m2007j3",  "redmi a",  "poco c",      "realme c",   "vivo y0",    "oppo a1k",  "huawei y",
      "zte blade a", "moto e", "nokia c",  "galaxy a0",   "lava z",     "itel a",     "infinix smart", "tecno pop"};
  std::vector<std::string> _badGpuContains{"mali-t",      "mali-g31",    "mali-g52",  "powervr sgx",
                                           "powervr ge8", "adreno 3",    "adreno 4"};
  std::int32_t _badMaxRam = 3000;
  std::int32_t _badMaxCpuCores = 4;

  Tier EvaluateCurrentDevice(bool forceRefresh);

  // ---- The steps of an evaluation (public for the editor and tests) ---------------------------
  Capabilities ReadCapabilities() const;
  // android.os.Build's MANUFACTURER through the platform bridge; "Unknown" when it cannot be read
  // or is empty.
  static std::string ReadManufacturer();
  // The first "OpenGL ES" followed by whitespace, digits, a point and digits; each number 0 when it
  // does not fit 32 bits; (0, 0) without a match.
  static std::pair<std::int32_t, std::int32_t> ParseGlesVersion(std::string_view versionString);
  bool IsBadDevice(const Capabilities& caps) const;
  Tier DecideTier(const Capabilities& caps) const;
  static bool Meets(const TierRequirements* req, const Capabilities& caps);
  // The designers' reset: fills the three sets with the standard requirements while all three
  // still have minRam −1; otherwise leaves them as they are.
  void Reset();

  bool hasCachedTier() const noexcept { return _hasCachedTier; }

  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  bool _hasCachedTier = false;
  Tier _cachedTier = Tier::Low;
};

}  // namespace Orvex::Performance
