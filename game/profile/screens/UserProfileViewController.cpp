/*
 * Hands the daily-reward currency to both the button's route and the presenter, so the two work
 * with the same id.
 */
#include "game/profile/screens/UserProfileViewController.h"

namespace VNT::Profile {

void UserProfileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  const std::int64_t currencyId = _currencyIdentifier.identifier;
  if (view && view->dailyRewardDeeplinkButton) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("CurrencyIdentifier", Orvex::Core::Value(currencyId));
    view->dailyRewardDeeplinkButton->SetData(std::move(data));
  }
  // The route data is set before this check, so the button has it even without a presenter.
  if (!_presenter) return;
  _presenter->LoadData();
  _presenter->LoadDailyReward(currencyId);
}

}  // namespace VNT::Profile
