#include "engine/ui/GraphicRegistry.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::GraphicRegistry {

namespace {
// Whether `o` holds a canvas of its own (enabled or not: a disabled one hides what is below it).
bool HasOwnCanvas(const GameObject& o) {
  for (const auto& c : o.Components())
    if (dynamic_cast<Canvas*>(c.get()) && !c->IsDestroyed()) return true;
  return false;
}

void Walk(const GameObject& o, bool isRoot, std::vector<Graphic*>& out) {
  if (!o.ActiveSelf()) return;
  if (!isRoot && HasOwnCanvas(o)) return;
  for (const auto& c : o.Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !c->IsDestroyed() && g->Enabled()) out.push_back(g);
  for (const auto& child : o.Children()) Walk(*child, false, out);
}
}  // namespace

std::shared_ptr<const std::vector<Graphic*>> GraphicsInDrawingOrder(const Canvas& canvas) {
  Canvas::DrawOrder& cache = canvas.drawOrder_;
  const std::uint64_t version = GameObject::HierarchyVersion();
  if (cache.graphics && cache.hierarchy == version) return cache.graphics;
  auto out = std::make_shared<std::vector<Graphic*>>();
  const GameObject* o = canvas.GetGameObject();
  if (o && canvas.IsActive() && !Canvas::IsHiddenByCanvas(o)) Walk(*o, true, *out);
  cache.graphics = std::move(out);
  cache.hierarchy = version;
  return cache.graphics;
}

std::vector<Graphic*> GetGraphicsForCanvas(const Canvas& canvas) { return *GraphicsInDrawingOrder(canvas); }

}  // namespace Engine::GraphicRegistry
