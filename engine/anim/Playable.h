/*
 * Copies of a handle share one state object, so a change through one shows in all. The graph
 * clears the state's valid flag and graph pointer when it is destroyed, while the state itself
 * lives on as long as a handle holds it.
 */
#pragma once
// A handle to one playable of a timeline's graph: its local time, duration, play state and
// behaviour. Invalid once its graph is destroyed.
#include <limits>
#include <memory>

#include "engine/anim/PlayableBehaviour.h"

namespace Engine {

class PlayableDirector;
class PlayableGraph;

namespace PlayableInternal {
struct State {
  double time = 0;
  // Endless until SetDuration gives a limit.
  double duration = std::numeric_limits<double>::infinity();
  PlayState playState = PlayState::Playing;
  int inputCount = 0;
  bool valid = true;
  // Not owning; reset to null when the graph is destroyed.
  PlayableGraph* graph = nullptr;
  std::shared_ptr<PlayableBehaviour> behaviour;
};
}  // namespace PlayableInternal

class Playable {
 public:
  Playable() = default;
  bool IsValid() const noexcept { return state_ && state_->valid; }
  // Like the other accessors, it tests only for a state, so a handle whose graph is gone still
  // answers with the last values.
  double GetTime() const noexcept { return state_ ? state_->time : 0; }
  void SetTime(double time) noexcept {
    if (state_) state_->time = time;
  }
  double GetDuration() const noexcept { return state_ ? state_->duration : 0; }
  void SetDuration(double duration) noexcept {
    if (state_) state_->duration = duration;
  }
  PlayState GetPlayState() const noexcept { return state_ ? state_->playState : PlayState::Paused; }
  int GetInputCount() const noexcept { return state_ ? state_->inputCount : 0; }
  PlayableGraph* GetGraph() const noexcept { return state_ ? state_->graph : nullptr; }
  template <class T>
  T* GetBehaviour() const {
    // Null for an empty handle, a missing behaviour or one of another type.
    return state_ ? dynamic_cast<T*>(state_->behaviour.get()) : nullptr;
  }
  PlayableBehaviour* behaviour() const noexcept { return state_ ? state_->behaviour.get() : nullptr; }
  // Compares identity, not contents; two empty handles are equal.
  friend bool operator==(const Playable& a, const Playable& b) noexcept { return a.state_ == b.state_; }

 protected:
  friend class PlayableGraph;
  friend class PlayableDirector;
  explicit Playable(std::shared_ptr<PlayableInternal::State> state) : state_(std::move(state)) {}
  std::shared_ptr<PlayableInternal::State> state_;
};

}  // namespace Engine
