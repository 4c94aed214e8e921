#pragma once
// Timeline assets: tracks of clips that a PlayableDirector plays. Each clip has a start, a
// duration, ease-in and ease-out durations (its weight ramps) and what it does before and after
// itself (extrapolation). The director makes one playable per clip through the clip's track
// (TrackAsset::CreatePlayable), which by default asks the clip's asset.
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
#include <vector>

#include "engine/anim/Playable.h"

namespace Engine {

class GameObject;
class TrackAsset;

enum class ClipCaps : int { None = 0, Looping = 1, Extrapolation = 2, ClipIn = 4, SpeedMultiplier = 8, Blending = 16 };
constexpr ClipCaps operator|(ClipCaps a, ClipCaps b) { return static_cast<ClipCaps>(static_cast<int>(a) | static_cast<int>(b)); }

enum class ClipExtrapolation { None = 0, Hold = 1, Loop = 2, PingPong = 3, Continue = 4 };

class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;
  // The playable of one clip; `owner` is the director's object.
  virtual Playable CreatePlayable(PlayableGraph& graph, GameObject& owner) = 0;
  virtual ClipCaps clipCaps() const { return ClipCaps::None; }
};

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

class TrackAsset {
 public:
  TrackAsset() = default;
  virtual ~TrackAsset() = default;
  TrackAsset(const TrackAsset&) = delete;
  TrackAsset& operator=(const TrackAsset&) = delete;

  std::string name;
  bool muted = false;

  // A clip of `asset` at `start` lasting `duration`; clips are kept in start order.
  TimelineClip& CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration);
  const std::vector<std::unique_ptr<TimelineClip>>& GetClips() const noexcept { return clips_; }
  // The playable of one of its clips; the default asks the clip's asset and gives it the clip's
  // duration.
  virtual Playable CreatePlayable(PlayableGraph& graph, GameObject& owner, TimelineClip& clip);

 private:
  std::vector<std::unique_ptr<TimelineClip>> clips_;
};

class TimelineAsset : public PlayableAsset {
 public:
  template <class T = TrackAsset>
  std::shared_ptr<T> CreateTrack(std::string name) {
    auto track = std::make_shared<T>();
    track->name = std::move(name);
    tracks_.push_back(track);
    return track;
  }
  const std::vector<std::shared_ptr<TrackAsset>>& GetOutputTracks() const noexcept { return tracks_; }
  // The end of its last clip (extrapolation does not count).
  double duration() const;
  // A timeline is played by a director, which builds the graph per clip.
  Playable CreatePlayable(PlayableGraph&, GameObject&) override { return {}; }

 private:
  std::vector<std::shared_ptr<TrackAsset>> tracks_;
};

}  // namespace Engine
