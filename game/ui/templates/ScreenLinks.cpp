/*
 * Builds deeplink definitions and holds the shared list of those added for the main router,
 * matched by template key. AddMainLink is the way in; AddedMainLinks hands out the list itself,
 * not a copy, so later additions and clears show through that reference.
 */
#include "game/ui/templates/ScreenLinks.h"

#include <algorithm>
#include <utility>

#include "framework/core/config/SerializableSystemType.h"

namespace VNT::UI::Templates {

namespace {

std::vector<std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>>& Links() {
  // Built on first use, so a registration that runs during static initialisation still finds it
  // ready.
  static std::vector<std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>> links;
  return links;
}

}  // namespace

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> MakeLink(const char* key, const char* url, Engine::TypeId viewType,
                                                                  std::optional<Orvex::Presentation::UIViewControllerPresentationMode> mode) {
  auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  definition->viewControllerTemplate = key;
  definition->url = url;
  definition->type = Orvex::Core::SerializableSystemType(viewType->FullName());
  // With no mode given, the definition keeps the one it was constructed with.
  if (mode) definition->presentationMode = *mode;
  return definition;
}

void AddMainLink(std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link) {
  if (!link) return;
  auto& links = Links();
  const auto same = std::find_if(links.begin(), links.end(),
                                 [&](const auto& held) { return held->viewControllerTemplate == link->viewControllerTemplate; });
  // Overwriting in place keeps the key's position in the list.
  if (same != links.end()) *same = std::move(link);
  else links.push_back(std::move(link));
}

const std::vector<std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>>& AddedMainLinks() { return Links(); }

void ClearMainLinks() { Links().clear(); }

}  // namespace VNT::UI::Templates
