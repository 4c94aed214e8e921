/*
 * Sorts the device into a performance tier by comparing what it reports with designer data. An
 * evaluation reads the capabilities, lets the bad-device test overrule everything else, then tries
 * the high requirements before the medium ones and keeps the answer for later calls. Name tests
 * compare lower-cased text on both sides. Loading a data file leaves the sets, lists and limits it
 * does not mention as they were.
 */
#include "framework/services/performance/OrvexPerformanceTiersConfiguration.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/content/AssetReader.h"
#include "engine/core/DeviceFacts.h"
#include "framework/core/text/StringEqualityComparer.h"

namespace Orvex::Performance {

namespace {

using Core::Collections::EqualityComparers::ToLowerInvariant;

// Lowers only the entries: the caller must pass text that is already lowered, or capitals in it
// would never match. An empty entry is skipped because find reports an empty text at position 0 of
// any string, which would make it match every device.
bool ContainsAny(const std::string& loweredText, const std::vector<std::string>& entries) {
  return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
    return !entry.empty() && loweredText.find(ToLowerInvariant(entry)) != std::string::npos;
  });
}

bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits as a 32-bit number; 0 when they do not fit.
std::int32_t ReadNumber(std::string_view digits) {
  // Wider than the result so that the range check can follow the step: the value is at most
  // 2147483647 before it, and ten times that plus 9 still fits 64 bits. The digits 2147483648 give
  // 0.
  std::int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  }
  return static_cast<std::int32_t>(value);
}

void ReadRequirements(const Engine::AssetReader& fields, const std::string& name,
                      OrvexPerformanceTiersConfiguration::TierRequirements& set) {
  // A set missing from the file keeps its values. One that is present has its numbers replaced as
  // a group: a number left out becomes -1, which asks nothing, whatever the set held before.
  if (!fields.Has(name)) return;
  const auto object = fields.GetObject(name);
  set.minRam = object.GetInt("minRam", -1);
  set.minCpuCores = object.GetInt("minCpuCores", -1);
  set.minShaderLevel = object.GetInt("minShaderLevel", -1);
  set.minMaxTextureSize = object.GetInt("minMaxTextureSize", -1);
  set.minGlesMajor = object.GetInt("minGlesMajor", -1);
  set.minGlesMinor = object.GetInt("minGlesMinor", -1);
  set.manufacturerAllowAny = object.GetStringList("manufacturerAllowAny");
  set.manufacturerDenyAny = object.GetStringList("manufacturerDenyAny");
  set.gpuAllowAny = object.GetStringList("gpuAllowAny");
  set.gpuDenyAny = object.GetStringList("gpuDenyAny");
}

void ReadList(const Engine::AssetReader& fields, const std::string& name, std::vector<std::string>& list) {
  if (fields.Has(name)) list = fields.GetStringList(name);
}

}  // namespace

OrvexPerformanceTiersConfiguration::Tier OrvexPerformanceTiersConfiguration::EvaluateCurrentDevice(bool forceRefresh) {
  // A kept tier does not follow later changes to the designer data; forceRefresh is what makes the
  // device be read and judged again.
  if (_hasCachedTier && !forceRefresh) return _cachedTier;
  const auto caps = ReadCapabilities();
  // The bad-device test comes first, so a listed graphics processor gives Low even on a device
  // that would meet the high set.
  const Tier tier = IsBadDevice(caps) ? Tier::Low : DecideTier(caps);
  _cachedTier = tier;
  _hasCachedTier = true;
  return tier;
}

OrvexPerformanceTiersConfiguration::Capabilities OrvexPerformanceTiersConfiguration::ReadCapabilities() const {
  Capabilities caps;
  caps.ram = Engine::DeviceFacts::SystemMemorySize();
  caps.cpuCores = Engine::DeviceFacts::ProcessorCount();
  caps.shaderLevel = Engine::DeviceFacts::GraphicsShaderLevel();
  caps.maxTextureSize = Engine::DeviceFacts::MaxTextureSize();
  caps.manufacturer = ReadManufacturer();
  caps.gpuName = Engine::DeviceFacts::GraphicsDeviceName();
  caps.deviceModel = Engine::DeviceFacts::DeviceModel();
  caps.glVersionRaw = Engine::DeviceFacts::GraphicsDeviceVersion();
  std::tie(caps.glesMajor, caps.glesMinor) = ParseGlesVersion(caps.glVersionRaw);
  return caps;
}

std::string OrvexPerformanceTiersConfiguration::ReadManufacturer() {
  std::string manufacturer;
  try {
    manufacturer = Engine::DeviceFacts::ReadStaticStringField("android.os.Build", "MANUFACTURER").value_or("");
  } catch (const std::exception&) {
    // Any failure of the bridge reads as no manufacturer: a device is never refused a tier for it.
    manufacturer.clear();
  }
  return manufacturer.empty() ? "Unknown" : manufacturer;
}

std::pair<std::int32_t, std::int32_t> OrvexPerformanceTiersConfiguration::ParseGlesVersion(std::string_view text) {
  static constexpr std::string_view kPrefix = "OpenGL ES";
  // A candidate that fails resumes the search one character further on, so a later occurrence can
  // still match. "OpenGL ES 3.2" gives (3, 2); "OpenGL ES-CM 1.1" has no whitespace after the
  // prefix and gives (0, 0).
  for (auto at = text.find(kPrefix); at != std::string_view::npos; at = text.find(kPrefix, at + 1)) {
    std::size_t i = at + kPrefix.size();
    const std::size_t spaces = i;
    while (i < text.size() && IsWhitespace(text[i])) ++i;
    if (i == spaces) continue;
    const std::size_t majorStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == majorStart || i >= text.size() || text[i] != '.') continue;
    const std::size_t majorEnd = i++;
    const std::size_t minorStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == minorStart) continue;
    return {ReadNumber(text.substr(majorStart, majorEnd - majorStart)), ReadNumber(text.substr(minorStart, i - minorStart))};
  }
  return {0, 0};
}

bool OrvexPerformanceTiersConfiguration::IsBadDevice(const Capabilities& caps) const {
  const auto manufacturer = ToLowerInvariant(caps.manufacturer);
  const auto model = ToLowerInvariant(caps.deviceModel);
  const auto gpu = ToLowerInvariant(caps.gpuName);
  if (ContainsAny(manufacturer, _badManufacturerContains)) return true;
  if (ContainsAny(model, _badModelContains)) return true;
  if (ContainsAny(gpu, _badGpuContains)) return true;
  // Either limit is enough, and both are inclusive: with the initial 3000 and 4, a device with
  // 3000 MB or with 4 cores is bad, while 3001 MB and 5 cores pass.
  return caps.ram <= _badMaxRam || caps.cpuCores <= _badMaxCpuCores;
}

OrvexPerformanceTiersConfiguration::Tier OrvexPerformanceTiersConfiguration::DecideTier(const Capabilities& caps) const {
  // High must be asked first: with the values from Reset, whatever meets the high set also meets
  // the medium one, so the other order would never return High.
  if (Meets(&_high, caps)) return Tier::High;
  if (Meets(&_medium, caps)) return Tier::Medium;
  return Tier::Low;
}

bool OrvexPerformanceTiersConfiguration::Meets(const TierRequirements* req, const Capabilities& caps) {
  if (!req) return false;
  const std::pair<std::int32_t, std::int32_t> minimums[] = {{req->minRam, caps.ram},
                                                            {req->minCpuCores, caps.cpuCores},
                                                            {req->minShaderLevel, caps.shaderLevel},
                                                            {req->minMaxTextureSize, caps.maxTextureSize}};
  for (const auto& [required, actual] : minimums)
    if (required >= 0 && actual < required) return false;
  if (req->minGlesMajor >= 0 && caps.glesMajor < req->minGlesMajor) return false;
  // The minor number counts only at an equal major. Against a minimum of 3.1, version 3.0 is
  // refused, 3.2 passes, and 4.0 passes although its minor is below 1.
  if (req->minGlesMinor >= 0) {
    if (caps.glesMajor < req->minGlesMajor) return false;
    if (caps.glesMajor == req->minGlesMajor && caps.glesMinor < req->minGlesMinor) return false;
  }
  const auto manufacturer = ToLowerInvariant(caps.manufacturer);
  const auto gpu = ToLowerInvariant(caps.gpuName);
  // An empty allow list admits every manufacturer, a filled one only those it matches. The deny
  // list is asked as well, so a manufacturer matched by both is refused. The graphics processor
  // lists work the same way.
  if (!req->manufacturerAllowAny.empty() && !ContainsAny(manufacturer, req->manufacturerAllowAny)) return false;
  if (!req->manufacturerDenyAny.empty() && ContainsAny(manufacturer, req->manufacturerDenyAny)) return false;
  if (!req->gpuAllowAny.empty() && !ContainsAny(gpu, req->gpuAllowAny)) return false;
  if (!req->gpuDenyAny.empty() && ContainsAny(gpu, req->gpuDenyAny)) return false;
  return true;
}

void OrvexPerformanceTiersConfiguration::Reset() {
  // A minRam set in any one of the three stops the whole fill, so values already entered are not
  // overwritten. The fill itself gives the low set a minRam of 0, so a second call changes
  // nothing.
  if (_low.minRam != -1 || _medium.minRam != -1 || _high.minRam != -1) return;
  auto fill = [](TierRequirements& set, std::int32_t ram, std::int32_t cores, std::int32_t shader, std::int32_t texture,
                 std::int32_t major, std::int32_t minor) {
    set.minRam = ram;
    set.minCpuCores = cores;
    set.minShaderLevel = shader;
    set.minMaxTextureSize = texture;
    set.minGlesMajor = major;
    set.minGlesMinor = minor;
  };
  fill(_low, 0, 2, 30, 2048, 2, 0);
  fill(_medium, 3000, 6, 40, 4096, 3, 0);
  fill(_high, 6000, 8, 50, 8192, 3, 1);
}

void OrvexPerformanceTiersConfiguration::Deserialize(const Engine::AssetReader& fields) {
  ReadRequirements(fields, "_low", _low);
  ReadRequirements(fields, "_medium", _medium);
  ReadRequirements(fields, "_high", _high);
  ReadList(fields, "_badManufacturerContains", _badManufacturerContains);
  ReadList(fields, "_badModelContains", _badModelContains);
  ReadList(fields, "_badGpuContains", _badGpuContains);
  // The current value serves as the default, so a limit absent from the file stays as it is.
  _badMaxRam = fields.GetInt("_badMaxRam", _badMaxRam);
  _badMaxCpuCores = fields.GetInt("_badMaxCpuCores", _badMaxCpuCores);
}

}  // namespace Orvex::Performance
