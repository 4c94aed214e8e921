/*
 * Runs the two dismiss components against a real navigation stack with Popup above Base, then the
 * title view and the sprite randomizer on plain engine objects. A dismiss component either removes
 * a view controller through the stack or destroys a given root object, and the tests tell the two
 * apart by the names left on the stack and by the root's destroyed flag. Where a component needs
 * its fields at wake, its object is built inactive, wired, and then activated. Removal from the
 * stack takes time, so the engine is advanced before the names are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Screen.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "framework/ui/context/ContextTitleView.h"
#include "framework/presentation/dismiss/BackgroundDismissComponent.h"
#include "framework/presentation/dismiss/ButtonDismissComponent.h"
#include "framework/ui/images/BaseImageView.h"
#include "framework/ui/images/ImageSpriteRandomizerComponent.h"

namespace Orvex::UI {
namespace {

using Presentation::UINavigationController;
using Presentation::Testing::Lines;
using Presentation::Testing::MakeScreen;

class DismissTest : public Presentation::Testing::NavigationFixture {
 protected:
  DismissTest() {
    // Must be registered before a test adds a dismiss component, since injection gets the stack
    // from the container.
    Core::DependencyContainer::Instance().RegisterSingleton<UINavigationController>(stack);
    Start();
    base = MakeScreen("Base");
    popup = MakeScreen("Popup");
    stack->Add(base, false, Presentation::UIViewControllerPresentationMode::FullScreen);
    stack->Add(popup, false, Presentation::UIViewControllerPresentationMode::FullScreen);
    // Gives both screens time to settle, so each test begins with Popup on top and no transition
    // running.
    engine.RunFrames(5);
  }
  // A tap whose press hit `object`.
  static Engine::PointerEventData TapOn(const std::shared_ptr<Engine::GameObject>& object) {
    Engine::PointerEventData data;
    data.pointerPressRaycast.gameObject = object;
    return data;
  }
  std::shared_ptr<Presentation::Testing::RecordingScreen> base, popup;
};

TEST_F(DismissTest, BackgroundTapRemovesTheScreenFoundAmongItsParents) {
  // Created as a child of the popup's object, because the component finds its screen by going up
  // through its parents.
  auto background = Engine::GameObject::Create("Background", popup->GetGameObject());
  Engine::RectTransform::GetOrAdd(*background);
  auto dismiss = background->AddComponent<BackgroundDismissComponent>();
  // The background is active, so the component wakes inside AddComponent and both fields are
  // already filled here.
  ASSERT_EQ(dismiss->_navigationController, stack) << "injected";
  ASSERT_EQ(dismiss->_viewController, popup) << "looked up among the parents";
  int removed = 0;
  dismiss->onRemove = [&] { ++removed; };

  // A tap on content in front of the background does nothing.
  auto button = Engine::GameObject::Create("Button", background.get());
  // The button is a child of the background, so its tap can reach the component too; the object
  // hit by the press tells them apart.
  auto onButton = TapOn(button);
  dismiss->OnPointerClick(onButton);
  // Nor does a tap while the keyboard is open.
  Engine::Screen::SetKeyboard(true, 600);
  auto onBackground = TapOn(background);
  dismiss->OnPointerClick(onBackground);
  Engine::Screen::SetKeyboard(false, 0);
  // Run before checking, so that a removal started by mistake would have frames in which to show.
  engine.RunFrames(3);
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(Names(), (Lines{"Base", "Popup"}));

  // The same event that was ignored a moment ago now works: the keyboard state is the one thing
  // that changed.
  dismiss->OnPointerClick(onBackground);
  engine.Advance(2);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(Names(), (Lines{"Base"}));
}

TEST_F(DismissTest, BackgroundTapDestroysTheRootWhenNotDismissingAScreen) {
  auto root = Engine::GameObject::Create("Overlay");
  auto background = Engine::GameObject::Create("Background", root.get());
  // Inactive until the fields are set, so the component does not wake with its default mode and no
  // root.
  background->SetActive(false);
  auto dismiss = background->AddComponent<BackgroundDismissComponent>();
  dismiss->_dismissViewController = false;
  dismiss->_root = root;
  background->SetActive(true);
  auto tap = TapOn(background);
  dismiss->OnPointerClick(tap);
  // The flag is read after a frame, which leaves room for a destruction that is carried out later
  // than the tap.
  engine.RunFrames(1);
  EXPECT_TRUE(root->IsDestroyed());
  // The popup stays although it is the top screen: in this mode the stack is left alone.
  EXPECT_EQ(Names(), (Lines{"Base", "Popup"}));
}

TEST_F(DismissTest, CloseButtonRemovesItsControllerOrNothing) {
  auto holder = Engine::GameObject::Create("Close", popup->GetGameObject());
  // Keeps the component from waking before _button is set; the click is raised on that button, not
  // on the component.
  holder->SetActive(false);
  auto button = holder->AddComponent<Engine::Button>();
  auto dismiss = holder->AddComponent<ButtonDismissComponent>();
  dismiss->_button = button.get();
  holder->SetActive(true);

  // The holder sits under the popup, yet the click removes nothing: unlike the background
  // component, this one does not take its screen from its parents.
  button->onClick.Raise();  // no controller: nothing
  engine.Advance(2);
  EXPECT_EQ(Names(), (Lines{"Base", "Popup"}));

  // Set after the component has woken and still honoured, so the controller is read at the time of
  // the click.
  dismiss->_controller = popup;
  button->onClick.Raise();
  engine.Advance(2);
  EXPECT_EQ(Names(), (Lines{"Base"}));
}

TEST_F(DismissTest, CloseButtonDestroysTheRootWhenNotDismissingAScreen) {
  auto root = Engine::GameObject::Create("Toast");
  auto holder = Engine::GameObject::Create("Close", root.get());
  holder->SetActive(false);
  auto button = holder->AddComponent<Engine::Button>();
  auto dismiss = holder->AddComponent<ButtonDismissComponent>();
  dismiss->_button = button.get();
  dismiss->_dismissViewController = false;
  dismiss->_root = root;
  holder->SetActive(true);
  button->onClick.Raise();
  engine.RunFrames(1);
  EXPECT_TRUE(root->IsDestroyed());
}

// An image view with one more injected method than its base.
class BusImage : public BaseImageView {
 public:
  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) { bus = std::move(messageBus); }
  std::shared_ptr<Core::IMessageBus> bus;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    // The base's own methods must be listed as well, or overriding would drop them from the
    // injection.
    BaseImageView::CollectInjectionMethods(methods);
    methods.Add(&BusImage::Constructor);
  }
};

TEST_F(DismissTest, ImageViewReceivesItsCollaboratorsWhenItWakes) {
  auto object = Engine::GameObject::Create("Icon");
  Engine::RectTransform::GetOrAdd(*object);
  auto image = object->AddComponent<BusImage>();
  // Checked right after AddComponent with no frame run: injection is complete once the component
  // has woken.
  EXPECT_EQ(image->bus, bus);
}

// ---- Context title and random sprite ------------------------------------------------------------

class ContextTitleTest : public ::testing::Test {
 protected:
  Engine::Testing::EngineHarness engine;
};

TEST_F(ContextTitleTest, ConfigureShowsWhatItIsGivenAndSizesTheTitle) {
  auto root = Engine::GameObject::Create("Header");
  root->SetActive(false);
  Engine::RectTransform::GetOrAdd(*root);
  auto titleObject = Engine::GameObject::Create("Title", root.get());
  Engine::RectTransform::GetOrAdd(*titleObject);
  auto titleText = titleObject->AddComponent<UITextView>();
  auto titleEvent = titleObject->AddComponent<LocalizeStringEvent>();
  auto element = titleObject->AddComponent<Engine::LayoutElement>();
  // The text component that receives the localized title, and so the one whose width is measured
  // below.
  titleEvent->_target = titleText.get();
  auto subObject = Engine::GameObject::Create("Subtitle", root.get());
  Engine::RectTransform::GetOrAdd(*subObject);
  auto subEvent = subObject->AddComponent<LocalizeStringEvent>();
  auto view = root->AddComponent<ContextTitleView>();
  view->_titleLocalizeStringEvent = titleEvent.get();
  view->_subTitleLocalizeStringEvent = subEvent.get();
  view->_titleLayoutElement = element.get();
  view->_titleTextView = titleText.get();
  root->SetActive(true);
  EXPECT_FLOAT_EQ(element->minWidth(), -1) << "nothing to measure at wake without a title";

  // An absent part hides its object instead of leaving an empty text in the layout.
  view->Configure(Engine::LocalizedString("Screens", "title.squad"), std::nullopt);
  EXPECT_TRUE(titleObject->ActiveSelf());
  EXPECT_FALSE(subObject->ActiveSelf());
  EXPECT_EQ(titleEvent->StringReference().TableEntryReference(), "title.squad");
  // The minimum width follows the text's preferred width, so the layout does not squeeze the title
  // below what it needs. It is set within Configure, with no frame run in between.
  EXPECT_FLOAT_EQ(element->minWidth(), titleText->preferredWidth());

  // The reverse case on the same view: each call sets both parts anew, so the subtitle hidden
  // before comes back and the title goes.
  view->Configure(std::nullopt, Engine::LocalizedString("Screens", "subtitle"));
  EXPECT_FALSE(titleObject->ActiveSelf());
  EXPECT_TRUE(subObject->ActiveSelf());
}

TEST_F(ContextTitleTest, RandomSpriteFromTheOptions) {
  auto a = Engine::Sprite::Create({.name = "a"});
  auto b = Engine::Sprite::Create({.name = "b"});
  auto c = Engine::Sprite::Create({.name = "c"});
  auto object = Engine::GameObject::Create("Picture");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto image = object->AddComponent<Engine::Image>();
  auto randomizer = object->AddComponent<ImageSpriteRandomizerComponent>();
  randomizer->_targetImageView = image.get();
  randomizer->_randomizeOnAwake = true;
  randomizer->_spriteOptions = {a, b, c};
  object->SetActive(true);
  // Starts with the sprite chosen at wake. Had nothing been chosen then, a null would enter the
  // set and the comparison below would fail.
  std::set<Engine::Sprite*> seen{image->sprite().get()};
  // With even picks, the chance that 200 draws miss one of three sprites is about 3 × (2/3)^200,
  // far too small to make the test flaky.
  for (int i = 0; i < 200; ++i) {
    randomizer->RandomizeSprite();
    seen.insert(image->sprite().get());
  }
  EXPECT_EQ(seen, (std::set<Engine::Sprite*>{a.get(), b.get(), c.get()}));

  // Forced different with two options: after the first choice, the two alternate.
  randomizer->_forceDifferentSprite = true;
  randomizer->_spriteOptions = {a, b};
  randomizer->RandomizeSprite();
  for (int i = 0; i < 20; ++i) {
    // Leaving out the current sprite leaves one choice out of two. Independent picks would pass
    // all 20 rounds about once in a million runs.
    auto before = image->sprite();
    randomizer->RandomizeSprite();
    EXPECT_NE(image->sprite(), before);
  }

  // A single option is kept rather than leaving no choice at all.
  randomizer->_spriteOptions = {a};
  // The first call may still change from b to a; the second has a already showing, where leaving
  // out the current sprite would empty the choice.
  randomizer->RandomizeSprite();
  randomizer->RandomizeSprite();
  EXPECT_EQ(image->sprite(), a);
}

}  // namespace
}  // namespace Orvex::UI
