#pragma once
// The profile screen's template ("UserProfile", a modal over the current screen) where the game
// has an editor one: the title; the user's and the franchise's names through their bindable views;
// the three edit buttons (logo, franchise name, user name: deep links to the logo change and
// rename screens) each with its busy indicator and pencil; the daily-reward button in its group;
// and a deep-link button to the settings screen (vnt's road there: the Parts leave it to the
// editor). Every button in its own band of a column (MakeTouchable), titled from the table
// "UserProfile". Registered with the main router's link for UserProfileView.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Profile {

std::shared_ptr<Engine::GameObject> MakeUserProfileTemplate();
void RegisterProfileTemplates();

}  // namespace VNT::Profile
