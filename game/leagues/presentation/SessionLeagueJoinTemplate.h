#pragma once
// The first session's league-join step's screen template ("SessionLeagueJoin") where the game has an
// editor one: its content with the random and the inviter league buttons, made touchable so a
// script's taps reach them.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Leagues {

std::shared_ptr<Engine::GameObject> MakeSessionLeagueJoinTemplate();

}  // namespace VNT::Leagues
