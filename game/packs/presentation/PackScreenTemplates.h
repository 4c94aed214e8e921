#pragma once
// The screens the reward router opens, as templates where the game has editor ones: the plain pack
// screen ("PackOpen": its walk-out's card, skip button and three timed sequences), the plain assign
// screen ("PackAssign": its continue button, tool bar and the list of what the pack gave, one cell
// template per kind) and the items' claim screen ("EntityReferenceClaim": its close button and four
// item slots). The makers return the screen inactive, for a context set before it wakes; the
// registered templates are instantiated awake.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Packs {

std::shared_ptr<Engine::GameObject> MakePackOpenTemplate();
std::shared_ptr<Engine::GameObject> MakePackAssignTemplate();
std::shared_ptr<Engine::GameObject> MakeEntityReferenceClaimTemplate();

// Registers the three under their keys.
void RegisterPackScreenTemplates();

}  // namespace VNT::Packs
