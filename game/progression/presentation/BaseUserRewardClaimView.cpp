/*
 * Holds the claim button back from Awake until a load has ended, with whatever result. A missing
 * button or canvas group is skipped.
 */
#include "game/progression/presentation/BaseUserRewardClaimView.h"

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Progression {

void BaseUserRewardClaimView::Awake() {
  BaseViewControllerView::Awake();
  auto* button = claimButton.get();
  if (auto* group = button ? button->rootCanvasGroup() : nullptr) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

void BaseUserRewardClaimView::DidLoadRewards(const UserRewardsById& rewards) {
  // Stored before the button is enabled, since the screen's claim sends what rewards() returns at
  // the click.
  _rewards = rewards;
  if (auto* list = collectionView.get()) list->SetDataSource(rewards);
  EnableClaimButton();
}

void BaseUserRewardClaimView::EnableClaimButton() {
  auto* button = claimButton.get();
  if (auto* group = button ? button->rootCanvasGroup() : nullptr) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true);
}

}  // namespace VNT::Progression
