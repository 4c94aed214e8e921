#pragma once
// The quick game's screens where the game has editor templates, made from the shared parts: the
// quick game screen ("QuickGame", opened from the Home page's quick game tile) and the opponent
// choice ("QuickGamePickOpponent", which the quick game screen routes to by its view type).
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Leagues {

// The content (the ticket's play button and the skip-the-replay toggle in its group), the error
// and busy overlay groups and the busy indicator; the back key closes it.
std::shared_ptr<Engine::GameObject> MakeQuickGameTemplate();
// Three opponents, each with its franchise and owner names and its choose and compare buttons.
std::shared_ptr<Engine::GameObject> MakeQuickGamePickOpponentTemplate();

// Registers both under their keys, with the main router's links to them.
void RegisterQuickGameTemplates();

}  // namespace VNT::Leagues
