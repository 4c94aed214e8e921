#pragma once
// The list of a claim screen's user rewards, keyed by their ids. Least form: it keeps the map it
// was given; the cells come with the claim screens that lay them out.
#include <utility>

#include "framework/ui/components/UIComponent.h"
#include "game/progression/presentation/RewardClaimPresenter.h"

namespace VNT::Progression {

class UserRewardClaimCollectionView : public Orvex::UI::UIComponent {
 public:
  void SetDataSource(UserRewardsById rewards) { _rewards = std::move(rewards); }
  const UserRewardsById& dataSource() const noexcept { return _rewards; }

 private:
  UserRewardsById _rewards;
};

}  // namespace VNT::Progression
