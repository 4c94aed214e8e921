#pragma once
// The claim screen of quick-game season rewards: the shared claim view under the quick game's
// interface with its progress slider, and its controller, a reward claim screen (it carries
// IRewardClaimViewController) that asks its presenter for the user's rewards when its view loads.
//
//   DidLoadRewards(models)  the claim view's handling, then the slider: target = `result` of the
//                           first reward of the first entry; the bar's range 0 … target; an integer
//                           counted from 0 to target over `_amountAnimationDuration` (tied to the
//                           view), each step writing "{0}/{1}" (value, target) and the bar's segment
//                           0; at its end `_canvasGroup` fades in (0.2 s, in-out sine).
// Mended: without a first reward (or one without content) there was nothing to read the target
// from; there is then no count-up and `_canvasGroup` is enabled at once. Main thread.
#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIStackedProgressBar.h"
#include "game/modes/quickgame/QuickGameSmallScreens.h"
#include "game/packs/presentation/LeagueRewardClaimViewController.h"
#include "game/progression/presentation/BaseUserRewardClaimView.h"

namespace VNT::Packs {

class QuickGameSeasonRewardClaimView : public Progression::BaseUserRewardClaimView, public virtual Modes::IQuickGameSeasonRewardClaimView {
 public:
  void DidLoadRewards(const Progression::UserRewardsById& rewards) override;

  // ---- Editor data -----------------------------------------------------------------------------
  float _amountAnimationDuration = 1;
  Engine::ComponentRef<Orvex::View::Elements::UIStackedProgressBar> _uiStackedProgressBar;
  Engine::ComponentRef<Orvex::UI::UITextView> _amountTextView;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;

 private:
  Engine::Tween _amountTween;
};

class QuickGameSeasonRewardClaimViewController final
    : public BaseRewardClaimViewController<QuickGameSeasonRewardClaimView, Modes::IQuickGameSeasonRewardClaimView,
                                           Modes::IQuickGameSeasonRewardClaimPresenter> {};

void RegisterQuickGameSeasonRewardClaimViewTypes();

}  // namespace VNT::Packs
