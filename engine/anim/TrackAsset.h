#pragma once
// A timeline track: its clips in start order, and how each clip's playable is made (by default
// the clip's asset makes it; tracks that give their clips the director's binding override it).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PlayableGraph.h"
#include "engine/anim/TimelineClip.h"

namespace Engine {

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

}  // namespace Engine
