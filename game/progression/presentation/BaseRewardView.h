#pragma once
// BaseRewardView: a plain reward-list view. DidLoadRewards keeps the rewards and hands them to
// `collectionView` as its data source; unlike BaseUserRewardClaimView it leaves the claim button as
// the screen set it. Main thread.
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/progression/presentation/RewardClaimPresenter.h"
#include "game/progression/presentation/UserRewardClaimCollectionView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Progression {

class BaseRewardView : public Orvex::Presentation::BaseViewControllerView, public virtual IRewardClaimView {
 public:
  void DidLoadRewards(const UserRewardsById& rewards) override;
  const UserRewardsById& rewards() const noexcept { return _rewards; }

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<UserRewardClaimCollectionView> collectionView;
  Engine::ComponentRef<UI::BaseButton> claimButton;

 private:
  UserRewardsById _rewards;
};

}  // namespace VNT::Progression
