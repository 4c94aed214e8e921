#pragma once
// An ordered list of tabs with the index of the tab shown first, made by designers. The main
// screen's tab container asks it for the tabs available now and builds its pages from them.
//
//   auto tabs = co_await layout->GetUnrestrictedTabsAsync(handler, nullptr);
//
// GetUnrestrictedTabsAsync asks the handler about each tab in list order, one at a time (the next
// check starts when the previous one has answered), passing `context` unchanged (none stays none),
// and completes with the available tabs themselves, in definition order. A failing check fails
// the task; no partial list is answered. The list is read when the call is made. Main thread.
//
// Data file fields: "tabs" (tab definitions by key or inline, in order) and "initialIndex"
// (default 0). A key naming no tab definition is a FormatException naming the asset.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/presentation/navigation/TabDefinition.h"

namespace Orvex::Presentation {

class LayoutDefinition : public Core::BaseConfigAsset {
 public:
  using TabList = std::vector<std::shared_ptr<TabDefinition>>;

  TabList tabs;
  std::int32_t initialIndex = 0;

  void Deserialize(const Engine::AssetReader& fields) override;

  Engine::Task<TabList> GetUnrestrictedTabsAsync(std::shared_ptr<IContentRestrictionHandler> handler,
                                                 std::shared_ptr<Core::Dictionary> context) const;
};

namespace internal {
// The walk of GetUnrestrictedTabsAsync over `tabs`; the tab screens share it.
Engine::Task<LayoutDefinition::TabList> UnrestrictedTabs(LayoutDefinition::TabList tabs,
                                                         std::shared_ptr<IContentRestrictionHandler> handler,
                                                         std::shared_ptr<Core::Dictionary> context);
}  // namespace internal

}  // namespace Orvex::Presentation
