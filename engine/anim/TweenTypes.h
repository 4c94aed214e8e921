#pragma once
// The small enumerations and callback type shared by tweens, sequences and their shortcuts.
#include <cstdint>
#include <functional>

namespace Engine {

// How a tween with several loops goes on after each loop: from its start again, back and forth, or
// from where the previous loop ended (each loop adds the change again).
enum class LoopType : std::uint8_t { Restart = 0, Yoyo = 1, Incremental = 2 };

// Normal tweens advance in the frame's tween phase; Manual ones only through Tweening::ManualUpdate.
enum class UpdateType : std::uint8_t { Normal = 0, Manual = 3 };

// Rotation tweens over Euler angles: Fast takes, per axis, the shortest way (never beyond 180°
// either side, so never beyond 360° in all); FastBeyond360 goes the full difference.
enum class RotateMode : std::uint8_t { Fast = 0, FastBeyond360 = 1 };

// Restricts a vector tween to one axis; the other axes keep whatever the target holds.
enum class AxisConstraint : std::uint8_t { None = 0, X = 2, Y = 4, Z = 8, W = 16 };

using TweenCallback = std::function<void()>;

}  // namespace Engine
