#pragma once
// The line-up screen's template ("Lineup"): the platoon pages (offense, defense, special teams),
// one position element per position of its platoon (named by the position: the title, the best
// card, five side slots (up to six players shown), the rating and upgrade parts, a button that opens the
// position), the content group and the share button. The back key closes it.
#include <memory>

namespace Engine {
class GameObject;
}
namespace VNT::Players {
class PlayerLocalizedPositionCollection;
class UserPlayerBindableView;
}  // namespace VNT::Players

namespace VNT::Playbook {

// Card parts the player screens' templates share (they stand above this module): an owned card
// under `parent` that shows its player's full name, and the configuration's position titles
// (none when the asset is missing or unreadable).
Players::UserPlayerBindableView* MakeNamedPlayerCard(const char* name, Engine::GameObject* parent);
std::shared_ptr<Players::PlayerLocalizedPositionCollection> LoadPositionTitles();

inline constexpr const char* kLineupTemplate = "Lineup";

std::shared_ptr<Engine::GameObject> MakeLineupTemplate();

}  // namespace VNT::Playbook
