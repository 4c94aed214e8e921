#pragma once
// The player screens' entry in the start-up: the roster, roster context, roster share, statistics
// consumable apply and player reveal presenters (per resolve) and the share, substitute selection and reveal view types. The screens read the playbook's
// line-up and starting limits, which stand above the players module, so they are a module of
// their own.
#include "startup/modules/GameModule.h"

namespace VNT::Players {

class PlayerScreensModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "PlayerScreens"; }
  std::vector<std::string_view> Needs() const override { return {"Players", "Playbook"}; }
  void RegisterPresentation(Container& container) override;
};

}  // namespace VNT::Players
