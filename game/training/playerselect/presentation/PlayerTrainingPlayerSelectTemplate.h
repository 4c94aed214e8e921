#pragma once
// The player select screen's template ("PlayerTrainingPlayerSelect"): the roster's cards in
// sections by position, a titled header per position and a card cell per player showing his name,
// with the disabled overlay of a player already training. A modal over the
// training centre; a tap on a card chooses it.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Training {

std::shared_ptr<Engine::GameObject> MakePlayerSelectTemplate();

// Registers the screen's view type, template and main link (the training centre routes to it by
// its view type).
void RegisterPlayerSelectScreen();

}  // namespace VNT::Training
