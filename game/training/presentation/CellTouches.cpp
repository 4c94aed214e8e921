/*
 * Stretches the parts inside a list cell and switches off their graphics as touch targets, then
 * makes the cell itself the target.
 */
#include "game/training/presentation/CellTouches.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Training {

void CellTakesTouches(Engine::GameObject& cell) {
  cell.VisitDepthFirst(true, [&cell](Engine::GameObject& part) {
    // The cell keeps its own size, which the list sets.
    if (&part == &cell) return false;
    UI::Templates::Stretch(Engine::RectTransform::GetOrAdd(part));
    for (const auto& graphic : part.GetComponents<Engine::Graphic>()) graphic->SetRaycastTarget(false);
    return false;
  });
  UI::Templates::TakeTouches(cell);
}

}  // namespace VNT::Training
