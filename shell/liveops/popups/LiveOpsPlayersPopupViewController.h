#pragma once
// The screen of the live-ops players popup (see LiveOpsViewController.h); no behaviour of its own.
#include "shell/liveops/popups/LiveOpsPlayersPopupView.h"
#include "shell/liveops/popups/LiveOpsViewController.h"

namespace VNT::LiveOps {

class LiveOpsPlayersPopupViewController : public LiveOpsViewController<LiveOpsPlayersPopupView> {};

extern template class LiveOpsViewController<LiveOpsPlayersPopupView>;

}  // namespace VNT::LiveOps
