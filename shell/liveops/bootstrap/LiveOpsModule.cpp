#include "shell/liveops/bootstrap/LiveOpsModule.h"

#include "shell/liveops/inbox/InboxTemplate.h"

namespace VNT::LiveOps {

void LiveOpsModule::RegisterTemplates() { RegisterInboxTemplates(); }

}  // namespace VNT::LiveOps
