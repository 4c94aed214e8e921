#pragma once
// The leagues module's entry in the start-up: the league preload group, the franchise-format source, the match interactor and the
// franchise and league-match mappers; the league source, the join actions and the league-join
// presenter (per resolve) with the league-join view types.
#include "startup/modules/GameModule.h"

namespace VNT::Leagues {

class LeaguesModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Leagues"; }
  void RegisterDependencies(Startup::GameRegistrations& registrations) override;
  void RegisterData(Container& container) override;
  void RegisterLogic(Container& container) override;
  void RegisterPresentation(Container& container) override;
  void RegisterTemplates() override;
  void RegisterPreloadGroups(HandlerRegistrator* self) override;
};

}  // namespace VNT::Leagues
