#pragma once
// The quick game's screens where the game has editor templates, made from the shared parts: the
// quick game screen ("QuickGame", opened from the Home page's quick game tile), the opponent
// choice ("QuickGamePickOpponent") and the season's reward track ("QuickGameRewardTrack"), which
// the quick game screen routes to by their view types.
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

// The season's reward track once the season is over ("QuickGameRewardTrack"): a cell per step
// with the points it needs and its rank (a claimable one claims on a tap), the close and
// show-reward buttons; the back key closes it.
std::shared_ptr<Engine::GameObject> MakeQuickGameRewardTrackTemplate();

// Registers them under their keys, with the main router's links to them.
void RegisterQuickGameTemplates();

}  // namespace VNT::Leagues
