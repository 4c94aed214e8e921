/*
 * Plays taps, drags, long presses, scrolls, typed text and the back key through the current
 * TouchScreen and checks what UI objects on a test canvas make of them. Asking for a gesture only
 * queues it, so nothing reaches an object until frames run. The gesture tests therefore place
 * their objects, run one frame, ask for gestures and call Deliver before they read a result.
 * Recorder components and event callbacks collect what arrived, while the back key test counts its
 * frames by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/TouchScreen.h"
#include "engine/ui/tests/InputTestSupport.h"

using namespace Engine;
using namespace Engine::UiTest;

namespace {

class TouchScreenTest : public InputFixture {
 protected:
  // Frames until every gesture asked for has reached the client, plus the one that delivers it.
  void Deliver(int maxFrames = 1000) {
    // The cap keeps a gesture that never finishes from hanging the test; reaching it is not
    // reported here, so a failure shows up only in the checks that follow.
    for (int i = 0; i < maxFrames && !screen->idle(); ++i) engine.RunFrames(1);
    engine.RunFrames(1);
  }
  // Initialised after the InputFixture base has been constructed, so Current() is asked once that
  // set-up is in place.
  std::shared_ptr<TouchScreen> screen = TouchScreen::Current();
};

// Records the drag events it is sent.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  std::vector<std::string> log;
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData&) override {
    // Runs of drag events collapse into one entry, so the log does not depend on how many frames
    // the move takes: begin, drag, drag, drag, end is logged as begin, drag, end.
    if (log.empty() || log.back() != "drag") log.push_back("drag");
  }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

// Records when the press went down and came up, in unscaled engine time.
class PressRecorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // -1 means the event has not arrived; the test asserts that both times are at least 0 before it
  // subtracts them.
  double down = -1, up = -1;
  void OnPointerDown(PointerEventData&) override { down = Time::unscaledTimeAsDouble(); }
  void OnPointerUp(PointerEventData&) override { up = Time::unscaledTimeAsDouble(); }
};

}  // namespace

TEST_F(TouchScreenTest, ATapClicksTheButtonUnderThePointOnlyWhenNothingInFrontTakesIt) {
  enum class Cover { None, Graphic, GraphicNotARaycastTarget, BlockingGroup, GroupLettingRaysThrough };
  struct Case {
    const char* name;
    Cover cover;
    bool clicked;
  };
  const Case cases[] = {
      {.name = "alone", .cover = Cover::None, .clicked = true},
      {.name = "under a graphic", .cover = Cover::Graphic, .clicked = false},
      {.name = "under a graphic that takes no rays", .cover = Cover::GraphicNotARaycastTarget, .clicked = true},
      {.name = "under a panel whose group blocks rays", .cover = Cover::BlockingGroup, .clicked = false},
      {.name = "under a panel whose group lets rays through", .cover = Cover::GroupLettingRaysThrough, .clicked = true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = PlaceGraphic(*canvas, "Button", 100, 100, 200, 100);
    auto button = object->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    std::shared_ptr<GameObject> cover;
    if (c.cover != Cover::None) {
      cover = PlaceGraphic(*canvas, "Cover", 0, 0, 1000, 1000);  // drawn after the button: in front
      if (c.cover == Cover::GraphicNotARaycastTarget) cover->GetComponent<Graphic>()->SetRaycastTarget(false);
      if (c.cover == Cover::BlockingGroup || c.cover == Cover::GroupLettingRaysThrough) {
        auto group = cover->AddComponent<CanvasGroup>();
        group->SetAlpha(0);  // an invisible panel still blocks while its group says so
        group->SetBlocksRaycasts(c.cover == Cover::BlockingGroup);
      }
    }
    engine.RunFrames(1);
    // The point is the middle of the button, which spans 100 to 300 across and 100 to 200 down,
    // and it also lies inside the 1000 × 1000 cover.
    screen->Tap({200, 150});
    Deliver();
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    screen->Tap({600, 1500});  // beside the button: never a click
    Deliver();
    // The count runs on from the first tap, so an unchanged value proves that the second tap added
    // nothing.
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    // The canvas is shared by all the cases, so a button or cover left behind could take the next
    // case's tap.
    DestroyImmediate(object.get());
    if (cover) DestroyImmediate(cover.get());
    engine.RunFrames(1);
  }
}

TEST_F(TouchScreenTest, ADragPastTheThresholdBeginsDragsAndEndsAShortOneDoesNot) {
  auto object = PlaceGraphic(*canvas, "Handle", 100, 100, 400, 400);
  auto recorder = object->AddComponent<DragRecorder>();
  engine.RunFrames(1);
  screen->Drag({200, 200}, {200, 205});  // under the 10 px threshold
  Deliver();
  // A move of 5 px leaves no trace at all: without a begin there is no end either. The next drag
  // covers 150 px and logs the full sequence.
  EXPECT_TRUE(recorder->log.empty());
  screen->Drag({200, 200}, {200, 350});
  Deliver();
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(TouchScreenTest, ALongPressHoldsForItsSecondsOfEngineTime) {
  auto object = PlaceGraphic(*canvas, "Card", 100, 100, 200, 200);
  auto recorder = object->AddComponent<PressRecorder>();
  engine.RunFrames(1);
  screen->LongPress({200, 200}, 1.5);
  Deliver();
  ASSERT_GE(recorder->down, 0);
  ASSERT_GE(recorder->up, 0);
  EXPECT_GE(recorder->up - recorder->down, 1.5);
  // Press and release are seen only on frames, so the measured hold may exceed the 1.5 seconds,
  // but by less than two frames.
  EXPECT_LT(recorder->up - recorder->down, 1.5 + 2 * Testing::EngineHarness::kFrame);
}

TEST_F(TouchScreenTest, AScrollMovesTheScrollAreaFurtherDownItsContent) {
  // A 200 × 200 view over content 600 high anchored to its top: anchored y 0 shows the top.
  auto area = PlaceGraphic(*canvas, "List", 100, 100, 200, 200);
  auto content = MakeChild(*area, "Content");
  RectTransform& rect = RT(*content);
  // Both anchors sit on the view's top edge and span its width, so a size delta of {0, 600} gives
  // content as wide as the view and 600 high.
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta({0, 600});
  content->AddComponent<Graphic>();
  auto scroll = area->AddComponent<ScrollRect>();
  scroll->content = &rect;
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = 50;
  engine.RunFrames(1);
  screen->Scroll({200, 200}, 2);
  Deliver();
  // Two steps at a sensitivity of 50 move the content by 100. Clamped movement would allow up to
  // 600 - 200 = 400, so the limit plays no part here; one step back then gives 50.
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 100);
  screen->Scroll({200, 200}, -1);
  Deliver();
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 50);
  screen->Scroll({700, 1500}, 2);  // outside the view: nothing moves
  Deliver();
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 50);
}

TEST_F(TouchScreenTest, TypingFillsTheFocusedInputFieldAndRaisesItsEvents) {
  auto object = PlaceGraphic(*canvas, "Name", 100, 100, 400, 80);
  auto field = object->AddComponent<InputField>();
  auto label = Place(*object, "Label", 100, 100, 400, 80);
  auto text = label->AddComponent<TextGraphic>();
  // The label covers the same area as the field, so it must take no rays if the tap is to land on
  // the field's own object.
  text->SetRaycastTarget(false);
  field->SetTextComponent(text.get());
  std::vector<std::string> events;
  field->onValueChanged.Add([&](const std::string& t) { events.push_back("changed:" + t); });
  field->onEndEdit.Add([&](const std::string& t) { events.push_back("end:" + t); });
  engine.RunFrames(1);
  screen->Type("lost");  // nothing focused: the text goes nowhere
  Deliver();
  EXPECT_EQ(field->text(), "");
  // Tap and text are queued together with no frame between them; the text arrives only because the
  // tap plays first and gives the field focus.
  screen->Tap({300, 140});
  screen->Type("Rams");
  Deliver();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(field->text(), "Rams");
  EXPECT_EQ(text->text(), "Rams");
  // The whole string raises one change, not one for each character, and the earlier "lost" raised
  // none.
  EXPECT_EQ(events, (std::vector<std::string>{"changed:Rams"}));
  screen->Tap({700, 1500});  // a tap elsewhere ends the edit
  Deliver();
  EXPECT_EQ(events.back(), "end:Rams");
}

TEST_F(TouchScreenTest, TheBackKeyIsDownForOneFrame) {
  screen->PressBack();
  int framesDown = 0;
  for (int i = 0; i < 5; ++i) {
    // Frames are stepped singly instead of through Deliver, which could run past the one frame in
    // which the key counts as down.
    engine.RunFrames(1);
    if (Input::GetKeyDown(KeyCode::Escape)) ++framesDown;
  }
  EXPECT_EQ(framesDown, 1);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(TouchScreenTest, GesturesPlayInTheOrderAskedOneAfterAnother) {
  auto object = PlaceGraphic(*canvas, "Button", 100, 100, 200, 100);
  auto button = object->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  engine.RunFrames(1);
  screen->Tap({200, 150});
  screen->Tap({200, 150});
  screen->LongPress({200, 150}, 0.5);
  EXPECT_FALSE(screen->idle());
  Deliver();
  EXPECT_TRUE(screen->idle());
  // The long press counts as well: released over the button after half a second, it still clicks,
  // which makes three.
  EXPECT_EQ(clicks, 3);
}
