#pragma once
// The friends module's entry in the start-up: the friends preload with its lookup map, the friend-duel mapper.
#include "startup/modules/GameModule.h"

namespace VNT::Friends {

class FriendsModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Friends"; }
  void RegisterDependencies(Startup::GameRegistrations& registrations) override;
  void RegisterPresentation(Container& container) override;
  void RegisterPreloadGroups(HandlerRegistrator* self) override;
};

}  // namespace VNT::Friends
