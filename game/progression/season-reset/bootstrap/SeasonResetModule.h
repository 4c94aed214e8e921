#pragma once
// The season reset's entry in the start-up: the main module's pair of information presenters in the
// game's presentation registrator.
#include "startup/modules/GameModule.h"

namespace VNT::SeasonReset {

class SeasonResetModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "SeasonReset"; }
  void RegisterPresentation(Container& container) override;
};

}  // namespace VNT::SeasonReset
