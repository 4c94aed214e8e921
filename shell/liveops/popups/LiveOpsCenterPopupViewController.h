#pragma once
// The screen of the live-ops centre popup (see LiveOpsViewController.h); no behaviour of its own.
#include "shell/liveops/popups/LiveOpsCenterPopupView.h"
#include "shell/liveops/popups/LiveOpsViewController.h"

namespace VNT::LiveOps {

class LiveOpsCenterPopupViewController : public LiveOpsViewController<LiveOpsCenterPopupView> {};

extern template class LiveOpsViewController<LiveOpsCenterPopupView>;

}  // namespace VNT::LiveOps
