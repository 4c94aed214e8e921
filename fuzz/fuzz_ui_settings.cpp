// The UI settings asset on any data file: the text is stored as "UISettings.json" in a content
// folder and read through UISettings::Instance(), as every canvas scaler reads it when it wakes.
// Reading fails only with FormatException (malformed data); otherwise there are settings, and
// every scaling definition's aspect ratio is at most 1 (or not a number for empty dimensions).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "framework/ui/bootstrap/UISettings.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"

namespace {
std::filesystem::path g_content;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_content = Fuzz::ContentFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Fuzz::WriteContent("UISettings.json", bytes, size);
  std::shared_ptr<Orvex::UI::UISettings> settings;
  Fuzz::Run<Engine::FormatException>("UISettings::Instance", [&] { settings = Orvex::UI::UISettings::Instance(); });
  if (!settings) return 0;
  for (const auto& definition : settings->canvasScalingDefinitions) {
    const float ratio = definition.GetAspectRatio();
    FUZZ_CHECK(std::isnan(ratio) || ratio <= 1 || std::isinf(definition.ScreenDimensions.x) ||
               std::isinf(definition.ScreenDimensions.y) || definition.ScreenDimensions.x < 0 ||
               definition.ScreenDimensions.y < 0);
  }
  return 0;
}
