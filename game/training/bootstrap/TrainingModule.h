#pragma once
// The training module's entry in the start-up: the team training tile's presenter, the trainings' map handler in the content group; a sold player's and each handed-in player's
// training session deleted; the training and fitness timers' consumables; the training centre's
// screen template and, where the start-up's assets hold none, result looks of the fallback alone.
#include "startup/modules/GameModule.h"

namespace VNT::Training {

class TrainingModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Training"; }
  std::vector<std::string_view> Needs() const override { return {"Players", "Missions"}; }
  void RegisterPresentation(Container& container) override;
  void RegisterTemplates() override;
  void ContributePreloads(Startup::PreloadContributions& preloads) override;
  void RegisterActionHandlers(HandlerRegistrator* self) override;
  void RegisterListeners(HandlerRegistrator* self) override;
  void AddTableEntries() override;
  // The training calculators and visual definitions.
  void RegisterAssetTypes() override;
  // The fitness and training-efficiency calculators, which the bindings and the training tracker
  // load by their own type.
  std::vector<Startup::TypedConfigAsset> TypedConfigAssets() const override;
};

}  // namespace VNT::Training
