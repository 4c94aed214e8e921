#pragma once
// What the promotion tile calls: LoadData when it has loaded, DidTapPromotion with the selected
// banner when the player taps one that can be opened (none does nothing).
#include "startup/liveops/presentation/IPromotionTileView.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::LiveOps {

class IPromotionTilePresenter : public virtual Orvex::Presentation::IPresenter<IPromotionTileView> {
 public:
  virtual void LoadData() = 0;
  virtual void DidTapPromotion(PromotionViewModelPtr promotion) = 0;
};

}  // namespace VNT::LiveOps
