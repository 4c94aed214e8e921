#pragma once
// What the profile screen calls when it has loaded: LoadData, then LoadDailyReward with the id of
// its daily-reward currency.
#include <cstdint>

#include "game/profile/presentation/IUserProfileView.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::Profile {

class IUserProfilePresenter : public virtual Orvex::Presentation::IPresenter<IUserProfileView> {
 public:
  virtual void LoadData() = 0;
  // Raises to the caller when the remote variable lacks part of the track's entry (see
  // UserProfilePresenter.h); the view then hears nothing.
  virtual void LoadDailyReward(std::int64_t currencyId) = 0;
};

}  // namespace VNT::Profile
