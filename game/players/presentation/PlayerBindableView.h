#pragma once
// The player card inside an entity slot: shown for references of the player entity type, it binds
// the card its content id names in the players' collection (BaseEntityReferenceBindableView).
// Main thread.
#include "framework/content/presentation/entities/BaseEntityReferenceBindableView.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Players {

class PlayerBindableView
    : public Orvex::Content::BaseEntityReferenceBindableView<PlayerViewModel, IPlayerViewModelCollection> {};

}  // namespace VNT::Players
