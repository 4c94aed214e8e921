/*
 * Creates a graph's playables and ends their lives, calling the behaviour hooks on the way. The
 * hooks do nothing by default, so a behaviour overrides only those it needs.
 */
#include "engine/anim/PlayableGraph.h"

#include <exception>

#include "engine/base/Console.h"

namespace Engine {

void PlayableBehaviour::OnPlayableCreate(Playable) {}
void PlayableBehaviour::OnPlayableDestroy(Playable) {}
void PlayableBehaviour::OnGraphStart(Playable) {}
void PlayableBehaviour::OnGraphStop(Playable) {}
void PlayableBehaviour::OnBehaviourPlay(Playable, const FrameData&) {}
void PlayableBehaviour::OnBehaviourPause(Playable, const FrameData&) {}
void PlayableBehaviour::PrepareFrame(Playable, const FrameData&) {}
void PlayableBehaviour::ProcessFrame(Playable, const FrameData&, Object*) {}

PlayableGraph::~PlayableGraph() { Destroy(); }

Playable PlayableGraph::CreatePlayable(std::shared_ptr<PlayableBehaviour> behaviour, int inputCount) {
  auto state = std::make_shared<PlayableInternal::State>();
  state->graph = this;
  state->inputCount = inputCount;
  state->behaviour = std::move(behaviour);
  Playable playable(state);
  // Stored before the creation hook runs, so the graph already knows the playable if the hook
  // throws.
  playables_.push_back(playable);
  if (state->behaviour) state->behaviour->OnPlayableCreate(playable);
  return playable;
}

void PlayableGraph::Destroy() {
  if (destroyed_) return;
  // Set first, so a hook that calls Destroy again returns at once.
  destroyed_ = true;
  for (auto& playable : playables_) {
    if (auto* behaviour = playable.behaviour()) {
      try {
        behaviour->OnPlayableDestroy(playable);
      } catch (...) {
        // Logged rather than passed on, so the remaining playables are still invalidated and the
        // destructor does not throw.
        Console::LogException(std::current_exception());
      }
    }
    // Cleared after the hook, which therefore still sees a valid handle.
    playable.state_->valid = false;
    playable.state_->graph = nullptr;
  }
}

}  // namespace Engine
