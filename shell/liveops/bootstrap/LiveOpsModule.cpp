/*
 * Passes the live-ops registrations to the start-up: screen templates for the inbox and the
 * pop-ups, and the badge task's asset type, through the config asset registry.
 */
#include "shell/liveops/bootstrap/LiveOpsModule.h"

#include "framework/core/config/ConfigAssetRegistry.h"
#include "shell/liveops/inbox/AnnouncementTaskNotification.h"
#include "shell/liveops/inbox/InboxTemplate.h"
#include "shell/liveops/popups/LiveOpsPopupTemplates.h"

namespace VNT::LiveOps {

void LiveOpsModule::RegisterTemplates() {
  RegisterInboxTemplates();
  RegisterLiveOpsPopupTemplates();
}

void LiveOpsModule::RegisterAssetTypes() { Orvex::Core::ConfigAssetRegistry::RegisterType<AnnouncementTaskNotification>(); }

}  // namespace VNT::LiveOps
