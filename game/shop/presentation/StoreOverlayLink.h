#pragma once
// The store opened over other screens: the main tab screen's store deep link when the tab screen
// is not on top opens the shop module's "StoreOverlay" through this link.
#include <memory>

namespace Orvex::Presentation {
class DeeplinkDefinition;
}

namespace VNT::Shop {

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> MakeStoreOverlayLink();

}  // namespace VNT::Shop
