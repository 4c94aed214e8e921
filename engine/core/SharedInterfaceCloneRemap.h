#pragma once
// RepointSharedOnCopy for a reference held by an interface (a cell's animation controller as an
// `IAnimationSequenceController`): after Instantiate's copy, one naming a scene object of the
// original tree that implements the interface names that object's copy; one naming an object
// outside the tree, or no scene object at all (a test's stand-in behind the interface), stays.
// Outside Instantiate it does nothing. Main thread only, like Instantiate.
#include <memory>
#include <type_traits>

#include "engine/core/CloneRemap.h"
#include "engine/core/Object.h"

namespace Engine {

template <class TInterface>
void RepointSharedInterfaceOnCopy(std::shared_ptr<TInterface>& reference) {
  static_assert(std::is_polymorphic_v<TInterface> && !std::is_base_of_v<Object, TInterface>,
                "A scene object's own type is re-pointed by RepointSharedOnCopy");
  if (!reference || !CloneRemap::Recording()) return;
  CloneRemap::Record(&reference, [](void* slot) {
    auto& self = *static_cast<std::shared_ptr<TInterface>*>(slot);
    const auto* target = self ? dynamic_cast<const Object*>(self.get()) : nullptr;
    if (target == nullptr || target->IsDestroyed()) return;
    Object* copy = CloneRemap::CopyOf(target);
    if (copy == nullptr) return;
    if (auto typed = std::dynamic_pointer_cast<TInterface>(copy->shared_from_this())) self = std::move(typed);
  });
}

}  // namespace Engine
