/*
 * Computes anchors, mirrored placement, copies and blank snapshot textures for rect transforms,
 * plus a screen bounds test. ApplySafeArea takes its right and bottom edges from OffsetRect and
 * turns them into anchor fractions of the parent. The snapshots size their texture from the world
 * corners: one does so immediately with the canvas scaler off, the other in a coroutine at the end
 * of the frame.
 */
#include "framework/ui/extensions/RectTransformExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/bootstrap/UICanvasScaler.h"
#include "framework/ui/extensions/ScreenHelper.h"

namespace Orvex::UI {

bool ScreenHelper::IsWithinScreenBoundaries(Engine::Vector2 position) {
  return position.x >= 0 && position.x <= static_cast<float>(Engine::Screen::width()) && position.y >= 0 &&
         position.y <= static_cast<float>(Engine::Screen::height());
}

namespace RectTransformExtensions {

namespace {

bool Near(float value, float target, float tolerance) { return std::fabs(value - target) <= tolerance; }

// Halves to even, as the platform rounds.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// The canvas's scaler is off while the snapshot is taken and on again however it ends.
class ScalerOffScope {
 public:
  explicit ScalerOffScope(Engine::Canvas& canvas) {
    if (auto* object = canvas.GetGameObject()) scaler_ = object->GetComponent<UICanvasScaler>();
    if (scaler_) scaler_->SetEnabled(false);
  }
  ~ScalerOffScope() {
    // The shared pointer keeps the scaler's memory, not its life in the engine, hence the
    // destroyed check before touching it.
    if (scaler_ && !scaler_->IsDestroyed()) scaler_->SetEnabled(true);
  }
  ScalerOffScope(const ScalerOffScope&) = delete;
  ScalerOffScope& operator=(const ScalerOffScope&) = delete;

 private:
  std::shared_ptr<UICanvasScaler> scaler_;
};

std::shared_ptr<Engine::Texture2D> BlankTexture(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Four zeroed bytes per pixel, so 3 by 2 needs 24; the cast comes first so that the product is
  // computed in size_t and not in int.
  return std::make_shared<Engine::Texture2D>(width, height,
                                             std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4));
}

}  // namespace

bool IsAnchorPreset(float position) {
  return Near(position, 0, 0.001f) || Near(position, 0.5f, 0.001f) || Near(position, 1, 0.001f);
}

void ApplySemanticContent(Engine::RectTransform& rt, bool mirrorVisualsOnRTL) {
  float x = rt.anchoredPosition().x;
  const Engine::Vector2 anchorMin = rt.anchorMin(), anchorMax = rt.anchorMax();
  const bool stretched = Near(anchorMin.x, 0, 0.01f) && Near(anchorMax.x, 1, 0.01f);
  // The anchored position refers to the pivot, so an off-centre pivot needs a correction by the
  // width. With left anchors, pivot 0, width 100 and x 10, x becomes 110 and is stored as -110
  // from the right anchor: the gap stays 10.
  if (!stretched && IsAnchorPreset(anchorMin.x) && IsAnchorPreset(anchorMax.x))
    x -= rt.rect().width * (2 * rt.pivot().x - 1);
  rt.SetAnchoredPosition({-x, rt.anchoredPosition().y});
  // Reflection swaps the order of the two anchors, so they are sorted again: 0.2 and 0.5 become
  // 0.5 and 0.8.
  const float a = 1 - anchorMin.x, b = 1 - anchorMax.x;
  rt.SetAnchorMin({std::min(a, b), anchorMin.y});
  rt.SetAnchorMax({std::max(a, b), anchorMax.y});
  if (mirrorVisualsOnRTL) {
    const Engine::Vector3 scale = rt.localScale();
    rt.SetLocalScale({-scale.x, scale.y, scale.z});
    rt.SetLocalRotation(Engine::Quaternion::Inverse(rt.localRotation()));
  }
}

// Copies placement only, no other components and no children; the source must have a game object,
// whose name is read.
Engine::RectTransform& CreateCopy(const Engine::RectTransform& source) {
  auto* sourceObject = source.GetGameObject();
  auto* parent = source.parent();
  auto object = Engine::GameObject::Create(sourceObject->Name() + "_Copy",
                                           parent ? parent->GetGameObject() : nullptr);
  auto& copy = Engine::RectTransform::GetOrAdd(*object);
  copy.SetPosition(source.position());
  copy.SetRotation(source.rotation());
  copy.SetLocalScale(source.localScale());
  copy.SetAnchoredPosition(source.anchoredPosition());
  copy.SetAnchorMin(source.anchorMin());
  copy.SetAnchorMax(source.anchorMax());
  copy.SetPivot(source.pivot());
  copy.SetSizeDelta(source.sizeDelta());
  copy.SetLocalEulerAngles(source.localEulerAngles());
  return copy;
}

Engine::Rect OffsetRect(const Engine::RectTransform& rt, Engine::Vector2 referenceScale,
                        Engine::Vector4 absoluteSafeArea) {
  const Engine::Rect rect = rt.rect();
  // Rect size less this extent is the span between the anchors, so for a rect stretched over its
  // parent the result holds the positions of the right and bottom edges, not sizes.
  const Engine::Vector2 extent = rt.offsetMax() - rt.offsetMin();
  return {absoluteSafeArea.x, absoluteSafeArea.y,
          referenceScale.x * rect.width - absoluteSafeArea.z - referenceScale.x * extent.x,
          referenceScale.y * rect.height - absoluteSafeArea.w - referenceScale.y * extent.y};
}

// Insets count from the top and anchors from the bottom, hence the 1 - terms. With insets (0, 100,
// 0, 50), all edges and a stretched rect in a 1000 by 2000 parent at scale 1, the bottom edge is
// 1950, so min.y is 1 - 0.975 = 0.025 and max.y is 1 - 0.05 = 0.95.
void ApplySafeArea(Engine::RectTransform& rt, Engine::Vector4 o, UISafeAreaEdge edges, Engine::Vector2 anchorMin,
                   Engine::Vector2 anchorMax, Engine::RenderMode renderMode) {
  const Engine::RectTransform& reference = rt.parent() ? *rt.parent() : rt;
  Engine::Vector2 k{1, 1};
  if (renderMode == Engine::RenderMode::ScreenSpaceOverlay) k = {reference.localScale().x, reference.localScale().y};
  const Engine::Rect referenceRect = reference.rect();
  const float fullW = k.x * referenceRect.width;
  const float fullH = k.y * referenceRect.height;
  const auto n = [](float v, float full) { return full == 0 ? 0.0f : v / full; };
  const Engine::Rect edgesRect = OffsetRect(rt, k, o);  // width: right edge, height: bottom edge
  Engine::Vector2 min = anchorMin;
  if (HasEdge(edges, UISafeAreaEdge::Left)) min.x = n(o.x, fullW);
  if (HasEdge(edges, UISafeAreaEdge::Bottom)) min.y = 1 - n(edgesRect.height, fullH);
  Engine::Vector2 max = anchorMax;
  // Insets that overlap collapse the rect instead of inverting it: 600 on either side of 1000
  // gives min 0.6 and max 0.6, not 0.4.
  if (HasEdge(edges, UISafeAreaEdge::Right)) max.x = std::max(n(edgesRect.width, fullW), min.x);
  if (HasEdge(edges, UISafeAreaEdge::Top)) max.y = std::max(1 - n(o.y, fullH), min.y);
  rt.SetAnchorMin(min);
  rt.SetAnchorMax(max);
}

std::shared_ptr<Engine::Texture2D> Snapshot(Engine::RectTransform& rt, Engine::Canvas& canvas) {
  ScalerOffScope scalerOff(canvas);
  // The camera is the identity here, so world corners are screen points in every render mode.
  const auto corners = rt.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const int w = RoundToInt(corners[2].x - corners[0].x);
  const int h = RoundToInt(corners[2].y - corners[0].y);
  return BlankTexture(w, h);
}

std::shared_ptr<Engine::Texture2D> SnapshotFromRoot(Engine::RectTransform& rt) {
  auto canvas = rt.GetGameObject()->GetComponentInParent<Engine::Canvas>(true);
  return Snapshot(rt, *canvas->rootCanvas());
}

void Snapshot(Engine::RectTransform& rt, std::function<void(std::shared_ptr<Engine::Texture2D>)> completion) {
  auto* object = rt.GetGameObject();
  std::shared_ptr<Engine::Component> runner;
  for (const auto& component : object->Components())
    if (component.get() != static_cast<Engine::Component*>(&rt)) {
      runner = component;
      break;
    }
  // The rectangle runs the coroutine itself only when its object has no other component.
  if (!runner) runner = rt.SharedAs<Engine::Component>();
  Engine::RectTransform* target = &rt;
  // The raw target is used only after this weak reference shows that the object is still there
  // when the frame ends.
  std::weak_ptr<Engine::GameObject> weakObject = object->SharedAs<Engine::GameObject>();
  runner->StartCoroutine(Core::Extensions::RunAtEndOfFrame(runner, [target, weakObject, completion] {
    if (Engine::IsNullOrDestroyed(weakObject)) return;
    const auto corners = target->GetWorldCorners();
    auto texture = BlankTexture(RoundToInt(corners[3].x - corners[0].x), RoundToInt(corners[1].y - corners[0].y));
    if (completion) completion(std::move(texture));
  }));
}

}  // namespace RectTransformExtensions
}  // namespace Orvex::UI
