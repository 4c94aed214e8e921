#pragma once
// The players module's entry in the start-up: the player-statistics source, the consumable-apply interactor and the statistics mapper; the
// player and line-up map handlers of the content group, the owned players in the user group; the
// player list's last-viewed time; owned players assigned and removed by type; the roster reveal's
// presenter (per resolve) and its view type.
#include "startup/modules/GameModule.h"

namespace VNT::Players {

class PlayersModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Players"; }
  void RegisterAssetTypes() override;
  void RegisterDependencies(Startup::GameRegistrations& registrations) override;
  void RegisterData(Container& container) override;
  void RegisterLogic(Container& container) override;
  void RegisterPresentation(Container& container) override;
  void ContributePreloads(Startup::PreloadContributions& preloads) override;
  void RegisterListeners(HandlerRegistrator* self) override;
  void AddTableEntries() override;
};

}  // namespace VNT::Players
