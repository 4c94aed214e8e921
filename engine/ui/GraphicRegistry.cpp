#include "engine/ui/GraphicRegistry.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::GraphicRegistry {

namespace {
// Which of the two roles a component class has, found once per class: a walk asks it of every
// component under the canvas, and a failing dynamic cast compares type names down the class tree.
struct Kind {
  bool canvas = false;
  bool graphic = false;
};
const Kind& KindOf(Component& c) {
  static std::unordered_map<const std::type_info*, Kind> known;
  auto [it, added] = known.try_emplace(&typeid(c));
  if (added) it->second = {.canvas = dynamic_cast<Canvas*>(&c) != nullptr, .graphic = dynamic_cast<Graphic*>(&c) != nullptr};
  return it->second;
}

void Walk(const GameObject& o, bool isRoot, std::vector<Graphic*>& out) {
  if (!o.ActiveSelf()) return;
  // A canvas of its own (enabled or not: a disabled one hides what is below it) draws this subtree.
  const size_t before = out.size();
  for (const auto& c : o.Components()) {
    if (c->IsDestroyed()) continue;
    const Kind& kind = KindOf(*c);
    if (kind.canvas && !isRoot) {
      out.resize(before);
      return;
    }
    // Component is a single, non-virtual base of every graphic (AddComponent takes no other), so the
    // downcast is exact.
    if (kind.graphic && c->Enabled()) out.push_back(static_cast<Graphic*>(c.get()));
  }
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
