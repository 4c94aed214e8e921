#pragma once
// A timeline: tracks of clips that a PlayableDirector plays (engine/anim/PlayableDirector.h). The
// director makes one playable per clip through the clip's track (TrackAsset::CreatePlayable).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TrackAsset.h"

namespace Engine {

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
