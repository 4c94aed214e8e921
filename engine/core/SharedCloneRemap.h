#pragma once
// Re-pointing of shared references when Instantiate copies a tree: a copied part that holds a
// template's own parts by shared_ptr (a bindable view's binding components, a binding's text)
// must name the copy's parts, as ComponentRef does. A copy constructor calls
// RepointSharedOnCopy on each such member; after the copy, one naming an object of the original
// tree names that object's copy, others stay as they were. Outside Instantiate it does nothing.
// Main thread only, like Instantiate.
#include <memory>

#include "engine/core/CloneRemap.h"
#include "engine/core/Object.h"

namespace Engine {

template <class T>
void RepointSharedOnCopy(std::shared_ptr<T>& reference) {
  if (!reference || !CloneRemap::Recording()) return;
  CloneRemap::Record(&reference, [](void* slot) {
    auto& self = *static_cast<std::shared_ptr<T>*>(slot);
    if (!self || self->IsDestroyed()) return;
    Object* copy = CloneRemap::CopyOf(self.get());
    if (copy == nullptr) return;
    if (auto typed = std::dynamic_pointer_cast<T>(copy->shared_from_this())) self = std::move(typed);
  });
}

}  // namespace Engine
