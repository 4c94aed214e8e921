#pragma once
// The list of a claim screen's user rewards, keyed by their ids. It keeps the map it was given
// and answers how wide a reward's cell is: `_width` per distinct entity reference of the reward's
// content (compared by value) plus `_spacing` between every two references, so three references,
// two of them equal, are 2 × 350 + 2 × 16 = 732 wide by default. Main thread.
#include <utility>

#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/ui/components/UIComponent.h"
#include "game/progression/presentation/RewardClaimPresenter.h"

namespace VNT::Progression {

class UserRewardClaimCollectionView : public Orvex::UI::UIComponent {
 public:
  void SetDataSource(UserRewardsById rewards) { _rewards = std::move(rewards); }
  const UserRewardsById& dataSource() const noexcept { return _rewards; }

  float ItemWidth(const Orvex::Content::UserRewardViewModel& reward) const;

  // ---- Editor data -----------------------------------------------------------------------------
  float _width = 350;
  float _spacing = 16;

 private:
  UserRewardsById _rewards;
};

}  // namespace VNT::Progression
