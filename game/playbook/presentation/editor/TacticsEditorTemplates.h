#pragma once
// The tactics editors as templates ("OffenseTactics", "DefenseTactics": the preset's name, its four
// formation slots (a tap opens the formation picker for the slot), the focus slider with its two
// buttons and the pass and rush shares, a stepper per setting with the setting's title and value,
// and the starters of the side's three key positions) and the formation picker
// ("TacticsFormationSelect": the offered formations as cells with their titles and overall
// ratings, the selected one's preview, close). The preset lists' edit routes to the editors by
// their view types; the back key closes them, which saves the preset.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Playbook {

inline constexpr const char* kOffenseTacticsTemplate = "OffenseTactics";
inline constexpr const char* kDefenseTacticsTemplate = "DefenseTactics";
inline constexpr const char* kFormationSelectTemplate = "TacticsFormationSelect";

std::shared_ptr<Engine::GameObject> MakeOffenseTacticsTemplate();
std::shared_ptr<Engine::GameObject> MakeDefenseTacticsTemplate();
std::shared_ptr<Engine::GameObject> MakeFormationSelectTemplate();

// The three templates, their view types and main links.
void RegisterTacticsEditorScreens();

}  // namespace VNT::Playbook
