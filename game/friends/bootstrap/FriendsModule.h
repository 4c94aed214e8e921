#pragma once
// The friends module's entry in the start-up, at the game-level registrator's places: the recent
// duels with participants, the league suggestions and the friends preload (singletons, in this
// order), then the suggestion providers (the league suggestions alone); at the preload
// groups' place the look-up's refill after the friends preload.
#include "startup/modules/GameModule.h"

namespace VNT::Friends {

class FriendsModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Friends"; }
  void RegisterDependencies(Startup::GameRegistrations& registrations) override;
  void RegisterPreloadGroups(HandlerRegistrator* self) override;
};

}  // namespace VNT::Friends
