#include "game/leagues/screens/presentation/TileTemplateParts.h"

#include <string>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/ui/GraphicRaycaster.h"

namespace VNT::Leagues::TileParts {

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> LinkTo(const char* key, const char* url) {
  auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  definition->viewControllerTemplate = key;
  definition->url = url;
  return definition;
}

std::shared_ptr<Orvex::Presentation::ViewControllerDefinition> BackClosable() {
  auto definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  definition->respondsToBackButton = true;
  return definition;
}

void AddTileCanvas(Engine::GameObject& tile) {
  tile.AddComponent<Engine::Canvas>();
  tile.AddComponent<Engine::CanvasGroup>();
  tile.AddComponent<Engine::GraphicRaycaster>();
}

void GiveGridAnimations(Orvex::Presentation::GridViewController& grid, const std::vector<Engine::GameObject*>& tiles) {
  constexpr float kFade = 0.2f, kStagger = 0.05f;
  auto* gridObject = grid.GetGameObject();
  auto appear = VNT::UI::Templates::With<Engine::AnimationSequenceController>("Appear", gridObject);
  Engine::AnimationSequenceDefinition definition;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    auto group = tiles[i]->GetComponent<Engine::CanvasGroup>();
    if (!group) continue;
    const std::string target = "tile" + std::to_string(i);
    // To opaque only, never from transparent: a later appear finds the tiles opaque and changes
    // nothing, and a sequence made but never played leaves them as they were.
    std::weak_ptr<Engine::CanvasGroup> weak = group;
    appear->BindValue<float>(
        target, [weak] { auto g = weak.lock(); return g ? g->alpha() : 1.0f; },
        [weak](float alpha) {
          if (auto g = weak.lock()) g->SetAlpha(alpha);
        });
    Engine::AnimationStep step;
    step.placement = Engine::AnimationStep::Placement::Insert;
    step.at = kStagger * static_cast<float>(i);
    step.target = target;
    step.to.x = 1;
    step.duration = kFade;
    definition.steps.push_back(step);
  }
  appear->SetDefinition(definition);
  auto disappear = VNT::UI::Templates::TimedSequence(gridObject, "Disappear", kFade);
  grid.SetAnimations(appear->SharedAs<Engine::AnimationSequenceController>(), disappear);
}

}  // namespace VNT::Leagues::TileParts
