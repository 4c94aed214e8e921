#pragma once
// The player collection's screen template ("PlayerList"): the owned cards in sections by
// position, a header per position with its title and a card cell per player showing the player's
// name, in a list that lays one card a row. The Team tab's collection tile opens it; the back key
// closes it.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Players {

inline constexpr const char* kPlayerListTemplate = "PlayerList";

std::shared_ptr<Engine::GameObject> MakePlayerListTemplate();

}  // namespace VNT::Players
