/*
 * Checks how the on/off controls move between their states and in which order they announce it.
 * The fixtures build a control, and a shared recorder turns its two events into text lines that
 * the tests compare as a sequence. The toggle animates its handle, so its did-change line comes
 * only when the handle arrives and the tests must run frames; the check box switches within the
 * call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/toggles/CheckBoxView.h"
#include "framework/ui/toggles/ToggleView.h"

namespace Orvex::UI {
namespace {

using Lines = std::vector<std::string>;

// The recorded value shows what each event carries: will-change passes the state being left and
// did-change the state reached, so switching on reads "will false", "did true". The lines are
// captured by reference.
template <class View>
void Record(View& view, Lines& lines) {
  view.onWillValueChange.Add([&lines](bool v) { lines.push_back(std::string("will ") + (v ? "true" : "false")); });
  view.onDidValueChange.Add([&lines](bool v) { lines.push_back(std::string("did ") + (v ? "true" : "false")); });
}

class ToggleViewTest : public Testing::UiComponentFixture {
 protected:
  ToggleViewTest() : canvas(MakeCanvas()), object(MakeUi("switch", canvas.get())), handleObject(MakeUi("handle", object.get())) {
    // The handle's travel is the difference of the widths, 160 - 64 = 96, the far end that the
    // tests expect.
    RT(*object).SetSizeDelta({160, 64});
    RT(*handleObject).SetSizeDelta({64, 64});
    background = object->AddComponent<Engine::Image>();
    handle = handleObject->AddComponent<UIImageView>();
    object->SetActive(false);  // templates build inactive: fields are set before the wake
    view = object->AddComponent<ToggleView>();
    view->_handler = handle.get();
    view->SetTargetGraphic(background.get());
    view->_duration = 0.5f;
    view->_ease = Engine::Ease::Linear;
    view->_animated = true;
    object->SetActive(true);
    // Recording starts after the wake, so the lines hold only what a test itself causes.
    Record(*view, lines);
  }
  float HandleX() const { return handle->rectTransform().anchoredPosition().x; }

  // Declaration order matters: the constructor's list parents the object to the canvas and the
  // handle to the object.
  std::shared_ptr<Engine::GameObject> canvas, object, handleObject;
  std::shared_ptr<Engine::Image> background;
  std::shared_ptr<UIImageView> handle;
  std::shared_ptr<ToggleView> view;
  Lines lines;
};

TEST_F(ToggleViewTest, MovesTheHandleBetweenTheEnds) {
  engine.RunFrames(1);
  EXPECT_EQ(view->from(), 0);
  EXPECT_EQ(view->to(), 96);
  view->Configure(true, false, false);
  engine.RunFrames(1);
  EXPECT_EQ(HandleX(), 96);
  EXPECT_EQ(background->color(), view->_onColor);
  view->Configure(false, false, false);
  engine.RunFrames(1);
  EXPECT_EQ(HandleX(), 0);
  EXPECT_EQ(background->color(), view->_offColor);
  EXPECT_TRUE(lines.empty()) << "a silent Configure raises nothing";
}

TEST_F(ToggleViewTest, ASecondTapMidWayFinishesTheFirstMoveThenReverses) {
  engine.RunFrames(1);
  view->SetIsOn(true);  // the tap
  EXPECT_EQ(lines, (Lines{"will false"}));
  // Half of the 0.5 s linear move covers half of the 96 units, which is 48.
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(HandleX(), 48) << "half way, in whole units";
  // The second will-change is raised before the first move's did-change, although the handle has
  // jumped to its end by the time the call returns.
  view->SetIsOn(false);
  EXPECT_EQ(lines, (Lines{"will false", "will true", "did true"})) << "the running move arrives first";
  EXPECT_EQ(HandleX(), 96);
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(lines.size(), 3u) << "did-change waits for the arrival";
  engine.RunFrames(1, 0.3);
  EXPECT_EQ(lines, (Lines{"will false", "will true", "did true", "did false"}));
  EXPECT_EQ(HandleX(), 0);
  EXPECT_EQ(background->color(), view->_offColor);
}

TEST_F(ToggleViewTest, SetOnWhenOnRaisesNothing) {
  view->Configure(true, false, false);
  view->SetOn();
  // Three steps of 0.3 s outlast the 0.5 s move, so a did-change that came late would be caught as
  // well.
  engine.RunFrames(3, 0.3);
  EXPECT_TRUE(lines.empty());
  view->SetOff();
  engine.RunFrames(3, 0.3);
  EXPECT_EQ(lines, (Lines{"will true", "did false"}));
}

class CheckBoxViewTest : public Testing::UiComponentFixture {
 protected:
  CheckBoxViewTest() : canvas(MakeCanvas()), object(MakeUi("box", canvas.get())) {
    image = object->AddComponent<UIImageView>();
    box = object->AddComponent<CheckBoxView>();
    box->_targetImageVIew = image.get();
    box->SetTransition(Engine::Selectable::Transition::None);
    Engine::SpriteState sprites;
    // The check box shows its state through two slots of the sprite state: selected for checked,
    // disabled for unchecked.
    sprites.selectedSprite = Engine::Sprite::Create({.name = "checked"});
    sprites.disabledSprite = Engine::Sprite::Create({.name = "unchecked"});
    box->SetSpriteState(sprites);
    Record(*box, lines);
  }
  std::shared_ptr<Engine::GameObject> canvas, object;
  std::shared_ptr<UIImageView> image;
  std::shared_ptr<CheckBoxView> box;
  Lines lines;
};

TEST_F(CheckBoxViewTest, SilentConfigureShowsTheSpriteAndATapAnnouncesTwice) {
  box->Configure(true, false, false);
  EXPECT_EQ(image->sprite(), box->spriteState().selectedSprite);
  EXPECT_TRUE(box->isOn());
  EXPECT_TRUE(lines.empty());
  box->SetOff();
  EXPECT_EQ(image->sprite(), box->spriteState().disabledSprite);
  box->SetIsOn(true);
  // The box is already on, so this call adds nothing; the four lines come from SetOff and SetIsOn
  // alone.
  box->SetOn();
  EXPECT_EQ(lines, (Lines{"will true", "did false", "will false", "did true"}));
  EXPECT_EQ(image->sprite(), box->spriteState().selectedSprite);
}

}  // namespace
}  // namespace Orvex::UI
