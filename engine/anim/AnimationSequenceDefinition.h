#pragma once
// Designer data of an animation sequence: its steps and its own settings, read from a
// configuration asset's fields (engine/content/AssetReader.h) or built in code.
//
//   {"loops": 1, "loopType": "Restart", "delay": 0, "updateIndependent": false,
//    "steps": [
//      {"type": "tween", "target": "fade", "to": {"x": 1}, "from": {"x": 0}, "duration": 0.2,
//       "ease": "InOutSine", "placement": "append"},
//      {"type": "tween", "target": "scale", "to": {"x": 1.1, "y": 1.1, "z": 1.1}, "duration": 0.2,
//       "placement": "join"},
//      {"type": "interval", "duration": 0.5},
//      {"type": "callback", "event": "shown", "placement": "insert", "at": 0.1}]}
//
// A tween step names a target that the controller binds in code (AnimationSequenceController::
// Bind…); values are {"x", "y", "z", "w"} (a colour's r, g, b, a). Placement: "append" (the
// default), "join" (with the previous step) or "insert" (at "at" seconds). Unknown kinds, eases,
// loop types or placements and fields of the wrong type are FormatExceptions naming the asset.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TweenTypes.h"

namespace Engine {

class AssetReader;

struct StepValue {
  float x = 0, y = 0, z = 0, w = 0;
  friend bool operator==(const StepValue&, const StepValue&) = default;
};

struct AnimationStep {
  enum class Kind { Tween, Interval, Callback };
  enum class Placement { Append, Join, Insert };

  Kind kind = Kind::Tween;
  Placement placement = Placement::Append;
  float at = 0;        // Insert: seconds from the sequence's start
  std::string target;  // Tween: the bound target's name; Callback: the event raised
  StepValue to{};
  std::optional<StepValue> from{};
  bool relative = false;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
};

struct AnimationSequenceDefinition {
  std::vector<AnimationStep> steps;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool updateIndependent = false;

  static AnimationSequenceDefinition FromAsset(const AssetReader& fields);
};

// A new paused sequence of `definition`'s steps. `makeTween` gives a tween step's tween (a handle to
// none when it has no target: the step then keeps its place as an interval); the step's ease,
// delay and loops are applied to it. Callback steps call `raise` with their event name.
Sequence BuildAnimationSequence(const AnimationSequenceDefinition& definition,
                                const std::function<Tween(const AnimationStep& step, size_t index)>& makeTween,
                                std::function<void(const std::string& event)> raise);

// Names as the data writes them ("InOutSine", "Yoyo"); nullopt for an unknown name.
std::optional<Ease> ParseEase(const std::string& name);
std::optional<LoopType> ParseLoopType(const std::string& name);

}  // namespace Engine
