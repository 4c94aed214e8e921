#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/ScriptPlayable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Engine::Testing::EngineHarness;

namespace {

std::string At(const char* what, double local) {
  char text[64];
  std::snprintf(text, sizeof text, "%s@%.3g", what, local);
  return text;
}

// Records what the timeline tells it, with the playable's local time.
class Recorder : public PlayableBehaviour {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  // Non-owning, and null until the first ProcessFrame.
  Object* lastBinding = nullptr;
  // Starts at a value no test expects, so a recorded weight of 0 proves that ProcessFrame ran.
  float lastWeight = -1;
  void OnGraphStart(Playable) override { Add("start"); }
  void OnGraphStop(Playable) override { Add("stop"); }
  void OnBehaviourPlay(Playable p, const FrameData&) override { Add(At("play", p.GetTime())); }
  void OnBehaviourPause(Playable p, const FrameData&) override { Add(At("pause", p.GetTime())); }
  void ProcessFrame(Playable p, const FrameData& info, Object* binding) override {
    lastBinding = binding;
    lastWeight = info.weight;
    Add(At("process", p.GetTime()));
  }

 private:
  // The name goes in front without a separator, which is why names such as "bound:" bring their
  // own colon. Without a log the entry is dropped.
  void Add(const std::string& what) {
    if (log) log->push_back(name + what);
  }
};

class RecorderClip : public PlayableAsset {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  // The behaviour gets its log and name before the playable is returned, so that the graph's start
  // is already recorded under the right name.
  Playable CreatePlayable(PlayableGraph& graph, GameObject&) override {
    auto playable = ScriptPlayable<Recorder>::Create(graph);
    playable.GetBehaviour()->log = log;
    playable.GetBehaviour()->name = name;
    return playable;
  }
};

// A track that hands its director binding to each clip's behaviour, as tween tracks do.
class BindingTrack : public TrackAsset {
 public:
  // The base class builds the playable from the clip's asset, then the recorder inside it is
  // renamed, overriding the name the asset gave. If the playable holds no Recorder, the clip and
  // seenBinding are left untouched.
  Playable CreatePlayable(PlayableGraph& graph, GameObject& owner, TimelineClip& clip) override {
    Playable playable = TrackAsset::CreatePlayable(graph, owner, clip);
    auto director = owner.GetComponent<PlayableDirector>();
    if (auto* recorder = ScriptPlayable<Recorder>(playable).GetBehaviour()) {
      // Writes the clip's display name too, so a test can see that the track received the
      // timeline's own clip and not a copy.
      recorder->name = clip.displayName = "bound:";
      seenBinding = director ? director->GetGenericBinding(this) : nullptr;
    }
    return playable;
  }
  std::shared_ptr<Object> seenBinding;
};

class TimelineTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the engine, whose shutdown stops the director
  // Declared ahead of the object, director and timeline, so it is constructed before them and
  // destroyed after them.
  EngineHarness engine;
  std::shared_ptr<GameObject> object = GameObject::Create("Director");
  std::shared_ptr<PlayableDirector> director = object->AddComponent<PlayableDirector>();
  std::shared_ptr<TimelineAsset> timeline = std::make_shared<TimelineAsset>();

  std::shared_ptr<RecorderClip> Clip(const std::string& name = "") {
    auto clip = std::make_shared<RecorderClip>();
    clip->log = &log;
    clip->name = name;
    return clip;
  }
  // Returns the entries so far and leaves the log empty, so the next check sees just what happened
  // since.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// Follows one clip through a whole run. Play logs the graph's start at once, before a frame has
// run.
TEST_F(TimelineTest, ClipsStartProcessAndStopAtThePlayhead) {
  auto track = timeline->CreateTrack("Main");
  track->CreateClip(Clip(), 1, 1);  // 1 .. 2, nothing before or after
  int stopped = 0;
  director->stopped().Add([&](PlayableDirector&) { ++stopped; });
  director->Play(timeline);
  EXPECT_EQ(director->state(), PlayState::Playing);
  EXPECT_EQ(Take(), (std::vector<std::string>{"start"}));
  engine.RunFrames(3, 0.25);  // 0.75
  EXPECT_TRUE(log.empty());
  engine.RunFrames(1, 0.25);  // 1.0
  EXPECT_EQ(Take(), (std::vector<std::string>{"play@0", "process@0"}));
  engine.RunFrames(2, 0.25);  // 1.5
  EXPECT_EQ(Take(), (std::vector<std::string>{"process@0.25", "process@0.5"}));
  engine.RunFrames(2, 0.25);  // 2.0: the end, and the director's wrap mode None stops it
  // The clip covers its start but not its end: at 2.0 it is paused with local time 2 - 1 = 1 and
  // is not processed there, and the graph stops after it.
  EXPECT_EQ(Take(), (std::vector<std::string>{"process@0.75", "pause@1", "stop"}));
  EXPECT_EQ(director->state(), PlayState::Paused);
  EXPECT_EQ(director->time(), 0.0);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(director->playableGraph(), nullptr);
}

TEST_F(TimelineTest, LocalTimeUnderEachExtrapolation) {
  struct Case {
    ClipExtrapolation pre, post;
    double playhead;
    const char* expected;  // the last entry logged, or "" when the clip is not evaluated
  };
  // The clip spans 1 to 2, so the raw local time is the playhead minus 1. Loop wraps it: 3.25
  // gives 2.25, then 0.25. PingPong mirrors it: 2.25 gives 1.25, then 2 - 1.25 = 0.75. Hold clamps
  // it to 0 or 1, and Continue leaves it as it is, even when negative.
  const Case cases[] = {
      {ClipExtrapolation::None, ClipExtrapolation::None, 0.5, ""},
      {ClipExtrapolation::Hold, ClipExtrapolation::None, 0.5, "process@0"},
      {ClipExtrapolation::Loop, ClipExtrapolation::None, 0.5, "process@0.5"},
      {ClipExtrapolation::PingPong, ClipExtrapolation::None, 0.25, "process@0.75"},
      {ClipExtrapolation::Continue, ClipExtrapolation::None, 0.25, "process@-0.75"},
      {ClipExtrapolation::None, ClipExtrapolation::None, 2.5, ""},
      {ClipExtrapolation::None, ClipExtrapolation::Hold, 3.5, "process@1"},
      {ClipExtrapolation::None, ClipExtrapolation::Loop, 3.25, "process@0.25"},
      {ClipExtrapolation::None, ClipExtrapolation::PingPong, 2.25, "process@0.75"},
      {ClipExtrapolation::None, ClipExtrapolation::Continue, 3.5, "process@2.5"},
  };
  for (const auto& c : cases) {
    auto asset = std::make_shared<TimelineAsset>();
    auto& clip = asset->CreateTrack("T")->CreateClip(Clip(), 1, 1);
    clip.preExtrapolationMode = c.pre;
    clip.postExtrapolationMode = c.post;
    asset->CreateTrack("Long")->CreateClip(nullptr, 0, 4);  // no asset: makes the timeline 4 s long
    director->SetPlayableAsset(asset);
    director->SetTime(c.playhead);
    log.clear();
    director->Evaluate();
    // A clip that is not evaluated leaves the log empty or ending with the graph's start; both
    // become "".
    std::string last = log.empty() || log.back() == "start" ? "" : log.back();
    EXPECT_EQ(last, c.expected) << "pre " << static_cast<int>(c.pre) << " post " << static_cast<int>(c.post) << " at "
                                << c.playhead;
    director->Stop();
  }
}

TEST_F(TimelineTest, PostExtrapolationKeepsTheClipPlayingPastItsEnd) {
  auto& clip = timeline->CreateTrack("T")->CreateClip(Clip(), 0, 1);
  clip.postExtrapolationMode = ClipExtrapolation::Loop;
  timeline->CreateTrack("Long")->CreateClip(nullptr, 0, 3);
  director->Play(timeline);
  engine.RunFrames(5, 0.25);  // 1.25
  EXPECT_EQ(log.back(), "process@0.25");
  Take();
  engine.RunFrames(7, 0.25);  // 3.0: the end
  EXPECT_EQ(log.back(), "stop");
  // Loop wraps local time 3 to 0, hence "pause@0".
  EXPECT_EQ(std::count(log.begin(), log.end(), std::string("pause@0")), 1);  // left at the timeline's end
}

TEST_F(TimelineTest, PauseHoldsThePlayheadAndResumeGoesOn) {
  timeline->CreateTrack("T")->CreateClip(Clip(), 0, 2);
  int paused = 0;
  director->paused().Add([&](PlayableDirector&) { ++paused; });
  director->Play(timeline);
  engine.RunFrames(2, 0.25);
  Take();
  director->Pause();
  EXPECT_EQ(Take(), (std::vector<std::string>{"pause@0.5"}));
  EXPECT_EQ(paused, 1);
  // These frames add up to 2.5 s, more than the clip's length, yet the playhead must not move.
  engine.RunFrames(10, 0.25);
  EXPECT_EQ(director->time(), 0.5);
  EXPECT_TRUE(log.empty());
  director->Resume();
  // Resume plays and processes the clip at the held time itself, without waiting for a frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"play@0.5", "process@0.5"}));
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(Take(), (std::vector<std::string>{"process@0.75"}));
}

TEST_F(TimelineTest, EachTrackGivesItsClipsItsBindingAndTheClipsWeights) {
  auto track = timeline->CreateTrack<BindingTrack>("Bound");
  auto& clip = track->CreateClip(Clip(), 0, 2);
  clip.easeInDuration = 1;
  auto target = GameObject::Create("Target");
  // The binding is keyed by the track and must be set before Play, since the track looks it up
  // while the graph is being built.
  director->SetGenericBinding(track.get(), target);
  director->SetReferenceValue("target", target);
  director->Play(timeline);
  EXPECT_EQ(track->seenBinding, target);
  EXPECT_EQ(director->playableGraph()->GetResolver()->GetReferenceValue("target"), target);
  EXPECT_EQ(clip.displayName, "bound:");
  auto* recorder = director->playableGraph()->playables()[0].GetBehaviour<Recorder>();
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->lastBinding, target.get());
  // Play has already processed the clip at time 0, where the one-second ease-in gives weight 0.
  // After two frames, at 0.5 s, the weight is 0.5 / 1 = 0.5.
  EXPECT_EQ(recorder->lastWeight, 0.0f);
  engine.RunFrames(2, 0.25);
  EXPECT_FLOAT_EQ(recorder->lastWeight, 0.5f);
  EXPECT_EQ(log.front(), "bound:start");
}

// Hold clamps 1.5 s of frames to the end at 1.0 and keeps playing. Loop wraps 1.25 s to 0.25,
// pausing the clip at its end on the way round.
TEST_F(TimelineTest, WrapModesAtTheEnd) {
  timeline->CreateTrack("T")->CreateClip(Clip(), 0, 1);
  director->Play(timeline, DirectorWrapMode::Hold);
  engine.RunFrames(6, 0.25);
  EXPECT_EQ(director->state(), PlayState::Playing);
  EXPECT_EQ(director->time(), 1.0);
  director->Stop();
  // Discards the Hold run's entries, which must not reach the search for "pause@1" below.
  Take();
  director->Play(timeline, DirectorWrapMode::Loop);
  engine.RunFrames(5, 0.25);  // 1.25 → 0.25
  EXPECT_EQ(director->time(), 0.25);
  EXPECT_EQ(director->state(), PlayState::Playing);
  auto entries = Take();
  EXPECT_NE(std::find(entries.begin(), entries.end(), "pause@1"), entries.end());
  EXPECT_EQ(entries.back(), "process@0.25");
}

// A behaviour that puts its object back only in the editor's preview, as tween clips do.
class RestoreInPreview : public PlayableBehaviour {
 public:
  // Points at the test's flag and is dereferenced without a null check, so it must be set before
  // the graph stops outside play mode.
  bool* restored = nullptr;
  void OnGraphStop(Playable) override {
    if (!Application::isPlaying()) *restored = true;
  }
};

TEST_F(TimelineTest, TheEditorPreviewFlagIsTheApplicationsPlayingFlag) {
  bool restored = false;
  // A local class cannot use the function's automatic variables, so the flag's address is passed
  // in through a member.
  class Asset : public PlayableAsset {
   public:
    bool* restored;
    Playable CreatePlayable(PlayableGraph& graph, GameObject&) override {
      auto p = ScriptPlayable<RestoreInPreview>::Create(graph);
      p.GetBehaviour()->restored = restored;
      return p;
    }
  };
  auto asset = std::make_shared<Asset>();
  asset->restored = &restored;
  timeline->CreateTrack("T")->CreateClip(asset, 0, 1);
  director->Play(timeline);
  director->Stop();
  EXPECT_FALSE(restored);
  Application::SetPlaying(false);
  director->Play();
  director->Stop();
  // The flag is static state, so it is put back before the fixture is torn down and other tests
  // run.
  Application::SetPlaying(true);
  EXPECT_TRUE(restored);
}

TEST_F(TimelineTest, DestroyingTheDirectorStopsItsGraph) {
  timeline->CreateTrack("T")->CreateClip(Clip(), 0, 1);
  director->Play(timeline);
  engine.RunFrames(1, 0.25);
  Take();
  // The fixture still holds shared pointers to the object and its director, so the stop must come
  // from the destruction itself and not from the last reference going away.
  DestroyImmediate(object.get());
  EXPECT_EQ(Take(), (std::vector<std::string>{"pause@0.25", "stop"}));
}

TEST_F(TimelineTest, AnInstantiatedDirectorKeepsItsAssetAndModesButNotThePlayback) {
  timeline->CreateTrack("T")->CreateClip(Clip("copy:"), 0, 1);
  director->SetPlayableAsset(timeline);
  director->extrapolationMode = DirectorWrapMode::Hold;
  director->Play();
  engine.RunFrames(1, 0.25);
  Take();
  auto copy = Instantiate(*object)->GetComponent<PlayableDirector>();
  ASSERT_TRUE(copy);
  // The copy shares the same timeline asset; it does not get a clone.
  EXPECT_EQ(copy->playableAsset(), timeline);
  EXPECT_EQ(copy->extrapolationMode, DirectorWrapMode::Hold);
  EXPECT_EQ(copy->state(), PlayState::Paused) << "the copy has not started";
  EXPECT_EQ(copy->time(), 0.0);
  EXPECT_EQ(copy->playableGraph(), nullptr);
  EXPECT_EQ(director->state(), PlayState::Playing) << "the original plays on";
  copy->Play();
  EXPECT_EQ(copy->state(), PlayState::Playing);
  DestroyImmediate(copy->GetGameObject());
}

}  // namespace
