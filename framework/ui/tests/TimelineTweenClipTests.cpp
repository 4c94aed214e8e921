// Timeline tween clips: scrubbing by the playhead, extrapolation, pauses at the edges, restoring
// on stop, track names, missing bindings and targets, and replays that must not pile up tweens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/anim/Tweening.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/timeline/CanvasGroupTweenClip.h"
#include "framework/ui/timeline/CanvasGroupTweenTrack.h"
#include "framework/ui/timeline/CharacterSpacingTweenClip.h"
#include "framework/ui/timeline/CharacterSpacingTweenTrack.h"
#include "framework/ui/timeline/GraphicTweenClip.h"
#include "framework/ui/timeline/GraphicTweenTrack.h"
#include "framework/ui/timeline/RectTransformTweenClip.h"
#include "framework/ui/timeline/RectTransformTweenTrack.h"
#include "framework/ui/timeline/TransformTweenClip.h"
#include "framework/ui/timeline/TransformTweenTrack.h"
#include "framework/ui/timeline/UITextViewValueCounterTextClip.h"
#include "framework/ui/timeline/UITextViewValueCounterTextTrack.h"

namespace Orvex::UI {
namespace {

using Engine::ClipExtrapolation;
using Engine::Vector3;

// Fixture shared by the clip tests: a director with an empty timeline, and an animated object that
// carries a canvas group. A test adds tracks and clips, binds each track through the director,
// hands it the timeline with SetPlayableAsset or Play, then moves the playhead and reads the bound
// object.
class TimelineTweenClipTest : public Testing::UiComponentFixture {
 protected:
  TimelineTweenClipTest() {
    // Set before a test builds any clip, because the expected numbers rest on it: 1.5 s into a 2 s
    // fade must give alpha 0.75, which an easing curve would shift.
    Engine::Tweening::defaultEaseType = Engine::Ease::Linear;  // poses in proportion to time
  }
  // Some tests switch the application to not playing in their last round. Putting the flag back
  // here also covers a test that a failed ASSERT ends early.
  ~TimelineTweenClipTest() override { Engine::Application::SetPlaying(true); }

  // A 2 s canvas-group clip from alpha 0 to 1 at the timeline's start.
  Engine::TimelineClip& FadeClip(ClipExtrapolation pre = ClipExtrapolation::None,
                                 ClipExtrapolation post = ClipExtrapolation::None) {
    // Works on whatever the timeline member holds at the time of the call, so a test that swaps in
    // a new timeline has to do it before calling this.
    auto track = timeline->CreateTrack<CanvasGroupTweenTrack>("Fade");
    auto asset = std::make_shared<CanvasGroupTweenClip>();
    asset->fromValue = 0;
    asset->toValue = 1;
    auto& clip = track->CreateClip(asset, 0, 2);
    clip.preExtrapolationMode = pre;
    clip.postExtrapolationMode = post;
    // The binding is keyed by the track, not by its name, so the "Fade" track of each new timeline
    // needs a binding of its own.
    director->SetGenericBinding(track.get(), group);
    return clip;
  }
  // Evaluates right after moving the playhead, so the returned alpha belongs to that time without
  // a frame being run. Some tests ignore the result and call this only to scrub all tracks of the
  // timeline at once.
  float AlphaAt(double playhead) {
    director->SetTime(playhead);
    director->Evaluate();
    return group->alpha();
  }
  // Finds the first playable in the current graph whose behaviour is a B, or null when there is
  // none. The pointer is a borrowed one into the graph, so the tests use it only before they stop
  // the director, and check it with ASSERT_NE before dereferencing.
  template <class B>
  B* Behaviour() {
    for (const auto& p : director->playableGraph()->playables())
      if (auto* b = p.GetBehaviour<B>()) return b;
    return nullptr;
  }

  // These initialisers run in declaration order: the canvas must come before the animated object
  // parented to it, and each object before the component added to it.
  std::shared_ptr<Engine::GameObject> canvas = MakeCanvas();
  std::shared_ptr<Engine::GameObject> directorObject = Engine::GameObject::Create("Director");
  std::shared_ptr<Engine::PlayableDirector> director = directorObject->AddComponent<Engine::PlayableDirector>();
  std::shared_ptr<Engine::TimelineAsset> timeline = std::make_shared<Engine::TimelineAsset>();
  std::shared_ptr<Engine::GameObject> animated = MakeUi("Animated", canvas.get());
  std::shared_ptr<Engine::CanvasGroup> group = animated->AddComponent<Engine::CanvasGroup>();
};

TEST_F(TimelineTweenClipTest, OnePlayheadTimeGivesOnePoseWhateverTheScrubOrder) {
  auto target = MakeUi("Target", canvas.get());
  RT(*target).SetLocalPosition({100, 50, 0});
  RT(*target).SetLocalEulerAngles({0, 0, 90});
  RT(*target).SetLocalScale({2, 2, 2});
  // The clip stores only a name for its target, and the director resolves it. This name has to
  // match the exposedName given to the clip below.
  director->SetReferenceValue("target", RT(*target).shared_from_this());
  auto track = timeline->CreateTrack<TransformTweenTrack>("Move");
  auto asset = std::make_shared<TransformTweenClip>();
  asset->isRotationEnabled = asset->isScaleEnabled = true;
  asset->targetTransform.exposedName = "target";
  track->CreateClip(asset, 0, 2);
  director->SetGenericBinding(track.get(), RT(*animated).shared_from_this());
  director->SetPlayableAsset(timeline);

  // Scrubs to a time and captures position, rotation and scale together, so that one comparison
  // covers the whole pose.
  auto pose = [&](double t) {
    director->SetTime(t);
    director->Evaluate();
    const auto& rt = RT(*animated);
    return std::tuple{rt.localPosition(), rt.localEulerAngles(), rt.localScale()};
  };
  // The declarators are evaluated left to right, so the playhead really goes 0.5, 1.5 and then
  // back to 0.25. The checks that follow visit the times in another order and demand exact
  // equality, which fails if a pose depends on the one before it.
  const auto forward05 = pose(0.5), forward15 = pose(1.5);
  const auto back025 = pose(0.25);
  EXPECT_EQ(pose(1.5), forward15);
  EXPECT_EQ(pose(0.5), forward05);
  EXPECT_EQ(pose(0.25), back025);
  // 1.5 s of 2 s is three quarters of the way from the object's own pose to the target's: x from 0
  // to 100 gives 75, the angle from 0 to 90 gives 67.5, and scale from 1 to 2 gives 1.75.
  EXPECT_NEAR(std::get<0>(forward15).x, 75, 1e-3);
  EXPECT_NEAR(std::get<1>(forward15).z, 67.5f, 1e-3);
  EXPECT_NEAR(std::get<2>(forward15).x, 1.75f, 1e-4);
}

TEST_F(TimelineTweenClipTest, ExtrapolationAfterTheClipLoopsOrPingPongs) {
  struct Case {
    ClipExtrapolation post;
    double playhead;
    float expected;  // alpha = local time / 2
  };
  // The clip lasts 2 s. Looped, 3.5 s is 1.5 s into the second pass, alpha 0.75; with ping-pong
  // that pass runs backwards, so local time is 0.5 s, alpha 0.25. Looped at 5.25 s, two passes are
  // taken off and 1.25 s is left, alpha 0.625.
  for (const Case c : {Case{ClipExtrapolation::Loop, 3.5, 0.75f}, Case{ClipExtrapolation::PingPong, 3.5, 0.25f},
                       Case{ClipExtrapolation::Hold, 3.5, 1}, Case{ClipExtrapolation::Loop, 5.25, 0.625f}}) {
    // A new timeline for each case, as a fade track left from the case before would drive the same
    // canvas group.
    timeline = std::make_shared<Engine::TimelineAsset>();
    FadeClip(ClipExtrapolation::None, c.post);
    director->SetPlayableAsset(timeline);
    EXPECT_FLOAT_EQ(AlphaAt(c.playhead), c.expected) << static_cast<int>(c.post) << " @ " << c.playhead;
    director->Stop();
  }
}

TEST_F(TimelineTweenClipTest, PausingKeepsTheEndOrJumpsToTheStartOnlyWithHold) {
  struct Case {
    ClipExtrapolation pre;
    double playhead;
    float before, after;
  };
  // The first playhead is 1.9999992 s, only 8e-7 s before the end of the 2 s clip, so alpha is
  // 0.9999996 and the pause snaps it to 1. The other two cases share the playhead 1.2 s and differ
  // only in the mode before the clip, which alone decides between a jump to 0 and staying at 0.6.
  const Case cases[] = {
      {ClipExtrapolation::None, 2 * (1 - 4e-7), 0.9999996f, 1},  // at the end within 1e-6: end pose
      {ClipExtrapolation::Hold, 1.2, 0.6f, 0},                    // elsewhere with hold: the start pose
      {ClipExtrapolation::None, 1.2, 0.6f, 0.6f},                 // elsewhere without: left as it is
  };
  for (const auto& c : cases) {
    timeline = std::make_shared<Engine::TimelineAsset>();
    FadeClip(c.pre);
    director->Play(timeline);
    EXPECT_NEAR(AlphaAt(c.playhead), c.before, 1e-6);
    director->Pause();
    // EXPECT_FLOAT_EQ accepts four units in the last place, about 2.4e-7 just below 1. An alpha
    // left at 0.9999996 is 4e-7 away and would fail, so this check does tell the snapped value
    // from the unsnapped one.
    EXPECT_FLOAT_EQ(group->alpha(), c.after) << c.playhead;
    director->Stop();
  }
}

TEST_F(TimelineTweenClipTest, TransformsComeBackWhenTheDirectorStopsOtherValuesOnlyInPreview) {
  auto& rt = RT(*animated);
  // The z of 7 is deliberate input: while x and y are restored after the stop, the expected
  // position below has z 0.
  rt.SetLocalPosition({3, 4, 7});
  rt.SetLocalScale({2, 2, 2});
  rt.SetLocalEulerAngles({0, 0, 30});
  auto target = MakeUi("Target", canvas.get());
  RT(*target).SetLocalPosition({100, 50, 0});
  RT(*target).SetLocalScale({1, 1, 1});
  director->SetReferenceValue("target", RT(*target).shared_from_this());
  auto transformTrack = timeline->CreateTrack<TransformTweenTrack>("Move");
  auto move = std::make_shared<TransformTweenClip>();
  move->isScaleEnabled = move->isRotationEnabled = true;
  move->targetTransform.exposedName = "target";
  transformTrack->CreateClip(move, 0, 2);
  director->SetGenericBinding(transformTrack.get(), rt.shared_from_this());
  auto image = animated->AddComponent<Engine::Image>();
  image->SetColor({1, 1, 1, 1});
  auto colorTrack = timeline->CreateTrack<GraphicTweenTrack>("Colour");
  auto tint = std::make_shared<GraphicTweenClip>();
  tint->fromValue = {1, 0, 0, 1};
  tint->toValue = {0, 0, 1, 1};
  colorTrack->CreateClip(tint, 0, 2);
  director->SetGenericBinding(colorTrack.get(), image);
  // Adds a third track to the same timeline, so a single stop is checked against a transform, a
  // colour and an alpha together.
  FadeClip();

  for (bool playing : {true, false}) {
    SCOPED_TRACE(playing ? "play mode" : "editor preview");
    // Has to come before Play, since the mode decides what the stop further down puts back.
    Engine::Application::SetPlaying(playing);
    // Both rounds need the same starting values. The play-mode round leaves colour and alpha half
    // way through their tweens and the position with z 0.
    rt.SetLocalPosition({3, 4, 7});
    image->SetColor({1, 1, 1, 1});
    group->SetAlpha(0.2f);
    director->Play(timeline);
    AlphaAt(1);
    // Half way from the object's x of 3 to the target's 100 is 51.5, so the tween starts at the
    // pose the object had and not at zero.
    EXPECT_NEAR(rt.localPosition().x, 51.5f, 1e-3);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    director->Stop();
    EXPECT_TRUE(Vector3::Exactly(rt.localPosition(), {3, 4, 0}));
    EXPECT_NEAR(rt.localScale().x, 2, 1e-6);
    EXPECT_NEAR(rt.localEulerAngles().z, 30, 1e-3);
    if (playing) {
      EXPECT_FLOAT_EQ(group->alpha(), 0.5f);  // the tween's value stays
      EXPECT_FLOAT_EQ(image->color().b, 0.5f);
    } else {
      EXPECT_FLOAT_EQ(group->alpha(), 0.2f);  // the value when the graph was built
      EXPECT_EQ(image->color(), (Engine::Color{1, 1, 1, 1}));
    }
  }
}

TEST_F(TimelineTweenClipTest, ClipsTakeTheirTracksNames) {
  // The bound components are made first, because each track below is paired with a binding of the
  // type that its clips drive. The animator also gets the text view it works on.
  auto text = animated->AddComponent<UITextView>();
  text->SetText("1,250");
  auto animator = animated->AddComponent<CharacterSpacingAnimator>();
  animator->_textComponent = text.get();
  auto counter = animated->AddComponent<UITextViewValueCounterText>();
  auto image = animated->AddComponent<Engine::Image>();
  struct Entry {
    std::shared_ptr<Engine::TrackAsset> track;
    std::shared_ptr<Engine::PlayableAsset> asset;
    std::shared_ptr<Engine::Object> binding;
    std::string name;
  };
  // Each entry keeps track, clip and binding through base-class pointers, so one loop can treat
  // the six kinds alike; the last field is the display name expected in the end.
  const Entry entries[] = {
      {timeline->CreateTrack<TransformTweenTrack>("a"), std::make_shared<TransformTweenClip>(),
       RT(*animated).shared_from_this(), "Transform Clip"},
      {timeline->CreateTrack<RectTransformTweenTrack>("b"), std::make_shared<RectTransformTweenClip>(),
       RT(*animated).shared_from_this(), "RectTransform Clip"},
      {timeline->CreateTrack<GraphicTweenTrack>("c"), std::make_shared<GraphicTweenClip>(), image, "Graphic Clip"},
      {timeline->CreateTrack<CanvasGroupTweenTrack>("d"), std::make_shared<CanvasGroupTweenClip>(), group,
       "CanvasGroup Clip"},
      {timeline->CreateTrack<CharacterSpacingTweenTrack>("e"), std::make_shared<CharacterSpacingTweenClip>(), animator,
       "TextGraphic Character Spacing Clip"},
      {timeline->CreateTrack<UITextViewValueCounterTextTrack>("f"), std::make_shared<UITextViewValueCounterTextClip>(),
       counter, "UITextView Value Counter Clip"},
  };
  for (const auto& e : entries) {
    e.track->CreateClip(e.asset, 0, 1);
    director->SetGenericBinding(e.track.get(), e.binding);
  }
  director->SetPlayableAsset(timeline);
  // Builds the graph without playing or moving the playhead. The clips' display names are read
  // only after this step.
  director->RebuildGraph();
  for (const auto& e : entries) EXPECT_EQ(e.track->GetClips()[0]->displayName, e.name);
  // Compared for equality and not tested for single flags, so a capability that is added fails
  // here as well as one that is lost. The value counter clip differs from the transform clip by
  // not offering looping.
  EXPECT_EQ(std::make_shared<TransformTweenClip>()->clipCaps(),
            Engine::ClipCaps::Looping | Engine::ClipCaps::Extrapolation);
  EXPECT_EQ(std::make_shared<UITextViewValueCounterTextClip>()->clipCaps(), Engine::ClipCaps::Extrapolation);
}

TEST_F(TimelineTweenClipTest, CharacterSpacingScrubsTheAnimatorsOwnAnimation) {
  auto text = animated->AddComponent<UITextView>();
  text->SetText("WIN");
  auto animator = animated->AddComponent<CharacterSpacingAnimator>();
  animator->_textComponent = text.get();
  auto track = timeline->CreateTrack<CharacterSpacingTweenTrack>("Spacing");
  auto asset = std::make_shared<CharacterSpacingTweenClip>();
  asset->characterSpacing = {10, 0, 0};
  asset->horizontalSpacingDirection = CharacterSpacingAnimator::HorizontalSpacingDirection::Right;
  track->CreateClip(asset, 0, 2);
  director->SetGenericBinding(track.get(), animator);
  director->SetPlayableAsset(timeline);
  director->SetTime(1);
  director->Evaluate();
  auto* behaviour = Behaviour<CharacterSpacingTweenClipBehaviour>();
  ASSERT_NE(behaviour, nullptr);
  // The clip's behaviour and the animator hold the same tween, so the clip scrubs the animator's
  // own animation instead of running a second one beside it.
  EXPECT_TRUE(behaviour->tween() == animator->activeTween());
  // The tween is not playing although it stands at 1 s: the playhead alone moves it, and left to
  // itself it does not advance.
  EXPECT_FALSE(animator->activeTween().IsPlaying());
  EXPECT_FLOAT_EQ(animator->activeTween().Duration(false), 2);  // the clip's duration reached the animator
  EXPECT_FLOAT_EQ(animator->activeTween().Elapsed(false), 1);
}

// A track without its binding, bound to an object of another type, or a clip whose target is
// unbound: no tween at all, and the bound object (if any) is left alone.
TEST_F(TimelineTweenClipTest, MissingOrMistypedBindingsAndTargetsBuildNoTween) {
  auto transformTrack = timeline->CreateTrack<TransformTweenTrack>("Move");
  auto move = std::make_shared<TransformTweenClip>();
  // No reference is registered under this name, so the director finds no target for the clip
  // although the track itself is properly bound.
  move->targetTransform.exposedName = "nowhere";
  transformTrack->CreateClip(move, 0, 2);
  director->SetGenericBinding(transformTrack.get(), RT(*animated).shared_from_this());
  auto wrongTrack = timeline->CreateTrack<RectTransformTweenTrack>("Wrong");
  wrongTrack->CreateClip(std::make_shared<RectTransformTweenClip>(), 0, 2);
  director->SetGenericBinding(wrongTrack.get(), group);  // a canvas group is no rect transform
  auto unboundTrack = timeline->CreateTrack<GraphicTweenTrack>("Unbound");
  unboundTrack->CreateClip(std::make_shared<GraphicTweenClip>(), 0, 2);
  RT(*animated).SetLocalPosition({3, 4, 0});
  // Counted after the timeline is set up and right before Play, so a tween built by any of the
  // three tracks would show as a difference.
  const int before = Engine::Tweening::TotalActiveTweens();

  director->Play(timeline);
  AlphaAt(1);
  // Leaves the clips through their pause path too, which has to cope with there being no tween.
  director->Pause();
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), before);
  // The graph holds playables of several kinds and GetBehaviour gives null for those that do not
  // match, hence the test for each type before its tween is looked at.
  for (const auto& p : director->playableGraph()->playables()) {
    if (auto* b = p.GetBehaviour<TransformTweenClipBehaviour>()) { EXPECT_FALSE(b->tween()); }
    if (auto* b = p.GetBehaviour<RectTransformTweenClipBehaviour>()) { EXPECT_FALSE(b->tween()); }
    if (auto* b = p.GetBehaviour<GraphicTweenClipBehaviour>()) { EXPECT_FALSE(b->tween()); }
  }
  EXPECT_TRUE(Vector3::Exactly(RT(*animated).localPosition(), {3, 4, 0}));
  director->Stop();
}

// A bound object destroyed while its clip plays: the tween dies with it and stopping the director
// restores nothing on the destroyed object.
TEST_F(TimelineTweenClipTest, BoundObjectsDestroyedMidClipAreLeftAlone) {
  auto target = MakeUi("Target", canvas.get());
  director->SetReferenceValue("target", RT(*target).shared_from_this());
  auto moving = MakeUi("Moving", canvas.get());
  auto track = timeline->CreateTrack<TransformTweenTrack>("Move");
  auto move = std::make_shared<TransformTweenClip>();
  move->targetTransform.exposedName = "target";
  track->CreateClip(move, 0, 2);
  director->SetGenericBinding(track.get(), RT(*moving).shared_from_this());
  FadeClip();
  director->Play(timeline);
  AlphaAt(0.5);
  auto* fade = Behaviour<CanvasGroupTweenClipBehaviour>();
  ASSERT_NE(fade, nullptr);
  // Confirms that the tween is alive before the objects go. Without it, the inactive tween found
  // later would prove nothing.
  ASSERT_TRUE(fade->tween().IsActive());
  // The engine objects are destroyed first and the test's own shared pointers dropped afterwards,
  // so nothing in the fixture still holds them when the director moves on.
  Engine::DestroyImmediate(moving.get());
  Engine::DestroyImmediate(animated.get());
  moving.reset();
  group.reset();
  animated.reset();
  // AlphaAt would read through the group pointer that was just reset, so the playhead is moved and
  // evaluated by hand here.
  director->SetTime(1.5);
  director->Evaluate();
  EXPECT_FALSE(fade->tween().IsActive());  // killed at its next move, nothing set on the dead group
  EXPECT_EQ(fade->trackBinding(), nullptr);
  engine.RunFrames(1);
  director->Stop();
  // The target was only read as an end pose, so it still stands where it was created.
  EXPECT_TRUE(Vector3::Exactly(RT(*target).localPosition(), {0, 0, 0}));
}

// Every play of the clip builds a tween (here: pausing and resuming the director inside it); the
// one before is killed, not completed, so replays never pile paused tweens up in the tween list.
TEST_F(TimelineTweenClipTest, EachPlayKillsThePreviousTweenWithoutCompletingIt) {
  FadeClip();
  director->Play(timeline);
  AlphaAt(1);
  auto* behaviour = Behaviour<CanvasGroupTweenClipBehaviour>();
  ASSERT_NE(behaviour, nullptr);
  // A copy of the handle made before the replays, so this tween can still be asked about once the
  // behaviour has moved on to another.
  const Engine::Tween first = behaviour->tween();
  int completions = 0;
  // The handle is const, so the callback is attached through a temporary copy that refers to the
  // same tween. It would count a completion if a replay finished the tween instead of killing it.
  Engine::Tween(first).OnComplete([&] { ++completions; });
  // This count already includes the fade's one tween. Five rounds of pause and resume must
  // therefore leave it unchanged, and the final stop must lower it by exactly one.
  const int live = Engine::Tweening::TotalActiveTweens();
  for (int i = 0; i < 5; ++i) {
    director->Pause();
    director->Play();
  }
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(behaviour->tween() == first);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(AlphaAt(1.5), 0.75f);
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), live);
  director->Stop();  // the graph's end kills the last one
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), live - 1);
}

TEST_F(TimelineTweenClipTest, ValueCounterCountsByThePlayheadAndRestoresInPreview) {
  auto text = animated->AddComponent<UITextView>();
  text->SetText("100");
  auto counter = animated->AddComponent<UITextViewValueCounterText>();
  counter->_outputFormat = "0";
  // With a straight curve the count follows the playhead: 1 s of 2 s is half of the target 100,
  // shown by the format as "50".
  counter->_curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  auto track = timeline->CreateTrack<UITextViewValueCounterTextTrack>("Count");
  track->CreateClip(std::make_shared<UITextViewValueCounterTextClip>(), 0, 2);
  director->SetGenericBinding(track.get(), counter);
  for (bool playing : {true, false}) {
    SCOPED_TRACE(playing ? "play mode" : "editor preview");
    Engine::Application::SetPlaying(playing);
    director->Play(timeline);
    director->SetTime(1);
    director->Evaluate();
    EXPECT_EQ(text->text(), "50");
    director->Stop();
    EXPECT_EQ(text->text(), playing ? "50" : "100");  // only the preview shows the target again
    // The play-mode round ends with "50" on screen. Without putting the target back, the preview
    // round would not start from 100 and its expected "50" and "100" would not hold.
    counter->RestoreCachedTargetDisplay();
  }
}

}  // namespace
}  // namespace Orvex::UI
