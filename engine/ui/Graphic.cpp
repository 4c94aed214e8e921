/*
 * Turns a rect, a colour and a material into a mesh, and decides whether a screen point hits it.
 * Setters mark vertices, material or layout dirty; the first two queue the graphic with the update
 * registry, which calls Rebuild, while layout goes to the layout rebuilder. Geometry flows from
 * OnPopulateMesh through the object's mesh modifiers into the stored mesh. Raycasts test cached
 * screen bounds first, then the exact rectangle, then the canvases, groups and filters up the
 * parent chain. Scratch buffers, recycled vertex storage and the raycast settings version are
 * shared by all graphics.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/content/Texture2D.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Recycler.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

// ---- Appearance -----------------------------------------------------------------------------------

void Graphic::SetColor(Color value) {
  // An equal colour returns early and so queues no mesh rebuild.
  if (value == color_) return;
  color_ = value;
  SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::material() const { return material_ ? material_ : defaultMaterial(); }

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  if (material == material_) return;
  material_ = std::move(material);
  SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::defaultMaterial() const { return Material::defaultGraphicMaterial(); }

// Falls back to the white texture when the material has none.
std::shared_ptr<Texture2D> Graphic::mainTexture() const {
  auto m = material();
  if (m && m->mainTexture()) return m->mainTexture();
  return Texture2D::whiteTexture();
}

namespace {
double Now(bool unscaled) {
  if (!Runtime::Exists()) return 0;
  return unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}
}  // namespace

Color Graphic::canvasRendererColor() const {
  // Also keeps a zero duration out of the division below.
  if (fade_.duration <= 0) return fade_.to;
  double t = (Now(fade_.unscaled) - fade_.start) / fade_.duration;
  // The fade is computed on demand from the clock, with no per-frame step. From alpha 1 to 0,
  // started at 10 s and lasting 2 s, a read at 10.5 s gives t = 0.25 and alpha 0.75; past 12 s t
  // stays at 1.
  return Color::Lerp(fade_.from, fade_.to, static_cast<float>(t < 0 ? 0 : (t > 1 ? 1 : t)));
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  // Starting from the colour shown now lets a new fade replace a running one without a jump.
  // Channels left out get this colour as their target too, so they stop where they are.
  Color current = canvasRendererColor();
  if (!useRGB) {
    target.r = current.r;
    target.g = current.g;
    target.b = current.b;
  }
  if (!useAlpha) target.a = current.a;
  fade_ = {.from = current, .to = target, .start = Now(ignoreTimeScale), .duration = duration,
           .unscaled = ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The three ones are placeholders: with useRGB false they are replaced by the current colour.
  CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

float Graphic::inheritedAlpha() const { return CanvasGroup::GetCombinedAlpha(GetGameObject()); }

// ---- Placement ------------------------------------------------------------------------------------

Canvas* Graphic::canvas() const { return Canvas::Of(GetGameObject()); }

namespace {
bool Snaps(const Canvas* c) {
  // Snapping needs a pixel-perfect canvas outside world space, and a scale factor other than 0.
  return c && c->pixelPerfect() && c->renderMode() != RenderMode::WorldSpace && c->scaleFactor() != 0;
}
}  // namespace

Rect Graphic::GetPixelAdjustedRect() const {
  RectTransform* t = rectTransform();
  if (!t) return {};
  return Snaps(canvas()) ? RectTransformUtility::PixelAdjustRect(*t) : t->rect();
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  RectTransform* t = rectTransform();
  return t && Snaps(canvas()) ? RectTransformUtility::PixelAdjustPoint(point, *t) : point;
}

// The position in the canvas's drawing order, found by a linear search on each call; -1 without a
// canvas or when this graphic is not listed.
int Graphic::depth() const {
  Canvas* c = canvas();
  if (!c) return -1;
  auto list = GraphicRegistry::GraphicsInDrawingOrder(*c);
  const std::vector<Graphic*>& graphics = *list;
  for (size_t i = 0; i < graphics.size(); ++i)
    if (graphics[i] == this) return static_cast<int>(i);
  return -1;
}

// ---- Raycasting -----------------------------------------------------------------------------------

namespace {
// One counter for all graphics. It moves only when a target flag or padding really changes, so an
// unchanged value means those settings are as they were.
std::uint64_t g_raycastSettingsVersion = 1;
}  // namespace

std::uint64_t Graphic::raycastSettingsVersion() noexcept { return g_raycastSettingsVersion; }

void Graphic::SetRaycastTarget(bool value) {
  if (raycastTarget_ == value) return;
  raycastTarget_ = value;
  ++g_raycastSettingsVersion;
}

void Graphic::SetRaycastPadding(Vector4 value) {
  if (raycastPadding_.x == value.x && raycastPadding_.y == value.y && raycastPadding_.z == value.z &&
      raycastPadding_.w == value.w)
    return;
  raycastPadding_ = value;
  ++g_raycastSettingsVersion;
}

// Recomputes the bounds only when the hierarchy version, the transform's stamp or the padding
// differs from the values stored with them. Anything else that comes to affect the corners must
// join this key, or stale bounds would reject valid hits.
const Graphic::RaycastBounds& Graphic::ScreenBoundsOf(const RectTransform& t) const {
  ScreenBounds& b = screenBounds_;
  // The transform's own stamp: a move elsewhere on the canvas leaves these bounds as they are.
  const std::uint64_t hierarchy = GameObject::HierarchyVersion(), geometry = t.geometryStamp();
  const Vector4& pad = raycastPadding_;
  if (b.hierarchy != hierarchy || b.geometry != geometry || b.padding.x != pad.x || b.padding.y != pad.y ||
      b.padding.z != pad.z || b.padding.w != pad.w) {
    // The padded rect's corners in screen space (canvas units are pixels, the camera the identity).
    const Rect r = t.rect();
    const Matrix4x4 m = t.localToWorldMatrix();
    // Padding shrinks the rect inward as left, bottom, right, top (x, y, z, w). A rect from 0 to
    // 100 with x = 10 and z = 20 keeps 10 to 80; negative padding enlarges it.
    const Vector3 corners[4] = {{r.xMin() + pad.x, r.yMin() + pad.y, 0}, {r.xMin() + pad.x, r.yMax() - pad.w, 0},
                                {r.xMax() - pad.z, r.yMax() - pad.w, 0}, {r.xMax() - pad.z, r.yMin() + pad.y, 0}};
    RaycastBounds& out = b.bounds;
    // Starts over from the default bounds, otherwise corners of an earlier placement would still
    // widen the result.
    out = {};
    // Without rotation or shear a corner's x depends on its x alone and its y on its y: two
    // opposite corners span the same bounds.
    const bool axisAligned = m.m[0][1] == 0 && m.m[1][0] == 0;
    const Vector3 opposite[2] = {corners[0], corners[2]};
    for (const Vector3& c : axisAligned ? std::span<const Vector3>(opposite) : std::span<const Vector3>(corners)) {
      const Vector3 p = m.MultiplyPoint3x4(c);
      // Taking min and max of both axes also copes with a negative scale, which swaps the corners'
      // sides.
      out.xMin = std::min(out.xMin, p.x);
      out.yMin = std::min(out.yMin, p.y);
      out.xMax = std::max(out.xMax, p.x);
      out.yMax = std::max(out.yMax, p.y);
    }
    b.hierarchy = hierarchy;
    b.geometry = geometry;
    b.padding = pad;
  }
  return b.bounds;
}

Graphic::RaycastBounds Graphic::raycastBounds() const {
  if (!raycastTarget_ || !IsActive()) return {};
  const RectTransform* t = rectTransform();
  return t ? ScreenBoundsOf(*t) : RaycastBounds{};
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  if (!raycastTarget_ || !IsActive()) return false;
  RectTransform* t = rectTransform();
  // The bounds are a cheap rejection only. A rotated rect does not fill its bounding box, so the
  // exact test must follow.
  if (!t || !ScreenBoundsOf(*t).MayContain(screenPoint) ||
      !RectTransformUtility::RectangleContainsScreenPoint(*t, screenPoint, raycastPadding_))
    return false;
  if (Canvas::IsHiddenByCanvas(GetGameObject())) return false;
  // Set by a group that ignores its parents. Groups met after it are skipped, but raycast filters
  // further up can still reject the point.
  bool groupsEnded = false;
  for (GameObject* o = GetGameObject(); o; o = o->Parent()) {
    bool stopAbove = false;
    // By index, holding each component: a filter that changes the list cannot break the walk.
    const auto& components = o->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      const std::shared_ptr<Component> c = components[i];
      if (c->IsDestroyed() || !c->Enabled()) continue;
      if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && canvas->overrideSorting()) stopAbove = true;
      if (auto* group = ComponentCast<CanvasGroup>(c.get())) {
        if (groupsEnded) continue;
        // Tested before ignoreParentGroups, so a group that ends the chain still applies its own
        // setting.
        if (!group->blocksRaycasts()) return false;
        if (group->ignoreParentGroups()) groupsEnded = true;
        continue;
      }
      // One rejecting filter is enough, whether it sits on this object or on an ancestor.
      if (auto* filter = ComponentCast<ICanvasRaycastFilter>(c.get()))
        if (!filter->IsRaycastLocationValid(screenPoint)) return false;
    }
    // Checked after the component loop, so the remaining groups and filters on the overriding
    // canvas's own object still count.
    if (stopAbove) return true;
  }
  return true;
}

// ---- Dirty marking --------------------------------------------------------------------------------

void Graphic::QueueForRebuild() {
  CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this, weak_from_this());
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
  // Marks made while inactive are dropped; OnEnable marks everything dirty again, so the change
  // still shows up.
  if (!IsActive()) return;
  vertsDirty_ = true;
  QueueForRebuild();
  onDirtyVertices_.Raise();
}

void Graphic::SetMaterialDirty() {
  if (!IsActive()) return;
  materialDirty_ = true;
  QueueForRebuild();
  onDirtyMaterial_.Raise();
}

void Graphic::SetLayoutDirty() {
  if (!IsActive()) return;
  // Layout has no flag here and is not handled in Rebuild: the request goes straight to the layout
  // rebuilder.
  if (RectTransform* t = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*t);
  onDirtyLayout_.Raise();
}

// ---- Rebuild --------------------------------------------------------------------------------------

void Graphic::Rebuild(CanvasUpdate stage) {
  // Other stages are ignored. The two flags are handled separately, so a colour change rebuilds
  // the mesh without updating the material.
  if (stage != CanvasUpdate::PreRender) return;
  if (vertsDirty_) {
    UpdateGeometry();
    vertsDirty_ = false;
  }
  if (materialDirty_) {
    UpdateMaterial();
    materialDirty_ = false;
  }
}

void Graphic::FlushDeferredMeshWrite() const {
  // Cleared before writing, so the write no longer counts as pending while it runs.
  meshWriteDeferred_ = false;
  // The mesh is the graphic's own output: writing what was deferred does not change what it is.
  WriteDeferredMesh(const_cast<Mesh&>(mesh_));
}

void Graphic::UpdateGeometryNow() {
  // Runs both updates whatever the flags say, then clears them so that a rebuild already queued
  // finds nothing left to do.
  UpdateGeometry();
  UpdateMaterial();
  vertsDirty_ = false;
  materialDirty_ = false;
}

namespace {
// Rebuilds reuse their vertex buffer and component snapshot (one per nesting level), so a graphic
// whose vertices are pushed every frame allocates nothing once the buffers have grown.
struct GeometryScratch {
  VertexHelper vh;
  std::vector<std::shared_ptr<Component>> components;
};
// Held by pointer, so adding a level can reallocate this vector without moving the scratch an
// outer level is using.
std::vector<std::unique_ptr<GeometryScratch>> g_geometryScratch;
std::size_t g_geometryDepth = 0;
}  // namespace

namespace {
// Small meshes only: a huge one would stay with whatever small graphic took it.
constexpr std::size_t kRecycledMeshLimit = 4096;
using RecycledVertices = internal::Recycler<std::vector<UIVertex>, 1024>;
using RecycledIndices = internal::Recycler<std::vector<std::int32_t>, 1024>;
}  // namespace

Graphic::~Graphic() {
  // A capacity of 0 has nothing to reuse. Clearing keeps the capacity, so the next taker gets an
  // empty buffer with room in it.
  if (const auto kept = mesh_.vertices.capacity(); kept > 0 && kept <= kRecycledMeshLimit) {
    mesh_.vertices.clear();
    RecycledVertices::Give(std::move(mesh_.vertices));
  }
  if (const auto kept = mesh_.indices.capacity(); kept > 0 && kept <= kRecycledMeshLimit) {
    mesh_.indices.clear();
    RecycledIndices::Give(std::move(mesh_.indices));
  }
}

void Graphic::UpdateGeometry() {
  // The outermost rebuild uses slot 0 and raises the depth to 1; one started inside it uses slot
  // 1. Depth grows one at a time, so adding a single slot is enough.
  if (g_geometryScratch.size() <= g_geometryDepth) g_geometryScratch.push_back(std::make_unique<GeometryScratch>());
  GeometryScratch& scratch = *g_geometryScratch[g_geometryDepth];
  // Lowers the depth on every exit, including an exception from OnPopulateMesh or a modifier.
  struct Level {
    std::size_t& depth;
    ~Level() { --depth; }
  } level{++g_geometryDepth};
  VertexHelper& vh = scratch.vh;
  meshWriteDeferred_ = false;  // the rebuild replaces the mesh whole
  vh.Clear();
  Rect r = GetPixelAdjustedRect();
  // A negative size yields no vertices, but modifiers still run and the mesh is still replaced,
  // which removes the old shape.
  if (r.width >= 0 && r.height >= 0) OnPopulateMesh(vh);
  meshModified_ = false;
  if (GameObject* o = GetGameObject()) {
    // The snapshot keeps the components alive and the walk intact if a modifier adds or removes
    // some. Modifiers run in component order, each working on the previous one's output.
    scratch.components.assign(o->Components().begin(), o->Components().end());
    for (const auto& c : scratch.components) {
      if (c->IsDestroyed() || !c->Enabled()) continue;
      if (auto* modifier = ComponentCast<IMeshModifier>(c.get())) {
        modifier->ModifyMesh(vh);
        meshModified_ = true;
      }
    }
    // Drops the references, which would otherwise keep these components alive until the slot is
    // used again.
    scratch.components.clear();
  }
  // Recycled storage is taken only when the mesh has none of its own, as on a first build.
  if (mesh_.vertices.capacity() == 0) RecycledVertices::Take(mesh_.vertices);
  if (mesh_.indices.capacity() == 0) RecycledIndices::Take(mesh_.indices);
  vh.FillMesh(mesh_);
  ++meshRebuilds_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  Rect r = GetPixelAdjustedRect();
  Color32 c(color_);
  vh.Clear();
  // Corners go bottom left, top left, top right, bottom right, with texture coordinates from (0,
  // 0) to (1, 1). The two triangles share the diagonal between vertices 0 and 2.
  vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0, 0, 0});
  vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1, 0, 0});
  vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1, 0, 0});
  vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0, 0, 0});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

// ---- Lifecycle ------------------------------------------------------------------------------------

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() {
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
  // Calls the rebuilder directly because SetLayoutDirty does nothing while inactive, and the
  // parent layout must still close the gap.
  if (RectTransform* t = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*t);
}

void Graphic::OnRectTransformDimensionsChange() {
  if (!IsActive()) return;
  // The vertices are built from the rect, so a new size needs a new mesh even during a layout
  // rebuild.
  SetVerticesDirty();
  // Sizes set by a layout rebuild must not queue that layout again.
  if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
  // A new parent can bring another canvas and another layout, so nothing built earlier is kept.
  if (IsActive()) SetAllDirty();
}

}  // namespace Engine
