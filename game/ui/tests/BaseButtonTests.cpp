/*
 * Checks how BaseButton restyles itself, shows its busy state, answers taps while it is not
 * interactable, and writes its texts and icon. The fixture wires a button with its parts and five
 * style entries, and the cases drive it through its setters and read the results off those parts.
 * A spinner that logs its calls and a bus subscriber that keeps published toasts record what
 * cannot be read from the button. The dependency container and the localization settings are
 * shared static state, so they are cleared around their use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/ui/contracts/AlertViewButtonColor.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::UI {
namespace {

using Color = BaseButton::ButtonColor;
using Lines = std::vector<std::string>;

// An indicator that draws nothing and logs each show or hide with its animated flag. Comparing the
// whole log catches extra or reordered calls as well as missing ones.
class Spinner : public Orvex::UI::UIActivityIndicator {
 public:
  Lines calls;

 protected:
  void Show(bool animated) override { calls.push_back(animated ? "show animated" : "show"); }
  void Hide(bool animated) override { calls.push_back(animated ? "hide animated" : "hide"); }
};

// The sprite name and the red channel tell entries apart: red is a tenth of the colour's number,
// so number 3 gives 0.3. Two entries of one colour share the tint and differ only in the sprite
// name, which is why the cases compare names.
BaseButton::StyleData Entry(Color color, const std::string& sprite) {
  auto definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
  definition->color = {0.1f * static_cast<float>(color), 0, 0, 1};
  definition->sprite = Engine::Sprite::Create({.name = sprite});
  return {.color = color, .definition = definition};
}

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Keeps the messages without running their builders, so a case decides when a toast's text is
// built.
class ToastRecorder : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  std::vector<Orvex::Presentation::DisplayToastMessage> toasts;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override { toasts.push_back(message); }
};

class BaseButtonTest : public ::testing::Test {
 protected:
  BaseButtonTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Registrations left by another case would otherwise answer the button's lookups.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    bus->Subscribe(toasts);
    parent = Ui("Row");
    object = Ui("Claim", parent.get());
    // Inactive while it is wired, so whatever the button does on waking finds its fields already
    // set.
    object->SetActive(false);
    button = object->AddComponent<BaseButton>();
    root = object->AddComponent<Engine::CanvasGroup>();
    auto content = Ui("Content", object.get());
    button->_rootCanvasGroup = root.get();
    button->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
    background = Ui("Background", object.get())->AddComponent<Orvex::UI::UIImageView>();
    button->_backgroundImageView = background.get();
    title = Ui("Title", content.get())->AddComponent<Orvex::UI::UITextView>();
    button->_titleTextView = title.get();
    button->_hasTitle = true;
    spinner = Ui("Spinner", object.get())->AddComponent<Spinner>();
    button->_indicator = spinner.get();
    // The order matters: a case reads Red at index 2 and another erases Gray at the front. Green
    // is listed twice so that the lookup has to settle on the first entry, and Orange and DarkGray
    // are left out for the failing case.
    button->_styles = {Entry(Color::Gray, "gray"), Entry(Color::Green, "green"), Entry(Color::Red, "red"),
                       Entry(Color::DarkBlue, "darkblue"), Entry(Color::Green, "second green")};
    button->_defaultColor = Color::Green;
    object->SetActive(true);
  }
  ~BaseButtonTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }
  // A missing sprite reads as "none", so it fails as a plain mismatch instead of a null
  // dereference.
  std::string Look() const { return background->sprite() ? background->sprite()->name() : "none"; }

  // Declared first, so the engine exists before the constructor body creates objects and is
  // destroyed after the pointers below have let go.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<ToastRecorder> toasts = std::make_shared<ToastRecorder>();
  std::shared_ptr<Engine::GameObject> parent, object;
  std::shared_ptr<BaseButton> button;
  std::shared_ptr<Engine::CanvasGroup> root;
  std::shared_ptr<Orvex::UI::UIImageView> background;
  std::shared_ptr<Orvex::UI::UITextView> title;
  std::shared_ptr<Spinner> spinner;
};

// SetColor changes only the look, while SetStyle also moves the default that enabling returns to.
// Red shows red, disabling shows gray, enabling shows green again; after SetStyle(DarkBlue) the
// enabled look is darkblue.
TEST_F(BaseButtonTest, SetColorRestylesFromItsEntryAndKeepsTheDefaultColour) {
  button->SetColor(Color::Red);
  EXPECT_EQ(Look(), "red");
  EXPECT_EQ(background->color(), button->_styles[2].definition->color);
  EXPECT_EQ(button->_defaultColor, Color::Green);
  button->SetInteractable(false);
  EXPECT_EQ(Look(), "gray");
  EXPECT_FALSE(button->interactable());
  button->SetInteractable(true);
  EXPECT_EQ(Look(), "green") << "the default colour (its first entry), not the red set in between";

  button->SetStyle(Color::DarkBlue);
  EXPECT_EQ(button->_defaultColor, Color::DarkBlue);
  button->SetButtonInteractable(true);
  EXPECT_EQ(Look(), "darkblue");
  EXPECT_TRUE(button->interactable()) << "restyling alone leaves the engine flag";

  // An alert's colour number is the button colour of the same number.
  button->SetColor(static_cast<Color>(static_cast<int32_t>(Orvex::Presentation::AlertViewButtonColor::Red)));
  EXPECT_EQ(Look(), "red");
}

// An unknown colour throws instead of falling back on another style, and SetStyle must not have
// moved the default by then.
TEST_F(BaseButtonTest, AColourWithoutAStyleEntryFailsNamingTheColourAndTheButton) {
  // The plus turns each lambda into a plain function pointer. The two lambdas have different
  // types, and the braced list needs one type for its elements.
  for (auto call : {+[](BaseButton& b) { b.SetColor(Color::Orange); }, +[](BaseButton& b) { b.SetStyle(Color::DarkGray); }}) {
    try {
      call(*button);
      ADD_FAILURE() << "no failure";
    } catch (const Engine::InvalidOperationException& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find("Claim"), std::string::npos) << text;
      EXPECT_TRUE(text.find("Orange") != std::string::npos || text.find("DarkGray") != std::string::npos) << text;
    }
  }
  EXPECT_EQ(button->_defaultColor, Color::Green) << "a failed SetStyle keeps the default colour";
  // Disabling looks Gray up like any other colour, so without that entry it throws too.
  button->_styles.erase(button->_styles.begin());  // no Gray
  EXPECT_THROW(button->SetInteractable(false), Engine::InvalidOperationException);
}

// The button's own active flag decides, not its state in the hierarchy. With only the parent off
// it still goes busy: the root group stops interacting, the content's alpha drops to 0 and the
// spinner gets one animated show. With the button itself off, the call changes nothing.
TEST_F(BaseButtonTest, TheIndicatorShowsOnlyWhileTheButtonsOwnObjectIsActive) {
  struct Case {
    const char* name;
    bool parentActive, selfActive, busy;
  } cases[] = {{"active", true, true, true},
               {"under an inactive parent: its own flag counts", false, true, true},
               {"inactive itself: ignored", true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from an active, idle button, whatever the row before left behind.
    object->SetActive(true);
    parent->SetActive(true);
    button->HideIndicator();
    parent->SetActive(c.parentActive);
    object->SetActive(c.selfActive);
    spinner->calls.clear();  // deactivating hides a spinner by itself
    button->ToggleIndicator(true);
    EXPECT_EQ(root->interactable(), !c.busy);
    EXPECT_EQ(button->contentCanvasGroup()->alpha(), c.busy ? 0 : 1);
    EXPECT_EQ(spinner->calls, c.busy ? Lines{"show animated"} : Lines{});
    EXPECT_TRUE(button->interactable()) << "busy is a look, not the interactable flag";
    object->SetActive(true);
    parent->SetActive(true);
  }
  button->ShowIndicator();
  // Drops the show just logged, so the final comparison sees the hide alone.
  spinner->calls.clear();
  button->HideIndicator();
  EXPECT_TRUE(root->interactable());
  EXPECT_EQ(button->contentCanvasGroup()->alpha(), 1);
  // The groups are back at once, but the spinner's hide is looked for only after a frame has run.
  engine.RunFrames(1);
  EXPECT_EQ(spinner->calls, Lines{"hide"}) << "hidden without animation";
}

TEST_F(BaseButtonTest, ATapWhileNotInteractablePublishesTheSharedHighToast) {
  // Resetting first as well as last covers a case that stopped at a failed ASSERT and never
  // reached its own reset.
  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Shop", "en");
  table->AddEntry("locked", "Unlocks at level {0}");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);

  Engine::PointerEventData tap;
  button->SetInteractable(false);
  button->OnPointerClick(tap);
  EXPECT_TRUE(toasts->toasts.empty()) << "no toast configured";

  int level = 3;
  // The callback holds level by reference, so a stored toast may be built only while this local is
  // alive.
  button->SetNonInteractableToastLocalization(Engine::LocalizedString("Shop", "locked"),
                                              [&level] { return std::vector<Engine::FormatArg>{Engine::FormatArg(level)}; });
  button->SetInteractable(true);
  button->OnPointerClick(tap);
  EXPECT_TRUE(toasts->toasts.empty()) << "an interactable button shows nothing";
  button->SetInteractable(false);
  button->OnPointerClick(tap);
  button->OnPointerClick(tap);
  ASSERT_EQ(toasts->toasts.size(), 2u);
  for (const auto& toast : toasts->toasts) {
    // Each tap publishes its own message, and the id is a fixed text instead of one made from this
    // button's object.
    EXPECT_EQ(toast.id, "BaseButton");
    EXPECT_EQ(toast.priority, Orvex::Presentation::OverlayPriority::High);
  }
  level = 7;  // read when the toast is built
  // Resolves only the localized text. The other setters just return the view, so the builder can
  // go on chaining calls.
  struct Text : Orvex::Presentation::IToastView {
    std::string text;
    IToastView& SetRawTitle(const std::string&) override { return *this; }
    IToastView& SetRawText(const std::string&) override { return *this; }
    IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
    IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>& args) override {
      text = s.GetLocalizedString(std::span<const Engine::FormatArg>(args.data(), args.size()));
      return *this;
    }
    IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
    IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
    IToastView& SetAutoDismissAfter(float) override { return *this; }
  } view;
  // This message was published while level was 3. Had the argument been taken at the tap, the text
  // would end in 3.
  toasts->toasts.front().builder(view);
  EXPECT_EQ(view.text, "Unlocks at level 7");
  Engine::LocalizationSettings::Reset();
}

TEST_F(BaseButtonTest, TitlesSubtitlesAndIconsAreWrittenOnlyWhileInUse) {
  auto subtitle = Ui("Subtitle", object.get())->AddComponent<Orvex::UI::UITextView>();
  auto icon = Ui("Icon", object.get())->AddComponent<Orvex::UI::UIImageView>();
  // Only the pointers are set, not the flags that put the parts in use, so the first round of
  // setters shows that a wired part alone is not written.
  button->_subTitleTextView = subtitle.get();
  button->_iconImageView = icon.get();
  button->SetTitle("Claim");
  button->SetSubtitle("2 left");
  button->SetIcon(Engine::Sprite::Create({.name = "coin"}));
  EXPECT_EQ(title->text(), "Claim");
  EXPECT_EQ(subtitle->text(), "") << "subtitle not in use";
  EXPECT_EQ(icon->sprite(), nullptr) << "icon not in use";
  button->SetSubtitleEnabled(true);
  button->SetIconEnabled(true);
  button->SetSubtitle("2 left");
  button->SetIcon(Engine::Sprite::Create({.name = "coin"}));
  EXPECT_EQ(subtitle->text(), "2 left");
  ASSERT_NE(icon->sprite(), nullptr);
  button->SetTitleEnabled(false);
  EXPECT_FALSE(title->GetGameObject()->ActiveSelf());
  button->SetTitle("Open");
  EXPECT_EQ(title->text(), "Claim");
  button->SetIndicatorEnabled(false);
  EXPECT_FALSE(spinner->GetGameObject()->ActiveSelf());

  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Shop", "en");
  table->AddEntry("price", "Buy for {0}");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  // With a format, 500 takes the place of {0} and gives "Buy for 500", although SetTitle wrote
  // nothing while the title was off. Without a format the value itself becomes the title.
  button->_hasTitleFormat = true;
  button->_titleFormatLocalizedString = Engine::LocalizedString("Shop", "price");
  button->SetTitleWithFormat("500");
  EXPECT_EQ(title->text(), "Buy for 500") << "written through the format even with the title off";
  button->_hasTitleFormat = false;
  button->SetTitleEnabled(true);
  button->SetTitleWithFormat("500");
  EXPECT_EQ(title->text(), "500");
  Engine::LocalizationSettings::Reset();
}

}  // namespace
}  // namespace VNT::UI
