#include "framework/presentation/tabs/LayoutDefinition.h"

#include <optional>
#include <utility>

namespace Orvex::Presentation {

Engine::Task<LayoutDefinition::TabList> LayoutDefinition::GetUnrestrictedTabsAsync(
    std::shared_ptr<IContentRestrictionHandler> handler, std::shared_ptr<Core::Dictionary> context) const {
  return internal::UnrestrictedTabs(tabs, std::move(handler), std::move(context));
}

namespace internal {

Engine::Task<LayoutDefinition::TabList> UnrestrictedTabs(LayoutDefinition::TabList tabs,
                                                         std::shared_ptr<IContentRestrictionHandler> handler,
                                                         std::shared_ptr<Core::Dictionary> context) {
  LayoutDefinition::TabList available;
  for (const auto& tab : tabs) {
    if (!tab) continue;
    const bool isAvailable =
        co_await handler->IsContentAvailableAsync(tab->isAlwaysAvailable, std::optional(tab->restrictions), context);
    if (isAvailable) available.push_back(tab);
  }
  co_return available;
}

}  // namespace internal

}  // namespace Orvex::Presentation
