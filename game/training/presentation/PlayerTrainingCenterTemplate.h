#pragma once
// The training centre's screen template ("PlayerTrainingCenter"): its slot grid (two slots a row,
// four in view) with a cell template per slot state, the progress cell's instant-finish button (the
// data set's three timer items for gems) and rewarded-video button, the result cell's card and
// quality parts, the slot animations and the focus trail. The list takes touches: a tap on a slot
// selects it (claim a finished one, choose a player for an open one).
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Training {

inline constexpr const char* kTrainingCenterTemplate = "PlayerTrainingCenter";

std::shared_ptr<Engine::GameObject> MakeTrainingCenterTemplate();

}  // namespace VNT::Training
