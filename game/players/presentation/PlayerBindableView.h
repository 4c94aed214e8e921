#pragma once
// The player card inside an entity slot: shown for references of the player entity type, it binds
// the card its content id names in the players' collection (BaseEntityReferenceBindableView; the
// collection arrives by injection when the view wakes). Main thread.
#include <cstdint>

#include "framework/content/presentation/entities/BaseEntityReferenceBindableView.h"
#include "game/content/VNTEntityType.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Players {

class PlayerBindableView
    : public Orvex::Content::BaseEntityReferenceBindableView<PlayerViewModel, IPlayerViewModelCollection> {
 public:
  PlayerBindableView() { _bindableType.typeId = static_cast<std::int32_t>(Orvex::Content::VNTEntityType::Player); }
};

}  // namespace VNT::Players
