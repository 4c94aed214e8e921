#include "engine/ui/GraphicRegistry.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::GraphicRegistry {

namespace {
bool HasOwnCanvas(const GameObject& o) {
  for (const auto& c : o.Components())
    if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && !c->IsDestroyed() && canvas->Enabled()) return true;
  return false;
}

void Walk(const GameObject& o, bool isRoot, std::vector<Graphic*>& out) {
  if (!o.ActiveInHierarchy()) return;
  if (!isRoot && HasOwnCanvas(o)) return;
  for (const auto& c : o.Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !c->IsDestroyed() && g->Enabled()) out.push_back(g);
  for (const auto& child : o.Children()) Walk(*child, false, out);
}
}  // namespace

std::vector<Graphic*> GetGraphicsForCanvas(const Canvas& canvas) {
  std::vector<Graphic*> out;
  if (const GameObject* o = canvas.GetGameObject(); o && canvas.IsActive()) Walk(*o, true, out);
  return out;
}

}  // namespace Engine::GraphicRegistry
