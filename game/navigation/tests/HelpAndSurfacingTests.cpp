/*
 * Exercises the help page and its button, then the assistant that explains a screen on its first
 * visit, all on a running engine harness. Objects are mostly built inactive, given their parts by
 * hand and only then activated, so that waking finds its fields filled. Time moves only when a
 * test runs frames or advances the clock, which lets it check the state before and after an
 * animation. Help tests follow a press through to the page it opens; surfacing tests share a
 * container, bus, tier ladder and navigation stack that the fixture sets up. What counts as
 * pressed or seen is read back from the stored player preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Sprite.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/tabs/UITabViewController.h"
#include "game/navigation/HelpButtonView.h"
#include "game/navigation/HelpViews.h"
#include "game/navigation/SurfacingAssistant.h"
#include "game/navigation/tests/NavigationTestSupport.h"

namespace VNT::Startup::Testing {
namespace {

using Orvex::Presentation::HelpDefinition;
using Orvex::Presentation::UIViewController;
using Orvex::Presentation::UIViewControllerPresentationMode;

// ---- Help page and button ---------------------------------------------------------------------

class HelpTest : public ::testing::Test {
 protected:
  Engine::Testing::EngineHarness engine;
};

// An entry kind that the page has no template for; the page test uses it to show that such an
// entry is skipped.
struct OtherHelpData : HelpDefinition::BaseHelpData {};

// The help page's parts on `page`: the scroll view's content and the three entry templates.
struct HelpPage {
  std::shared_ptr<HelpView> view;
  std::shared_ptr<Engine::GameObject> content;
};
// Call this while the page is inactive, and activate it afterwards, so that HelpView wakes with
// its scroll view and templates in place.
HelpPage AddHelpPage(Engine::GameObject& page) {
  auto view = page.AddComponent<HelpView>();
  auto scrollObject = Ui("Scroll", &page);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto content = Ui("Content", scrollObject.get());
  scroll->content = Engine::RectTransform::Of(content.get());
  view->_scrollView = scroll.get();
  auto templates = Ui("Templates", &page);
  // The templates sit under an inactive parent, so they stay out of the visible page and out of
  // the content whose children the tests count.
  templates->SetActive(false);
  auto textObject = Ui("Text", templates.get());
  auto textTemplate = textObject->AddComponent<HelpTextView>();
  view->_helpTextViewTemplate = textTemplate.get();
  textTemplate->_textView = textObject->AddComponent<Orvex::UI::UITextView>().get();
  auto separatorObject = Ui("Separator", templates.get());
  auto separatorTemplate = separatorObject->AddComponent<HelpSeparatorView>();
  view->_helpSeparatorViewTemplate = separatorTemplate.get();
  separatorTemplate->_imageView = separatorObject->AddComponent<Orvex::UI::UIImageView>().get();
  separatorTemplate->_layoutElement = separatorObject->AddComponent<Engine::LayoutElement>().get();
  auto imageObject = Ui("Image", templates.get());
  auto imageTemplate = imageObject->AddComponent<HelpImageView>();
  view->_helpImageViewTemplate = imageTemplate.get();
  imageTemplate->_layoutElement = imageObject->AddComponent<Engine::LayoutElement>().get();
  auto row = imageObject->AddComponent<Engine::HorizontalLayoutGroup>();
  // Top and bottom padding differ from each other and from zero, so the height check notices when
  // either one is left out.
  row->SetPadding({.left = 0, .right = 0, .top = 10, .bottom = 6});
  imageTemplate->_horizontalLayoutGroup = row.get();
  return {view, content};
}

// Five entries go in and three views come out: the null entry and the unknown kind are passed over
// without leaving an empty child, so the image moves up to index 2.
TEST_F(HelpTest, HelpPageMakesOneViewPerKnownEntryInOrder) {
  auto page = Ui("Help");
  page->SetActive(false);
  auto [view, content] = AddHelpPage(*page);
  page->SetActive(true);

  auto definition = std::make_shared<HelpDefinition>();
  auto text = std::make_shared<HelpDefinition::TextHelpData>();
  auto separator = std::make_shared<HelpDefinition::SeparatorHelpData>();
  separator->preferredHeight = 12;
  auto image = std::make_shared<HelpDefinition::ImageHelpData>();
  image->preferredHeight = 140;
  for (int i = 0; i < 3; ++i) image->sprites.push_back(Engine::Sprite::Create({.name = "picture " + std::to_string(i)}));
  definition->data = {text, separator, nullptr, image, std::make_shared<OtherHelpData>()};
  view->Configure(definition);

  const auto& children = content->Children();
  ASSERT_EQ(children.size(), 3u);
  EXPECT_TRUE(children[0]->GetComponent<HelpTextView>());
  auto separatorView = children[1]->GetComponent<HelpSeparatorView>();
  ASSERT_TRUE(separatorView);
  const Engine::Color clear = separatorView->_imageView.get()->color();
  // One comparison covers all four channels: with none of them negative, the sum is 0 only when
  // each is 0, which means a fully transparent separator.
  EXPECT_EQ(clear.r + clear.g + clear.b + clear.a, 0);
  EXPECT_EQ(separatorView->_layoutElement.get()->preferredHeight(), 12);
  auto imageView = children[2]->GetComponent<HelpImageView>();
  ASSERT_TRUE(imageView);
  std::vector<std::string> pictures;
  // Pictures are read in child order, so the comparison below checks the order of the sprites as
  // well as their number.
  for (const auto& child : children[2]->Children()) {
    EXPECT_EQ(child->Name(), "HelpImage");
    auto picture = child->GetComponent<Orvex::UI::UIImageView>();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->preserveAspect());
    pictures.push_back(picture->sprite()->name());
  }
  EXPECT_EQ(pictures, (std::vector<std::string>{"picture 0", "picture 1", "picture 2"}));
  // The entry's own height plus the row's vertical padding: 140 + 10 + 6 = 156.
  EXPECT_EQ(imageView->_layoutElement.get()->preferredHeight(), 156);
}

// Builds a button that wakes with its definition and animation already set. A null definition is a
// valid argument and gives the hidden button. The deeplink button gets no link here, so these
// buttons serve to check the data handed over and the animation, not the opening of a screen.
std::shared_ptr<HelpButtonView> MakeHelpButton(std::shared_ptr<HelpDefinition> definition,
                                               std::shared_ptr<Engine::IAnimationSequenceController> attention) {
  auto object = Ui("HelpButton");
  object->SetActive(false);
  auto view = object->AddComponent<HelpButtonView>();
  auto button = object->AddComponent<Orvex::UI::UIButton>();
  auto deeplink = object->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  view->_button = button.get();
  view->_deeplinkButton = deeplink.get();
  view->_helpDefinition = std::move(definition);
  view->_attentionAnimation = std::move(attention);
  object->SetActive(true);
  return view;
}

TEST_F(HelpTest, HelpButtonPlaysItsAttentionUntilTheFirstPressForGood) {
  // Thirty seconds is far longer than the test runs, and no frames are advanced, so an animation
  // that stops was stopped and did not just run out.
  auto attention = std::make_shared<ValueSequenceController>(std::make_shared<float>(0.0f), 1.0f, 30.0f);
  auto definition = std::make_shared<HelpDefinition>();
  auto first = MakeHelpButton(definition, attention);
  EXPECT_TRUE(first->isAnimating());
  // The button hands its definition to the deeplink button under the key "definition"; the opened
  // screen finds it in its context under the same key.
  const auto data = first->_deeplinkButton.get()->data();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->At("definition").As<std::shared_ptr<HelpDefinition>>(), definition);
  auto again = MakeHelpButton(definition, attention);
  EXPECT_TRUE(again->isAnimating()) << "every visit until pressed";

  first->_button.get()->onClick.Raise();
  EXPECT_FALSE(first->isAnimating());
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(HelpButtonView::kClickedKey), 1);
  // The second button was never pressed itself. Asking it to play again shows that the stored flag
  // counts for each button, not just for the one that was clicked.
  again->PlayOnboardingAnimation();
  EXPECT_FALSE(again->isAnimating());
  EXPECT_FALSE(MakeHelpButton(definition, attention)->isAnimating()) << "later visits";

  auto hidden = MakeHelpButton(nullptr, attention);
  EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf()) << "no help definition hides the button";
}

// Follows the whole path: the press reaches the deeplink button, the link names a prefab, the
// stack presents it, and the page fills itself from the definition passed along in the context.
TEST_F(HelpTest, PressingTheHelpButtonOpensTheHelpScreenOnItsDefinition) {
  auto navigation = Ui("Nav");
  navigation->SetActive(false);
  auto viewObject = Ui("View", navigation.get());
  auto stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
  stack->SetTemplate(Engine::RectTransform::Of(viewObject.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
  navigation->SetActive(true);
  auto home = MakeScreen("Home");
  stack->Add(home, false, UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(3);

  // The factory is registered under the name that the link below uses as its template; the two
  // strings must match for the press to find the screen.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("Help", [] {
    auto object = Ui("Help");
    object->SetActive(false);
    auto screen = object->AddComponent<HelpViewController>();
    auto page = AddHelpPage(*object);
    screen->view = page.view;
    screen->SetAnimations(std::make_shared<ValueSequenceController>(std::make_shared<float>(0.0f), 1.0f, 0.1f),
                          std::make_shared<ValueSequenceController>(std::make_shared<float>(0.0f), 1.0f, 0.1f));
    object->SetActive(true);  // wakes with its parts; it loads once the stack has given it its context
    return object;
  });
  auto link = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  link->viewControllerTemplate = "Help";
  link->presentationMode = UIViewControllerPresentationMode::OverCurrentContext;

  auto definition = std::make_shared<HelpDefinition>();
  definition->data = {std::make_shared<HelpDefinition::TextHelpData>(), std::make_shared<HelpDefinition::SeparatorHelpData>()};
  auto buttonObject = Ui("HelpButton", home->GetGameObject());
  buttonObject->SetActive(false);
  auto view = buttonObject->AddComponent<HelpButtonView>();
  auto button = buttonObject->AddComponent<Orvex::UI::UIButton>();
  auto deeplink = buttonObject->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  // Both the deeplink button and the help view are given the same UIButton, so a single press
  // reaches the two of them.
  deeplink->_button = button.get();
  deeplink->_deeplinkDefinition = link;
  view->_button = button.get();
  view->_deeplinkButton = deeplink.get();
  view->_helpDefinition = definition;
  buttonObject->SetActive(true);

  button->onClick.Raise();
  // Presenting takes some frames, so the top screen is looked up only after they have run.
  engine.RunFrames(5);
  const auto help = std::dynamic_pointer_cast<HelpViewController>(stack->topViewController());
  ASSERT_TRUE(help);
  EXPECT_EQ(help->context()->At("definition").As<std::shared_ptr<HelpDefinition>>(), definition);
  const auto* content = help->view->_scrollView.get()->content.get();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->GetGameObject()->Children().size(), 2u) << "the page shows the button's definition";
  // The registry is static and outlives the fixture, so the prefab is taken out again before other
  // tests run.
  Engine::AssetRegistry::Clear();
}

// ---- First-visit explanations -----------------------------------------------------------------

// A tab container as the assistant sees it.
class TabsScreen : public Screen, public Orvex::Presentation::IUITabViewController {
 public:
  // Set by the test. Changing it raises nothing, so a test that wants a tab change must also raise
  // the event itself.
  std::shared_ptr<UIViewController> current;
  Engine::Event<std::int32_t, std::int32_t> changed;
  std::shared_ptr<UIViewController> currentViewController() const override { return current; }
  Engine::Event<std::int32_t, std::int32_t>& tabDidChange() override { return changed; }
};

class SurfacingTest : public ::testing::Test {
 protected:
  // Fills the container before any assistant is built, then puts a Home screen on the stack as the
  // starting top screen. The tier starts at level 12 of 14, within the levels at which the
  // assistant stays alive; only the last test changes it.
  SurfacingTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one shared instance, so leftovers of an earlier test are cleared before
    // this test's bus and tier go in.
    container.ClearAll();
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Orvex::Content::ITier>(tier);
    Ladder(*tier, 14, 12);

    auto navigation = Ui("Nav");
    navigation->SetActive(false);
    auto viewObject = Ui("View", navigation.get());
    stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
    stack->SetTemplate(Engine::RectTransform::Of(viewObject.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
    navigation->SetActive(true);
    home = MakeScreen("Home");
    stack->Add(home, false, UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }
  // Without this the shared container would go on holding this fixture's bus and tier after the
  // test has ended.
  ~SurfacingTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Builds an assistant on the fixture's stack, with an optional tab container. Each call also
  // replaces continueButton, so Continue presses the button of the assistant made last.
  std::shared_ptr<SurfacingAssistant> MakeAssistant(std::shared_ptr<UIViewController> tabs = nullptr) {
    auto object = Ui("Surfacing");
    object->SetActive(false);
    auto assistant = object->AddComponent<SurfacingAssistant>();
    assistant->_canvas = object->AddComponent<Engine::Canvas>().get();
    assistant->_surfacingTextView = Ui("Text", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    assistant->_pageNumberTextView = Ui("Page", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    continueButton = Ui("Continue", object.get())->AddComponent<Orvex::UI::UIButton>();
    assistant->_continueButton = continueButton.get();
    // The in and out animations move the same value, up to 1 and back to 0, each over 0.3 seconds.
    // Tests that wait for the out animation therefore advance by 0.4.
    assistant->_inAnimation = std::make_shared<ValueSequenceController>(bubble, 1.0f, 0.3f);
    assistant->_outAnimation = std::make_shared<ValueSequenceController>(bubble, 0.0f, 0.3f);
    assistant->_continueButtonInAnimation = std::make_shared<ValueSequenceController>(std::make_shared<float>(0.0f), 1.0f, 0.1f);
    assistant->_navigationController = stack;
    assistant->_tabViewController = std::move(tabs);
    object->SetActive(true);
    return assistant;
  }

  // Presses continue once it is back.
  void Continue() {
    // The button's own in animation lasts 0.1 seconds and the button cannot be pressed right after
    // opening, so 0.2 seconds brings it back before the press.
    engine.Advance(0.2);
    continueButton->onClick.Raise();
  }

  // Reads the stored preference through a new wrapper, so the answer comes from storage and not
  // from anything the assistant remembers.
  bool Seen(const std::string& key) { return Orvex::Core::PlayerPrefWrapper().GetBool(SurfacingAssistant::kKeyPrefix + key); }

  // Declared first, so the engine exists before the bus, tier and screens are made and is
  // destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
  std::shared_ptr<Screen> home;
  std::shared_ptr<Orvex::UI::UIButton> continueButton;
  std::shared_ptr<float> bubble = std::make_shared<float>(0.0f);
};

TEST_F(SurfacingTest, TextSplitsIntoTrimmedPagesAndContinueOnTheLastCallsBackAfterTheOutAnimationOnce) {
  auto assistant = MakeAssistant();
  int completed = 0;
  // The text splits at each break tag, and the ends of each piece are trimmed. Two tags in a row
  // keep an empty page between them, so it takes three presses to finish.
  assistant->ShowSurfacingAssistant(home, "A<br/><br/> B\n ", "pages", [&] { ++completed; });
  EXPECT_EQ(assistant->displayTexts(), (std::vector<std::string>{"A", "", "B"}));
  EXPECT_EQ(assistant->_surfacingTextView.get()->text(), "A");
  EXPECT_EQ(assistant->_pageNumberTextView.get()->text(), "1/3");
  EXPECT_TRUE(Seen("pages")) << "counted as seen when it opens";
  EXPECT_FALSE(continueButton->interactable());
  // The bubble is drawn one step above the canvas of the screen it explains, so it covers that
  // screen.
  EXPECT_EQ(assistant->_canvas.get()->sortingOrder(), home->rootCanvas()->sortingOrder() + 1);

  Continue();
  EXPECT_EQ(assistant->_pageNumberTextView.get()->text(), "2/3");
  Continue();
  EXPECT_EQ(assistant->_surfacingTextView.get()->text(), "B");
  Continue();
  EXPECT_EQ(completed, 0) << "not before the out animation";
  engine.Advance(0.4);
  EXPECT_EQ(completed, 1);
  // The explanation has ended, so a further press must not run the callback a second time.
  Continue();
  engine.Advance(0.4);
  EXPECT_EQ(completed, 1) << "nothing tracked any more";

  // A null callback is accepted, and a single page hides the page number instead of showing "1/1".
  assistant->ShowSurfacingAssistant(home, "One page", "single", nullptr);
  EXPECT_FALSE(assistant->_pageNumberTextView.get()->GetGameObject()->ActiveSelf());
}

TEST_F(SurfacingTest, UnloadingTheScreenEndsTheExplanationWithoutItsCallback) {
  auto assistant = MakeAssistant();
  auto screen = MakeScreen("Draft");
  stack->Add(screen, false, UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(3);
  int completed = 0;
  assistant->ShowSurfacingAssistant(screen, "A<br/>B", "draft", [&] { ++completed; });
  stack->Remove(screen, false);
  // One second outlasts the 0.3 second out animation, so a callback that came late would still be
  // counted.
  engine.Advance(1.0);
  EXPECT_FALSE(assistant->trackedViewController());
  EXPECT_EQ(completed, 0);
}

// Each explanation has its own counter, which tells apart a callback run at once, one run at the
// end and one that was dropped.
TEST_F(SurfacingTest, MessagesExplainTheTopScreenOnceAndANewOneReplacesTheOldWithoutItsCallback) {
  auto assistant = MakeAssistant();
  int first = 0, second = 0, third = 0;
  Orvex::Presentation::DisplaySurfacingMessage message;
  message.surfacingText = "Welcome";
  message.onCompleted = [&] { ++first; };
  bus->Publish(message);
  EXPECT_EQ(assistant->trackedViewController(), home);
  EXPECT_TRUE(Seen("Home")) << "keyed by the top screen's name";

  message.onCompleted = [&] { ++second; };
  bus->Publish(message);
  EXPECT_EQ(second, 1) << "already explained: the callback at once";

  // The Welcome bubble is still open on Home here, so this call takes its place; the new key
  // "other" has not been seen yet.
  assistant->ShowSurfacingAssistant(home, "Other", "other", [&] { ++third; });
  Continue();
  engine.Advance(0.4);
  EXPECT_EQ(third, 1);
  EXPECT_EQ(first, 0) << "replaced without its callback";
}

TEST_F(SurfacingTest, AppearingScreensAreExplainedAfterTwoFramesWhileStillFirstResponder) {
  auto assistant = MakeAssistant();
  auto draft = MakeScreen("Draft");
  draft->definition->hasSurfacing = true;
  draft->definition->hasCustomSurfacingKey = true;
  draft->definition->customSurfacingKey = "draft_intro";
  stack->Add(draft, false, UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(4);
  EXPECT_TRUE(Seen("draft_intro"));
  // The custom key replaces the screen's name, so nothing is stored under "Draft".
  EXPECT_FALSE(Seen("Draft"));
  EXPECT_EQ(assistant->trackedViewController(), draft);

  auto covered = MakeScreen("Covered");
  covered->definition->hasSurfacing = true;
  stack->OnViewControllerDidAppear.Add([&](std::shared_ptr<UIViewController> screen) {
    // Runs as soon as the screen appears, before the two frames are over. The comparison also
    // keeps the handler from adding another cover when Cover itself appears.
    if (screen == covered) stack->Add(MakeScreen("Cover"), false, UIViewControllerPresentationMode::FullScreen);
  });
  stack->Add(covered, false, UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(6);
  EXPECT_FALSE(Seen("Covered")) << "covered before two frames ended";
  // The covered screen was neither marked as seen nor tracked, so the earlier explanation of draft
  // is still the current one.
  EXPECT_EQ(assistant->trackedViewController(), draft);
}

TEST_F(SurfacingTest, WithTheTabContainerOnTopOnlyItsCurrentPageIsFirstResponder) {
  auto tabs = MakeScreen<TabsScreen>("Tabs");
  auto first = MakeScreen("First");
  auto second = MakeScreen("Second");
  tabs->current = first;
  auto assistant = MakeAssistant(tabs);
  EXPECT_TRUE(assistant->IsFirstResponder(home)) << "tabs not on top";
  stack->Add(tabs, false, UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(3);
  EXPECT_TRUE(assistant->IsFirstResponder(first));
  EXPECT_FALSE(assistant->IsFirstResponder(second));
  // The container itself does not count although it is on top; its current page answers in its
  // place.
  EXPECT_FALSE(assistant->IsFirstResponder(tabs));

  second->definition->hasSurfacing = true;
  // The event carries two numbers and no page, so the current page has to be set before it is
  // raised.
  tabs->current = second;
  tabs->changed.Raise(0, 1);
  engine.RunFrames(3);
  EXPECT_TRUE(Seen("Second")) << "a tab change explains the new page once the container has appeared";
}

// Levels are numbered from 1 at the top, so a larger number is a lower rank. Level 8 is the last
// that removes the assistant, and 9 the first that keeps it.
TEST_F(SurfacingTest, AssistantWorksOnlyFromTierLevelNine) {
  struct Case {
    std::int32_t level;
    bool works;
  };
  for (const Case c : {Case{8, false}, Case{9, true}, Case{12, true}}) {
    Ladder(*tier, 14, c.level);
    auto assistant = MakeAssistant();
    // The removal is checked after one frame has run, not straight after waking.
    engine.RunFrames(1);
    EXPECT_EQ(assistant->IsDestroyed(), !c.works) << "level " << c.level;
    if (!c.works) {
      // Level 8 comes first in the list, so no earlier case can have marked Home as seen.
      bus->Publish(Orvex::Presentation::DisplaySurfacingMessage{});
      EXPECT_FALSE(Seen("Home")) << "a removed assistant explains nothing";
    }
  }
}

}  // namespace
}  // namespace VNT::Startup::Testing
