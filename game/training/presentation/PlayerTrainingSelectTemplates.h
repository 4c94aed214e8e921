#pragma once
// The two selection screens that start a training, as templates: the player select screen
// ("PlayerTrainingPlayerSelect", the roster's cards by position, made by the player-select library)
// and the training select screen ("PlayerTrainingTrainingSelect": the chosen player's card and one
// cell per training type with its duration, cost and the focus the player would gain). Both are
// modals over the training centre; a tap on a cell chooses it.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Training {

inline constexpr const char* kPlayerSelectTemplate = "PlayerTrainingPlayerSelect";
inline constexpr const char* kTrainingSelectTemplate = "PlayerTrainingTrainingSelect";

std::shared_ptr<Engine::GameObject> MakeTrainingSelectTemplate();

// Registers the training select screen's view type, template and main link (the player select
// screen routes to it by its view type).
void RegisterTrainingSelectScreen();

}  // namespace VNT::Training
