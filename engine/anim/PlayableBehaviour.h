#pragma once
// Playable behaviours: the script side of a timeline clip.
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
namespace Engine {

class Object;
class Playable;

enum class PlayState { Paused = 0, Playing = 1 };

struct FrameData {
  enum class EvaluationType { Evaluate = 0, Playback = 1 };
  double deltaTime = 0;
  float weight = 1;  // the clip's ease-in/out weight at the playhead
  PlayState effectivePlayState = PlayState::Playing;
  EvaluationType evaluationType = EvaluationType::Playback;
};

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

}  // namespace Engine
