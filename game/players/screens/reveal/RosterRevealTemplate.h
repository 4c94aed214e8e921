#pragma once
// The roster reveal's screen template ("RosterReveal") where the game has an editor one: continue
// and skip, the title and header groups, and a page per platoon with one element per position,
// made touchable so a script's taps reach continue.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Players {

std::shared_ptr<Engine::GameObject> MakeRosterRevealTemplate();

}  // namespace VNT::Players
