#pragma once
// The screens the reward router opens, as templates where the game has editor ones: the plain pack
// screen ("PackOpen": its walk-out's card, skip button and three timed sequences), the plain assign
// screen ("PackAssign": its continue button, tool bar and the list of what the pack gave, one cell
// template per kind) and the items' claim screen ("EntityReferenceClaim": its close button and four
// item slots), the choice of unopened packs ("PackOpenSelect": a row of pack cells, each showing its
// pack's name and opening it when tapped) and the draft ("Draft": three option cards with their pick
// buttons, the strip of picks, the roster behind its buttons, the round's title and the continue
// button, with short sequences of our own for the editor's) and the daily product track
// ("ProductTrack": a row of days, one cell template per kind of day with its claim, store and
// currency buttons) and the pack experience ("PackExperience": its spinner, skip button and appear
// sequence, the reveal step over the walk-outs of a definition built in code, and the assign step's
// continue button and list, one cell template per kind), and the reward overview and the league's
// reward claim (RewardScreenTemplates.h). Each is registered with its main link.
// The makers return the screen inactive, for a context set before it wakes; the
// registered templates are instantiated awake.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Packs {

std::shared_ptr<Engine::GameObject> MakePackOpenTemplate();
std::shared_ptr<Engine::GameObject> MakePackAssignTemplate();
std::shared_ptr<Engine::GameObject> MakeEntityReferenceClaimTemplate();
std::shared_ptr<Engine::GameObject> MakePackOpenSelectTemplate();
std::shared_ptr<Engine::GameObject> MakeDraftTemplate();
std::shared_ptr<Engine::GameObject> MakeProductTrackTemplate();
std::shared_ptr<Engine::GameObject> MakePackExperienceTemplate();
// The experience's walk-outs under "PackExperienceWalkOutDefinition", made at the first reveal.
void RegisterPackExperienceWalkOutDefinition();

// Registers the nine under their keys and adds their links to the main router's.
void RegisterPackScreenTemplates();

}  // namespace VNT::Packs
