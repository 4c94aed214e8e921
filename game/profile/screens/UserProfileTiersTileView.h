#pragma once
// The profile's tiers tile: the current and next tier, the franchise, the next tier's reward and
// the claimed mark.
//
//   DidLoadData(franchise, tiers)  current = the first tier marked current, next = the first marked
//                                  next (either may be missing: its views bind none); the tier
//                                  views, then the franchise; the reward view with the next tier's
//                                  reward; the claimed mark on (at once) when the franchise's
//                                  highest points reach the current tier's maximum, else off (also
//                                  without a current tier); the tier-reward view with the next tier
//
// UserProfileTiersTileViewController loads it when the tile has loaded. Main thread.
#include <memory>

#include "game/profile/presentation/IUserProfileTiersTilePresenter.h"
#include "game/profile/presentation/IUserProfileTiersTileView.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/presentation/Tiers.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"

namespace VNT::Profile {

class UserProfileTiersTileView : public Orvex::Presentation::TileViewControllerView, public IUserProfileTiersTileView {
 public:
  Engine::CanvasGroup* _claimedCanvasGroup = nullptr;
  Account::FranchiseBindableView* _franchiseBindableView = nullptr;
  Orvex::Content::TierBindableView* _currentTierBindableView = nullptr;
  Orvex::Content::TierBindableView* _nextTierBindableView = nullptr;
  Orvex::Content::TierRewardBindableView* _rewardTierBindableView = nullptr;
  Orvex::Content::RewardBindableView* _rewardBindableView = nullptr;

  void DidLoadData(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel,
                   Orvex::Content::TierViewModelList model) override;
  void DidLoadNoData() override { TileViewControllerView::DidLoadNoData(); }
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
};

class UserProfileTiersTileViewController
    : public Orvex::Presentation::TileViewController<UserProfileTiersTileView, IUserProfileTiersTileView,
                                                     IUserProfileTiersTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<UserProfileTiersTileView, IUserProfileTiersTileView,
                                                       IUserProfileTiersTilePresenter>;

 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Profile
