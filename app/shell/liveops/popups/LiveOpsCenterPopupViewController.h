#pragma once
// The screen of the live-ops centre popup (see LiveOpsViewController.h); no behaviour of its own.
#include "app/shell/liveops/popups/LiveOpsCenterPopupView.h"
#include "app/shell/liveops/popups/LiveOpsViewController.h"

namespace VNT::LiveOps {

class LiveOpsCenterPopupViewController : public LiveOpsViewController<LiveOpsCenterPopupView> {};

extern template class LiveOpsViewController<LiveOpsCenterPopupView>;

}  // namespace VNT::LiveOps
