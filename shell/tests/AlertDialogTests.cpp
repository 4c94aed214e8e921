/*
 * Checks the alert dialog on its way from a request to a screen on the navigation stack, using the
 * framework's own bus, router and stack around a screen template built in code. The fixture
 * registers that template as a prefab, adds the route to it and puts a home screen at the bottom
 * of the stack. Open then publishes a message and runs frames until the alert is on top. Frames
 * pass just when a test runs them, so an assertion made before RunFrames shows what happens at
 * once, and one made after it shows what needed a frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/overlays/AlertViewController.h"
#include "shell/session/SessionWindow.h"
#include "startup/ApplicationRestartRequestMessage.h"
#include "startup/overlays/AlertOverlayApplicationStateListener.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Screen.h"
#include "engine/ui/testing/InputSimulator.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"

namespace VNT::Shell {
namespace {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::DisplayAlertMessage;
using Orvex::Presentation::IAlertView;
using Orvex::Presentation::UIViewController;
using Lines = std::vector<std::string>;

// The RectTransform is added here because RectTransform::Of is later asked for the one on several
// of these objects, such as the two containers.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// A screen with its root canvas and group, as the screen template supplies them.
class TestAlertScreen : public AlertViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

// The bottom entry of the stack. It is not a TestAlertScreen, so the cast in Open gives null on it
// and the wait goes on until an alert lies above.
class HomeScreen : public UIViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

// Stands in for an animated indicator with a plain flag, so a test can read straight after
// SetButtonLoading whether the spinner was switched on. The argument of Show and Hide is ignored.
class Spinner : public Orvex::UI::UIActivityIndicator {
 public:
  bool shown = false;

 protected:
  void Show(bool) override { shown = true; }
  void Hide(bool) override { shown = false; }
};

// The alert screen's template, built per request as the screen definition's asset.
std::shared_ptr<Engine::GameObject> MakeAlertScreen() {
  auto object = Engine::GameObject::Create("Alert");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto screen = object->AddComponent<TestAlertScreen>();
  screen->Supply(canvas, group);
  auto view = object->AddComponent<AlertView>();
  screen->view = view;
  // The view and its screen share one group, so switching interaction through the view reaches the
  // entire dialog.
  view->_rootCanvasGroup = group.get();
  // The title is drawn twice, as text and as shadow, and both have to receive the same string; the
  // tests loop over the two for that reason.
  for (const char* name : {"Title", "TitleShadow"})
    view->_titleTextViews.emplace_back(Ui(name, object.get())->AddComponent<Orvex::UI::UITextView>().get());
  auto background = Ui("Background", object.get());
  view->_backgroundCanvasGroup = background->AddComponent<Engine::CanvasGroup>().get();
  view->_backgroundDismissComponent = background->AddComponent<Orvex::UI::BackgroundDismissComponent>().get();
  view->_contentContainer = Engine::RectTransform::Of(Ui("Content", object.get()).get());
  view->_buttonContainer = Engine::RectTransform::Of(Ui("Buttons", object.get()).get());
  view->_closeButton = Ui("Close", object.get())->AddComponent<Orvex::UI::UIButton>().get();

  auto templates = Ui("Templates", object.get());
  // The originals sit under an inactive parent and so stay hidden. What the tests count are the
  // children of the content and button containers, which start out empty.
  templates->SetActive(false);
  view->_textTemplate = Ui("Text", templates.get())->AddComponent<Orvex::UI::UITextView>().get();
  view->_imageTemplate = Ui("Image", templates.get())->AddComponent<Orvex::UI::UIImageView>().get();
  auto buttonObject = Ui("Button", templates.get());
  auto button = buttonObject->AddComponent<VNT::UI::BaseButton>();
  view->_buttonTemplate = button.get();
  button->_rootCanvasGroup = buttonObject->AddComponent<Engine::CanvasGroup>().get();
  auto content = Ui("Content", buttonObject.get());
  button->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  button->_backgroundImageView = Ui("Background", buttonObject.get())->AddComponent<Orvex::UI::UIImageView>().get();
  button->_titleTextView = Ui("Title", content.get())->AddComponent<Orvex::UI::UITextView>().get();
  auto spinner = Ui("Spinner", buttonObject.get());
  // Starts inactive, as an idle button shows its label and not its spinner.
  spinner->SetActive(false);
  button->_indicator = spinner->AddComponent<Spinner>().get();
  // One style for each colour number from 0 to 7. The number goes into the sprite's name, so a
  // test can read a button's colour back: a DarkBlue button ends up with "colour 4" and a Green
  // one with "colour 1".
  for (int c = 0; c <= 7; ++c) {
    auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    style->sprite = Engine::Sprite::Create({.name = "colour " + std::to_string(c)});
    button->_styles.push_back({.color = static_cast<VNT::UI::BaseButton::ButtonColor>(c), .definition = style});
  }
  auto fieldObject = Ui("Input", templates.get());
  auto field = fieldObject->AddComponent<Engine::InputField>();
  auto fieldText = Ui("Text", fieldObject.get())->AddComponent<Orvex::UI::UITextView>();
  auto placeholder = Ui("Placeholder", fieldObject.get())->AddComponent<Orvex::UI::UITextView>();
  // Centred and unwrapped is the template's starting state. A single-line field has to keep it and
  // a multiline one has to change both settings, on the text and on the placeholder.
  fieldText->SetAlignment(Engine::TextAlignmentOptions::Midline);
  placeholder->SetAlignment(Engine::TextAlignmentOptions::Midline);
  fieldText->SetEnableWordWrapping(false);
  placeholder->SetEnableWordWrapping(false);
  field->SetTextComponent(fieldText.get());
  field->SetPlaceholder(placeholder.get());
  view->_inputField = field.get();
  object->SetActive(true);  // wakes with its parts set; it starts once the stack has given it its context
  return object;
}

class AlertDialogTest : public ::testing::Test {
 protected:
  // Builds the surroundings in order of need: the container and bus, the stack, the prefab and its
  // route, the router that uses them, the alert listener, and last the home screen. A test
  // therefore starts with one screen on the stack and no alert made.
  AlertDialogTest() {
    Engine::Screen::SetSize(1080, 1920);
    RegisterAlertViewType();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is shared by the whole process, so registrations left by another test are
    // dropped before new ones go in.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());

    auto navigation = Engine::GameObject::Create("Nav");
    // Kept inactive until SetTemplate has supplied the stack's parts, so that it does not wake
    // without them. The router below is handled the same way.
    navigation->SetActive(false);
    Engine::RectTransform::GetOrAdd(*navigation);
    auto viewObject = Ui("View", navigation.get());
    stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
    stack->SetTemplate(Engine::RectTransform::Of(viewObject.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
    navigation->SetActive(true);
    container.RegisterSingleton<Orvex::Presentation::UINavigationController>(stack);

    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("Alert", [this] {
      // Counts the screens built, which lets a test see that one request makes one screen, even
      // when that screen is removed again.
      ++made;
      return MakeAlertScreen();
    });
    auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    // Has to equal the name the prefab was registered under, since that is how the screen's
    // template is found.
    definition->viewControllerTemplate = "Alert";
    definition->url = "vnt://alert";
    definition->presentationMode = Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext;
    definition->type = Orvex::Core::SerializableSystemType(Engine::TypeOf<AlertView>()->FullName());
    auto collection = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    collection->GetAll() = {definition};
    auto routerObject = Engine::GameObject::Create("Router");
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    router->SetParts(collection, {}, stack);
    routerObject->SetActive(true);
    alerts = Engine::GameObject::Create("Alerts")->AddComponent<Startup::AlertOverlayApplicationStateListener>();
    // Called by hand, because no application runs here to announce that the main menu has started.
    alerts->OnApplicationMainMenuStarted();

    auto home = Engine::GameObject::Create("Home");
    Engine::RectTransform::GetOrAdd(*home);
    auto homeScreen = home->AddComponent<HomeScreen>();
    homeScreen->Supply(home->AddComponent<Engine::Canvas>(), home->AddComponent<Engine::CanvasGroup>());
    stack->Add(homeScreen, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    // Lets the home screen settle, so its arrival does not mix with the frames a test counts.
    engine.RunFrames(3);
  }
  // Empties the process-wide container and asset registry and restores the screen size. The
  // prefab's factory captures this fixture, so it must not outlive it.
  ~AlertDialogTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AssetRegistry::Clear();
    Engine::Screen::Reset();
  }

  // Publishes an alert and runs frames until its screen is on the stack.
  std::shared_ptr<TestAlertScreen> Open(std::function<void(IAlertView&)> builder, bool backKey = true) {
    DisplayAlertMessage message;
    message.builder = std::move(builder);
    message.shouldRespondToBackButton = backKey;
    Orvex::Core::MessageBus::Default()->Publish(message);
    std::shared_ptr<TestAlertScreen> screen;
    // The screen appears some frames after the message. If none comes within the limit, the wait
    // ends and the result is null, which is why callers assert it before use.
    engine.RunUntil([&] {
      screen = std::dynamic_pointer_cast<TestAlertScreen>(stack->topViewController());
      return screen != nullptr;
    }, 60);
    // Being on the stack does not yet mean being ready; a few more frames let the screen start and
    // run its builder before a test looks inside.
    engine.RunFrames(3);
    return screen;
  }
  // Searches the whole stack and not just its top, so a screen covered by another one still counts
  // as present.
  bool OnStack(const std::shared_ptr<TestAlertScreen>& screen) const {
    for (const auto& s : stack->allViewControllers())
      if (s == screen) return true;
    return false;
  }
  // Lists the buttons in child order, which is the order of the AddButton calls. A child without a
  // BaseButton would give a null entry.
  static std::vector<std::shared_ptr<VNT::UI::BaseButton>> Buttons(AlertView& view) {
    std::vector<std::shared_ptr<VNT::UI::BaseButton>> out;
    for (const auto& child : view._buttonContainer->GetGameObject()->Children())
      out.push_back(child->GetComponent<VNT::UI::BaseButton>());
    return out;
  }

  // Declared first, so the engine is set up before the members below and torn down after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
  std::shared_ptr<Orvex::Presentation::Router> router;
  std::shared_ptr<Startup::AlertOverlayApplicationStateListener> alerts;
  int made = 0;
  Lines log;
};

// The completions push into the log by reference, so the order of the entries shows when each one
// ran. Two buttons are added to check their order, size and colour, and the second is then
// clicked.
TEST_F(AlertDialogTest, ButtonsAreLaidOutAndTheirCompletionRunsAtTheEndOfTheClicksFrame) {
  std::shared_ptr<Orvex::UI::UIButton> clicked;
  auto screen = Open([&](IAlertView& alert) {
    alert.SetTitle("Sell player?").AddText("For 500 coins", 36);
    alert.AddButton(AlertViewButtonColor::DarkBlue, "Cancel", [&](IAlertView&, auto button) { log.push_back("cancel"); });
    alert.AddButton(AlertViewButtonColor::Green, "Sell", [&](IAlertView&, auto button) {
      log.push_back("sell");
      clicked = button;
    });
  });
  ASSERT_TRUE(screen);
  EXPECT_EQ(made, 1);
  auto& view = *screen->view;
  for (const auto& title : view._titleTextViews) EXPECT_EQ(title->text(), "Sell player?");
  auto buttons = Buttons(view);
  ASSERT_EQ(buttons.size(), 2u);
  for (const auto& button : buttons) {
    auto layout = button->GetGameObject()->GetComponent<Engine::LayoutElement>();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->preferredWidth(), 320);
    EXPECT_EQ(layout->preferredHeight(), 86);
    EXPECT_TRUE(button->_hasIndicator);
  }
  EXPECT_EQ(buttons[0]->_titleTextView->text(), "Cancel");
  EXPECT_EQ(buttons[0]->_backgroundImageView->sprite()->name(), "colour 4") << "DarkBlue's number, unchanged";
  EXPECT_EQ(buttons[1]->_backgroundImageView->sprite()->name(), "colour 1");

  // A click inside a frame: the completion waits for that frame's end.
  buttons[1]->StartCoroutine([](std::shared_ptr<VNT::UI::BaseButton> button, Lines* log) -> Engine::Routine {
    co_await Engine::NextFrame();
    button->onClick.Raise();
    log->push_back("clicked");
  }(buttons[1], &log));
  engine.RunFrames(1);
  // "clicked" comes first because Raise returns before the button's completion runs. Had the
  // completion run inside Raise, the order would be "sell", "clicked".
  EXPECT_EQ(log, (Lines{"clicked", "sell"}));
  // The completion is handed the very button that was pressed, which a builder needs to show that
  // button as loading.
  EXPECT_EQ(clicked, buttons[1]);
  EXPECT_TRUE(OnStack(screen)) << "the dialog does not close by itself";
}

// A second SetOnComplete replaces the first instead of adding to it, so "first" must not turn up
// in the log.
TEST_F(AlertDialogTest, TheLastClosingCallbackRunsOnceOnABackgroundTap) {
  auto screen = Open([&](IAlertView& alert) {
    alert.SetOnComplete([&] { log.push_back("first"); });
    alert.SetOnComplete([&] { log.push_back("second"); });
  });
  ASSERT_TRUE(screen);
  auto* background = screen->view->_backgroundDismissComponent.get();
  Engine::PointerEventData tap;
  // The press is made to hit the background object itself, as a tap beside the dialog does.
  tap.pointerPressRaycast.gameObject = background->GameObjectPtr();
  background->OnPointerClick(tap);
  // Checked before a frame has run: the callback belongs to the tap itself, not to the removal
  // that follows. The same check after the removal shows that it did not run a second time.
  EXPECT_EQ(log, Lines{"second"});
  engine.RunFrames(30);
  EXPECT_FALSE(OnStack(screen)) << "the background removes the screen";
  EXPECT_EQ(log, Lines{"second"});
}

// Each callback logs whether the screen is still on the stack at that moment, so the log proves
// both the order of the calls and their place around the removal.
TEST_F(AlertDialogTest, DismissRunsTheClosingCallbackThenRemovesTheScreenThenItsCompletion) {
  // Declared ahead of Open because the callbacks capture it by reference. They run after Open has
  // returned and assigned it, so they look for the right screen.
  std::shared_ptr<TestAlertScreen> screen;
  screen = Open([&](IAlertView& alert) {
    alert.SetOnComplete([&] { log.push_back(OnStack(screen) ? "closing, on stack" : "closing, gone"); });
    alert.AddButton(AlertViewButtonColor::Red, "Delete", [&](IAlertView& view, auto) {
      view.Dismiss([&] { log.push_back(OnStack(screen) ? "done, on stack" : "done, gone"); });
    });
  });
  ASSERT_TRUE(screen);
  Buttons(*screen->view)[0]->onClick.Raise();
  engine.RunFrames(30);
  EXPECT_EQ(log, (Lines{"closing, on stack", "done, gone"}));

  // The close button runs the closing callback too.
  log.clear();
  auto other = Open([&](IAlertView& alert) { alert.SetOnComplete([&] { log.push_back("closed"); }); });
  // No frame is run before the check, so this covers the callback and not the removal.
  other->view->_closeButton->onClick.Raise();
  EXPECT_EQ(log, Lines{"closed"});
}

// Runs the same key press against a refusing and an allowing alert, then against a route whose
// context leaves the setting out.
TEST_F(AlertDialogTest, TheBackKeyClosesOnlyWhenTheRequestAllowsItAndSkipsTheClosingCallback) {
  Engine::Testing::InputSimulator input;
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    log.clear();
    // What the builder attaches goes with the screen: the download confirmation cancels on that.
    std::weak_ptr<int> attached;
    auto screen = Open([&](IAlertView& alert) {
      auto held = std::make_shared<int>(0);
      // The local pointer ends with the builder, which leaves the two closures given to the alert
      // as owners. The weak pointer therefore expires when the screen has let go of both.
      attached = held;
      alert.SetOnComplete([&, held] { log.push_back("closing"); });
      alert.AddButton(AlertViewButtonColor::Green, "OK", [held](IAlertView&, auto) {});
    }, allowed);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->respondsToBackButton, allowed);
    input.KeyDown(Engine::KeyCode::Escape);
    // The key is held over a frame, so the screen gets a frame in which to notice the press.
    engine.RunFrames(1);
    input.KeyUp(Engine::KeyCode::Escape);
    engine.RunFrames(30);
    EXPECT_EQ(OnStack(screen), !allowed);
    EXPECT_TRUE(log.empty()) << "the back key does not run the closing callback";
    EXPECT_EQ(attached.expired(), allowed) << "let go exactly when the screen is gone";
    // The refused alert is still open. Left on the stack, it would be the top screen at the start
    // of the next round, and Open could return it instead of the new one.
    if (!allowed) {
      screen->view->Dismiss({});
      engine.RunFrames(30);
    }
  }

  // A context without the entry: the back key is ignored.
  auto builder = std::make_shared<Startup::AlertBuilder>([](IAlertView&) {});
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  // The context carries the builder and nothing about the back key. It is routed directly because
  // a published message has a value for that setting in each case.
  context->Add("builder", Orvex::Core::Value(builder));
  router->Force().Route<IAlertView>(context);
  engine.RunFrames(10);
  auto screen = std::dynamic_pointer_cast<TestAlertScreen>(stack->topViewController());
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->respondsToBackButton);
}

// An empty context means there is no builder to run. The screen is still made, as the count of 1
// shows, and then takes itself off the stack, leaving a log entry.
TEST_F(AlertDialogTest, AnAlertWithoutABuilderIsLoggedAndRemoved) {
  // Starts capturing before the route, since the message is logged while the screen comes up.
  Engine::ConsoleCapture console;
  router->Force().Route<IAlertView>(std::make_shared<Orvex::Core::Dictionary>());
  engine.RunFrames(30);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(stack->allViewControllers().size(), 1u) << "only the home screen is left";
  bool logged = false;
  for (const auto& entry : console.Entries()) logged |= entry.text.find("without a builder") != std::string::npos;
  EXPECT_TRUE(logged);
}

// Loading hides a game button's label and shows its spinner, and clears both again. Other buttons
// and a null button have to pass through without effect.
TEST_F(AlertDialogTest, LoadingOnlyTouchesGameButtonsAndInteractionSwitchesTheWholeDialog) {
  std::shared_ptr<Orvex::UI::UIButton> plain;
  auto screen = Open([&](IAlertView& alert) { alert.AddButton(AlertViewButtonColor::Gray, "Wait", {}); });
  auto& view = *screen->view;
  auto button = Buttons(view)[0];
  view.SetButtonLoading(true, button);
  EXPECT_EQ(button->contentCanvasGroup()->alpha(), 0);
  // The cast holds because the template gave its button a Spinner, and the button on show was made
  // from that template.
  EXPECT_TRUE(static_cast<Spinner*>(button->_indicator.get())->shown);
  view.SetButtonLoading(false, button);
  EXPECT_EQ(button->contentCanvasGroup()->alpha(), 1);

  auto close = view._closeButton.get()->SharedAs<Orvex::UI::UIButton>();
  view.SetButtonLoading(true, close);  // not a game button
  view.SetButtonLoading(true, nullptr);
  EXPECT_TRUE(close->GetGameObject()->ActiveSelf());
  EXPECT_EQ(button->contentCanvasGroup()->alpha(), 1) << "nothing else changed";

  view.SetUserInteractionEnabled(false);
  // Both flags have to change together: one turns the controls off, the other lets touches pass
  // the group by.
  EXPECT_FALSE(view._rootCanvasGroup->interactable());
  EXPECT_FALSE(view._rootCanvasGroup->blocksRaycasts());
  view.SetHideCloseButton(true);
  EXPECT_FALSE(close->GetGameObject()->ActiveSelf());
  view.SetTapToClose(false);
  EXPECT_FALSE(view._backgroundDismissComponent->Enabled());
}

// Shows each case as title and as text, since the two take their arguments separately.
TEST_F(AlertDialogTest, LocalizedTextsAreFormattedOnlyWhenGivenArguments) {
  // The localization settings belong to the process, so they are cleared before the test's own
  // table goes in and again at the end.
  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Shop", "en");
  // The last argument marks an entry without smart formatting. It still fills "{0}" when arguments
  // are given.
  table->AddEntry("plain", "Sell {0}?", false);
  table->AddEntry("smart", "Spend {0} {0:plural:coin|coins}?");
  table->AddEntry("cancel", "Cancel");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  // Without arguments the braces stay as written: "Sell {0}?". With "Gold" the same entry reads
  // "Sell Gold?". The smart entry picks its plural by the number, so 1 gives "coin" and 500 gives
  // "coins".
  struct Case {
    const char* key;
    std::vector<Engine::FormatArg> args;
    std::string shown;
  } cases[] = {{"plain", {}, "Sell {0}?"}, {"plain", {Engine::FormatArg("Gold")}, "Sell Gold?"},
               {"smart", {Engine::FormatArg(1)}, "Spend 1 coin?"}, {"smart", {Engine::FormatArg(500)}, "Spend 500 coins?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    auto screen = Open([&](IAlertView& alert) {
      alert.SetTitle(Engine::LocalizedString("Shop", c.key), c.args);
      alert.AddText(Engine::LocalizedString("Shop", c.key), 36, c.args);
      alert.AddButton(AlertViewButtonColor::DarkBlue, Engine::LocalizedString("Shop", "cancel"), {});
    });
    ASSERT_TRUE(screen);
    auto& view = *screen->view;
    for (const auto& title : view._titleTextViews) EXPECT_EQ(title->text(), c.shown);
    const auto& texts = view._contentContainer->GetGameObject()->Children();
    // The title has its own views, so the content container holds just the one text.
    ASSERT_EQ(texts.size(), 1u);
    auto text = texts[0]->GetComponent<Orvex::UI::UITextView>();
    EXPECT_EQ(text->text(), c.shown);
    EXPECT_EQ(text->fontSize(), 36);
    EXPECT_EQ(Buttons(view)[0]->_titleTextView->text(), "Cancel");
    // Removes this case's alert, or the next Open could find it on top and return the old texts.
    view.Dismiss({});
    engine.RunFrames(30);
  }
  Engine::LocalizationSettings::Reset();
}

// Adds a short single-line field without a handler and a tall multiline one with a handler, to
// show that each keeps its own limit, height and layout.
TEST_F(AlertDialogTest, InputFieldsReportChangesAndMultilineOnesWrapTopLeft) {
  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Friends", "en");
  table->AddEntry("reason", "Why?");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  Lines typed;
  auto screen = Open([&](IAlertView& alert) {
    // A null handler is accepted: this field simply reports its changes to nobody.
    alert.AddInputField(Engine::LocalizedString("Friends", "reason"), "", nullptr, 20, 60, false);
    alert.AddInputField(Engine::LocalizedString("Friends", "reason"), "Spam", [&](const std::string& t) { typed.push_back(t); },
                        140, 300, true);
  });
  ASSERT_TRUE(screen);
  const auto& fields = screen->view->_contentContainer->GetGameObject()->Children();
  ASSERT_EQ(fields.size(), 2u);
  struct Case {
    size_t index;
    float height;
    int limit;
    bool multiline;
  } cases[] = {{0, 60, 20, false}, {1, 300, 140, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    auto field = fields[c.index]->GetComponent<Engine::InputField>();
    EXPECT_EQ(field->characterLimit(), c.limit);
    EXPECT_EQ(fields[c.index]->GetComponent<Engine::LayoutElement>()->preferredHeight(), c.height);
    EXPECT_EQ(static_cast<Orvex::UI::UITextView*>(field->placeholder())->text(), "Why?");
    // The text and its placeholder are checked alike, because a placeholder laid out differently
    // would jump when typing starts.
    for (auto* label : {field->textComponent(), static_cast<Engine::TextGraphic*>(field->placeholder())}) {
      EXPECT_EQ(label->enableWordWrapping(), c.multiline);
      EXPECT_EQ(label->alignment(),
                c.multiline ? Engine::TextAlignmentOptions::TopLeft : Engine::TextAlignmentOptions::Midline);
    }
  }
  auto multiline = fields[1]->GetComponent<Engine::InputField>();
  EXPECT_EQ(multiline->text(), "Spam");
  multiline->SetText("Spam and abuse");
  // One entry, although the field was also filled with "Spam" when it was made: the starting text
  // is not reported as a change.
  EXPECT_EQ(typed, Lines{"Spam and abuse"});
  Engine::LocalizationSettings::Reset();
}

}  // namespace
}  // namespace VNT::Shell

namespace VNT::Shell {
namespace {

// Counts the requests instead of noting that one came, so a restart asked for twice would show.
class RestartHeard final : public Orvex::Core::ISubscriber<Startup::ApplicationRestartRequestMessage> {
 public:
  int count = 0;
  void OnMessage(const Startup::ApplicationRestartRequestMessage&) override { ++count; }
};

// Runs the alert a failed session check publishes through the same router and stack, without
// needing a session window.
TEST_F(AlertDialogTest, TheLoadFailedAlertsOneButtonRequestsARestartAndNothingElseClosesIt) {
  auto heard = std::make_shared<RestartHeard>();
  Orvex::Core::MessageBus::Default()->Subscribe(heard);
  PublishLoadFailedAlert();
  std::shared_ptr<TestAlertScreen> screen;
  // Open cannot serve here, as it publishes a message of its own; this waits in the same way for
  // the one already sent.
  ASSERT_TRUE(engine.RunUntil([&] {
    screen = std::dynamic_pointer_cast<TestAlertScreen>(stack->topViewController());
    return screen != nullptr;
  }, 60));
  engine.RunFrames(3);
  auto buttons = Buttons(*screen->view);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_FALSE(screen->view->_closeButton->GetGameObject()->ActiveSelf());
  Engine::Testing::InputSimulator input;
  input.KeyDown(Engine::KeyCode::Escape);
  engine.RunFrames(1);
  input.KeyUp(Engine::KeyCode::Escape);
  engine.RunFrames(30);
  EXPECT_TRUE(OnStack(screen));
  // The refused back key must also leave no restart request behind, so the count is read before
  // the button is pressed.
  EXPECT_EQ(heard->count, 0);
  buttons[0]->onClick.Raise();
  engine.RunFrames(30);
  EXPECT_FALSE(OnStack(screen));
  EXPECT_EQ(heard->count, 1);
}

}  // namespace
}  // namespace VNT::Shell
