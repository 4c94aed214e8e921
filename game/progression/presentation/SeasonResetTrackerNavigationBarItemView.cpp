/*
 * Sets its object active or inactive on waking, from a remote setting, and supplies the route data
 * for its navigation item.
 */
#include "game/progression/presentation/SeasonResetTrackerNavigationBarItemView.h"

#include "engine/core/GameObject.h"

namespace VNT::Progression {

void SeasonResetTrackerNavigationBarItemView::Awake() {
  BaseView::Awake();
  if (!_remoteConfigCollection) return;  // not running: nothing was injected
  if (auto* object = GetGameObject()) object->SetActive(_remoteConfigCollection->GetValue<bool>(kActiveVariable));
}

std::shared_ptr<Orvex::Core::Dictionary> SeasonResetTrackerNavigationBarItemView::GetDeeplinkData() const {
  // Each call makes its own map, so what one caller adds does not reach another.
  return std::make_shared<Orvex::Core::Dictionary>();
}

}  // namespace VNT::Progression
