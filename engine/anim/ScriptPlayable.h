#pragma once
// A playable whose behaviour is a T.
#include <memory>

#include "engine/anim/PlayableGraph.h"

namespace Engine {

template <class T>
class ScriptPlayable : public Playable {
 public:
  ScriptPlayable() = default;
  // Takes `playable` as a ScriptPlayable<T>; invalid when its behaviour is no T.
  explicit ScriptPlayable(const Playable& playable) : Playable(playable.GetBehaviour<T>() ? playable : Playable()) {}
  static ScriptPlayable Create(PlayableGraph& graph, int inputCount = 0) {
    return ScriptPlayable(graph.CreatePlayable(std::make_shared<T>(), inputCount));
  }
  T* GetBehaviour() const { return Playable::GetBehaviour<T>(); }
};

}  // namespace Engine
