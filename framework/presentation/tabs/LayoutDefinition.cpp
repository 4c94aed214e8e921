/*
 * Reads a tab layout from a data file and filters its tabs by content restrictions. The filter
 * awaits the handler for one tab at a time and keeps the order of the layout.
 */
#include "framework/presentation/tabs/LayoutDefinition.h"

#include <optional>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Presentation {

void LayoutDefinition::Deserialize(const Engine::AssetReader& fields) {
  tabs.clear();
  for (const auto& element : fields.GetElements("tabs")) {
    std::shared_ptr<TabDefinition> tab;
    // An element is either a key naming a shared asset or an inline object holding the tab's own
    // fields.
    if (element.key) {
      tab = std::dynamic_pointer_cast<TabDefinition>(Core::ConfigAssetRegistry::Load(*element.key));
      // The cast gives null for an asset of another type, which ends up here as well.
      if (!tab) throw Engine::FormatException("Asset " + fields.Origin() + ": tab '" + *element.key + "' is no TabDefinition.");
    } else {
      tab = std::make_shared<TabDefinition>();
      tab->Deserialize(*element.object);
    }
    tabs.push_back(std::move(tab));
  }
  initialIndex = fields.GetInt("initialIndex", 0);
}

Engine::Task<LayoutDefinition::TabList> LayoutDefinition::GetUnrestrictedTabsAsync(
    std::shared_ptr<IContentRestrictionHandler> handler, std::shared_ptr<Core::Dictionary> context) const {
  return internal::UnrestrictedTabs(tabs, std::move(handler), std::move(context));
}

namespace internal {

// Parameters are taken by value because they must live in the coroutine across each suspension,
// whatever happens to the layout meanwhile.
Engine::Task<LayoutDefinition::TabList> UnrestrictedTabs(LayoutDefinition::TabList tabs,
                                                         std::shared_ptr<IContentRestrictionHandler> handler,
                                                         std::shared_ptr<Core::Dictionary> context) {
  LayoutDefinition::TabList available;
  for (const auto& tab : tabs) {
    if (!tab) continue;
    // Positions can shift: if the second of three tabs is unavailable, the third has index 2 in
    // the layout but 1 in the result. The context is copied, not moved, as the next tab needs it
    // too.
    const bool isAvailable =
        co_await handler->IsContentAvailableAsync(tab->isAlwaysAvailable, std::optional(tab->restrictions), context);
    if (isAvailable) available.push_back(tab);
  }
  co_return available;
}

}  // namespace internal

}  // namespace Orvex::Presentation
