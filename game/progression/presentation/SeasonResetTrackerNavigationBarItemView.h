#pragma once
// The season-reset tracker's view inside its navigation-bar item. So far only the route data the
// bar gives the tracker screen when the item is pressed: an empty map.
#include <memory>

#include "framework/core/foundation/Value.h"
#include "framework/ui/components/BaseView.h"

namespace VNT::Progression {

class SeasonResetTrackerNavigationBarItemView : public Orvex::UI::BaseView {
 public:
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkData() const;
};

}  // namespace VNT::Progression
