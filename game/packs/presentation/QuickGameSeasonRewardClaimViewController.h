#pragma once
// The claim screen of quick-game season rewards: the shared claim view under the quick game's
// interface, and its controller, a reward claim screen (it carries IRewardClaimViewController) that
// asks its presenter for the user's rewards when its view loads. Main thread.
#include "game/modes/quickgame/QuickGameSmallScreens.h"
#include "game/packs/presentation/LeagueRewardClaimViewController.h"
#include "game/progression/presentation/BaseUserRewardClaimView.h"

namespace VNT::Packs {

class QuickGameSeasonRewardClaimView : public Progression::BaseUserRewardClaimView, public virtual Modes::IQuickGameSeasonRewardClaimView {};

class QuickGameSeasonRewardClaimViewController final
    : public BaseRewardClaimViewController<QuickGameSeasonRewardClaimView, Modes::IQuickGameSeasonRewardClaimView,
                                           Modes::IQuickGameSeasonRewardClaimPresenter> {};

void RegisterQuickGameSeasonRewardClaimViewTypes();

}  // namespace VNT::Packs
