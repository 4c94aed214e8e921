#pragma once
// The roster reveal's screen template ("RosterReveal") where the game has an editor one: continue
// and skip, the title and header groups, and a page per platoon ("Offense", "Defense", "Special")
// with one element per position, named by it (its title, best card and three side cards on a
// button that opens the position's players), made touchable so a script's taps reach them.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Players {

std::shared_ptr<Engine::GameObject> MakeRosterRevealTemplate();

}  // namespace VNT::Players
