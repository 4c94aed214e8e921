#pragma once
// The logo change screen: a full screen over UserLogoChangeView driven by the logo change
// presenter (game/profile/presentation/UserLogoChangePresenter.h).
//
//   ViewDidLoad      the base's steps, then LoadDataAsync
//   AddListeners     the base's steps; confirm → ActivateConsumableAsync with the view's selected
//                    owned id (the presenter removes the screen once the logo is active)
//   RemoveListeners  undoes the confirm wiring
//
// Main thread.
#include <memory>

#include "game/profile/screens/logo/UserLogoChangeView.h"
#include "game/profile/presentation/IUserLogoChangePresenter.h"
#include "framework/presentation/screens/ViewController.h"

namespace VNT::Profile {

class FranchiseLogoChangeViewController
    : public Orvex::Presentation::ViewController<UserLogoChangeView, Profile::IUserLogoChangeView, Profile::IUserLogoChangePresenter> {
  using Base = Orvex::Presentation::ViewController<UserLogoChangeView, Profile::IUserLogoChangeView, Profile::IUserLogoChangePresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  void HandleOnConfirm();

  std::shared_ptr<UI::BaseButton> _confirmButton;
  Engine::Event<>::Token _confirmToken = 0;
};

}  // namespace VNT::Profile
