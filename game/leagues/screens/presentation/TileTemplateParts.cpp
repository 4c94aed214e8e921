/*
 * Assembles in code the parts that tiles and their grid are made of: canvases, an overlay, fade
 * animations, a strength figure and a round badge. Most builders create objects or components and
 * wire them into each other's fields. The canvas group from AddTileCanvas is the kind
 * GiveGridAnimations looks for on each tile, and the tiles it takes can come from PlacedTile. The
 * plain pointers handed back do not own what they point to.
 */
#include "game/leagues/screens/presentation/TileTemplateParts.h"

#include <string>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/presentation/tiles/TileUnavailableOverlayView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "game/leagues/screens/presentation/GameRoundView.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"

namespace VNT::Leagues::TileParts {

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> LinkTo(const char* key, const char* url) {
  auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  definition->viewControllerTemplate = key;
  definition->url = url;
  return definition;
}

// Each call makes a new definition, so a caller can change its own without touching another's.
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

void GiveUnavailableOverlay(Orvex::Presentation::TileViewControllerView& view) {
  using namespace VNT::UI::Templates;
  auto* overlay = With<Orvex::Presentation::TileUnavailableOverlayView>("Unavailable", view.GetGameObject());
  auto group = overlay->GetGameObject()->AddComponent<Engine::CanvasGroup>();
  // Alpha 0 alone would only hide the overlay; without the other two settings it could still catch
  // the taps meant for the tile.
  group->SetAlpha(0);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  overlay->_unavailableCanvasGroup = group.get();
  auto* reason = With<Orvex::UI::UITextView>("Reason", overlay->GetGameObject());
  auto localize = reason->GetGameObject()->AddComponent<Orvex::UI::LocalizeStringEvent>();
  localize->_target = reason;
  overlay->_unavailableLocalizedText = localize.get();
  view.unavailableOverlayView = overlay;
}

// Blocks until the tile has been created. The result is null when the key is not registered or
// nothing was created, so callers must check it.
Engine::GameObject* PlacedTile(const char* key, Engine::GameObject* grid) {
  if (!Engine::AssetRegistry::Find(key)) return nullptr;
  auto tile = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(key).WaitForCompletion();
  if (!tile) return nullptr;
  // The parent comes first, so whatever runs on activation already finds the tile inside the grid.
  tile->SetParent(grid);
  tile->SetActive(true);
  return tile.get();
}

// The list must hold no null, so a failed PlacedTile has to be left out of it. Tiles without a
// canvas group are skipped.
void GiveGridAnimations(Orvex::Presentation::GridViewController& grid, const std::vector<Engine::GameObject*>& tiles) {
  constexpr float kFade = 0.2f, kStagger = 0.05f;
  auto* gridObject = grid.GetGameObject();
  auto appear = VNT::UI::Templates::With<Engine::AnimationSequenceController>("Appear", gridObject);
  Engine::AnimationSequenceDefinition definition;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    auto group = tiles[i]->GetComponent<Engine::CanvasGroup>();
    if (!group) continue;
    // This name ties the binding to its step, so both must use the same string; the index keeps it
    // unique.
    const std::string target = "tile" + std::to_string(i);
    // To opaque only, never from transparent: a later appear finds the tiles opaque and changes
    // nothing, and a sequence made but never played leaves them as they were.
    std::weak_ptr<Engine::CanvasGroup> weak = group;
    // The weak pointer keeps the sequence from holding a destroyed tile's group alive. Once the
    // group is gone, the getter answers 1, the fade's end value, and the setter does nothing.
    appear->BindValue<float>(
        target, [weak] { auto g = weak.lock(); return g ? g->alpha() : 1.0f; },
        [weak](float alpha) {
          if (auto g = weak.lock()) g->SetAlpha(alpha);
        });
    Engine::AnimationStep step;
    step.placement = Engine::AnimationStep::Placement::Insert;
    // The fades overlap: tile 3 starts at 0.15 and ends at 0.35, while tile 4 starts at 0.2. A
    // tile skipped for lack of a group still uses up its slot.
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

// Loading on awake is switched off, so whoever receives the controller decides when the figures
// load.
UI::UserStrengthViewController* Strength(Engine::GameObject* parent) {
  using namespace VNT::UI::Templates;
  auto object = Part("Strength", parent);
  auto view = object->AddComponent<UI::UserStrengthView>();
  view->_rootCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  view->_isAnimated = false;
  auto* group = With<UI::PlayerStatsGroupView>("Figures", object.get());
  auto* overall = With<UI::RosterStrengthStatView>("Overall", group->GetGameObject());
  overall->_type = UI::RosterStrengthStatView::Type::Overall;
  overall->_strengthDescriptionTextView = With<Orvex::UI::UITextView>("Title", overall->GetGameObject());
  overall->_strengthValueTextView = With<Orvex::UI::UITextView>("Value", overall->GetGameObject());
  overall->_localizations = {Engine::LocalizedString("League", "League_Tile_Fixture_Strength")};
  group->_playerStats.emplace_back(overall);
  view->_playerStatsGroupView = group;
  auto controller = object->AddComponent<UI::UserStrengthViewController>();
  controller->view = view;
  controller->_shouldLoadOnAwake = false;
  return controller.get();
}

// Wires the text, the image and the week's localization only; no round is shown by this call.
GameRoundView* RoundBadge(Engine::GameObject* parent) {
  using namespace VNT::UI::Templates;
  auto* round = With<GameRoundView>("Round", parent);
  round->_weekTextView = With<Orvex::UI::UITextView>("Week", round->GetGameObject());
  round->_roundImageView = With<Orvex::UI::UIImageView>("Image", round->GetGameObject());
  round->_weekLocalization = Engine::LocalizedString("League", "League_Tile_Fixture_Week");
  return round;
}

}  // namespace VNT::Leagues::TileParts
