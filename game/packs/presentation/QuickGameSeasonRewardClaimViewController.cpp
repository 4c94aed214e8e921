#include "game/packs/presentation/QuickGameSeasonRewardClaimViewController.h"

#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Packs {

void RegisterQuickGameSeasonRewardClaimViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameSeasonRewardClaimView, Modes::IQuickGameSeasonRewardClaimView,
                                                  Progression::IUserRewardClaimView>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameSeasonRewardClaimViewController>();
}

}  // namespace VNT::Packs
