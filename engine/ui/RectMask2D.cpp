/*
 * Limits graphics to a rectangle by writing a clip rect, softness and cull flag onto each one.
 * While enabled, a mask is registered as a clipper; PerformClipping compares version counters,
 * narrows its rect by the masks above, walks the subtree and then releases graphics it no longer
 * reaches. Ownership lives on the graphic: clipper_ names the mask that last clipped it, and a
 * mask resets only graphics that still name it.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

// The axis-aligned bounds of `rect`'s corners in `canvas`'s local space.
Rect BoundsIn(const RectTransform& rect, const RectTransform* canvas) {
  Matrix4x4 toCanvas = canvas ? canvas->worldToLocalMatrix() : Matrix4x4::identity();
  // Starts inverted so the first corner replaces both ends. All four corners count because a
  // rotated rect can have its extremes at any of them.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vector3 c : rect.GetWorldCorners()) {
    Vector2 p = toCanvas.MultiplyPoint3x4(c).xy();
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

RectMask2D* ActiveMaskOn(const GameObject& o) {
  for (const auto& c : o.Components())
    if (auto* m = ComponentCast<RectMask2D>(c.get()); m && !c->IsDestroyed() && m->IsActive()) return m;
  return nullptr;
}

// Disjoint inputs give a zero size, not a negative one: x ranges 0..10 and 20..30 yield x0 = 20,
// x1 = 10, clamped to 20..20. PerformClipping treats that as an invalid clip.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

Rect RectMask2D::canvasRect() const {
  RectTransform* t = rectTransform();
  if (!t) return {};
  Canvas* c = Canvas::Of(GetGameObject());
  Rect r = BoundsIn(*t, c ? c->rootCanvas()->rectTransform() : nullptr);
  // A rect spanning x 0..100 with left padding 10 and right padding 20 becomes 10..80.
  return Rect::MinMaxRect(r.xMin() + padding_.x, r.yMin() + padding_.y, r.xMax() - padding_.z, r.yMax() - padding_.w);
}

void RectMask2D::SetPadding(Vector4 value) {
  if (padding_.x == value.x && padding_.y == value.y && padding_.z == value.z && padding_.w == value.w) return;
  padding_ = value;
  MaskableGraphic::NoteClipInputsChanged();
}

void RectMask2D::SetSoftness(Vector2 value) {
  // Clamped before the comparison, so passing -3 while 0 is stored counts as no change.
  const Vector2 v{std::max(0.0f, value.x), std::max(0.0f, value.y)};
  if (softness_.x == v.x && softness_.y == v.y) return;
  softness_ = v;
  MaskableGraphic::NoteClipInputsChanged();
}

bool RectMask2D::InputsUnchanged() const noexcept {
  // The flag is needed besides the versions: ClearTargets wipes the graphics' clip state without
  // these counters having to move.
  return clipped_ && seenHierarchy_ == GameObject::HierarchyVersion() &&
         seenGeometry_ == RectTransform::geometryVersion() &&
         seenClipInputs_ == MaskableGraphic::clipInputsVersion();
}

void RectMask2D::PerformClipping() {
  GameObject* owner = GetGameObject();
  if (!owner || !IsActive()) return;
  if (InputsUnchanged()) return;
  // Every pass of every mask gets its own number, so a graphic's stamp tells which pass wrote it.
  static std::uint64_t passes = 0;
  const std::uint64_t pass = ++passes;

  Rect clip = canvasRect();
  for (GameObject* o = owner->Parent(); o; o = o->Parent())
    if (RectMask2D* above = ActiveMaskOn(*o)) clip = Intersect(clip, above->canvasRect());
  bool valid = clip.width > 0 && clip.height > 0;
  Canvas* canvas = Canvas::Of(owner);
  const RectTransform* canvasRectTransform = canvas ? canvas->rootCanvas()->rectTransform() : nullptr;

  previous_.swap(targets_);
  targets_.clear();
  // Graphics below this mask and not below a nearer one.
  auto visit = [&](auto& self, GameObject& o, bool isOwner) -> void {
    if (!o.ActiveInHierarchy()) return;
    // A nested active mask owns the graphics on its own object too, so the walk stops before
    // reading its components. The owner is exempt, or the walk would end at once.
    if (!isOwner && ActiveMaskOn(o)) return;
    for (const auto& c : o.Components()) {
      auto* g = ComponentCast<MaskableGraphic>(c.get());
      // A graphic skipped here gets no new stamp, so if it was clipped last time the loop over
      // previous_ releases it.
      if (!g || c->IsDestroyed() || !g->IsActive() || !g->maskable()) continue;
      g->clipper_ = this;
      g->clipPass_ = pass;
      g->SetClipRect(clip, valid);
      g->SetClipSoftness(softness_);
      RectTransform* t = g->rectTransform();
      // Both rects are in the root canvas's space, so they compare directly.
      g->Cull(!valid || !t || !clip.Overlaps(BoundsIn(*t, canvasRectTransform)));
      targets_.emplace_back(std::static_pointer_cast<MaskableGraphic>(c));
    }
    for (const auto& child : o.Children()) self(self, *child, false);
  };
  visit(visit, *owner, true);

  // Graphics that left this mask lose its clipping, unless another mask has clipped them since.
  for (auto& weak : previous_) {
    auto g = weak.lock();
    if (!g || g->clipper_ != this || g->clipPass_ == pass) continue;
    g->clipper_ = nullptr;
    g->SetClipRect({}, false);
    g->SetCulled(false);
  }
  previous_.clear();

  clipped_ = true;
  // Read after the writes above, so a version advanced during this pass counts as seen and does
  // not cause another pass by itself.
  seenHierarchy_ = GameObject::HierarchyVersion();
  seenGeometry_ = RectTransform::geometryVersion();
  seenClipInputs_ = MaskableGraphic::clipInputsVersion();
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) {
  if (!IsActive()) return true;
  RectTransform* t = rectTransform();
  return !t || RectTransformUtility::RectangleContainsScreenPoint(*t, screenPoint, padding_);
}

std::vector<MaskableGraphic*> RectMask2D::clipTargets() const {
  std::vector<MaskableGraphic*> out;
  for (const auto& weak : targets_)
    if (auto g = weak.lock()) out.push_back(g.get());
  return out;
}

void RectMask2D::ClearTargets() {
  for (auto& weak : targets_) {
    auto g = weak.lock();
    if (!g || g->clipper_ != this) continue;
    g->clipper_ = nullptr;
    g->SetClipRect({}, false);
    g->SetCulled(false);
  }
  targets_.clear();
  clipped_ = false;
}

void RectMask2D::OnEnable() { CanvasUpdateRegistry::RegisterClipper(this); }

void RectMask2D::OnDisable() {
  CanvasUpdateRegistry::UnregisterClipper(this);
  // PerformClipping returns early for an inactive mask, so its graphics have to be released here.
  ClearTargets();
}

}  // namespace Engine
