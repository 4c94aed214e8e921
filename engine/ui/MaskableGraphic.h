#pragma once
// A graphic that rectangular masks (RectMask2D) can clip. The mask above it sets the clip state in
// the clipping step of each Graphics pass; a graphic entirely outside its clip rectangle is culled
// (kept, but counted as not drawn and not hit by pointers).
//
// Every change of what a mask reads or writes here (maskable, clip rect, softness, culled) advances
// clipInputsVersion(), so masks skip their pass while it and the scene stay the same.
#include <cstdint>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class MaskableGraphic : public Graphic {
 public:
  bool maskable() const noexcept { return maskable_; }
  void SetMaskable(bool value);

  // ---- Clip state (written by the mask) ----------------------------------------------------------
  // The clip rectangle in canvas (root canvas local) space, valid while hasClipRect().
  Rect clipRect() const noexcept { return clipRect_; }
  bool hasClipRect() const noexcept { return hasClip_; }
  Vector2 clipSoftness() const noexcept { return softness_; }
  bool culled() const noexcept { return culled_; }
  void SetClipRect(Rect rect, bool valid);
  void SetClipSoftness(Vector2 softness);
  void SetCulled(bool culled);
  // The mask's culling decision for this graphic (the graphic lies wholly outside its clip
  // rectangle, or the rectangle is invalid); graphics that are never culled override it.
  virtual void Cull(bool culled) { SetCulled(culled); }

  bool Raycast(Vector2 screenPoint) const override;

  // Advances whenever any maskable graphic's clip inputs or state, or a mask's padding or softness,
  // change; NoteClipInputsChanged is how a mask announces its own.
  static std::uint64_t clipInputsVersion() noexcept;
  static void NoteClipInputsChanged() noexcept;

 private:
  friend class RectMask2D;
  // The mask that wrote this graphic's clip state last and the pass it did so in: a mask that
  // loses the graphic clears its state only if it is still the writer.
  const void* clipper_ = nullptr;
  std::uint64_t clipPass_ = 0;

  bool maskable_ = true;
  Rect clipRect_;
  bool hasClip_ = false;
  Vector2 softness_;
  bool culled_ = false;
};

}  // namespace Engine
