#pragma once
// BaseUserRewardClaimView: the view of the screens that hand the player waiting rewards.
//
//   Awake              the claim button's root canvas group off at once
//   DidLoadRewards     keeps the rewards, fills `collectionView`, fades the claim button's root
//                      canvas group in (0.2 s)
//   DidLoadNoData / DidFailToLoadData  fade it in too, so a failed load still offers the button
// The claim itself (the button's busy indicator and the presenter's claim) comes with the claim
// presenters. Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/progression/presentation/RewardClaimPresenter.h"
#include "game/progression/presentation/UserRewardClaimCollectionView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Progression {

class BaseUserRewardClaimView : public Orvex::Presentation::BaseViewControllerView, public virtual IRewardClaimView {
 public:
  void DidLoadRewards(const UserRewardsById& rewards) override;
  void DidLoadNoData() override { EnableClaimButton(); }
  void DidFailToLoadData() override { EnableClaimButton(); }
  const UserRewardsById& rewards() const noexcept { return _rewards; }

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<UserRewardClaimCollectionView> collectionView;
  Engine::ComponentRef<UI::BaseButton> claimButton;

 protected:
  void Awake() override;

 private:
  void EnableClaimButton();

  UserRewardsById _rewards;
};

}  // namespace VNT::Progression
