#pragma once
// The playbook module's entry in the start-up: the formations in the content group, the strength and focus updates in the user group, the
// franchise group's members; strength then focus after a substitution or a line-up move, focus
// after a training claim; the line-up tile's presenter with the game's presenters; the line-up
// screen's template.
#include "startup/modules/GameModule.h"

namespace VNT::Playbook {

class PlaybookModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Playbook"; }
  void RegisterDependencies(Startup::GameRegistrations& registrations) override;
  std::vector<std::string_view> Needs() const override { return {"Players", "Training"}; }
  void ContributePreloads(Startup::PreloadContributions& preloads) override;
  void RegisterActionHandlers(HandlerRegistrator* self) override;
  void RegisterPresentation(Container& container) override;
  void RegisterTemplates() override;
  // The formation drawings.
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Playbook
