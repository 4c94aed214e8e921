/*
 * Shows user and franchise data on the profile screen and switches its edit buttons between busy
 * and idle. Each load or successful change rebinds both models and rebuilds the logo button's
 * route data, so the logo screen opens with current values. The three loading setters all go
 * through SetBusy with their own button, indicator and pencil.
 */
#include "game/profile/screens/UserProfileView.h"

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Profile {

namespace {

void SetBusy(Orvex::Presentation::BaseDeeplinkButton* button, Orvex::UI::UIActivityIndicator* indicator,
             Orvex::UI::UIImageView* icon, bool busy) {
  // The field holds the deep-link component; the interactable flag belongs to the button inside
  // it, and either may be absent.
  if (button)
    if (auto* inner = button->_button.get()) inner->SetInteractable(!busy);
  if (indicator) {
    if (busy)
      indicator->SetEnabled(false);
    else
      indicator->SetDisabled(false);
  }
  // The pencil is hidden by colour alone, so its component stays enabled.
  if (icon) icon->SetColor(busy ? Engine::Color::clear() : Engine::Color::white());
}

}  // namespace

void UserProfileView::Awake() {
  View::Awake();
  if (dailyRewardButtonCanvasGroup)
    Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*dailyRewardButtonCanvasGroup, false, false);
}

void UserProfileView::BindUser(const UserViewModelPtr& user) {
  if (_userBindableView) _userBindableView->Bind(user);
}

void UserProfileView::BindFranchise(const FranchiseViewModelPtr& franchise) {
  if (_franchiseBindableView) _franchiseBindableView->Bind(franchise);
}

void UserProfileView::SetLogoButtonData(const UserViewModelPtr& user, const FranchiseViewModelPtr& franchise) {
  if (!franchiseStyleButton) return;
  // A new dictionary is built on every call, so one handed over earlier is never edited in place.
  // A missing user gives style 0 and an empty name, and a missing franchise an empty franchise
  // name.
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  data->Set("styleId", Orvex::Core::Value(user ? user->logoId : std::int64_t{0}));
  data->Set("completion", Orvex::Core::Value(onStyleSelected));
  data->Set("franchiseName", Orvex::Core::Value(franchise ? franchise->name : std::string()));
  data->Set("userName", Orvex::Core::Value(user ? user->name : std::string()));
  franchiseStyleButton->SetData(std::move(data));
}

void UserProfileView::DidLoadData(UserViewModelPtr user, FranchiseViewModelPtr franchise) {
  BindUser(user);
  BindFranchise(franchise);
  SetLogoButtonData(user, franchise);
}

void UserProfileView::DidChangeFranchiseStyle(UserViewModelPtr user, FranchiseViewModelPtr franchise) {
  SetLoadingFranchiseLogo(false);
  BindFranchise(franchise);
  BindUser(user);
  SetLogoButtonData(user, franchise);
}

// Only the busy state ends; the bound models and the route data keep their previous values, since
// no new ones arrived.
void UserProfileView::DidFailToChangeFranchiseStyle() { SetLoadingFranchiseLogo(false); }

void UserProfileView::DidChangeFranchiseName(UserViewModelPtr user, FranchiseViewModelPtr franchise) {
  SetLoadingFranchiseName(false);
  BindFranchise(franchise);
  BindUser(user);
  // The logo route data carries the franchise name, so a rename has to refresh it even though the
  // logo is unchanged.
  SetLogoButtonData(user, franchise);
}

void UserProfileView::DidChangeUserName(UserViewModelPtr user, FranchiseViewModelPtr franchise) {
  SetLoadingUsername(false);
  BindUser(user);
  BindFranchise(franchise);
  // Needed for the same reason as after a franchise rename: the route data includes the user name.
  SetLogoButtonData(user, franchise);
}

void UserProfileView::DidLoadDailyReward(bool isEnabled) {
  if (dailyRewardButtonCanvasGroup)
    Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*dailyRewardButtonCanvasGroup, isEnabled, true);
}

void UserProfileView::SetLoadingFranchiseLogo(bool isLoading) {
  SetBusy(franchiseStyleButton, _franchiseStyleIndicator, _franchiseStyleEditIcon, isLoading);
}

void UserProfileView::SetLoadingFranchiseName(bool isLoading) {
  SetBusy(franchiseNameButton, _franchiseNameIndicator, _franchiseNameEditIcon, isLoading);
}

void UserProfileView::SetLoadingUsername(bool isLoading) {
  SetBusy(userNameButton, _userNameIndicator, _userNameEditIcon, isLoading);
}

}  // namespace VNT::Profile
