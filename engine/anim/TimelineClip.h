#pragma once
// A clip on a timeline track: when it plays (start, duration), its ease-in and ease-out weight
// ramps, and what it does before and after itself (extrapolation).
//
// A clip's local time at timeline time T (s = start, d = duration; clip-in and time scale then
// apply): inside, T − s; before the clip, by pre-extrapolation; after it, by post-extrapolation:
//   None      not evaluated (the clip is left)
//   Hold      0 before, d after
//   Loop      (T − s) wrapped into [0, d)
//   PingPong  (T − s) back and forth within [0, d]
//   Continue  T − s, unbounded
// Pre-extrapolation reaches back to the previous clip's end (or the timeline's start), unless the
// previous clip extrapolates into the gap itself; post-extrapolation reaches to the next clip's
// start, and for a track's last clip on without end.
#include <memory>
#include <string>

#include "engine/anim/PlayableAsset.h"

namespace Engine {

class TrackAsset;

enum class ClipExtrapolation { None = 0, Hold = 1, Loop = 2, PingPong = 3, Continue = 4 };

class TimelineClip {
 public:
  double start = 0;
  double duration = 1;
  double easeInDuration = 0;
  double easeOutDuration = 0;
  double clipIn = 0;
  double timeScale = 1;
  ClipExtrapolation preExtrapolationMode = ClipExtrapolation::None;
  ClipExtrapolation postExtrapolationMode = ClipExtrapolation::None;
  std::string displayName;
  std::shared_ptr<PlayableAsset> asset;

  double end() const noexcept { return start + duration; }
  TrackAsset* GetParentTrack() const noexcept { return track_; }
  // The local time at timeline time `time`, by the rules above (None counts as Continue).
  double ToLocalTime(double time) const;
  // The ease-in/out weight at `time`: ramps 0..1 over the ease durations, 1 elsewhere.
  float EvaluateWeight(double time) const;

 private:
  friend class TrackAsset;
  TrackAsset* track_ = nullptr;
};

}  // namespace Engine
