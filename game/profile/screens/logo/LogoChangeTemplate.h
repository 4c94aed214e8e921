#pragma once
// The logo change screen's template, made in code where the game has an editor template, registered
// under "UserLogoChange", where the profile's logo edit button opens it (full screen):
//   Title                  the screen's title
//   Preview                the franchise's name and the manager's logo as picked
//   List                   the owned logos in their sections: a header per section (its title),
//                          a square cell per logo (the logo drawn from the cell's user)
//   Confirm                makes the picked logo the franchise's
// The section filter is left out: its rows are a dropdown of their own the screen does without.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Profile {

inline constexpr const char* kUserLogoChangeTemplate = "UserLogoChange";

std::shared_ptr<Engine::GameObject> MakeLogoChangeTemplate();

void RegisterLogoChangeTemplate();

}  // namespace VNT::Profile
