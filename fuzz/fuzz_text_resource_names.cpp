// Catalogue keys and requested paths as the text-rendering provider reads them: the name hash over
// any bytes (malformed UTF-8 included) and the table built from labelled catalogue keys.
//
// Input: lines; the first is the requested path, the others catalogue keys (in turn fonts,
// materials and sprite assets under the two labels). No request throws, whatever the bytes; the
// hash is a pure function of its text; every load the provider started is released.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "startup/TextRenderingInitializer.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/ResourcesAPI.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Material.h"
#include "engine/ui/TextResources.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static Engine::Testing::EngineHarness engine;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start <= text.size() && lines.size() < 64) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const std::string path = lines.empty() ? std::string() : lines[0];
  FUZZ_CHECK(VNT::Startup::TextNameHash(path) == VNT::Startup::TextNameHash(path));

  Engine::ConsoleCapture quiet;
  Engine::AssetRegistry::Clear();
  for (size_t i = 1; i < lines.size(); ++i) {
    // The registry refuses keys holding '[' (its sub-object syntax); a catalogue never lists them.
    if (lines[i].empty() || lines[i].find('[') != std::string::npos || Engine::AssetRegistry::Contains(lines[i])) continue;
    switch (i % 3) {
      case 0:
        Engine::AssetRegistry::Register<Engine::FontAsset>(lines[i], [] { return std::make_shared<Engine::FontAsset>(); },
                                                           {.labels = {"glf_fonts"}});
        break;
      case 1:
        Engine::AssetRegistry::Register<Engine::Material>(lines[i], [] { return std::make_shared<Engine::Material>(); },
                                                          {.labels = {"glf_fonts"}});
        break;
      default:
        Engine::AssetRegistry::Register<Engine::SpriteAsset>(lines[i], [] { return std::make_shared<Engine::SpriteAsset>(); },
                                                             {.labels = {"glf_sprites"}});
    }
  }
  Fuzz::Run<>("TextRenderingResourcesAPI::Load", [&] {
    VNT::Startup::TextRenderingResourcesAPI api;
    for (auto type : {Engine::TypeOf<Engine::FontAsset>(), Engine::TypeOf<Engine::SpriteAsset>(), Engine::TypeOf<Engine::Material>(),
                      Engine::TypeOf<Engine::TextSettings>()})
      (void)api.Load(path, type);
    (void)api.Load("deep/folder/" + path, Engine::TypeOf<Engine::FontAsset>());
    api.ReleaseOperations();
    FUZZ_CHECK(api.operationCount() == 0);
  });
  FUZZ_CHECK(Engine::ContentDelivery::LiveOperationCount() == 0);
  Engine::ResourcesAPI::Reset();
  Engine::TextSettings::Reset();
  Engine::ContentDelivery::ResetAssets();
  Engine::AssetRegistry::Clear();
  return 0;
}
