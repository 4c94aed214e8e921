#pragma once
// The live-ops screens' entry in the start-up: the inbox screen's template and link, and the inbox
// badge's task type ("AnnouncementTaskNotification", listed in the main window's badge task types
// of data/config, which the notifications module loads). The inbox's
// actions, mapper and presenter are registered by the game-level registrator at their places
// (shell/bootstrap), as the application's order has them.
#include "startup/modules/GameModule.h"

namespace VNT::LiveOps {

class LiveOpsModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "LiveOps"; }
  void RegisterTemplates() override;
  void RegisterAssetTypes() override;
};

}  // namespace VNT::LiveOps
