#pragma once
// The player screens' entry in the start-up: the roster, roster context, roster share, statistics
// consumable apply, player reveal and roster reveal presenters (per resolve), the share, substitute selection,
// player reveal and roster reveal view types, and the roster reveal's overlay definition. The screens read the playbook's
// line-up and starting limits, which stand above the players module, so they are a module of
// their own.
#include "startup/modules/GameModule.h"

namespace VNT::Players {

class PlayerScreensModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "PlayerScreens"; }
  std::vector<std::string_view> Needs() const override { return {"Players", "Playbook"}; }
  void RegisterPresentation(Container& container) override;
  void RegisterTemplates() override;
  void RegisterAssetTypes() override;
};

}  // namespace VNT::Players
