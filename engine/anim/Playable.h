#pragma once
// Playables: the per-clip pieces of a timeline's graph and the behaviours scripts attach to them.
//
// A PlayableBehaviour hears, in this order over its life:
//   OnPlayableCreate   when the graph makes its playable (before the clip's fields are copied in)
//   OnGraphStart       when the graph first plays or is first evaluated
//   OnBehaviourPlay    when the playhead enters the clip's range (extrapolation included), or the
//                      graph resumes with the playhead inside it
//   PrepareFrame, ProcessFrame   every evaluation while inside (ProcessFrame gets the track's binding)
//   OnBehaviourPause   when the playhead leaves the range, or the graph pauses or stops; the
//                      playable's time is then the local time at the range's edge it left by
//                      (the clip's duration when it ran off the end without post-extrapolation)
//   OnGraphStop        when the graph stops (the director's Stop, its end, or its destruction)
//   OnPlayableDestroy  when the graph is destroyed
// Main thread only, inside PlayableDirector's update.
#include <limits>
#include <memory>
#include <vector>

namespace Engine {

class Object;
class PlayableDirector;
class PlayableGraph;

enum class PlayState { Paused = 0, Playing = 1 };

struct FrameData {
  enum class EvaluationType { Evaluate = 0, Playback = 1 };
  double deltaTime = 0;
  float weight = 1;  // the clip's ease-in/out weight at the playhead
  PlayState effectivePlayState = PlayState::Playing;
  EvaluationType evaluationType = EvaluationType::Playback;
};

class Playable;

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  virtual void OnPlayableCreate(Playable playable);
  virtual void OnPlayableDestroy(Playable playable);
  virtual void OnGraphStart(Playable playable);
  virtual void OnGraphStop(Playable playable);
  virtual void OnBehaviourPlay(Playable playable, const FrameData& info);
  virtual void OnBehaviourPause(Playable playable, const FrameData& info);
  virtual void PrepareFrame(Playable playable, const FrameData& info);
  virtual void ProcessFrame(Playable playable, const FrameData& info, Object* playerData);
};

namespace PlayableInternal {
struct State {
  double time = 0;
  double duration = std::numeric_limits<double>::infinity();
  PlayState playState = PlayState::Playing;
  int inputCount = 0;
  bool valid = true;
  PlayableGraph* graph = nullptr;
  std::shared_ptr<PlayableBehaviour> behaviour;
};
}  // namespace PlayableInternal

// A handle to one playable of a graph; invalid once the graph is destroyed.
class Playable {
 public:
  Playable() = default;
  bool IsValid() const noexcept { return state_ && state_->valid; }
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
    return state_ ? dynamic_cast<T*>(state_->behaviour.get()) : nullptr;
  }
  PlayableBehaviour* behaviour() const noexcept { return state_ ? state_->behaviour.get() : nullptr; }
  friend bool operator==(const Playable& a, const Playable& b) noexcept { return a.state_ == b.state_; }

 protected:
  friend class PlayableGraph;
  friend class PlayableDirector;
  explicit Playable(std::shared_ptr<PlayableInternal::State> state) : state_(std::move(state)) {}
  std::shared_ptr<PlayableInternal::State> state_;
};

// The graph of one director's timeline: owns its playables.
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

// A playable whose behaviour is a T.
template <class T>
class ScriptPlayable : public Playable {
 public:
  ScriptPlayable() = default;
  // Takes `playable` as a ScriptPlayable<T>; invalid when its behaviour is no T.
  explicit ScriptPlayable(const Playable& playable) : Playable(playable.GetBehaviour<T>() ? playable : Playable()) {}
  static ScriptPlayable Create(PlayableGraph& graph, int inputCount = 0) {
    return ScriptPlayable(graph.CreatePlayable(std::make_shared<T>(), inputCount));
  }
  T* GetBehaviour() const { return Playable::GetBehaviour<T>(); }
};

}  // namespace Engine
