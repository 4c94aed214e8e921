#pragma once
// The profile screen's view: the user and the franchise through their bindable views, the three
// edit buttons (logo, franchise name, user name) with their busy states, and the daily-reward
// button, hidden (at once) when it wakes.
//
//   DidLoadData / DidChange…  bind in the order the screen's rows read (user first for a user
//                             change and the load, franchise first otherwise), the edit button of
//                             the change idle; each gives the logo button its route data:
//                             "styleId" (the user's logoId), "completion" (onStyleSelected),
//                             "franchiseName", "userName"
//   DidLoadDailyReward(b)     the daily-reward button shown and interactive, or hidden (animated)
//   SetLoading…(busy)         the button not interactable, its indicator shown, its pencil clear
//                             black; idle: interactable, indicator hidden, pencil opaque white
//
// Main thread.
#include <cstdint>
#include <memory>

#include "game/profile/presentation/IUserProfileView.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"

namespace VNT::Profile {

class UserProfileView : public Orvex::Presentation::UIViewController::View, public IUserProfileView {
 public:
  Orvex::Presentation::BaseDeeplinkButton* franchiseStyleButton = nullptr;
  Orvex::Presentation::BaseDeeplinkButton* franchiseNameButton = nullptr;
  Orvex::Presentation::BaseDeeplinkButton* userNameButton = nullptr;
  Orvex::UI::UIActivityIndicator* _franchiseStyleIndicator = nullptr;
  Orvex::UI::UIActivityIndicator* _franchiseNameIndicator = nullptr;
  Orvex::UI::UIActivityIndicator* _userNameIndicator = nullptr;
  Orvex::UI::UIImageView* _franchiseStyleEditIcon = nullptr;
  Orvex::UI::UIImageView* _franchiseNameEditIcon = nullptr;
  Orvex::UI::UIImageView* _userNameEditIcon = nullptr;
  Engine::CanvasGroup* dailyRewardButtonCanvasGroup = nullptr;
  Orvex::Presentation::BaseDeeplinkButton* dailyRewardDeeplinkButton = nullptr;
  Account::FranchiseBindableView* _franchiseBindableView = nullptr;
  Account::UserBindableView* _userBindableView = nullptr;
  // The logo screen's completion; nothing here listens.
  std::shared_ptr<Engine::Event<int>> onStyleSelected = std::make_shared<Engine::Event<int>>();

  void DidLoadData(UserViewModelPtr user, FranchiseViewModelPtr franchise) override;
  void DidChangeFranchiseStyle(UserViewModelPtr user, FranchiseViewModelPtr franchise) override;
  void DidFailToChangeFranchiseStyle() override;
  void DidChangeFranchiseName(UserViewModelPtr user, FranchiseViewModelPtr franchise) override;
  void DidChangeUserName(UserViewModelPtr user, FranchiseViewModelPtr franchise) override;
  void DidLoadDailyReward(bool isEnabled) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  void SetLoadingFranchiseLogo(bool isLoading);
  void SetLoadingFranchiseName(bool isLoading);
  void SetLoadingUsername(bool isLoading);

 protected:
  void Awake() override;

 private:
  void BindUser(const UserViewModelPtr& user);
  void BindFranchise(const FranchiseViewModelPtr& franchise);
  void SetLogoButtonData(const UserViewModelPtr& user, const FranchiseViewModelPtr& franchise);
};

}  // namespace VNT::Profile
