/*
 * Passes a carousel page's promotion to the base cell, then to its bound view.
 */
#include "startup/liveops/promotions/PromotionCollectionViewCell.h"

namespace VNT::LiveOps {

void PromotionCollectionViewCell::Configure(std::shared_ptr<PromotionViewModel> promotion,
                                            Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  // Must come first: the line below moves `promotion` away.
  BaseCollectionViewCell::Configure(promotion, indexPath, shouldAnimateAppear);
  if (auto* bindable = _bindableView.get()) bindable->Bind(std::move(promotion));
}

}  // namespace VNT::LiveOps
