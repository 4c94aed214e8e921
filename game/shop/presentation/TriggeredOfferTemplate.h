#pragma once
// The triggered-offer popup as a template ("TriggeredOffer", the marketing listener's popup
// template): the offer's message (the fallback "Shop"/"TriggeredOffer_Description" without one) and
// discount ("TriggeredOffer_Discount"), the product alone or as a bundle, the buy button showing
// the price and the close button. The maker returns it inactive, for a context set before it wakes.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Shop {

inline constexpr const char* kTriggeredOfferTemplate = "TriggeredOffer";

std::shared_ptr<Engine::GameObject> MakeTriggeredOfferTemplate();
void RegisterTriggeredOfferTemplate();

}  // namespace VNT::Shop
