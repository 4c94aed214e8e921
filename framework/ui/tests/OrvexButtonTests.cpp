/*
 * Tests a button's palette, disabled look, busy state and title, together with two components
 * placed beside it: one publishes a toast when a disabled button is tapped, the other scales the
 * button on press and release. The fixture wires the button while its object is inactive and then
 * activates it. Two separate switches recur throughout: the button's own interactable flag, which
 * drives the grey style and the toast, and the root canvas group's flag, which the busy state uses
 * to block input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/buttons/OrvexButton.h"
#include "framework/ui/buttons/OrvexButtonNonInteractableToastPublisher.h"
#include "framework/ui/buttons/SelectableInteractionAnimation.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Color = OrvexButton::ButtonColor;
const Engine::Color kGreyTint{0.5f, 0.5f, 0.5f, 1}, kGreenTint{0, 1, 0, 1}, kRedTint{1, 0, 0, 1};
// The title colours differ from the tints of the same entries, so a mix-up between background and
// title shows up in a comparison.
const Engine::Color kGreenTitle{0, 0.5f, 0, 1}, kRedTitle{0.5f, 0, 0, 1};

// Records each call instead of drawing, so a test can check the order of show and hide and whether
// each was animated.
class Spinner : public UIActivityIndicator {
 public:
  std::vector<std::string> calls;

 protected:
  void Show(bool animated) override { calls.push_back(animated ? "show animated" : "show"); }
  void Hide(bool animated) override { calls.push_back(animated ? "hide animated" : "hide"); }
};

OrvexButton::StyleData Entry(Color color, Engine::Color tint, Engine::Color title, const std::string& sprite) {
  auto background = std::make_shared<SpriteStyleDefinition>();
  background->color = tint;
  background->sprite = Engine::Sprite::Create({.name = sprite});
  auto text = std::make_shared<TextColorStyleDefinition>();
  text->color = title;
  return {.color = color, .definition = background, .textColorStyleDefinition = text};
}

class OrvexButtonTest : public Testing::UiComponentFixture {
 protected:
  OrvexButtonTest() {
    auto canvas = MakeCanvas();
    object = MakeUi("button", canvas.get());
    // The button must not wake up before its references and styles are set, so it stays inactive
    // until the end of the constructor.
    object->SetActive(false);
    button = object->AddComponent<OrvexButton>();
    root = object->AddComponent<Engine::CanvasGroup>();
    auto content = MakeUi("content", object.get());
    contentGroup = content->AddComponent<Engine::CanvasGroup>();
    background = MakeUi("background", object.get())->AddComponent<UIImageView>();
    title = MakeUi("title", content.get())->AddComponent<UITextView>();
    // The button gets raw pointers, while the fixture's shared handles keep the components
    // reachable for the checks.
    button->_rootCanvasGroup = root.get();
    button->_contentCanvasGroup = contentGroup.get();
    button->_backgroundImageView = background.get();
    button->_hasTitle = true;
    button->_titleTextView = title.get();
    // Green appears twice, the second time in blue, so a lookup that took the last match would
    // give a different sprite and colour.
    button->_styles = {Entry(Color::Gray, kGreyTint, {1, 1, 1, 1}, "grey"),
                       Entry(Color::Green, kGreenTint, kGreenTitle, "green"),
                       Entry(Color::Red, kRedTint, kRedTitle, "red"),
                       Entry(Color::Green, {0, 0, 1, 1}, {0, 0, 1, 1}, "second green")};
    button->_defaultColor = Color::Green;
    object->SetActive(true);
  }
  // Returns a name even without a sprite, so a missing style fails as a plain mismatch instead of
  // a null access.
  std::string Sprite() const { return background->sprite() ? background->sprite()->name() : "none"; }

  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<OrvexButton> button;
  std::shared_ptr<Engine::CanvasGroup> root, contentGroup;
  std::shared_ptr<UIImageView> background;
  std::shared_ptr<UITextView> title;
};

TEST_F(OrvexButtonTest, PaletteColoursByColourWithTheFirstEntryWinning) {
  button->SetColor(Color::Red);
  EXPECT_EQ(Sprite(), "red");
  EXPECT_EQ(background->color(), kRedTint);
  EXPECT_EQ(title->color(), kRedTitle);
  button->SetColor(Color::Green);
  EXPECT_EQ(Sprite(), "green") << "the first entry of a colour wins";
  EXPECT_EQ(title->color(), kGreenTitle);
  button->SetColor(Color::Yellow);  // no entry: nothing changes
  EXPECT_EQ(Sprite(), "green");
}

TEST_F(OrvexButtonTest, DisabledIsGreyAndEnablingReturnsToTheDefaultColour) {
  button->SetColor(Color::Red);
  // Disabling applies the Gray entry to the background only. Enabling then applies the default
  // Green, again without the title, so the title stays red from SetColor throughout.
  button->SetInteractable(false);
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(Sprite(), "grey");
  EXPECT_EQ(background->color(), kGreyTint);
  EXPECT_EQ(title->color(), kRedTitle) << "the title keeps the colour SetColor gave it";
  button->SetInteractable(true);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(Sprite(), "green") << "the default colour, not the red chosen in between";
  EXPECT_EQ(title->color(), kRedTitle);

  // Leaves the background grey while the button is still enabled, which is the starting point for
  // the custom style check below.
  button->SetButtonInteractable(false);
  EXPECT_TRUE(button->interactable()) << "restyling alone leaves the engine flag";

  // From here neither enabling nor SetColor may restyle. Either of them would replace the grey
  // with green or red.
  button->_hasCustomStyle = true;
  button->SetInteractable(true);
  button->SetColor(Color::Red);
  EXPECT_EQ(Sprite(), "grey") << "a custom style is left to the designer";
  EXPECT_TRUE(button->interactable());
}

TEST_F(OrvexButtonTest, BusyStateHidesTheContentBlocksInputAndShowsTheSpinner) {
  auto spinner = MakeUi("spinner", object.get())->AddComponent<Spinner>();
  button->_hasIndicator = true;
  button->_indicator = spinner.get();
  // Input is blocked through the root group and the content is made transparent, not deactivated,
  // so the content objects stay active while busy.
  button->ToggleIndicator(true);
  EXPECT_FALSE(root->interactable());
  EXPECT_EQ(contentGroup->alpha(), 0);
  EXPECT_EQ(spinner->calls, (std::vector<std::string>{"show animated"}));
  button->ToggleIndicator(false);
  EXPECT_TRUE(root->interactable());
  EXPECT_EQ(contentGroup->alpha(), 1);
  // Input and content come back within the call itself, but the spinner's hide is checked only
  // after a frame and comes without animation.
  engine.RunFrames(1);
  EXPECT_EQ(spinner->calls, (std::vector<std::string>{"show animated", "hide"})) << "hidden at the end of the frame";
}

TEST_F(OrvexButtonTest, AButtonWithoutASpinnerStillGoesBusy) {
  // No spinner is assigned at this point either, so going busy must not depend on having one.
  button->_hasIndicator = false;
  button->ShowIndicator();
  EXPECT_FALSE(root->interactable());
  EXPECT_EQ(contentGroup->alpha(), 0);
  button->HideIndicator();
  EXPECT_TRUE(root->interactable());

  // A spinner switched off is not driven either.
  auto spinner = MakeUi("spinner", object.get())->AddComponent<Spinner>();
  button->_indicator = spinner.get();
  button->SetIndicatorEnabled(false);
  // Drops whatever the setup recorded, so the check covers ShowIndicator alone.
  spinner->calls.clear();
  button->ShowIndicator();
  EXPECT_TRUE(spinner->calls.empty());
  EXPECT_FALSE(spinner->GetGameObject()->ActiveSelf());
}

TEST_F(OrvexButtonTest, TitleIsSetOnlyWhileItIsEnabled) {
  button->SetTitle("Play");
  EXPECT_EQ(title->text(), "Play");
  button->SetTitleEnabled(false);
  EXPECT_FALSE(title->GetGameObject()->ActiveSelf());
  // A title set while disabled is discarded, not stored for later, so the text is still the
  // earlier one.
  button->SetTitle("Claim");
  EXPECT_EQ(title->text(), "Play");
}

// Keeps a copy of each message including its builder, so the toast can be built long after it was
// published.
class ToastRecorder : public Core::ISubscriber<Presentation::DisplayToastMessage> {
 public:
  std::vector<Presentation::DisplayToastMessage> messages;
  void OnMessage(const Presentation::DisplayToastMessage& message) override { messages.push_back(message); }
};

// Only SetText records anything; the other setters just return the view, so a builder can chain
// them freely.
class RecordingToastView : public Presentation::IToastView {
 public:
  std::string table, key;
  std::vector<Engine::FormatArg> arguments;
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  IToastView& SetText(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& args) override {
    table = text.TableReference();
    key = text.TableEntryReference();
    arguments = args;
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

TEST_F(OrvexButtonTest, ATapOnADisabledButtonPublishesTheToastWithItsText) {
  auto recorder = std::make_shared<ToastRecorder>();
  Core::MessageBus::Default()->Subscribe(recorder);
  auto publisher = object->AddComponent<OrvexButtonNonInteractableToastPublisher>();
  publisher->_targetButton = button.get();
  int level = 3;
  publisher->SetNonInteractableToastLocalization(Engine::LocalizedString("Generic", "LockedUntilLevel"),
                                                 [&] { return std::vector<Engine::FormatArg>{level}; });
  Engine::PointerEventData tap;

  publisher->OnPointerClick(tap);
  EXPECT_TRUE(recorder->messages.empty()) << "an enabled button shows nothing";
  // Blocks the button through its parent group while its own flag stays true; the publisher goes
  // by the button's flag.
  root->SetInteractable(false);
  publisher->OnPointerClick(tap);
  EXPECT_TRUE(recorder->messages.empty()) << "disabled only through a canvas group still counts as enabled";

  button->SetInteractable(false);
  publisher->OnPointerClick(tap);
  ASSERT_EQ(recorder->messages.size(), 1u);
  // Refers to an element inside the vector, so it may be used only until another toast is
  // published and the vector grows.
  const auto& message = recorder->messages.front();
  EXPECT_EQ(message.id, "OrvexButton");
  EXPECT_EQ(message.priority, Presentation::OverlayPriority::High);
  level = 7;  // arguments are read when the toast is built, not at the tap
  RecordingToastView view;
  ASSERT_TRUE(message.builder);
  message.builder(view);
  EXPECT_EQ(view.table, "Generic");
  EXPECT_EQ(view.key, "LockedUntilLevel");
  ASSERT_EQ(view.arguments.size(), 1u);
  EXPECT_EQ(view.arguments[0].AsInt(), 7);

  // Without an argument source the toast is built with an empty list. The same view is reused, so
  // this also shows that the 7 recorded before is replaced.
  publisher->SetNonInteractableToastLocalization(Engine::LocalizedString("Generic", "Locked"), nullptr);
  publisher->OnPointerClick(tap);
  ASSERT_EQ(recorder->messages.size(), 2u);
  recorder->messages.back().builder(view);
  EXPECT_TRUE(view.arguments.empty());
  // The default bus is shared beyond this test, so the recorder is taken off it at the end.
  Core::MessageBus::Default()->Unsubscribe(recorder);
}

TEST_F(OrvexButtonTest, PressShrinksByRelativeScaleAndReleaseSpringsBack) {
  button->rectTransform().SetSizeDelta({200, 100});
  auto animation = object->AddComponent<SelectableInteractionAnimation>();
  animation->_selectable = button.get();
  // The pressed scale depends on the button's size, so it is computed after the size is set and
  // before a press has changed the scale.
  const float pressed = QVTweenExtensions::RelativeScale(button->rectTransform(), 0.95f);
  Engine::PointerEventData data;

  animation->OnPointerDown(data);
  // 0.2 s is enough for either tween to finish, while the one or two frames used further down stop
  // it partway.
  engine.Advance(0.2);
  EXPECT_NEAR(button->rectTransform().localScale().x, pressed, 1e-5);
  animation->OnPointerUp(data);
  engine.Advance(0.2);
  EXPECT_NEAR(button->rectTransform().localScale().x, 1, 1e-5);

  // A release during the press kills the press where it stands and returns to the original scale.
  animation->OnPointerDown(data);
  engine.RunFrames(2);
  const float midway = button->rectTransform().localScale().x;
  // Leaving the button counts as a release. The scale must not jump at this moment, only move back
  // over the following frames.
  animation->OnPointerExit(data);
  EXPECT_EQ(button->rectTransform().localScale().x, midway);
  engine.Advance(0.2);
  EXPECT_NEAR(button->rectTransform().localScale().x, 1, 1e-5);

  // Two presses in a row: the first completes at once before the second starts.
  animation->OnPointerDown(data);
  engine.RunFrames(1);
  animation->OnPointerDown(data);
  EXPECT_NEAR(button->rectTransform().localScale().x, pressed, 1e-5);
  animation->OnPointerUp(data);
  engine.Advance(0.2);

  // Not interactable: no press, but a release still springs back.
  button->SetInteractable(false);
  // A scale no tween produces: a press that started anyway would move it away from 0.5. The
  // release brings it to 1, so the target is the original scale and not the one found when the
  // release comes.
  button->rectTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
  animation->OnPointerDown(data);
  engine.Advance(0.2);
  EXPECT_EQ(button->rectTransform().localScale().x, 0.5f);
  animation->OnPointerUp(data);
  engine.Advance(0.2);
  EXPECT_NEAR(button->rectTransform().localScale().x, 1, 1e-5);
}

}  // namespace
}  // namespace Orvex::UI
