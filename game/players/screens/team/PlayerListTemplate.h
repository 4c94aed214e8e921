#pragma once
// The player collection's screen template ("PlayerList"): the owned cards in sections by
// position, a header per position with its title and a card cell per player showing the player's
// name, in a list that lays one card a row. The Team tab's collection tile opens it; the back key
// closes it.
#include <memory>

namespace Engine {
class GameObject;
}
namespace VNT::UI {
class PlayerCardCollectionView;
class PlayerListView;
}  // namespace VNT::UI

namespace VNT::Players {

inline constexpr const char* kPlayerListTemplate = "PlayerList";

std::shared_ptr<Engine::GameObject> MakePlayerListTemplate();

// The card grid of a player list screen, as "Cards" under `root` (the screen's object, which holds
// `view`): the owned cards in sections by position. After the screen's touch set-up,
// `FinishPlayerCardGrid` adds its titled header per position and one pooled named card (the cells
// keep the rects the layout gives them); once the screen woke, `LayPlayerCards` gives it its
// layout, so its first reload waits for the cell pools.
UI::PlayerCardCollectionView* MakePlayerCardGrid(Engine::GameObject& root, UI::PlayerListView& view);
void FinishPlayerCardGrid(Engine::GameObject& root, UI::PlayerCardCollectionView& list);
void LayPlayerCards(UI::PlayerCardCollectionView& list);

}  // namespace VNT::Players
