#pragma once
// What the team training tile resolves: a presenter to bind, with no operations of its own.
#include "game/training/presentation/ITeamTrainingTileView.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::Training {

class ITeamTrainingTilePresenter : public virtual Orvex::Presentation::IPresenter<ITeamTrainingTileView> {};

}  // namespace VNT::Training
