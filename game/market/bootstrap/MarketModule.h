#pragma once
// The market module's entry in the start-up: the market preload group.
#include "startup/modules/GameModule.h"

namespace VNT::Market {

class MarketModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Market"; }
  void RegisterDependencies(Startup::GameRegistrations& registrations) override;
  void RegisterPreloadGroups(HandlerRegistrator* self) override;
};

}  // namespace VNT::Market
