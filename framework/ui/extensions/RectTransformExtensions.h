#pragma once
// Small rect-transform utilities: anchor presets, right-to-left mirroring, copies, the offset
// rectangle of the safe-area fitting and snapshots of a region.
//
//   RectTransformExtensions::ApplySemanticContent(rect);           // mirror for right-to-left
//   auto& copy = RectTransformExtensions::CreateCopy(rect);         // "<name>_Copy", same place
//
// Headless snapshots: nothing is drawn here, so a snapshot is a texture of the region's size whose
// pixels are all zero; the sizes, the rounding and the scaler's restoration are those of a device.
// Main thread only; a null rectangle is not guarded against.
#include <functional>
#include <memory>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector4.h"
#include "engine/content/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/safearea/UISafeAreaEdge.h"

namespace Orvex::UI::RectTransformExtensions {

// Within 0.001 of 0, 0.5 or 1.
bool IsAnchorPreset(float position);
// Mirrors the rectangle horizontally: position and horizontal anchors; with mirrorVisualsOnRTL
// also the scale's x and the rotation.
void ApplySemanticContent(Engine::RectTransform& rectTransform, bool mirrorVisualsOnRTL = false);
// A new object "<source's name>_Copy" under the source's parent, placed like the source.
Engine::RectTransform& CreateCopy(const Engine::RectTransform& source);
// The safe-area fitting's rectangle: the safe area's position, and the rect's size scaled by
// referenceScale less the safe area's insets (z, w) and the scaled offset extents.
Engine::Rect OffsetRect(const Engine::RectTransform& rectTransform, Engine::Vector2 referenceScale,
                        Engine::Vector4 absoluteSafeArea);
// Moves the rectangle's anchors inside the insets o = (left, top, right, bottom) on the chosen edges
// (flags of UISafeAreaEdge: Top 1, Right 2, Bottom 4, Left 8), measured against its parent (itself
// without one) and, for a screen-space overlay, the parent's local scale; unselected edges keep
// anchorMin / anchorMax.
void ApplySafeArea(Engine::RectTransform& rectTransform, Engine::Vector4 o, UISafeAreaEdge edges, Engine::Vector2 anchorMin,
                   Engine::Vector2 anchorMax, Engine::RenderMode renderMode);
// The region of the rectangle as a new RGBA texture, at once; the canvas's scaler is off while it
// is taken and on again afterwards, also when taking it fails.
std::shared_ptr<Engine::Texture2D> Snapshot(Engine::RectTransform& rectTransform, Engine::Canvas& canvas);
std::shared_ptr<Engine::Texture2D> SnapshotFromRoot(Engine::RectTransform& rectTransform);
// The region read at the end of the frame, passed to `completion`; nothing when the rectangle's
// object is destroyed by then.
void Snapshot(Engine::RectTransform& rectTransform, std::function<void(std::shared_ptr<Engine::Texture2D>)> completion);

}  // namespace Orvex::UI::RectTransformExtensions
