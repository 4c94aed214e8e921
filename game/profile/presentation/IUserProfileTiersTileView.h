#pragma once
// The profile's tiers tile as UserProfileTiersTilePresenter drives it. Main thread.
#include <memory>

#include "startup/account/presentation/AccountViewModels.h"
#include "game/content/presentation/Tiers.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Profile {

class IUserProfileTiersTileView : public virtual Orvex::Presentation::IView {
 public:
  // Every tier, the bottom tier first and the top tier (level 1) last.
  virtual void DidLoadData(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel,
                           Orvex::Content::TierViewModelList model) = 0;
};

}  // namespace VNT::Profile
