#pragma once
// The progression module's entry in the start-up: the tier-point stacks with their map handler in the content group (the collection
// book's are its own module's, game/progression/collection-book); the
// tier session filled in the user group; tier
// points written to the franchise, the rewards refetched on a new tier, the main menu paused around
// a reward's presentation; tier-point stacks assigned by type; the tier overview's presenter.
#include "startup/modules/GameModule.h"

namespace VNT::Progression {

class ProgressionModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Progression"; }
  void ContributePreloads(Startup::PreloadContributions& preloads) override;
  void RegisterListeners(HandlerRegistrator* self) override;
  void AddTableEntries() override;
  void RegisterAssetTypes() override;
  // The tier overview's presenter.
  void RegisterPresentation(Container& container) override;
  void RegisterTemplates() override;
};

}  // namespace VNT::Progression
