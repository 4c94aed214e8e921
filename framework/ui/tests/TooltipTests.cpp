/*
 * Checks where a tooltip bubble is placed around its target, when it opens and closes, and where
 * its text comes from. The fixture matches a container to a 1000 x 2000 screen and keeps the
 * target at its origin, so moving the container moves the target across the screen. A view needs
 * its target before Show, and a frame has to run before it counts as open. Input is queued and
 * takes effect in the following frame. The handler test reaches the view through a published
 * message instead of calling it directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "framework/ui/contracts/DisplayTooltipMessage.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/tooltips/TooltipTextProviders.h"
#include "framework/ui/tooltips/UITooltipHandler.h"
#include "framework/ui/tooltips/UITooltipView.h"

// gcc 12 counts the empty marker base of a designated initializer's record (IBindable, IMessage) as
// a member left out; the base holds nothing to initialise, and clang does not warn.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace Orvex::UI {
namespace {

using Align = UITooltipView::ScreenAlignment;
using Engine::Vector2;

// The game's handler in small: answers the tooltip message with its "default" bubble.
class TestTooltipHandler : public UITooltipHandler, public Core::ISubscriber<Presentation::DisplayTooltipMessage> {
 public:
  using UITooltipHandler::ShowTooltip;
  // Runs inside Publish, so the message's builder has already filled the bubble when the publisher
  // gets control back.
  void OnMessage(const Presentation::DisplayTooltipMessage& m) override { ShowTooltip("default", m.target, m.builder); }
};

class TooltipTest : public Testing::UiComponentFixture {
 protected:
  TooltipTest() {
    Engine::Screen::SetSize(1000, 2000);
    container = MakeUi("container");
    RT(*container).SetSizeDelta({1000, 2000});
    target = MakeUi("target", container.get());
    RT(*target).SetSizeDelta({100, 80});
    bubble = MakeUi("bubble", container.get());
    RT(*bubble).SetSizeDelta({300, 120});
    group = bubble->AddComponent<Engine::CanvasGroup>();
    top = MakeUi("top", bubble.get());
    bottom = MakeUi("bottom", bubble.get());
    RT(*top).SetAnchoredPosition({0, 60});
    RT(*bottom).SetAnchoredPosition({0, -60});
    text = MakeUi("text", bubble.get())->AddComponent<UITextView>();
    view = bubble->AddComponent<UITooltipView>();
    view->_canvasGroup = group.get();
    view->_container = &RT(*container);
    view->_pointerTopRectTransform = &RT(*top);
    view->_pointerBottomRectTransform = &RT(*bottom);
    view->_textView = text.get();
    // Every test starts with a closed bubble, whatever state the component was created in.
    view->Close(false);
  }
  // Providers are registered by name outside the fixture, and the one used here captures a local
  // variable of its test by reference. It has to be gone before another test could call it.
  ~TooltipTest() override { TooltipTextProviders::Unregister("count"); }

  // The container's origin (where the target sits) at a screen point.
  void PlaceAt(Vector2 screen) { RT(*container).SetPosition({screen.x, screen.y, 0}); }
  std::shared_ptr<Engine::RectTransform> Target() { return RT(*target).SharedAs<Engine::RectTransform>(); }
  // The target is placed and set before Show, and one frame is run before the check. A failed
  // ASSERT here leaves only this helper, not the test that called it.
  void OpenAt(Vector2 screen) {
    PlaceAt(screen);
    view->SetTarget(Target());
    view->Show();
    engine.RunFrames(1);
    ASSERT_TRUE(view->isOpen());
  }
  // Press and release fall in separate frames. The point also stays behind as the last pointer
  // position, which the back key checks rely on.
  void Touch(Vector2 point) {
    Engine::Input::QueuePointerDown(0, point);
    engine.RunFrames(1);
    Engine::Input::QueuePointerUp(0, point);
    engine.RunFrames(1);
  }

  std::shared_ptr<Engine::GameObject> container, target, bubble, top, bottom;
  std::shared_ptr<Engine::CanvasGroup> group;
  std::shared_ptr<UITextView> text;
  std::shared_ptr<UITooltipView> view;
};

TEST_F(TooltipTest, ScreenSectionsOfTheTarget) {
  struct Case {
    Vector2 position;
    float scale;
    Align horizontal, vertical;
  };
  // Across, the border between left and middle lies at 500 and that between middle and right
  // between 666 and 667, two thirds of 1000. The scaled case fits its left edge plus the unscaled
  // half width: 520 - 100 + 50 = 470. Upwards, the lower edge fits the border at 1000: 1030 - 40 =
  // 990 is bottom and 1041 - 40 = 1001 is top.
  const Case cases[] = {
      {.position = {499, 1500}, .scale = 1, .horizontal = Align::Left, .vertical = Align::Top},
      {.position = {500, 1500}, .scale = 1, .horizontal = Align::Middle, .vertical = Align::Top},
      {.position = {666, 1500}, .scale = 1, .horizontal = Align::Middle, .vertical = Align::Top},
      {.position = {667, 1500}, .scale = 1, .horizontal = Align::Right, .vertical = Align::Top},
      {.position = {520, 1500}, .scale = 2, .horizontal = Align::Left, .vertical = Align::Top},  // counts as 470
      {.position = {100, 1030}, .scale = 1, .horizontal = Align::Left, .vertical = Align::Bottom},
      {.position = {100, 1041}, .scale = 1, .horizontal = Align::Left, .vertical = Align::Top},
  };
  // Has no parent, so the position and scale set in the loop are not altered by a container.
  auto lone = MakeUi("lone");
  auto& rect = RT(*lone);
  rect.SetSizeDelta({100, 80});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position.x * 10000 + c.position.y);
    rect.SetLocalScale({c.scale, c.scale, 1});
    rect.SetPosition({c.position.x, c.position.y, 0});
    const auto [horizontal, vertical] = UITooltipView::GetScreenSections(rect);
    EXPECT_EQ(horizontal, c.horizontal);
    EXPECT_EQ(vertical, c.vertical);
  }
}

TEST_F(TooltipTest, BubblePlacementAndPointerBySection) {
  struct Case {
    const char* name;
    Vector2 screen;
    float bubblePivotY;
    Vector2 position;
    bool bottomPointer;
    float pointerX;
  };
  // The target is 100 x 80 and the bubble 300 x 120. Above, y is 40 + 60 = 100, so the edges
  // touch; below, with the pivot at the top, it is one unit past the target's lower edge at -40.
  // Right and left line up the outer edges: 50 - 150 = -100 and -50 + 150 = 100. Bubble x plus
  // pointer x is 30 in every case, so the pointer keeps its place over the target.
  const Case cases[] = {
      {.name = "middle, above", .screen = {600, 500}, .bubblePivotY = 0.5f, .position = {0, 100}, .bottomPointer = true,
       .pointerX = 30},
      {.name = "right, above", .screen = {800, 500}, .bubblePivotY = 0.5f, .position = {-100, 100}, .bottomPointer = true,
       .pointerX = 130},
      {.name = "left, above", .screen = {200, 500}, .bubblePivotY = 0.5f, .position = {100, 100}, .bottomPointer = true,
       .pointerX = -70},
      {.name = "middle, below", .screen = {600, 1500}, .bubblePivotY = 1, .position = {0, -41}, .bottomPointer = false,
       .pointerX = 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The pivot enters into the placement, so it has to be set before UpdatePosition.
    RT(*bubble).SetPivot({0.5f, c.bubblePivotY});
    PlaceAt(c.screen);
    view->SetTarget(Target());
    view->UpdatePosition();
    EXPECT_NEAR(RT(*bubble).anchoredPosition().x, c.position.x, 1e-3);
    EXPECT_NEAR(RT(*bubble).anchoredPosition().y, c.position.y, 1e-3);
    EXPECT_EQ(bottom->ActiveSelf(), c.bottomPointer);
    EXPECT_EQ(top->ActiveSelf(), !c.bottomPointer);
    auto& pointer = RT(c.bottomPointer ? *bottom : *top);
    EXPECT_NEAR(pointer.anchoredPosition().x, c.pointerX, 1e-3);
    EXPECT_FLOAT_EQ(pointer.anchoredPosition().y, c.bottomPointer ? -60 : 60);  // y is kept
  }
}

TEST_F(TooltipTest, TouchesAndBackKeyOutsideClose) {
  OpenAt({600, 500});  // bubble from (450, 540) to (750, 660) on screen
  EXPECT_FLOAT_EQ(group->alpha(), 0);  // fading in
  engine.Advance(0.25);
  EXPECT_FLOAT_EQ(group->alpha(), 1);

  Touch({450, 540});  // minimum edges are inside
  EXPECT_TRUE(view->isOpen());
  Touch({750, 660});  // maximum edges are not
  EXPECT_FALSE(view->isOpen());
  engine.Advance(0.25);
  EXPECT_FLOAT_EQ(group->alpha(), 0);

  // The back key held: the last pointer position decides.
  OpenAt({600, 500});
  // Leaves the last pointer position inside the bubble, so the held key that follows must not
  // close it.
  Touch({600, 600});
  Engine::Input::QueueKeyDown(Engine::KeyCode::Escape);
  engine.RunFrames(2);
  EXPECT_TRUE(view->isOpen());
  Engine::Input::QueueKeyUp(Engine::KeyCode::Escape);
  // Closes the bubble and also leaves the last pointer position outside, which is why the next
  // press of the back key closes it without another touch.
  Touch({900, 100});
  EXPECT_FALSE(view->isOpen());
  OpenAt({600, 500});
  Engine::Input::QueueKeyDown(Engine::KeyCode::Escape);
  engine.RunFrames(1);
  EXPECT_FALSE(view->isOpen());
  // The key is released and the release processed before the next bubble opens; a key still held
  // would close that one too.
  Engine::Input::QueueKeyUp(Engine::KeyCode::Escape);
  engine.RunFrames(1);

  // A second Show closes an open bubble.
  OpenAt({600, 500});
  view->Show();
  engine.RunFrames(1);
  EXPECT_FALSE(view->isOpen());
}

TEST_F(TooltipTest, HandlerShowsTheNamedBubbleAtTheMessageTarget) {
  auto other = MakeUi("other", container.get());
  auto handlerObject = Engine::GameObject::Create("handler");
  handlerObject->SetActive(false);
  auto handler = handlerObject->AddComponent<TestTooltipHandler>();
  // The entry without a view stands first on purpose: the handler has to get past it, both on
  // waking and when looking up "default".
  handler->_tooltips = {{.identifier = "odds", .view = nullptr}, {.identifier = "default", .view = view.get()}};
  group->SetInteractable(true);
  handlerObject->SetActive(true);
  EXPECT_FALSE(view->isOpen());  // closed when the handler wakes

  PlaceAt({600, 500});
  auto otherRect = RT(*other).SharedAs<Engine::RectTransform>();
  Core::MessageBus::Default()->Publish(Presentation::DisplayTooltipMessage{
      .builder = [otherRect](Presentation::ITooltipView& v) { v.SetText("hello").SetTargetRectTransform(otherRect); },
      .target = Target()});
  EXPECT_EQ(text->text(), "hello");  // the builder runs at once
  engine.RunFrames(3);
  EXPECT_TRUE(view->isOpen());
  // The builder set another rectangle as target, yet the message's own target is the one in force
  // at the end.
  EXPECT_EQ(view->targetRectTransform(), Target());

  // An unknown name closes the bubble that is open within the call and opens none, even after
  // further frames.
  handler->ShowTooltip("missing", Target(), {});
  EXPECT_FALSE(view->isOpen());
  engine.RunFrames(3);
  EXPECT_FALSE(view->isOpen());
}

TEST_F(TooltipTest, DynamicTextOnceOrEveryFrame) {
  auto owner = Engine::GameObject::Create("owner");
  int made = 0;
  TooltipTextProviders::Register("count", [&made](Engine::GameObject&, Presentation::ITooltipView& v) {
    v.SetText("n" + std::to_string(++made));
  });
  auto callback = std::make_shared<Presentation::TooltipCallbackEvent>();
  callback->Add(TooltipTextProviders::Listener(owner, "count"));
  callback->Add(TooltipTextProviders::Listener(owner, "not registered"));  // logged and skipped

  // The text is made once during the call. With false, neither opening the bubble nor later frames
  // ask the provider again, so the count stays at 1.
  view->SetDynamicText(callback, false);
  EXPECT_EQ(made, 1);
  OpenAt({600, 500});
  engine.RunFrames(3);
  EXPECT_EQ(made, 1);

  // With true there is one call at once and one in each frame: 1 + 1 + 3 = 5, and the text shows
  // the last one, "n5".
  view->SetDynamicText(callback, true);
  EXPECT_EQ(made, 2);
  engine.RunFrames(3);
  EXPECT_EQ(made, 5);
  EXPECT_EQ(text->text(), "n5");

  // Enabling the view forgets the callback and the per-frame update.
  bubble->SetActive(false);
  bubble->SetActive(true);
  engine.RunFrames(3);
  EXPECT_EQ(made, 5);

  // A destroyed provider object or target counts as absent.
  view->SetDynamicText(callback, true);
  EXPECT_EQ(made, 6);
  // The provider's owner goes while updating every frame is still on, so the count staying at 6
  // shows that the listener no longer calls the provider.
  Engine::DestroyImmediate(owner.get());
  Engine::DestroyImmediate(target.get());
  EXPECT_EQ(view->targetRectTransform(), nullptr);
  engine.RunFrames(3);
  EXPECT_EQ(made, 6);
}

}  // namespace
}  // namespace Orvex::UI
