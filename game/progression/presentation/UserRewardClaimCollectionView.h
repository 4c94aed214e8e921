#pragma once
// The list of a claim screen's user rewards: one section per user-reward id (SetDataSource(map), in
// the map's order), every item in a UserRewardClaimCollectionViewCell configured with its user
// reward and the appear animation on. A cell writes the reward's amount
// (BaseRewardCollectionViewCell) and binds the user reward into `_userRewardBindableView`.
//
// An item is `_width` wide per distinct entity reference of the reward's content (compared by
// value) plus `_spacing` between every two references, so three references, two of them equal, are
// 2 × 350 + 2 × 16 = 732 wide by default; its height is the layout's usable cross-axis length.
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "game/progression/presentation/BaseRewardCollectionViewCell.h"
#include "game/progression/presentation/RewardClaimPresenter.h"

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int64_t, Orvex::Content::UserRewardViewModelPtr>;
extern template class internal::StatusCollectionView<std::int64_t, Orvex::Content::UserRewardViewModelPtr>;
extern template class BaseCollectionView<std::int64_t, Orvex::Content::UserRewardViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Progression {

class UserRewardClaimCollectionViewCell : public BaseRewardCollectionViewCell<Orvex::Content::UserRewardViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Orvex::Content::UserRewardViewModelPtr reward, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Content::UserRewardBindableView> _userRewardBindableView;
};

class UserRewardClaimCollectionView
    : public Orvex::CollectionView::BaseCollectionView<std::int64_t, Orvex::Content::UserRewardViewModelPtr> {
 public:
  using BaseCollectionView::SetDataSource;
  // The claim screen's rewards: a section per user-reward id, in the map's order.
  void SetDataSource(const UserRewardsById& rewards);

  float ItemWidth(const Orvex::Content::UserRewardViewModel& reward) const;

  // ---- Editor data -----------------------------------------------------------------------------
  float _width = 350;
  float _spacing = 16;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
};

}  // namespace VNT::Progression
