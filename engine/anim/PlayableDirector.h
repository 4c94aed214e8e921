#pragma once
// The timeline player: a component that plays a TimelineAsset on its object, with a binding per
// track (the object each track animates).
//
//   auto director = object->AddComponent<PlayableDirector>();
//   director->SetGenericBinding(track.get(), group);
//   director->Play(timeline);
//
// Each of its updates (the component's Update, so before routines and tweens of the frame)
// advances the playhead by the frame's scaled time (GameTime) or unscaled time, then evaluates
// every clip at it: clips entering, processing and leaving as engine/anim/Playable.h states. At
// the end: Hold keeps playing at the end, Loop goes round, None stops (the graph stops, the
// playhead returns to 0). Play builds the graph when there is none and evaluates at once; Pause
// holds the playhead (behaviours hear OnBehaviourPause); Resume (or Play) goes on from there;
// Stop pauses every clip, stops and destroys the graph (OnGraphStop) and puts the playhead at 0.
// `played`, `paused` and `stopped` are raised after each change.
//
// Editor preview: while the application is not playing (Application::SetPlaying(false), the
// editor's preview), behaviours may take that to mean edit time; the director runs the same.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PlayableGraph.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"

namespace Engine {

enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

class PlayableDirector : public Component {
 public:
  PlayableDirector();
  // A copy (Instantiate of a template) takes the asset, the modes and the bindings, not the
  // playback: it starts paused at 0 without a graph.
  PlayableDirector(const PlayableDirector& other);
  PlayableDirector& operator=(const PlayableDirector&) = delete;
  ~PlayableDirector() override;

  std::shared_ptr<TimelineAsset> playableAsset() const { return asset_; }
  // A new asset: a running graph is stopped first.
  void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);

  PlayState state() const noexcept { return state_; }
  void Play();
  void Play(std::shared_ptr<TimelineAsset> asset);
  void Play(std::shared_ptr<TimelineAsset> asset, DirectorWrapMode mode);
  void Pause();
  void Resume();
  void Stop();
  // Evaluates the graph at the playhead without playing (building the graph when needed).
  void Evaluate();
  void RebuildGraph();

  double time() const noexcept { return time_; }
  // Moves the playhead; the next evaluation (a playing update or Evaluate) shows it.
  void SetTime(double time) { time_ = time; }
  double duration() const;

  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;

  void SetGenericBinding(const TrackAsset* track, const std::shared_ptr<Object>& value);
  std::shared_ptr<Object> GetGenericBinding(const TrackAsset* track) const;
  void SetReferenceValue(const std::string& id, const std::shared_ptr<Object>& value);
  std::shared_ptr<Object> GetReferenceValue(const std::string& id) const;

  PlayableGraph* playableGraph() const noexcept { return graph_.get(); }
  Event<PlayableDirector&>& played() noexcept { return played_; }
  Event<PlayableDirector&>& paused() noexcept { return paused_; }
  Event<PlayableDirector&>& stopped() noexcept { return stopped_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct RuntimeClip {
    TimelineClip* clip = nullptr;
    const TrackAsset* track = nullptr;
    Playable playable;
    double rangeStart = 0, rangeEnd = 0;
    bool active = false;
  };

  void StartGraph();
  void EvaluateAt(double time, double deltaTime, FrameData::EvaluationType type);
  void PauseActiveClips(double deltaTime);

  std::shared_ptr<TimelineAsset> asset_;
  PlayState state_ = PlayState::Paused;
  double time_ = 0;
  std::unique_ptr<PlayableGraph> graph_;
  std::vector<RuntimeClip> clips_;
  bool graphStarted_ = false;
  std::map<const TrackAsset*, std::weak_ptr<Object>> bindings_;
  std::map<std::string, std::weak_ptr<Object>> references_;
  Event<PlayableDirector&> played_, paused_, stopped_;
};

}  // namespace Engine
