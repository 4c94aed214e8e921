/*
 * Stores the owning canvas as a weak reference and checks it again on each read.
 */
#include "engine/ui/UIParticle.h"

namespace Engine {

Canvas* UIParticle::owningCanvas() const {
  auto canvas = owningCanvas_.lock();
  // The lock can succeed on a destroyed canvas that something still holds, hence the second test.
  return IsNullOrDestroyed(canvas) ? nullptr : canvas.get();
}

void UIParticle::SetOwningCanvas(Canvas* canvas) {
  if (IsNullOrDestroyed(canvas)) {
    owningCanvas_.reset();
    return;
  }
  owningCanvas_ = canvas->SharedAs<Canvas>();
}

}  // namespace Engine
