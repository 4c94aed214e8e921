#pragma once
// What the profile's tiers tile calls when it has loaded.
#include "game/profile/presentation/IUserProfileTiersTileView.h"
#include "engine/async/Task.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::Profile {

class IUserProfileTiersTilePresenter : public virtual Orvex::Presentation::IPresenter<IUserProfileTiersTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

}  // namespace VNT::Profile
