/*
 * Spreads one load result over the tile's bindable views: a single pass picks the current and next
 * tier, and each view that is assigned gets its share. The controller starts that load once the
 * tile is ready.
 */
#include "game/profile/screens/UserProfileTiersTileView.h"

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Profile {

void UserProfileTiersTileView::DidLoadData(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel,
                                           Orvex::Content::TierViewModelList model) {
  Orvex::Content::TierViewModelPtr current, next;
  for (const auto& tier : model) {
    if (!tier) continue;
    // The null check keeps the first match, so a second tier with the same mark is ignored.
    if (!current && tier->isCurrent) current = tier;
    if (!next && tier->isNext) next = tier;
  }
  if (_currentTierBindableView) _currentTierBindableView->Bind(current);
  if (_nextTierBindableView) _nextTierBindableView->Bind(next);
  if (_franchiseBindableView) _franchiseBindableView->Bind(franchiseViewModel);
  if (_rewardBindableView) _rewardBindableView->Bind(next ? next->reward : nullptr);
  // With a maximum of 500, highest points of 500 count as claimed and 499 do not.
  if (_claimedCanvasGroup) {
    // Without a current tier there is no maximum to have reached.
    const bool claimed = current && franchiseViewModel && franchiseViewModel->highestTierPoints >= current->maxPoints;
    Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*_claimedCanvasGroup, claimed, false);
  }
  if (_rewardTierBindableView) _rewardTierBindableView->Bind(next);
}

void UserProfileTiersTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Nothing waits for the load, so ViewDidLoad returns at once.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Profile
