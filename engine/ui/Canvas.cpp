#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {
// Enabled canvases, so the layout pass can update root rectangles without walking scenes.
std::vector<std::weak_ptr<Canvas>>& EnabledCanvases() {
  static std::vector<std::weak_ptr<Canvas>> list;
  return list;
}
}  // namespace

namespace {
Canvas* NearestCanvas(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->Parent()) {
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components())
      if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && !c->IsDestroyed() && canvas->Enabled())
        return canvas;
  }
  return nullptr;
}

// The answers of lately asked objects, while the hierarchy stays as it was (every change the walk
// reads, from activation to a canvas enabled or destroyed, moves its version on; an object freed
// and another made at its address do too). A text laid out again asks for its canvas several
// times, and each walk reads every component up to it.
struct CanvasOfCache {
  struct Entry {
    const GameObject* object = nullptr;
    Canvas* canvas = nullptr;
  };
  std::uint64_t hierarchy = 0;
  std::array<Entry, 16> entries{};
};
thread_local CanvasOfCache t_canvasOf;
}  // namespace

Canvas* Canvas::Of(const GameObject* object) {
  if (!object) return nullptr;
  CanvasOfCache& cache = t_canvasOf;
  if (const std::uint64_t hierarchy = GameObject::HierarchyVersion(); cache.hierarchy != hierarchy) {
    cache.entries = {};
    cache.hierarchy = hierarchy;
  }
  auto& entry = cache.entries[(reinterpret_cast<std::uintptr_t>(object) / alignof(GameObject)) % cache.entries.size()];
  if (entry.object != object) entry = {object, NearestCanvas(object)};
  return entry.canvas;
}

bool Canvas::IsHiddenByCanvas(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && !c->IsDestroyed() && !canvas->Enabled()) return true;
  return false;
}

Canvas* Canvas::ParentCanvas() const {
  GameObject* o = GetGameObject();
  return o ? Of(o->Parent()) : nullptr;
}

bool Canvas::isRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->ParentCanvas()) c = p;
  return const_cast<Canvas*>(c);
}

RenderMode Canvas::renderMode() const {
  Canvas* root = rootCanvas();
  return root == this ? renderMode_ : root->renderMode();
}

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  ApplyRootRect();
}

float Canvas::scaleFactor() const {
  Canvas* root = rootCanvas();
  return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  ApplyRootRect();
}

float Canvas::referencePixelsPerUnit() const {
  Canvas* root = rootCanvas();
  return root == this ? referencePixelsPerUnit_ : root->referencePixelsPerUnit();
}

void Canvas::SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

bool Canvas::pixelPerfect() const {
  Canvas* root = rootCanvas();
  return root == this ? pixelPerfect_ : root->pixelPerfect();
}

int Canvas::sortingOrder() const {
  if (overrideSorting_) return sortingOrder_;
  Canvas* p = ParentCanvas();
  return p ? p->sortingOrder() : sortingOrder_;
}

int Canvas::sortingLayerID() const {
  if (overrideSorting_) return sortingLayerID_;
  Canvas* p = ParentCanvas();
  return p ? p->sortingLayerID() : sortingLayerID_;
}

const std::string& Canvas::sortingLayerName() const {
  if (overrideSorting_) return sortingLayerName_;
  Canvas* p = ParentCanvas();
  return p ? p->sortingLayerName() : sortingLayerName_;
}

void Canvas::ApplyRootRect() {
  if (!IsActive() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* t = rectTransform();
  if (!t) return;
  float s = scaleFactor_;
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Vector2 size = s != 0 ? screen / s : Vector2{};
  const Vector3 position{screen.x / 2, screen.y / 2, 0};
  // Every frame asks again; the usual answer is that nothing changed, read off the stored fields
  // (the same exact comparisons the setters make).
  const Quaternion rotation = t->localRotation(), identity = Quaternion::identity();
  if (Vector2::Exactly(t->anchorMin(), {0, 0}) && Vector2::Exactly(t->anchorMax(), {0, 0}) &&
      Vector2::Exactly(t->pivot(), {0.5f, 0.5f}) && rotation.x == identity.x && rotation.y == identity.y &&
      rotation.z == identity.z && rotation.w == identity.w && Vector3::Exactly(t->localScale(), {s, s, s}) &&
      Vector2::Exactly(t->sizeDelta(), size) && Vector3::Exactly(t->anchoredPosition3D(), position))
    return;
  t->SetAnchorMin({0, 0});
  t->SetAnchorMax({0, 0});
  t->SetPivot({0.5f, 0.5f});
  t->SetLocalRotation(Quaternion::identity());
  t->SetLocalScale({s, s, s});
  t->SetSizeDelta(size);
  // A root has no parent rectangle: its anchored position is its local position.
  t->SetAnchoredPosition3D(position);
}

void Canvas::UpdateRootCanvasRects() {
  // A snapshot (a canvas may be enabled or disabled meanwhile) in a kept buffer, so a frame does
  // not allocate; a nested call (rare) takes its own.
  static std::vector<std::weak_ptr<Canvas>> kept;
  static bool running = false;
  std::vector<std::weak_ptr<Canvas>> nested;
  auto& list = running ? nested : kept;
  const bool outer = !running;
  list.assign(EnabledCanvases().begin(), EnabledCanvases().end());
  running = true;
  for (auto& weak : list)
    if (auto c = weak.lock(); c && !c->IsDestroyed()) c->ApplyRootRect();
  list.clear();
  if (outer) running = false;
}

void Canvas::OnEnable() {
  auto self = SharedAs<Canvas>();
  auto& list = EnabledCanvases();
  std::erase_if(list, [](const std::weak_ptr<Canvas>& w) { return w.expired(); });
  list.push_back(self);
  CanvasUpdateRegistry::Attach();
  ApplyRootRect();
}

void Canvas::OnDisable() {
  std::erase_if(EnabledCanvases(), [this](const std::weak_ptr<Canvas>& w) { return w.expired() || w.lock().get() == this; });
}

void Canvas::OnTransformParentChanged() { ApplyRootRect(); }

void Canvas::ForceUpdateCanvases() {
  CanvasUpdateRegistry::PerformUpdate();
}

Event<>& Canvas::willRenderCanvases() { return Runtime::willRenderCanvases(); }

}  // namespace Engine
