#include "game/progression/presentation/SeasonResetTrackerNavigationBarItemView.h"

namespace VNT::Progression {

std::shared_ptr<Orvex::Core::Dictionary> SeasonResetTrackerNavigationBarItemView::GetDeeplinkData() const {
  return std::make_shared<Orvex::Core::Dictionary>();
}

}  // namespace VNT::Progression
