#pragma once
// The preset lists' templates ("OffenseTacticsPresetSelect", "DefenseTacticsPresetSelect"): a row
// of preset cells (the preset's name, the active marker and the select, rename and edit buttons)
// and the create cell of a free place; full-screen, the back key closes them. The Team tab's
// offense and defense tiles open them; the quick game routes to the offense one.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Playbook {

inline constexpr const char* kOffensePresetSelectTemplate = "OffenseTacticsPresetSelect";
inline constexpr const char* kDefensePresetSelectTemplate = "DefenseTacticsPresetSelect";

std::shared_ptr<Engine::GameObject> MakeOffensePresetSelectTemplate();
std::shared_ptr<Engine::GameObject> MakeDefensePresetSelectTemplate();

// Registers both lists' view types, templates and main links.
void RegisterPresetSelectScreens();

}  // namespace VNT::Playbook
