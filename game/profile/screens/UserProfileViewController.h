#pragma once
// The profile screen: after the base screen loaded, the daily-reward button gets its route data
// ("CurrencyIdentifier": the id of `_currencyIdentifier`, the currency whose product track is the
// daily reward), then LoadData and LoadDailyReward with that id. Main thread.
#include "game/profile/presentation/IUserProfilePresenter.h"
#include "game/profile/screens/UserProfileView.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/screens/ModalViewController.h"

namespace VNT::Profile {

class UserProfileViewController
    : public Orvex::Presentation::ModalViewController<UserProfileView, IUserProfileView, IUserProfilePresenter> {
  using Base = Orvex::Presentation::ModalViewController<UserProfileView, IUserProfileView, IUserProfilePresenter>;

 public:
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;

  void ViewDidLoad() override;
};

}  // namespace VNT::Profile
