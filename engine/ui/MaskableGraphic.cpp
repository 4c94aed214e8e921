/*
 * Stores the clip state that masks write and advances one global version whenever a value really
 * changes. Setters return early on an equal value, so a mask that writes the same state again does
 * not invalidate its own skip check.
 */
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

namespace {
// Shared by all maskable graphics and incremented without locking, so the setters must not run
// concurrently.
std::uint64_t g_clipInputsVersion = 1;

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

std::uint64_t MaskableGraphic::clipInputsVersion() noexcept { return g_clipInputsVersion; }
void MaskableGraphic::NoteClipInputsChanged() noexcept { ++g_clipInputsVersion; }

void MaskableGraphic::SetMaskable(bool value) {
  if (maskable_ == value) return;
  maskable_ = value;
  NoteClipInputsChanged();
}

void MaskableGraphic::SetClipRect(Rect rect, bool valid) {
  // The flag is compared too: turning clipping off with an unchanged rectangle still counts as a
  // change.
  if (clipRect_ == rect && hasClip_ == valid) return;
  clipRect_ = rect;
  hasClip_ = valid;
  NoteClipInputsChanged();
}

void MaskableGraphic::SetClipSoftness(Vector2 softness) {
  if (Same(softness_, softness)) return;
  softness_ = softness;
  NoteClipInputsChanged();
}

void MaskableGraphic::SetCulled(bool culled) {
  if (culled_ == culled) return;
  culled_ = culled;
  NoteClipInputsChanged();
}

bool MaskableGraphic::Raycast(Vector2 screenPoint) const { return !culled_ && Graphic::Raycast(screenPoint); }

}  // namespace Engine
