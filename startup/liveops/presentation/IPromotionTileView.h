#pragma once
// The main menu's promotion tile as its presenter drives it (PromotionTilePresenter.h): it gets
// every configured banner, ordered by priority, and itself keeps those visible now. Main thread.
#include "startup/liveops/presentation/PromotionViewModel.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::LiveOps {

class IPromotionTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(PromotionViewModelList models) = 0;
};

}  // namespace VNT::LiveOps
