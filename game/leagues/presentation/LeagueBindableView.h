#pragma once
// The league view model's bindable view (the matchmaking tile and screen bind the current league
// into it; its league timer bindings are set in the editor). Main thread.
#include "framework/presentation/binding/BaseBindableView.h"
#include "game/leagues/presentation/LeagueViewModel.h"

namespace VNT::Leagues {

class LeagueBindableView final : public Orvex::Presentation::BaseBindableView<LeagueViewModel> {};

}  // namespace VNT::Leagues
