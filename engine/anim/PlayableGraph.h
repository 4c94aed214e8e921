#pragma once
// The graph of one director's timeline: owns its playables, made per clip when the director
// builds it and invalid once destroyed.
#include <memory>
#include <vector>

#include "engine/anim/Playable.h"

namespace Engine {

class PlayableGraph {
 public:
  explicit PlayableGraph(PlayableDirector* director) : director_(director) {}
  ~PlayableGraph();
  PlayableGraph(const PlayableGraph&) = delete;
  PlayableGraph& operator=(const PlayableGraph&) = delete;

  // Adds a playable running `behaviour` (OnPlayableCreate is called).
  Playable CreatePlayable(std::shared_ptr<PlayableBehaviour> behaviour, int inputCount = 0);
  // The director whose graph this is: resolves its exposed references.
  PlayableDirector* GetResolver() const noexcept { return director_; }
  const std::vector<Playable>& playables() const noexcept { return playables_; }
  // OnPlayableDestroy for each playable, which become invalid.
  void Destroy();
  bool IsValid() const noexcept { return !destroyed_; }

 private:
  PlayableDirector* director_;
  std::vector<Playable> playables_;
  bool destroyed_ = false;
};

}  // namespace Engine
