#pragma once
// The depth-chart order editor's template ("LineupPositionOrder", opened by the line-up screen's
// position elements): the list of one position in two sections, a titled header each, a roster
// row (the card with its rank, move up and move down) and a collection row (the card and the
// button that puts him into the last roster row, titled with that row), the auto-order button and
// the content group it fades. A modal; the back key closes it (the line-up screen then saves a
// changed order).
#include <memory>

namespace Engine {
class GameObject;
}
namespace Orvex::Presentation {
class UIDeepLinkDefinition;
}

namespace VNT::Playbook {

inline constexpr const char* kLineupPositionOrderTemplate = "LineupPositionOrder";

std::shared_ptr<Engine::GameObject> MakeLineupPositionOrderTemplate();

// The screen a tapped player opens (the player information screen, whose module sits above this
// one, sets it from its module entry); none: a tap opens nothing.
std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>& LineupPositionOrderPlayerLink();

}  // namespace VNT::Playbook
