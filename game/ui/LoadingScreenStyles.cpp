/*
 * Loads one configuration asset per known identifier, checks its type and its own styleIdentifier,
 * and appends the ones that pass to the screen's _layoutDefinitions. Each failure becomes one line
 * of text and the loop goes on with the next style. A partly filled list counts as read on the
 * next call; a list that stayed empty is tried again.
 */
#include "game/ui/LoadingScreenStyles.h"

#include <exception>
#include <memory>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/ui/UILoadingScreenLayoutDefinition.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::UI {

namespace {
constexpr const char* kIdentifiers[] = {"default", "quickgame", "weekendleague", "friendduel"};
}  // namespace

std::span<const char* const> LoadingScreenStyleIdentifiers() { return kIdentifiers; }

std::vector<std::string> ReadLoadingScreenStyles(UILoadingScreenSingleton& screen) {
  std::vector<std::string> problems;
  // The screen survives scene loads: its styles are read once.
  if (!screen._layoutDefinitions.empty()) return problems;
  for (const char* identifier : kIdentifiers) {
    const std::string key = std::string("LoadingScreenStyle.") + identifier;
    std::shared_ptr<UILoadingScreenLayoutDefinition> style;
    // The assumed cause, kept unless a later check or an exception gives a better one.
    std::string problem = "is missing from " + Engine::ConfigAssetFiles::ContentPath();
    try {
      style = std::dynamic_pointer_cast<UILoadingScreenLayoutDefinition>(Orvex::Core::ConfigAssetRegistry::Load(key));
      // The cast gives null both for an absent asset and for one of another type, so a second load
      // tells the two apart.
      if (!style && Engine::ConfigAssetFiles::Load(key)) {
        problem = "is no UILoadingScreenLayoutDefinition";
      } else if (style && style->styleIdentifier != identifier) {
        problem = "names the style \"" + style->styleIdentifier + "\"";
        style = nullptr;
      }
    } catch (const Engine::Exception& error) {
      problem = "cannot be read: " + error.Message();
    } catch (const std::exception& error) {
      problem = std::string("cannot be read: ") + error.what();
    }
    if (!style) {
      problems.push_back("the loading screen style \"" + key + "\" " + problem);
      continue;
    }
    screen._layoutDefinitions.push_back(std::move(style));
  }
  return problems;
}

}  // namespace VNT::UI
