#pragma once
// The bindable view of an event shop (its timer and products bindings are designer data).
#include "framework/presentation/binding/BaseBindableView.h"
#include "game/shop/presentation/EventShopViewModel.h"

namespace VNT::Shop {

class EventShopBindableView : public Orvex::Presentation::BaseBindableView<EventShopViewModel> {};

}  // namespace VNT::Shop
