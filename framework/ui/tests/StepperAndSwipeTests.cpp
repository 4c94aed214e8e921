/*
 * Checks two input controls by recording what they announce. A stepper logs its hooks and its
 * event into one list, so their order can be compared as well as their values. A swipe detector
 * gets queued pointer input, one step per frame, and its four events are logged by name. In both
 * halves the expected list is compared whole, so an extra or repeated announcement fails the test
 * too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Input.h"
#include "framework/ui/controls/UIStepper.h"
#include "framework/ui/controls/UISwipeDetector.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

// Logs the protected hooks into the list that the fixture's event listener also writes to. The
// proposal arrives by reference, so assigning to it changes what the stepper goes on to store; it
// is logged before being replaced.
class RecordingStepper : public UIStepper {
 public:
  std::vector<std::string> calls;
  int replaceProposal = -1;  // when >= 0, WillValueChange proposes it instead

 protected:
  void WillValueChange(int& index) override {
    calls.push_back("will " + std::to_string(index));
    if (replaceProposal >= 0) index = replaceProposal;
  }
  void DidValueChange(int index) override { calls.push_back("did " + std::to_string(index)); }
};

class StepperTest : public Testing::UiComponentFixture {
 protected:
  StepperTest() : object(MakeUi("stepper")) {
    previous = MakeUi("previous", object.get())->AddComponent<UIButton>();
    next = MakeUi("next", object.get())->AddComponent<UIButton>();
    stepper = object->AddComponent<RecordingStepper>();
    stepper->_previousButton = previous.get();
    stepper->_nextButton = next.get();
    stepper->min = 0;
    stepper->max = 4;
    stepper->onValueChanged.Add([this](int i) { stepper->calls.push_back("changed " + std::to_string(i)); });
    engine.RunFrames(1);  // Start wires the buttons
  }
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<UIButton> previous, next;
  std::shared_ptr<RecordingStepper> stepper;
};

TEST_F(StepperTest, ClampsAndAnnouncesEveryChange) {
  struct Case {
    int from, to, stored;
  };
  const Case cases[] = {{.from = 2, .to = 3, .stored = 3}, {.from = 2, .to = -3, .stored = 0}, {.from = 2, .to = 9, .stored = 4}};
  for (const auto& c : cases) {
    stepper->SetIndexWithoutNotify(c.from);
    stepper->calls.clear();
    stepper->SetIndex(c.to);
    EXPECT_EQ(stepper->index(), c.stored);
    // The first hook sees the raw proposal, such as −3, while the event and the last hook see the
    // clamped value, here 0. Clamping therefore comes after the first hook, which also keeps a
    // subclass's replacement within range.
    EXPECT_EQ(stepper->calls, (std::vector<std::string>{"will " + std::to_string(c.to), "changed " + std::to_string(c.stored),
                                                         "did " + std::to_string(c.stored)}));
  }
}

TEST_F(StepperTest, NextAtTheMaximumStillAnnounces) {
  stepper->SetIndexWithoutNotify(4);
  stepper->calls.clear();
  stepper->Next();
  EXPECT_EQ(stepper->index(), 4);
  // The stored value stays 4, but the attempt is announced in full, so listeners can't take an
  // event as proof that the index changed.
  EXPECT_EQ(stepper->calls, (std::vector<std::string>{"will 5", "changed 4", "did 4"}));
}

TEST_F(StepperTest, SubclassAdjustsTheProposal) {
  stepper->replaceProposal = 2;
  stepper->SetIndex(10);
  EXPECT_EQ(stepper->index(), 2);
}

TEST_F(StepperTest, WithoutNotifySkipsOnlyTheEvent) {
  stepper->SetIndexWithoutNotify(3);
  EXPECT_EQ(stepper->index(), 3);
  // The list was not cleared first, so this also shows that start-up announced nothing.
  EXPECT_EQ(stepper->calls, (std::vector<std::string>{"will 3", "did 3"}));
}

TEST_F(StepperTest, ButtonsStepAndAreUnwiredOnDestroy) {
  stepper->SetIndexWithoutNotify(2);
  next->onClick.Raise();
  EXPECT_EQ(stepper->index(), 3);
  previous->onClick.Raise();
  previous->onClick.Raise();
  EXPECT_EQ(stepper->index(), 1);
  size_t listeners = next->onClick.Count();
  // Destroys just the stepper; the buttons live on and would otherwise keep calling into it. One
  // count serves for both buttons because they are wired alike.
  Engine::DestroyImmediate(stepper.get());
  EXPECT_EQ(next->onClick.Count(), listeners - 1);
  EXPECT_EQ(previous->onClick.Count(), listeners - 1);
}

// ---- Swipe detector -----------------------------------------------------------------------------

class SwipeTest : public Testing::UiComponentFixture {
 protected:
  SwipeTest() : canvas(MakeCanvas()), area(MakeUi("area", canvas.get())) {
    auto& t = RT(*area);
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0, 0});
    t.SetAnchoredPosition({100, 100});
    t.SetSizeDelta({400, 400});  // (100, 100)–(500, 500)
    detector = area->AddComponent<UISwipeDetector>();
    detector->_rectTransform = &t;
    detector->onSwipeUp.Add([this] { events.push_back("up"); });
    detector->onSwipeDown.Add([this] { events.push_back("down"); });
    detector->onSwipeLeft.Add([this] { events.push_back("left"); });
    detector->onSwipeRight.Add([this] { events.push_back("right"); });
  }
  // Gives the press and each move a frame of its own, so the detector sees separate positions
  // instead of one jump. The release point is part of the travel: with no moves, it alone can
  // complete a swipe.
  void Drag(Engine::Vector2 from, std::vector<Engine::Vector2> moves, Engine::Vector2 to) {
    Engine::Input::QueuePointerDown(0, from);
    engine.RunFrames(1);
    for (auto p : moves) {
      Engine::Input::QueuePointerMove(0, p);
      engine.RunFrames(1);
    }
    Engine::Input::QueuePointerUp(0, to);
    engine.RunFrames(2);
  }
  std::shared_ptr<Engine::GameObject> canvas, area;
  std::shared_ptr<UISwipeDetector> detector;
  std::vector<std::string> events;
};

TEST_F(SwipeTest, ThresholdInAllFourDirections) {
  struct Case {
    Engine::Vector2 delta;
    std::vector<std::string> fired;
  };
  // Travel must exceed 20, so 20 is refused and 21 accepted in every direction. The longer axis
  // decides: (30, −25) is a right swipe, while an exact tie gives none.
  const Case cases[] = {
      {.delta = {20, 0}, .fired = {}},        {.delta = {21, 0}, .fired = {"right"}},
      {.delta = {-20, 0}, .fired = {}},       {.delta = {-21, 0}, .fired = {"left"}},
      {.delta = {0, 20}, .fired = {}},        {.delta = {0, 21}, .fired = {"up"}},
      {.delta = {0, -20}, .fired = {}},       {.delta = {0, -21}, .fired = {"down"}},
      {.delta = {30, 30}, .fired = {}},  // diagonal: neither axis dominates
      {.delta = {30, -25}, .fired = {"right"}},
  };
  const Engine::Vector2 start{300, 300};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delta.x << ", " << c.delta.y);
    // The detector and the list are shared by all cases, so earlier events must be dropped.
    events.clear();
    Drag(start, {}, start + c.delta);
    EXPECT_EQ(events, c.fired);
  }
}

TEST_F(SwipeTest, FiresWhileMovingAndOnlyOncePerGesture) {
  // Travel is 10 at the first move and 30 at the second, which fires. The later climb ends at
  // (100, 150), mostly upward, but the gesture has already been used.
  Drag({300, 300}, {{310, 300}, {330, 300}, {400, 300}, {400, 420}}, {400, 450});
  EXPECT_EQ(events, (std::vector<std::string>{"right"}));
}

TEST_F(SwipeTest, ReleaseOnlyDetectionMeasuresTheTotalTravel) {
  detector->_detectSwipeOnlyAfterRelease = true;
  // On the way the pointer is up to 150 to the right, which would fire during the drag. From press
  // to release the travel is (0, −40), so the answer is down.
  Drag({300, 300}, {{400, 300}, {450, 300}, {300, 310}}, {300, 260});
  EXPECT_EQ(events, (std::vector<std::string>{"down"}));
}

TEST_F(SwipeTest, GestureStartingOutsideOrWhileNotInteractableNeverFires) {
  // The press at x 50 is left of the area, which starts at 100. Moving inside afterwards does not
  // start a gesture, though the travel is far beyond the threshold.
  Drag({50, 300}, {{200, 300}}, {300, 300});
  EXPECT_TRUE(events.empty());
  detector->SetInteractable(false);
  Drag({300, 300}, {{400, 300}}, {450, 300});
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Orvex::UI
