#include "shell/liveops/bootstrap/LiveOpsModule.h"

#include "framework/core/config/ConfigAssetRegistry.h"
#include "shell/liveops/inbox/AnnouncementTaskNotification.h"
#include "shell/liveops/inbox/InboxTemplate.h"

namespace VNT::LiveOps {

void LiveOpsModule::RegisterTemplates() { RegisterInboxTemplates(); }

void LiveOpsModule::RegisterAssetTypes() { Orvex::Core::ConfigAssetRegistry::RegisterType<AnnouncementTaskNotification>(); }

}  // namespace VNT::LiveOps
