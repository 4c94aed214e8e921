/*
 * Feeds simulated touches, taps and keys into a running engine and checks which handlers are
 * called and in what order. The simulator's input is taken up when the harness runs a frame; the
 * pointer input module then asks a box-based raycaster what lies under each pointer and sends the
 * events to components that write them to a log. Most tests compare that log with an expected
 * list, and taking it empties it for the next step. Other tests read the polled input state
 * directly or switch parts of the chain off to see that delivery stops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/testing/InputSimulator.h"

using namespace Engine;
using Engine::Testing::EngineHarness;
using Engine::Testing::InputSimulator;

namespace {

using Lines = std::vector<std::string>;

// Hits the objects whose screen rectangles contain the point; later entries are in front.
class BoxRaycaster : public BaseRaycaster {
 public:
  // A fixed screen rectangle standing for an object, with no link to any transform. The shared
  // pointer keeps the object alive until the list is cleared.
  struct Box {
    std::shared_ptr<GameObject> object;
    float xMin, yMin, xMax, yMax;
  };
  std::vector<Box> boxes;

  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& b = boxes[i];
      // Inactive objects, including those with an inactive ancestor, can't be hit even though
      // their box stays in the list.
      if (!b.object->ActiveInHierarchy()) continue;
      // The minimum edges belong to the box and the maximum edges do not, so of two boxes that
      // meet at x = 100 just the right one is hit there.
      if (data.position.x < b.xMin || data.position.x >= b.xMax || data.position.y < b.yMin || data.position.y >= b.yMax)
        continue;
      RaycastResult hit;
      hit.gameObject = b.object;
      hit.module = this;
      // The index serves as depth, which is what puts later boxes in front of earlier ones.
      hit.depth = static_cast<int>(i);
      hit.screenPosition = data.position;
      out.push_back(hit);
    }
  }
};

// Records every pointer event it receives as "<object>.<event>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
 public:
  // May stay null: the names are then dropped, but the click fields below are still recorded.
  Lines* log = nullptr;
  int lastClickCount = 0;
  bool clickWhileDragging = false;
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData& e) override {
    lastClickCount = e.clickCount;
    // Copied here because the event data is passed by reference and may change once the handler
    // returns.
    clickWhileDragging = e.dragging;
    Add("click");
  }

 protected:
  void Add(const char* what) {
    if (log) log->push_back(GetGameObject()->Name() + "." + what);
  }
};

class ClickOnly : public Component, public IPointerClickHandler {
 public:
  Lines* log = nullptr;
  void OnPointerClick(PointerEventData&) override { log->push_back(GetGameObject()->Name() + ".click"); }
};

class DragRecorder : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  // Must be set before the first event arrives, as the handlers use it without a null check.
  Lines* log = nullptr;
  bool useThreshold = true;
  std::vector<Vector2> deltas;
  void OnInitializePotentialDrag(PointerEventData& e) override {
    // Written when the press is announced, before any movement, so the event system knows by the
    // first move whether to wait for the threshold.
    e.useDragThreshold = useThreshold;
    log->push_back(GetGameObject()->Name() + ".potential");
  }
  void OnBeginDrag(PointerEventData&) override { log->push_back(GetGameObject()->Name() + ".begin"); }
  void OnDrag(PointerEventData& e) override {
    deltas.push_back(e.delta);
    log->push_back(GetGameObject()->Name() + ".drag");
  }
  void OnEndDrag(PointerEventData&) override { log->push_back(GetGameObject()->Name() + ".end"); }
};

// Sets up the smallest chain that can deliver pointer events: an event system with its input
// module on one object, and the raycaster on another.
class PointerEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    systemObject = GameObject::Create("EventSystem");
    system = systemObject->AddComponent<EventSystem>();
    systemObject->AddComponent<PointerInputModule>();
    raycasterObject = GameObject::Create("Canvas");
    raycaster = raycasterObject->AddComponent<BoxRaycaster>();
  }

  // Without a parent the object goes under the raycaster's own object. Create parents before their
  // children: boxes are stacked in call order, so a child made later lies in front.
  std::shared_ptr<GameObject> Object(const std::string& name, GameObject* parent, float x0, float y0, float x1, float y1) {
    auto object = GameObject::Create(name, parent ? parent : raycasterObject.get());
    raycaster->boxes.push_back({object, x0, y0, x1, y1});
    return object;
  }

  // Hands over the recorded lines and leaves an empty log, so the next check sees just what
  // happened since.
  Lines Take() { return std::exchange(log, {}); }

  Lines log;  // outlives the engine, whose shutdown still delivers exits
  EngineHarness engine;
  InputSimulator input;
  std::shared_ptr<GameObject> systemObject, raycasterObject;
  std::shared_ptr<EventSystem> system;
  std::shared_ptr<BoxRaycaster> raycaster;
};

}  // namespace

// The label is hit in both cases. Enter and exit go to every handler from the hit object upwards,
// while down, up and click go just to the nearest one. That is why the panel still gets enter and
// exit when the label handles the click.
TEST_F(PointerEventTest, ClickReachesTheNearestHandlerUpTheChain) {
  struct Case {
    const char* name;
    bool childHandles;
    Lines expected;
  };
  const Case cases[] = {
      {.name = "child without handler", .childHandles = false,
       .expected = {"panel.enter", "panel.down", "panel.up", "panel.click", "panel.exit"}},
      {.name = "child with handler", .childHandles = true,
       .expected = {"label.enter", "panel.enter", "label.down", "label.up", "label.click", "label.exit", "panel.exit"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = Object("panel", nullptr, 0, 0, 200, 200);
    auto label = Object("label", panel.get(), 50, 50, 100, 100);
    panel->AddComponent<Recorder>()->log = &log;
    if (c.childHandles) label->AddComponent<Recorder>()->log = &log;

    input.Press({60, 60});
    engine.RunFrames(1);
    input.Release();
    engine.RunFrames(1);
    EXPECT_EQ(Take(), c.expected);
    // The boxes hold shared pointers, so without this the old objects would stay in the
    // raycaster's list during the next case.
    raycaster->boxes.clear();
    DestroyImmediate(panel.get());
  }
}

// The release at x = 150 is first treated as a move, giving a.exit and b.enter. The up event still
// goes to `a`, where the press began, and `b` gets neither up nor click because it was never
// pressed.
TEST_F(PointerEventTest, AReleaseAwayFromThePressedHandlerGivesNoClick) {
  auto a = Object("a", nullptr, 0, 0, 100, 100);
  auto b = Object("b", nullptr, 100, 0, 200, 100);
  a->AddComponent<Recorder>()->log = &log;
  b->AddComponent<Recorder>()->log = &log;
  input.Press({50, 50});
  engine.RunFrames(1);
  input.Release({150, 50});
  engine.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"a.enter", "a.down", "a.exit", "b.enter", "a.up", "b.exit"}));
}

// The threshold is 10 pixels: 9 pixels of travel still click, 10 begin the scroll's drag.
TEST_F(PointerEventTest, APressMovedPastTheDragThresholdBeginsADragAndGivesNoClick) {
  struct Case {
    float travel;
    bool useThreshold;
    Lines expected;
  };
  // When the drag begins, the button is sent its up event at once and loses the press, so the
  // later release gives no click. With the threshold off, a single pixel is enough.
  const Case cases[] = {
      {.travel = 9, .useThreshold = true,
       .expected = {"list.potential", "button.up", "button.click"}},
      {.travel = 10, .useThreshold = true,
       .expected = {"list.potential", "list.begin", "button.up", "list.drag", "list.end"}},
      {.travel = 1, .useThreshold = false,
       .expected = {"list.potential", "list.begin", "button.up", "list.drag", "list.end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.travel);
    auto list = Object("list", nullptr, 0, 0, 300, 300);
    auto button = Object("button", list.get(), 0, 0, 300, 100);
    auto drag = list->AddComponent<DragRecorder>();
    drag->log = &log;
    drag->useThreshold = c.useThreshold;
    auto clicks = button->AddComponent<Recorder>();
    // Declared inside the loop, and the recorder keeps a pointer to it, so the list and its button
    // are destroyed at the end of the pass, before this log goes away.
    Lines buttonLog;
    clicks->log = &buttonLog;

    input.Press({50, 50});
    engine.RunFrames(1);
    input.MoveTo({50, 50 + c.travel});
    engine.RunFrames(1);
    input.Release();
    engine.RunFrames(1);
    for (const auto& line : buttonLog)
      if (line != "button.enter" && line != "button.exit" && line != "button.down") log.push_back(line);
    // The two logs are kept apart, so compare as sets (the order is pinned by the next test).
    const Lines delivered = Take();
    // The expected lines contain no duplicates, so an equal count together with finding each one
    // means that nothing extra was delivered.
    EXPECT_EQ(delivered.size(), c.expected.size());
    for (const auto& expected : c.expected)
      EXPECT_NE(std::find(delivered.begin(), delivered.end(), expected), delivered.end()) << expected;
    raycaster->boxes.clear();
    DestroyImmediate(list.get());
  }
}

// Press, two moves and release are queued before one frame and must still be handled one by one.
// The first move of 30 pixels starts the drag and also counts as its first drag event; the second
// gives another. At y = 90 the pointer is still inside the button, so its exit waits for the
// release.
TEST_F(PointerEventTest, EventOrderOfADragThatTakesThePressAway) {
  auto list = Object("list", nullptr, 0, 0, 300, 300);
  auto button = Object("button", list.get(), 0, 0, 300, 100);
  list->AddComponent<DragRecorder>()->log = &log;
  button->AddComponent<Recorder>()->log = &log;
  input.Press({50, 50});
  input.MoveTo({50, 80});
  input.MoveTo({50, 90});
  input.Release();
  engine.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"button.enter", "button.down", "list.potential", "list.begin", "button.up", "list.drag",
                           "list.drag", "list.end", "button.exit"}));
}

// When the dragged object is also the pressed one, the release still clicks it, and the click says
// it followed a drag (the collection view ignores such clicks).
TEST_F(PointerEventTest, AnObjectThatTakesBothDragAndClickIsClickedWithDraggingSet) {
  auto cell = Object("cell", nullptr, 0, 0, 100, 100);
  cell->AddComponent<DragRecorder>()->log = &log;
  // This recorder is given no log, so the list below holds just the drag events and the click is
  // seen through the flag alone.
  auto clicks = cell->AddComponent<Recorder>();
  input.Press({10, 10});
  input.MoveTo({10, 60});
  input.Release();
  engine.RunFrames(1);
  EXPECT_TRUE(clicks->clickWhileDragging);
  EXPECT_EQ(Take(), (Lines{"cell.potential", "cell.begin", "cell.drag", "cell.end"}));
}

// Each delta runs from the previous pointer position, not from the press: (100, 130) to (90, 150)
// gives (-10, 20). The first one holds the full 30 pixels, so the threshold distance is not taken
// off, and neither press nor release adds a drag event.
TEST_F(PointerEventTest, DragDeltasAreTheMovementBetweenEvents) {
  auto surface = Object("surface", nullptr, 0, 0, 500, 500);
  auto drag = surface->AddComponent<DragRecorder>();
  drag->log = &log;
  input.Press({100, 100});
  engine.RunFrames(1);
  input.MoveTo({100, 130});
  engine.RunFrames(1);
  input.MoveTo({90, 150});
  engine.RunFrames(1);
  input.Release();
  engine.RunFrames(1);
  ASSERT_EQ(drag->deltas.size(), 2u);
  EXPECT_EQ(drag->deltas[0], Vector2(0, 30));
  EXPECT_EQ(drag->deltas[1], Vector2(-10, 20));
}

// A tap 0.1 seconds after the last one raises the count to 2. After a further 0.5 seconds the
// count starts again at 1 instead of reaching 3.
TEST_F(PointerEventTest, ClickCountGrowsForTapsWithinTheDoubleClickTime) {
  auto target = Object("target", nullptr, 0, 0, 100, 100);
  auto recorder = target->AddComponent<Recorder>();
  input.Tap({10, 10});
  engine.RunFrames(1);
  EXPECT_EQ(recorder->lastClickCount, 1);
  engine.Advance(0.1);
  input.Tap({10, 10});
  engine.RunFrames(1);
  EXPECT_EQ(recorder->lastClickCount, 2);
  engine.Advance(0.5);
  input.Tap({10, 10});
  engine.RunFrames(1);
  EXPECT_EQ(recorder->lastClickCount, 1);
}

// The fingers are lifted in the opposite order to their presses, which works just if each pointer
// remembers its own pressed object. A shared one would send the second finger's click to the wrong
// side.
TEST_F(PointerEventTest, TwoFingersAreTwoPointers) {
  auto left = Object("left", nullptr, 0, 0, 100, 100);
  auto right = Object("right", nullptr, 100, 0, 200, 100);
  left->AddComponent<Recorder>()->log = &log;
  right->AddComponent<Recorder>()->log = &log;
  input.Press({50, 50}, 0);
  input.Press({150, 50}, 1);
  input.Release(1);
  input.Release(0);
  engine.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"left.enter", "left.down", "right.enter", "right.down", "right.up", "right.click",
                           "right.exit", "left.up", "left.click", "left.exit"}));
}

TEST_F(PointerEventTest, ASwitchedOffModuleOrRaycasterDeliversNothing) {
  auto target = Object("target", nullptr, 0, 0, 100, 100);
  target->AddComponent<Recorder>()->log = &log;
  systemObject->GetComponent<PointerInputModule>()->SetEnabled(false);
  input.Tap({10, 10});
  engine.RunFrames(1);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(Input::GetMouseButtonUp(0));  // polled input goes on

  // The module is switched on again first, so the silence that follows can come from the raycaster
  // alone.
  systemObject->GetComponent<PointerInputModule>()->SetEnabled(true);
  raycaster->SetEnabled(false);
  input.Tap({10, 10});
  engine.RunFrames(1);
  EXPECT_TRUE(Take().empty());
}

// Follows two fingers and a key through began, moved and ended. The mouse values follow finger 0,
// so the position is (10, 20) and not the second finger's. Down and up states last for one frame,
// while the held state continues in between.
TEST_F(PointerEventTest, PolledTouchesMouseAndKeys) {
  input.Press({10, 20}, 0);
  input.Press({300, 400}, 1);
  input.KeyDown(KeyCode::Escape);
  engine.RunFrames(1);
  // An assertion that stops the test, because reading a touch beyond the count throws, as the last
  // line checks.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

  input.MoveTo({15, 25}, 0);
  engine.RunFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 5));
  // A finger that did not move is still listed, with its own phase, next to the one that did.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::mousePosition(), Vector2(15, 25));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  input.Release(0);
  input.Release(1);
  input.KeyUp(KeyCode::Escape);
  engine.RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 2);  // listed as ended in the frame they ended
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  engine.RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
}

TEST_F(PointerEventTest, WithMultiTouchOffASecondFingerIsIgnored) {
  auto target = Object("target", nullptr, 0, 0, 500, 500);
  target->AddComponent<Recorder>()->log = &log;
  // This setting is static and would carry over into other tests, so it is switched back on once
  // the frame has handled the input.
  Input::SetMultiTouchEnabled(false);
  input.Press({10, 10}, 0);
  input.Press({20, 20}, 1);
  input.Release(1);
  engine.RunFrames(1);
  Input::SetMultiTouchEnabled(true);
  EXPECT_EQ(Input::touchCount(), 1);
  // Finger 1 lands on the same target but causes neither a second down nor an up, and finger 0 is
  // still held.
  EXPECT_EQ(Take(), (Lines{"target.enter", "target.down"}));
}

TEST_F(PointerEventTest, OnlyTheCurrentEnabledEventSystemReceivesInput) {
  auto target = Object("target", nullptr, 0, 0, 100, 100);
  target->AddComponent<Recorder>()->log = &log;
  EXPECT_EQ(EventSystem::current(), system.get());
  system->SetEnabled(false);
  // With no enabled event system there is no current one, and the tap that follows is dropped.
  EXPECT_EQ(EventSystem::current(), nullptr);
  input.Tap({10, 10});
  engine.RunFrames(1);
  EXPECT_TRUE(Take().empty());

  auto second = GameObject::Create("Second");
  auto secondSystem = second->AddComponent<EventSystem>();
  second->AddComponent<PointerInputModule>();
  // Adding the second system made it the most recent, so enabling the first again has to move it
  // back in front.
  system->SetEnabled(true);  // the most recently enabled is current
  EXPECT_EQ(EventSystem::current(), system.get());
  input.Tap({10, 10});
  engine.RunFrames(1);
  // Both systems have an input module and are enabled, yet the tap is logged once, so just the
  // current system handled it.
  EXPECT_EQ(Take(), (Lines{"target.enter", "target.down", "target.up", "target.click", "target.exit"}));
  EXPECT_FALSE(system->IsPointerOverGameObject(0));  // a lifted finger is over nothing
}
