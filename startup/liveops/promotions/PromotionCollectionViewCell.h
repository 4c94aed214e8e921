#pragma once
// One page of the promotion carousel: its configuration binds `_bindableView` with the promotion.
// A promotion cell has no press animation (press and release do nothing). Main thread.
#include <memory>

#include "startup/liveops/presentation/PromotionBindableView.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"

namespace VNT::LiveOps {

class PromotionCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<std::shared_ptr<PromotionViewModel>> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(std::shared_ptr<PromotionViewModel> promotion, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;
  void Press() override {}
  void Release() override {}

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<PromotionBindableView> _bindableView;
};

}  // namespace VNT::LiveOps
