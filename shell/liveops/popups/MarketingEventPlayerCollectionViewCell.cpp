/*
 * Hands a card's model to the base cell and then to its player view.
 */
#include "shell/liveops/popups/MarketingEventPlayerCollectionViewCell.h"

namespace VNT::LiveOps {

void MarketingEventPlayerCollectionViewCell::Configure(Players::UserPlayerViewModelPtr model,
                                                       Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  // The model is passed on unmoved here, because Bind still needs it below.
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* view = userPlayerBindableView.get()) view->Bind(std::move(model));
}

}  // namespace VNT::LiveOps
