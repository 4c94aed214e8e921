#include <exception>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/ui/UILoadingScreenLayoutDefinition.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {
// Every style the game's callers ask for: the start-up, restarts and league joining ("default"),
// the quick game, the weekend league and friend duels.
constexpr const char* kLoadingScreenStyles[] = {"default", "quickgame", "weekendleague", "friendduel"};
}  // namespace

bool GiveLoadingScreenStyles(Session& session) {
  auto screen = VNT::UI::UILoadingScreenSingleton::Instance();
  // The screen survives scene loads: its styles are read once.
  if (!screen || !screen->_layoutDefinitions.empty()) return true;
  bool complete = true;
  for (const char* identifier : kLoadingScreenStyles) {
    const std::string key = std::string("LoadingScreenStyle.") + identifier;
    std::shared_ptr<VNT::UI::UILoadingScreenLayoutDefinition> style;
    std::string problem = "is missing from " + Engine::ConfigAssetFiles::ContentPath();
    try {
      style = std::dynamic_pointer_cast<VNT::UI::UILoadingScreenLayoutDefinition>(Orvex::Core::ConfigAssetRegistry::Load(key));
      if (!style && Engine::ConfigAssetFiles::Load(key)) {
        problem = "is no UILoadingScreenLayoutDefinition";
      } else if (style && style->styleIdentifier != identifier) {
        problem = "names the style \"" + style->styleIdentifier + "\"";
        style = nullptr;
      }
    } catch (...) {
      problem = "cannot be read: " + ErrorText(std::current_exception());
    }
    if (!style) {
      // A style that silently fell back to "default" would hide the fault: the run ends naming the file.
      Fail(session, "the loading screen style \"" + key + "\" " + problem);
      complete = false;
      continue;
    }
    screen->_layoutDefinitions.push_back(std::move(style));
  }
  return complete;
}

}  // namespace VNT::Driver
