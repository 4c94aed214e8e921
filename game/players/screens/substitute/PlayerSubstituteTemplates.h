#pragma once
// The substitution's two modal screens as templates: the selection ("PlayerSubstituteSelect": the
// chosen player's named card and the candidates in sections by position, a titled header each and
// a named row per candidate; a tap on a row opens the comparison) and the comparison
// ("PlayerSubstituteCompare": the two named cards under their side names, the swap and cancel
// buttons). The back key closes either.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Players {

inline constexpr const char* kSubstituteSelectTemplate = "PlayerSubstituteSelect";
inline constexpr const char* kSubstituteCompareTemplate = "PlayerSubstituteCompare";

std::shared_ptr<Engine::GameObject> MakeSubstituteSelectTemplate();
std::shared_ptr<Engine::GameObject> MakeSubstituteCompareTemplate();

// Registers both templates, the comparison's view type and the selection's main link (the status
// dialog's swap routes to it by its view type).
void RegisterSubstituteScreens();

}  // namespace VNT::Players
