/*
 * Runs the canvas-group and text fade helpers on simulated frames and compares alpha, the two
 * input flags, the completion calls and the tween count with expected values. The fixture builds
 * one panel holding a CanvasGroup, and a test puts it in a known state, calls a helper and then
 * steps frames. Because the frame length is fixed, alpha can be checked against the ease curve at
 * an exact fraction of the fade. Flags are read straight after the call, since they switch at once
 * even when alpha still has frames to go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/ui/extensions/UITextViewExtensions.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

namespace CG = CanvasGroupExtensions;

// The expected eased fraction for t from 0 to 1, worked out apart from the tween engine so that
// the engine is not compared with itself. It gives 0.146 at t = 0.25 and 0.5 at t = 0.5. Only the
// quarter point tells this ease from a linear one, which also reads 0.5 halfway.
float InOutSine(float t) { return -(std::cos(static_cast<float>(M_PI) * t) - 1) / 2; }

class CanvasGroupFadeTest : public Testing::UiComponentFixture {
 protected:
  CanvasGroupFadeTest() {
    object = MakeUi("panel", MakeCanvas().get());
    group = object->AddComponent<Engine::CanvasGroup>();
  }
  // Writes to the group directly, not through the helpers under test. Both flags take one value,
  // which is why ExpectFlags can check the pair against a single bool.
  void SetState(float alpha, bool flags) {
    group->SetAlpha(alpha);
    group->SetInteractable(flags);
    group->SetBlocksRaycasts(flags);
  }
  void ExpectFlags(bool on) {
    EXPECT_EQ(group->interactable(), on);
    EXPECT_EQ(group->blocksRaycasts(), on);
  }
  // Frames of 50 ms, so the fades' 0.1 s and 0.2 s fall on frame boundaries.
  void Run(int frames) { engine.RunFrames(frames, 0.05); }

  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Engine::CanvasGroup> group;
};

TEST_F(CanvasGroupFadeTest, EnablingSwitchesInputAtOnceAndFadesInTenthOfASecondLate) {
  SetState(0, false);
  CG::SetCanvasGroupEnabled(*group, true, true);
  ExpectFlags(true);
  // No frame has run yet, so the group already takes input while it is still fully transparent.
  EXPECT_EQ(group->alpha(), 0);
  Run(2);  // the 0.1 s delay
  EXPECT_NEAR(group->alpha(), 0, 1e-5);
  Run(2);  // half of the 0.2 s fade
  EXPECT_NEAR(group->alpha(), InOutSine(0.5f), 1e-4);
  Run(2);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  // Reaching 1 is not enough: the tween must also be gone, or it would still count as running on
  // this group.
  EXPECT_FALSE(Engine::Tweening::IsTweening(group.get()));
}

TEST_F(CanvasGroupFadeTest, DisablingSwitchesInputOffAndFadesOutAtOnceWithInOutSine) {
  SetState(1, true);
  CG::SetCanvasGroupEnabled(*group, false, true);
  ExpectFlags(false);
  Run(1);
  // One frame is 0.05 of 0.2 s, a quarter of the fade: 1 - 0.146 = 0.854. A start delay like the
  // one on enabling would leave alpha at 1 here.
  EXPECT_NEAR(group->alpha(), 1 - InOutSine(0.25f), 1e-4);
  Run(1);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4);
  Run(2);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(CanvasGroupFadeTest, NotAnimatedSetsEverythingAtOnceAndRunsTheCompletion) {
  struct Case {
    // A plain function pointer suffices because the lambdas in the table capture nothing; the
    // group and the completion come in as arguments.
    void (*operation)(Engine::CanvasGroup&, std::function<void()>);
    float startAlpha;
    bool startFlags;
    float alpha;
    bool flags;
  };
  // Each row starts at an alpha other than the expected one, so an operation that did nothing
  // would fail. The show, hide and visibility rows expect the flags they started with, as those
  // operations change alpha alone, while enable, disable and set also write the flags.
  const Case cases[] = {
      {[](Engine::CanvasGroup& g, std::function<void()> c) { CG::EnableCanvasGroup(g, false, 0.2f, Engine::Ease::InOutSine, 0, c); },
       0, false, 1, true},
      {[](Engine::CanvasGroup& g, std::function<void()> c) { CG::DisableCanvasGroup(g, false, 0.2f, Engine::Ease::InOutSine, 0, c); },
       1, true, 0, false},
      {[](Engine::CanvasGroup& g, std::function<void()> c) { CG::ShowCanvasGroup(g, false, 0.2f, Engine::Ease::InOutSine, 0, c); },
       0, false, 1, false},
      {[](Engine::CanvasGroup& g, std::function<void()> c) { CG::HideCanvasGroup(g, false, 0.2f, Engine::Ease::InOutSine, 0, c); },
       1, true, 0, true},
      {[](Engine::CanvasGroup& g, std::function<void()> c) { CG::SetCanvasGroup(g, false, 0.3f, false, 0.2f, Engine::Ease::InOutSine, 0, c); },
       1, true, 0.3f, false},
      {[](Engine::CanvasGroup& g, std::function<void()> c) { CG::SetCanvasGroupVisibility(g, false, false, 0.2f, Engine::Ease::InOutSine, 0, c); },
       1, true, 0, true},
  };
  for (const Case& c : cases) {
    SetState(c.startAlpha, c.startFlags);
    int completions = 0;
    c.operation(*group, [&] { ++completions; });
    EXPECT_EQ(group->alpha(), c.alpha);
    ExpectFlags(c.flags);
    // No frame is run in this test, so the completion must have been called inside the operation,
    // and exactly once.
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(CanvasGroupFadeTest, AnEnableDuringAFadeOutCompletesThatFadeFirst) {
  SetState(1, true);
  int fadeOutCompletions = 0, fadeInCompletions = 0;
  CG::DisableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine, 0, [&] { ++fadeOutCompletions; });
  Run(1);
  // Proves that the fade-out is still under way, at about 0.854. Had it already finished, the jump
  // to 0 checked below would prove nothing.
  ASSERT_GT(group->alpha(), 0.5f);
  // Ends the old tween inside this call, before the new one starts: alpha jumps from 0.854 to 0
  // and the first completion runs. The fade-in therefore starts from 0, not from the alpha that
  // was on screen.
  CG::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine, 0, [&] { ++fadeInCompletions; });
  EXPECT_EQ(fadeOutCompletions, 1) << "the fade-out ends and calls its completion";
  EXPECT_EQ(group->alpha(), 0) << "at its own end value";
  ExpectFlags(true);
  Run(1);
  EXPECT_NEAR(group->alpha(), InOutSine(0.25f), 1e-4) << "the fade-in goes on from 0 and is not undone";
  Run(3);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_EQ(fadeOutCompletions, 1);
  EXPECT_EQ(fadeInCompletions, 1);
}

TEST_F(CanvasGroupFadeTest, AnImmediateChangeLeavesARunningFadeToItsEnd) {
  SetState(0, false);
  CG::EnableCanvasGroup(*group, true);
  Run(1);
  // The immediate path writes alpha and flags but does not end the running tween, which goes on
  // writing alpha in later frames. The group thus ends opaque with its input off.
  CG::DisableCanvasGroup(*group, false);
  EXPECT_EQ(group->alpha(), 0);
  ExpectFlags(false);
  Run(4);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(CanvasGroupFadeTest, InactiveDimsAndKeepsInputOnlyWhenAsked) {
  SetState(1, true);
  CG::InactiveCanvasGroup(*group, false, true);
  EXPECT_FLOAT_EQ(group->alpha(), 0.6f);
  ExpectFlags(true);
  SetState(0, false);
  // The last argument keeps the flags as they are; it does not turn them on.
  CG::InactiveCanvasGroup(*group, false, true);
  ExpectFlags(false);  // a disabled group stays disabled
  SetState(1, true);
  CG::InactiveCanvasGroup(*group, true);
  ExpectFlags(false);
  Run(4);
  EXPECT_FLOAT_EQ(group->alpha(), 0.6f);
}

TEST_F(CanvasGroupFadeTest, DestroyingTheObjectKillsTheFadeWithoutItsCompletion) {
  SetState(0, false);
  int completions = 0;
  CG::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine, 0, [&] { ++completions; });
  Run(1);
  Engine::Destroy(object.get());
  // The fade had three frames left, so six would have been enough for the completion to run if the
  // tween had survived.
  Run(6);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), 0);
}

TEST_F(CanvasGroupFadeTest, TextFadesMoveOnlyTheAlpha) {
  auto text = MakeUi("label", object.get())->AddComponent<UITextView>();
  // Three different colour channels, so that a fade which overwrote one of them would show in the
  // exact comparisons below.
  text->SetColor({0.2f, 0.4f, 0.6f, 0});
  UITextViewExtensions::FadeIn(*text, false);
  EXPECT_EQ(text->color().a, 1);
  EXPECT_EQ(text->color().g, 0.4f);
  EXPECT_FALSE(Engine::Tweening::IsTweening(text.get())) << "not animated: no tween left running";

  UITextViewExtensions::FadeOut(*text, true);
  Run(2);
  EXPECT_NEAR(text->color().a, 0.5f, 1e-4);
  Run(2);
  EXPECT_EQ(text->color().a, 0);
  EXPECT_EQ(text->color().r, 0.2f);
}

}  // namespace
}  // namespace Orvex::UI
