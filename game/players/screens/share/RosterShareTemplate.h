#pragma once
// The roster share screen's template ("RosterShare"): the picture canvas, off but while the picture
// is taken, holding the captured rectangle: the franchise's and the user's names, the squad's
// strength (overall, offense, defense, special teams) and a block per position (its title, average
// rating and up to six named cards, each with its ordinal). The line-up's share button opens it
// through the main link; it shares and closes itself.
#include <memory>

namespace Engine {
class GameObject;
}
namespace Orvex::Presentation {
class DeeplinkDefinition;
}

namespace VNT::Players {

inline constexpr const char* kRosterShareTemplate = "RosterShare";

std::shared_ptr<Engine::GameObject> MakeRosterShareTemplate();

// The share screen's link ("vnt://rostershare", the share view's type).
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> RosterShareLink();

// The template and the screen's main link.
void RegisterRosterShareScreen();

}  // namespace VNT::Players
