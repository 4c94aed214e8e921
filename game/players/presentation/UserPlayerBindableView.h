#pragma once
// The card of a UserPlayerViewModel as lists and popups show it: a bindable view whose binding
// components (designer data) draw the card. Least form; the players module adds the card's
// bindings.
#include "framework/presentation/binding/BaseBindableView.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

class UserPlayerBindableView : public Orvex::Presentation::BaseBindableView<UserPlayerViewModel> {};

}  // namespace VNT::Players
