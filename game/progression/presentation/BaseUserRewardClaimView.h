#pragma once
// BaseUserRewardClaimView: the view of the screens that hand the player waiting rewards. Least
// form: it keeps the rewards it was shown and fades its claim button in once they are loaded; the
// reward collection comes with the claim screens. Main thread.
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/progression/presentation/RewardClaimPresenter.h"

namespace VNT::Progression {

class BaseUserRewardClaimView : public Orvex::Presentation::BaseViewControllerView, public virtual IUserRewardClaimView {
 public:
  void DidLoadRewards(const UserRewardsById& rewards) override {
    _rewards = rewards;
    if (_claimButtonCanvasGroup) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*_claimButtonCanvasGroup, true);
  }
  const UserRewardsById& rewards() const noexcept { return _rewards; }

  std::shared_ptr<Engine::CanvasGroup> _claimButtonCanvasGroup;

 private:
  UserRewardsById _rewards;
};

}  // namespace VNT::Progression
