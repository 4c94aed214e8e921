#pragma once
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Registers the game's content: its own version pair over the API client and the shared cache,
// then each kind's cached source as the singleton behind its interface (event, event schedule,
// tier-point stack, player training, quick-sell price, tier), then the seven actions as singletons
// (event, event schedule, event with schedule, player training, quick-sell price get, quick-sell
// price get-all, tier).
class VNTContentDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

// Two listeners for the whole run: each EventStartedMessage and each EventEndedMessage starts the
// segmentation refresh, awaited by no one (the event id is not used). A failing refresh ends that
// refresh alone; it goes to the unobserved-failure log.
class VNTContentScriptableActionHandlerRegistrator final : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
