/*
 * Instantiates the shared live-ops screen controller for each of the two popup views.
 */
#include "shell/liveops/popups/LiveOpsCenterPopupViewController.h"
#include "shell/liveops/popups/LiveOpsPlayersPopupViewController.h"

namespace VNT::LiveOps {

template class LiveOpsViewController<LiveOpsCenterPopupView>;
template class LiveOpsViewController<LiveOpsPlayersPopupView>;

}  // namespace VNT::LiveOps
