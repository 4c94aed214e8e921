#pragma once
// The event shop as a template ("EventShop"): its spinner, the event's picture, the countdown, the
// products' large row and small grid (one purchasable cell template each, with their price, store
// and outside-shop buttons) and the five shortcut buttons, each in its own slot. Registered with
// its main link; the maker returns it inactive, for a context set before it wakes.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Shop {

inline constexpr const char* kEventShopTemplate = "EventShop";

std::shared_ptr<Engine::GameObject> MakeEventShopTemplate();
void RegisterEventShopTemplate();

}  // namespace VNT::Shop
