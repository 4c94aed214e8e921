/*
 * Loads the UI settings through the configuration registry and fills them from the asset's fields.
 * Every Instance() call loads again and replaces the stored pointer, so callers that need stable
 * values should hold on to the result.
 */
#include "framework/ui/bootstrap/UISettings.h"

#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::UI {

std::shared_ptr<UISettings> UISettings::_instance;

std::shared_ptr<UISettings> UISettings::Instance() {
  // Registered on each read, so a registry emptied meanwhile (tests, a restart) still knows the type.
  Core::ConfigAssetRegistry::RegisterType<UISettings>();
  // The cast yields null both for a missing asset and for one of another type; either way the
  // caller gets default settings, never null.
  _instance = std::dynamic_pointer_cast<UISettings>(Core::ConfigAssetRegistry::Load("UISettings"));
  if (!_instance) _instance = std::make_shared<UISettings>();
  return _instance;
}

void UISettings::Deserialize(const Engine::AssetReader& fields) {
  enableDoubleTextMode = fields.GetBool("enableDoubleTextMode");
  viewControllerDefinitionsPath = fields.GetString("viewControllerDefinitionsPath");
  // Cleared first, so that reading into the same object twice does not append the definitions a
  // second time.
  canvasScalingDefinitions.clear();
  for (const auto& definition : fields.GetObjectList("canvasScalingDefinitions")) {
    const auto dimensions = definition.GetObject("ScreenDimensions");
    canvasScalingDefinitions.push_back({.ScreenDimensions = {dimensions.GetFloat("x"), dimensions.GetFloat("y")},
                                        .MatchWidthOrHeight = definition.GetFloat("MatchWidthOrHeight")});
  }
}

}  // namespace Orvex::UI
