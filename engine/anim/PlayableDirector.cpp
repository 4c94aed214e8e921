/*
 * Plays a timeline by turning each clip into a playable with a time range, then comparing the
 * playhead with those ranges on each evaluation. Play reaches StartGraph, which builds the graph
 * through RebuildGraph when there is none, and Update moves the playhead and hands it to
 * EvaluateAt. EvaluateAt and PauseActiveClips share the active flag of each clip, which pairs
 * every OnBehaviourPlay with one OnBehaviourPause. The runtime clips hold raw pointers into the
 * asset, so they are cleared before the asset is replaced.
 */
#include "engine/anim/PlayableDirector.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// Behaviour hooks are script code: a failure is logged and the timeline goes on.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

}  // namespace

PlayableDirector::PlayableDirector() = default;

// The asset is shared rather than cloned, so the copied bindings, keyed by track pointer, still
// match its tracks. Event listeners are not carried over.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Component(other),
      extrapolationMode(other.extrapolationMode),
      timeUpdateMode(other.timeUpdateMode),
      asset_(other.asset_),
      bindings_(other.bindings_),
      references_(other.references_) {}

PlayableDirector::~PlayableDirector() {
  // The graph dies with the director; its behaviours have heard OnGraphStop in OnDestroy.
  if (graph_) graph_->Destroy();
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
  if (asset == asset_) return;
  // Stops before the swap, because clips_ points at clips and tracks that the old asset owns.
  if (graph_) Stop();
  asset_ = std::move(asset);
}

double PlayableDirector::duration() const { return asset_ ? asset_->duration() : 0; }

void PlayableDirector::SetGenericBinding(const TrackAsset* track, const std::shared_ptr<Object>& value) {
  bindings_[track] = value;
}

// Bindings are weak: a track without one, or whose object has died, gives null.
std::shared_ptr<Object> PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
  auto found = bindings_.find(track);
  return found == bindings_.end() ? nullptr : found->second.lock();
}

void PlayableDirector::SetReferenceValue(const std::string& id, const std::shared_ptr<Object>& value) {
  references_[id] = value;
}

std::shared_ptr<Object> PlayableDirector::GetReferenceValue(const std::string& id) const {
  auto found = references_.find(id);
  return found == references_.end() ? nullptr : found->second.lock();
}

void PlayableDirector::RebuildGraph() {
  if (graph_) {
    // Behaviours hear pause, then graph stop, then destroy, so the old graph is wound down before
    // its playables become invalid.
    PauseActiveClips(0);
    if (graphStarted_)
      for (auto& rc : clips_)
        Guarded([&] { rc.playable.behaviour()->OnGraphStop(rc.playable); });
    graph_->Destroy();
  }
  graph_.reset();
  clips_.clear();
  graphStarted_ = false;
  if (!asset_) return;
  GameObject* owner = GetGameObject();
  // Without an owner no graph is made, and Play then returns without entering the Playing state.
  if (!owner) return;
  graph_ = std::make_unique<PlayableGraph>(this);
  const double timelineEnd = std::numeric_limits<double>::infinity();
  for (const auto& track : asset_->GetOutputTracks()) {
    const auto& clips = track->GetClips();
    for (size_t i = 0; i < clips.size(); ++i) {
      TimelineClip& clip = *clips[i];
      Playable playable = track->CreatePlayable(*graph_, *owner, clip);
      // Clips without a behaviour are dropped here, which lets the later loops call behaviour()
      // without a null check.
      if (!playable.IsValid() || !playable.behaviour()) continue;
      RuntimeClip rc{.clip = &clip, .track = track.get(), .playable = playable};
      // Earliest time that pre-extrapolation may reach back to. With a clip ending at 2 and the
      // next starting at 5, the next one's range begins at 2 if the first has no
      // post-extrapolation; otherwise the first fills the gap up to 5 and the next begins at 5.
      double low = 0;
      if (i > 0) {
        const TimelineClip& previous = *clips[i - 1];
        low = previous.postExtrapolationMode != ClipExtrapolation::None ? clip.start : previous.end();
      }
      rc.rangeStart = clip.preExtrapolationMode != ClipExtrapolation::None ? std::min(low, clip.start) : clip.start;
      // Post-extrapolation lasts until the next clip on the track starts, or without limit after
      // the last clip.
      if (clip.postExtrapolationMode == ClipExtrapolation::None) rc.rangeEnd = clip.end();
      else rc.rangeEnd = i + 1 < clips.size() ? clips[i + 1]->start : timelineEnd;
      clips_.push_back(rc);
    }
  }
}

// Sends OnGraphStart once per graph; resuming after a pause finds graphStarted_ set and does not
// send it again.
void PlayableDirector::StartGraph() {
  if (!graph_) RebuildGraph();
  if (!graph_ || graphStarted_) return;
  graphStarted_ = true;
  for (auto& rc : clips_) Guarded([&] { rc.playable.behaviour()->OnGraphStart(rc.playable); });
}

void PlayableDirector::EvaluateAt(double time, double deltaTime, FrameData::EvaluationType type) {
  if (!graph_) return;
  const PlayState effective = state_;
  for (auto& rc : clips_) {
    if (!rc.playable.IsValid()) continue;
    const TimelineClip& clip = *rc.clip;
    // The range is half-open: at exactly rangeEnd the clip is already left, so a following clip
    // that starts there takes over without both being active.
    const bool inside = !rc.track->muted && rc.rangeStart <= time && time < rc.rangeEnd;
    FrameData info{.deltaTime = deltaTime,
                   .weight = clip.EvaluateWeight(time),
                   .effectivePlayState = effective,
                   .evaluationType = type};
    PlayableBehaviour* behaviour = rc.playable.behaviour();
    if (inside) {
      // The time is set before the hooks, so OnBehaviourPlay already sees the local time of this
      // evaluation.
      rc.playable.SetTime(clip.ToLocalTime(time));
      if (!rc.active) {
        rc.active = true;
        rc.playable.state_->playState = PlayState::Playing;
        Guarded([&] { behaviour->OnBehaviourPlay(rc.playable, info); });
      }
      Object* binding = nullptr;
      // Holding the locked pointer keeps the bound object alive through ProcessFrame.
      auto bound = GetGenericBinding(rc.track);
      binding = bound.get();
      Guarded([&] { behaviour->PrepareFrame(rc.playable, info); });
      Guarded([&] { behaviour->ProcessFrame(rc.playable, info, binding); });
    } else if (rc.active) {
      // Left by one edge: the playable shows the local time at that edge.
      double edge = time < rc.rangeStart ? rc.rangeStart : rc.rangeEnd;
      rc.playable.SetTime(clip.ToLocalTime(edge));
      rc.active = false;
      rc.playable.state_->playState = PlayState::Paused;
      Guarded([&] { behaviour->OnBehaviourPause(rc.playable, info); });
    }
  }
}

// Leaves each playable at its last evaluated time, since the playhead has not crossed an edge.
// Clearing active makes the next evaluation inside the range send OnBehaviourPlay again.
void PlayableDirector::PauseActiveClips(double deltaTime) {
  for (auto& rc : clips_) {
    if (!rc.active || !rc.playable.IsValid()) continue;
    rc.active = false;
    rc.playable.state_->playState = PlayState::Paused;
    FrameData info{.deltaTime = deltaTime,
                   .weight = rc.clip->EvaluateWeight(time_),
                   .effectivePlayState = PlayState::Paused,
                   .evaluationType = FrameData::EvaluationType::Playback};
    Guarded([&] { rc.playable.behaviour()->OnBehaviourPause(rc.playable, info); });
  }
}

void PlayableDirector::Play() {
  if (!asset_ || state_ == PlayState::Playing) return;
  StartGraph();
  if (!graph_) return;
  // Set before evaluating, so the first frame reports Playing as its effective state.
  state_ = PlayState::Playing;
  EvaluateAt(time_, 0, FrameData::EvaluationType::Playback);
  played_.Raise(*this);
}

// A different asset stops an existing graph and plays from 0; the same asset goes on from the
// current playhead, or does nothing if already playing.
void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
  SetPlayableAsset(std::move(asset));
  Play();
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset, DirectorWrapMode mode) {
  extrapolationMode = mode;
  Play(std::move(asset));
}

void PlayableDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  PauseActiveClips(0);
  paused_.Raise(*this);
}

void PlayableDirector::Resume() {
  // Needs an existing graph, so after Stop this does nothing, while Play would build a new one.
  if (state_ == PlayState::Playing || !graph_) return;
  Play();
}

void PlayableDirector::Stop() {
  // With no graph there is nobody to notify: the playhead is reset and stopped is not raised.
  if (!graph_) {
    state_ = PlayState::Paused;
    time_ = 0;
    return;
  }
  state_ = PlayState::Paused;
  PauseActiveClips(0);
  if (graphStarted_)
    for (auto& rc : clips_) Guarded([&] { rc.playable.behaviour()->OnGraphStop(rc.playable); });
  graphStarted_ = false;
  graph_->Destroy();
  graph_.reset();
  clips_.clear();
  time_ = 0;
  // Raised last, when the graph is gone and the playhead is at 0, so a listener sees the final
  // state.
  stopped_.Raise(*this);
}

// The state is left alone, so evaluating while paused passes Paused to the behaviours as effective
// state.
void PlayableDirector::Evaluate() {
  StartGraph();
  EvaluateAt(time_, 0, FrameData::EvaluationType::Evaluate);
}

void PlayableDirector::Update() {
  if (state_ != PlayState::Playing || !graph_ || timeUpdateMode == DirectorUpdateMode::Manual) return;
  double dt = timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  time_ += dt;
  const double end = duration();
  if (time_ < end) {
    EvaluateAt(time_, dt, FrameData::EvaluationType::Playback);
    return;
  }
  switch (extrapolationMode) {
    case DirectorWrapMode::Loop:
      // Evaluating at the end first lets clips that finish there hear OnBehaviourPause before the
      // playhead wraps. With a duration of 2 and a playhead of 2.5, clips are evaluated at 2 and
      // then at 0.5, the second time with a delta of 0.
      EvaluateAt(end, dt, FrameData::EvaluationType::Playback);
      time_ = end > 0 ? std::fmod(time_, end) : 0;
      EvaluateAt(time_, 0, FrameData::EvaluationType::Playback);
      break;
    case DirectorWrapMode::Hold:
      time_ = end;
      EvaluateAt(time_, dt, FrameData::EvaluationType::Playback);
      break;
    case DirectorWrapMode::None:
      time_ = end;
      // Clips ending here leave with their end time; Stop then pauses those still active through
      // post-extrapolation.
      EvaluateAt(time_, dt, FrameData::EvaluationType::Playback);
      Stop();
      break;
  }
}

void PlayableDirector::OnDestroy() { Stop(); }

}  // namespace Engine
