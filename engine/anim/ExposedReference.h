#pragma once
// A clip's reference to a scene object, kept by name and resolved through the director that plays
// the timeline (PlayableDirector::SetReferenceValue), since a timeline asset cannot hold scene
// objects itself. Resolves to null when the name is unbound, the object is gone or of another type.
#include <memory>
#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/PlayableGraph.h"

namespace Engine {

template <class T>
struct ExposedReference {
  std::string exposedName;

  T* Resolve(const PlayableGraph& graph) const {
    const PlayableDirector* resolver = graph.GetResolver();
    if (!resolver || exposedName.empty()) return nullptr;
    const std::shared_ptr<Object> value = resolver->GetReferenceValue(exposedName);
    if (!value || value->IsDestroyed()) return nullptr;
    return dynamic_cast<T*>(value.get());
  }
};

}  // namespace Engine
