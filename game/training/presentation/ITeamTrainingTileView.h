#pragma once
// The training centre's team training tile as its presenter sees it: a plain tile view, nothing of
// its own (the tile only checks its restrictions and opens its deep link). Main thread.
#include "framework/ui/contracts/IView.h"

namespace VNT::Training {

class ITeamTrainingTileView : public virtual Orvex::Presentation::IView {};

}  // namespace VNT::Training
