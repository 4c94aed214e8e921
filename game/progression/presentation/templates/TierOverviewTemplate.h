#pragma once
// The tier overview's template, as the editor's prefab would be: the modal screen, its list with
// the three row cells (the lowest tier without a reward, the top tier without progress, the reward
// rows between), the reward overview and event shop buttons. Registered under "TierOverview", with
// the main router's link for its view type (the navigation bar's tier item routes by it).
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Progression {

std::shared_ptr<Engine::GameObject> MakeTierOverviewTemplate();
void RegisterProgressionTemplates();

}  // namespace VNT::Progression
