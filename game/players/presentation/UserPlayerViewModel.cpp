#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Players {

// Anchors the view model's type information in this library.
UserPlayerViewModel::~UserPlayerViewModel() = default;

}  // namespace VNT::Players
