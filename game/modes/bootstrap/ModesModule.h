#pragma once
// The modes module's entry in the start-up: the season settings in the content group; the season-entry and fixture tickets' consumables.
#include "startup/modules/GameModule.h"

namespace VNT::Modes {

class ModesModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "Modes"; }
  void ContributePreloads(Startup::PreloadContributions& preloads) override;
  void AddTableEntries() override;
};

}  // namespace VNT::Modes
