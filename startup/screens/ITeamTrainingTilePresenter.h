#pragma once
// What the team training tile resolves: a presenter to bind, with no operations of its own.
#include "startup/screens/ITeamTrainingTileView.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::Startup {

class ITeamTrainingTilePresenter : public virtual Orvex::Presentation::IPresenter<ITeamTrainingTileView> {};

}  // namespace VNT::Startup
