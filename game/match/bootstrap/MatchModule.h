#pragma once
// The match module's entry in the start-up: the match overlay definitions' asset types.
#include "startup/modules/GameModule.h"

namespace VNT::Match {

class MatchModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Match"; }
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Match
