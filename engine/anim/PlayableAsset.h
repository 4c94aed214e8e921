#pragma once
// What a timeline clip plays: makes the clip's playable when the director builds its graph, and
// states what the clip can do (its capabilities).
#include "engine/anim/Playable.h"

namespace Engine {

class GameObject;

enum class ClipCaps : int { None = 0, Looping = 1, Extrapolation = 2, ClipIn = 4, SpeedMultiplier = 8, Blending = 16 };
constexpr ClipCaps operator|(ClipCaps a, ClipCaps b) { return static_cast<ClipCaps>(static_cast<int>(a) | static_cast<int>(b)); }

class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;
  // The playable of one clip; `owner` is the director's object.
  virtual Playable CreatePlayable(PlayableGraph& graph, GameObject& owner) = 0;
  virtual ClipCaps clipCaps() const { return ClipCaps::None; }
};

}  // namespace Engine
