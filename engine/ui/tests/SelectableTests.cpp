/*
 * Drives UI controls through simulated pointer input on a test canvas and checks what they report
 * back: clicks, selection states, tints, values, sprites and a text dump. The usual path is to
 * place graphics at fixed screen rectangles, add a control, move the pointer, run a frame and then
 * assert. Setters are often checked with no frame in between, because their effect has to show at
 * once. The button tests share the fixture's click counter, so those that loop over cases zero it
 * and destroy what a case built before the next one starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIDump.h"
#include "engine/content/Texture2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/tests/InputTestSupport.h"

using namespace Engine;
using namespace Engine::UiTest;

namespace {

class SelectableTest : public InputFixture {
 protected:
  // A button at (100, 100)–(300, 200) whose label child covers it.
  std::shared_ptr<Button> MakeButton(const std::string& name = "Button") {
    auto object = PlaceGraphic(*canvas, name, 100, 100, 200, 100);
    auto button = object->AddComponent<Button>();
    button->SetTargetGraphic(object->GetComponent<Graphic>().get());
    // The label is a graphic of its own, so a tap inside the button hits it first and the click
    // has to climb to the parent to be counted.
    PlaceGraphic(*object, name + "Label", 100, 100, 200, 100);
    // Buttons made here all count into the same field, so a test that makes several has to zero it
    // between them.
    button->onClick.Add([this] { ++clicks; });
    return button;
  }
  void Tap(Vector2 at) {
    input.Tap(at);
    engine.RunFrames(1);
  }
  int clicks = 0;
};

// Records the interactability its object has when a group above notifies it.
class GroupListener : public UIBehaviour {
 public:
  void OnCanvasGroupChanged() override {
    // Asks at the moment of the notification, so the field keeps the answer of the last call even
    // if the hierarchy changes afterwards.
    seen = CanvasGroup::IsInteractableInHierarchy(GetGameObject()) ? 1 : 0;
    // The handler is taken out before it runs, because it may change a group and so cause this
    // method to be called again from inside itself; the nested call then finds nothing to run.
    if (then) std::exchange(then, {})();
  }
  // -1 means never notified, which sets a missed notification apart from an answer of 0 or 1.
  int seen = -1;
  std::function<void()> then;
};

}  // namespace

// A group's notification hands each control the interactability of its place, worked out on the
// way down: a group that ignores its parents, groups further down, and a handler that changes a
// group above the walk while it runs.
TEST_F(SelectableTest, AGroupsNotificationGivesEachControlTheInteractabilityOfItsPlace) {
  // The tree is Above > Root, and under Root the branches A, B > C and D > E. Above, Root, B and D
  // carry groups; A, C and E listen.
  auto above = MakeChild(*canvas, "Above");
  auto aboveGroup = above->AddComponent<CanvasGroup>();
  auto root = MakeChild(*above, "Root");
  auto rootGroup = root->AddComponent<CanvasGroup>();
  auto a = MakeChild(*root, "A")->AddComponent<GroupListener>();
  auto b = MakeChild(*root, "B");
  auto bGroup = b->AddComponent<CanvasGroup>();
  bGroup->SetIgnoreParentGroups(true);
  auto c = MakeChild(*b, "C")->AddComponent<GroupListener>();
  auto d = MakeChild(*root, "D");
  auto dGroup = d->AddComponent<CanvasGroup>();
  auto e = MakeChild(*d, "E")->AddComponent<GroupListener>();

  rootGroup->SetInteractable(false);
  EXPECT_EQ(a->seen, 0);
  // Getting 1 and not -1 also shows that the walk goes on below a group that ignores its parents.
  EXPECT_EQ(c->seen, 1);  // its own group ignores the root's
  EXPECT_EQ(e->seen, 0);

  rootGroup->SetInteractable(true);
  EXPECT_EQ(std::vector<int>({a->seen, c->seen, e->seen}), std::vector<int>({1, 1, 1}));
  // Root allows interaction again, so E's 0 comes from D alone. D is turned back on afterwards, so
  // that a later 0 can come only from Above.
  dGroup->SetInteractable(false);
  EXPECT_EQ(e->seen, 0);
  dGroup->SetInteractable(true);

  // The first control's handler turns the group above the walk off: the controls after it see that.
  a->then = [&] { aboveGroup->SetInteractable(false); };
  // Changing the raycast flag starts a walk from Root without touching Root's interactability. A
  // comes first and its handler turns Above off in mid-walk; an answer for E carried down from
  // before that would still be 1.
  rootGroup->SetBlocksRaycasts(false);
  EXPECT_EQ(a->seen, 0);  // notified again by the group above
  EXPECT_EQ(c->seen, 1);
  EXPECT_EQ(e->seen, 0);
  EXPECT_FALSE(CanvasGroup::IsInteractableInHierarchy(d.get()));
}

TEST_F(SelectableTest, AClickOnTheLabelReachesTheButtonAbove) {
  MakeButton();
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  Tap({350, 150});  // beside it
  EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, ADisabledSelectableGetsNoClick) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to plain function pointers. Both objects are passed because
    // a case may act on the button or on the canvas above it.
    void (*disable)(Button&, GameObject& canvas);
  };
  const Case cases[] = {
      {.name = "not interactable", .disable = [](Button& b, GameObject&) { b.SetInteractable(false); }},
      {.name = "group forbids interaction",
       .disable = [](Button&, GameObject& c) { c.AddComponent<CanvasGroup>()->SetInteractable(false); }},
      {.name = "component disabled", .disable = [](Button& b, GameObject&) { b.SetEnabled(false); }},
      {.name = "object inactive", .disable = [](Button& b, GameObject&) { b.GetGameObject()->SetActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    auto button = MakeButton();
    c.disable(*button, *canvas);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    // Cases that leave the button inactive are held to the click count alone.
    if (button->IsActive()) {
      EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    }
    DestroyImmediate(button->GetGameObject());
    // The group case puts its group on the shared canvas. Left there, it would block the buttons
    // of later cases too, and those would pass for the wrong reason.
    if (auto group = canvas->GetComponent<CanvasGroup>()) DestroyImmediate(group.get());
  }
}

// An overlay drawn over the button (a later sibling) takes the hit unless its group lets rays
// through; a canvas sorted above takes it too, one sorted below does not.
TEST_F(SelectableTest, ARaycastBlockingGroupInFrontStopsTheHit) {
  struct Case {
    const char* name;
    bool overlayBlocks;
    bool overlayIsRaycastTarget;
    int expectedClicks;
  };
  const Case cases[] = {
      {.name = "blocking overlay", .overlayBlocks = true, .overlayIsRaycastTarget = true, .expectedClicks = 0},
      {.name = "group lets rays through", .overlayBlocks = false, .overlayIsRaycastTarget = true, .expectedClicks = 1},
      {.name = "overlay is no raycast target", .overlayBlocks = true, .overlayIsRaycastTarget = false, .expectedClicks = 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    auto button = MakeButton();
    auto overlay = PlaceGraphic(*canvas, "Overlay", 0, 0, 1000, 2000);
    // Either switch is enough to let the tap through: the second case opens the group, the third
    // keeps it blocking but takes the graphic itself out of raycasts.
    overlay->AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.overlayBlocks);
    overlay->GetComponent<Graphic>()->SetRaycastTarget(c.overlayIsRaycastTarget);
    Tap({150, 150});
    EXPECT_EQ(clicks, c.expectedClicks);
    DestroyImmediate(overlay.get());
    DestroyImmediate(button->GetGameObject());
  }
}

TEST_F(SelectableTest, ACanvasSortedAboveTakesTheHit) {
  MakeButton();
  struct Case {
    int sortingOrder;
    int expectedClicks;
  };
  for (const Case c : {Case{.sortingOrder = 1, .expectedClicks = 0}, Case{.sortingOrder = -1, .expectedClicks = 1}}) {
    SCOPED_TRACE(c.sortingOrder);
    clicks = 0;
    auto popup = MakeCanvas("Popup");
    popup->GetComponent<Canvas>()->SetSortingOrder(c.sortingOrder);
    popup->AddComponent<GraphicRaycaster>();
    PlaceGraphic(*popup, "Shade", 0, 0, 1000, 2000);
    engine.RunFrames(1);
    std::vector<RaycastResult> hits;
    PointerEventData probe(eventSystem.get());
    probe.position = {150, 150};
    eventSystem->RaycastAll(probe, hits);
    // The raycast lists hits from both canvases whichever is in front, so the count is 3 in both
    // passes; sorting decides who gets the click.
    ASSERT_EQ(hits.size(), 3u);  // shade, button, label
    Tap({150, 150});
    EXPECT_EQ(clicks, c.expectedClicks);
    // The button stays for the next pass but the popup must go, or its shade would be a fourth
    // hit.
    DestroyImmediate(popup.get());
  }
}

TEST_F(SelectableTest, RaycastHitsComeFrontMostFirst) {
  auto button = MakeButton();
  std::vector<RaycastResult> hits;
  PointerEventData probe(eventSystem.get());
  probe.position = {150, 150};
  eventSystem->RaycastAll(probe, hits);
  // An assertion that stops the test, since the lines below index into the list.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->Name(), "ButtonLabel");
  EXPECT_EQ(hits[1].gameObject->Name(), "Button");
  EXPECT_GT(hits[0].depth, hits[1].depth);
}

TEST_F(SelectableTest, TransitionStatesFollowThePointerAndTheSelection) {
  auto button = MakeButton();
  ColorBlock colors;
  // Each state has a colour of its own, so comparing the tint also tells which state produced it.
  colors.normalColor = {1, 1, 1, 1};
  colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
  colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  colors.selectedColor = {0.8f, 0.8f, 0.8f, 1};
  colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
  colors.colorMultiplier = 1;
  button->SetColors(colors);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);

  input.Press({150, 150});
  engine.RunFrames(1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  // The tint names the colour being faded to and changes at once; the renderer's colour, read
  // below, gets there over time.
  EXPECT_EQ(button->currentTint(), colors.pressedColor);
  Graphic* target = button->targetGraphic();
  // Red runs from 1 to 0.5, so halfway it is 1 - 0.5 × 0.5 = 0.75.
  engine.Advance(0.05);  // half of the 0.1 s fade from white
  EXPECT_NEAR(target->canvasRendererColor().r, 0.75f, 0.02f);
  engine.Advance(0.1);
  EXPECT_EQ(target->canvasRendererColor(), colors.pressedColor);
  // The press already selects the button, which is why the release leaves it Selected and not
  // Normal.
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->GetGameObject());

  input.Release();
  engine.RunFrames(1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
  EXPECT_EQ(button->currentTint(), colors.selectedColor);

  Tap({600, 600});  // elsewhere: the selection goes
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);

  button->SetInteractable(false);
  EXPECT_EQ(button->currentTint(), colors.disabledColor);
}

TEST_F(SelectableTest, TogglesInAGroupKeepOneOn) {
  auto groupObject = Place(*canvas, "Group", 0, 0, 1000, 300);
  auto group = groupObject->AddComponent<ToggleGroup>();
  std::vector<std::shared_ptr<Toggle>> toggles;
  std::vector<std::string> events;
  for (int i = 0; i < 3; ++i) {
    // The toggles span x 100..200, 300..400 and 500..600, so taps at 350 and 550 land in the
    // middle of T1 and T2.
    auto object = PlaceGraphic(*groupObject, "T" + std::to_string(i), 100.0f + 200 * i, 100, 100, 100);
    auto toggle = object->AddComponent<Toggle>();
    toggle->SetGroup(group.get());
    // The index is captured by value because the loop variable is gone by the time the handler
    // runs.
    toggle->onValueChanged.Add([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "on" : "off")); });
    toggles.push_back(toggle);
  }
  engine.RunFrames(1);  // the group starts: the first toggle is turned on
  EXPECT_TRUE(toggles[0]->isOn());
  events.clear();

  Tap({350, 150});  // T1
  // The order matters: the toggle that loses its place reports before the new one does.
  EXPECT_EQ(events, (std::vector<std::string>{"0off", "1on"}));
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[0]->isOn());

  events.clear();
  Tap({350, 150});  // T1 again: the last one on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_TRUE(events.empty());

  group->allowSwitchOff = true;
  Tap({350, 150});
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());

  events.clear();
  toggles[2]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_TRUE(events.empty());

  // T2 is on and the group now allows switching off, so the tap would turn it off if it got
  // through.
  toggles[2]->SetInteractable(false);
  Tap({550, 150});
  EXPECT_TRUE(toggles[2]->isOn());
}

namespace {

// A slider on a 200-wide track at screen x 100..300, handle 20 wide.
struct SliderParts {
  std::shared_ptr<Slider> slider;
  RectTransform* fill;
  RectTransform* handle;
};

}  // namespace

TEST_F(SelectableTest, SliderValuesClampRoundAndDriveTheFillAndHandle) {
  auto object = PlaceGraphic(*canvas, "Slider", 100, 100, 200, 40);
  auto fillArea = Place(*object, "FillArea", 100, 100, 200, 40);
  auto fill = Place(*fillArea, "Fill", 100, 100, 200, 40);
  auto slider = object->AddComponent<Slider>();
  slider->SetFillRect(&RT(*fill));
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });

  struct Case {
    float set;
    bool whole;
    float expected;
  };
  // 12 and -3 are clamped to the range 0..10. With whole numbers a half goes to the even
  // neighbour, so 2.5 becomes 2 while 3.5 becomes 4.
  const Case cases[] = {
      {.set = 2.5f, .whole = false, .expected = 2.5f}, {.set = 12, .whole = false, .expected = 10},
      {.set = -3, .whole = false, .expected = 0},      {.set = 2.5f, .whole = true, .expected = 2},
      {.set = 3.5f, .whole = true, .expected = 4},
  };
  for (const auto& c : cases) {
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    // The fill ends at the value's share of the range: 2.5 of 10 puts the right anchor at 0.25.
    EXPECT_FLOAT_EQ(RT(*fill).anchorMax().x, c.expected / 10) << c.set;
  }
  values.clear();
  slider->SetValueWithoutNotify(7);
  // The silent call already stored 7, so this one changes nothing and must not notify.
  slider->SetValue(7);
  EXPECT_TRUE(values.empty());
  slider->SetDirection(Slider::Direction::RightToLeft);
  // Reversed, the fill grows from the right edge, so at 7 of 10 it starts at 1 - 0.7 = 0.3.
  EXPECT_FLOAT_EQ(RT(*fill).anchorMin().x, 0.3f);
}

TEST_F(SelectableTest, DraggingTheSliderSetsTheValueUnderThePointer) {
  auto object = PlaceGraphic(*canvas, "Slider", 100, 100, 200, 40);
  auto area = Place(*object, "HandleArea", 100, 100, 200, 40);
  auto handle = PlaceGraphic(*area, "Handle", 190, 100, 20, 40);
  auto slider = object->AddComponent<Slider>();
  slider->SetHandleRect(&RT(*handle));
  // The value places the handle through its anchors, so its own offset is zeroed and just the
  // width of 20 is kept.
  RT(*handle).SetAnchoredPosition({0, 0});
  RT(*handle).SetSizeDelta({20, 0});
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });

  // The track runs from x 100 to 300, so (150 - 100) / 200 = 0.25; one pixel further gives 51 /
  // 200 = 0.255.
  input.Press({150, 120});  // a quarter along the track
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  input.MoveTo({151, 120});  // no threshold: the first pixel drags
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.255f);
  input.MoveTo({250, 130});
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // Far past the end, the value clamps to 1. The move and the release share a frame, so the last
  // move has to count before the drag ends.
  input.MoveTo({900, 130});
  input.Release();
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  // One notification for each new value: 0.25, 0.255, 0.75 and 1.
  EXPECT_EQ(values.size(), 4u);
  // The handle sits at the value; a press on it keeps the grab point, so nothing jumps.
  EXPECT_FLOAT_EQ(RT(*handle).anchorMin().x, 1.0f);
  // The handle is centred on x 300 and covers 290..310, so this press is on it, 5 left of centre.
  // Taken as a track position it would give 195 / 200 = 0.975.
  input.Press({295, 120});
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  input.Release();
  engine.RunFrames(1);
}

// Controls refer to other components weakly: one that went first leaves them working.
TEST_F(SelectableTest, ControlsOutliveTheComponentsTheyReferTo) {
  auto groupObject = Place(*canvas, "Group", 0, 0, 1000, 300);
  auto group = groupObject->AddComponent<ToggleGroup>();
  auto toggleObject = PlaceGraphic(*canvas, "Toggle", 100, 100, 100, 100);
  auto toggle = toggleObject->AddComponent<Toggle>();
  toggle->SetTargetGraphic(toggleObject->GetComponent<Graphic>().get());
  toggle->SetGroup(group.get());
  engine.RunFrames(1);
  DestroyImmediate(groupObject.get());
  DestroyImmediate(toggleObject->GetComponent<Graphic>().get());
  EXPECT_EQ(toggle->group(), nullptr);
  EXPECT_EQ(toggle->targetGraphic(), nullptr);
  // These calls have nothing to assert; they would reach for the group and the graphic, and must
  // cope with both being gone.
  toggle->SetIsOn(!toggle->isOn());
  toggle->SetInteractable(false);

  auto sliderObject = PlaceGraphic(*canvas, "Slider", 100, 400, 200, 40);
  auto fill = Place(*sliderObject, "Fill", 100, 400, 200, 40);
  auto slider = sliderObject->AddComponent<Slider>();
  slider->SetFillRect(&RT(*fill));
  DestroyImmediate(fill.get());
  slider->SetValue(0.5f);
  // NaN compares unequal to every number, itself included, so a plain test for a changed value
  // would let it in.
  slider->SetValue(std::nanf(""));  // not a number: ignored
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  engine.RunFrames(1);
}

TEST_F(SelectableTest, SpriteSwapShowsTheStateSprite) {
  auto object = Place(*canvas, "Check", 100, 100, 100, 100);
  auto image = object->AddComponent<Image>();
  auto texture = std::make_shared<Texture2D>(2, 2, std::vector<std::uint8_t>(16, 255));
  // The sprites share one texture and differ by name, which is what the assertions read.
  const auto sprite = [&](const char* name) { return Sprite::Create({.name = name, .texture = texture, .rect = {0, 0, 2, 2}}); };
  image->SetSprite(sprite("box"));
  auto toggle = object->AddComponent<Toggle>();
  toggle->SetTransition(Selectable::Transition::SpriteSwap);
  toggle->SetTargetGraphic(image.get());
  SpriteState sprites;
  sprites.pressedSprite = sprite("pressed");
  sprites.selectedSprite = sprite("checked");
  sprites.disabledSprite = sprite("unchecked");
  toggle->SetSpriteState(sprites);
  EXPECT_EQ(image->activeSprite()->name(), "box");
  input.Press({150, 150});
  engine.RunFrames(1);
  EXPECT_EQ(image->activeSprite()->name(), "pressed");
  input.Release();
  engine.RunFrames(1);
  // This is the selected sprite: it shows because the press selected the toggle, whatever the
  // toggle's value.
  EXPECT_EQ(image->activeSprite()->name(), "checked");
  toggle->SetInteractable(false);
  EXPECT_EQ(image->activeSprite()->name(), "unchecked");
}

TEST_F(SelectableTest, TheCanvasDumpShowsControlsAndTexts) {
  auto row = Place(*canvas, "Row", 0, 0, 400, 100);
  auto buy = PlaceGraphic(*row, "Buy", 0, 0, 200, 100);
  buy->AddComponent<Button>();
  Place(*buy, "Price", 0, 0, 200, 100)->AddComponent<TextGraphic>()->SetText("<sprite name=SC> 250");
  auto keep = PlaceGraphic(*row, "Keep", 200, 0, 200, 100);
  keep->AddComponent<Toggle>()->SetIsOn(true);
  // The pointer is held down while the dump is taken, so that Buy reads as pressed and Keep as
  // normal.
  input.Press({100, 50});
  engine.RunFrames(1);
  EXPECT_EQ(UIDump::Describe(*row),
            "Row [0,0 400x100]\n"
            "  Buy [0,0 200x100] | button pressed\n"
            "    Price [0,0 200x100] | text \"<sprite name=SC> 250\"\n"
            "  Keep [200,0 200x100] | toggle on normal\n");
  input.Release();
  engine.RunFrames(1);
}
