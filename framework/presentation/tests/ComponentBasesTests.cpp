/*
 * Exercises the UI component bases against a running engine: when injection happens relative to
 * waking, when the destroyed flag turns on, and how coroutines behave once their owner is gone.
 * Small view and component subclasses write what they see into a shared list of lines, and the
 * tests compare that list with the exact expected sequence. The later tests drive the thin control
 * classes directly and check which assignments and clicks reach their listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/components/BaseComponent.h"
#include "framework/presentation/components/BaseNavigationBarItem.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UIInputView.h"
#include "framework/ui/components/UIRoutineRunner.h"
#include "framework/ui/components/UISlider.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIToggle.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Lines = std::vector<std::string>;
// Shared by the helper components below, which have no other link to the test that creates them.
// The order of entries is what the tests assert, so an extra push anywhere changes their results.
Lines events;

class WakingView : public BaseView {
 public:
  std::shared_ptr<Core::IMessageBus> bus;
  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) {
    events.push_back("inject");
    bus = std::move(messageBus);
  }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    // The base registers its own injection methods first; the subclass only adds to the
    // collection.
    BaseView::CollectInjectionMethods(methods);
    methods.Add(&WakingView::Constructor);
  }
  void Awake() override {
    // Injection happens inside the base wake, so the bus is readable only after this call. Testing
    // it earlier would log "awake without bus" even while playing.
    BaseView::Awake();
    events.push_back(bus ? "awake with bus" : "awake without bus");
  }
};

class WakingComponent : public BaseComponent {
 public:
  std::shared_ptr<Core::IMessageBus> bus;
  int parameterlessCalls = 0;
  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) { bus = std::move(messageBus); }
  // Registered for injection like Constructor, yet expected never to be called: the counter must
  // stay at 0 after waking.
  void Parameterless() { ++parameterlessCalls; }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    BaseComponent::CollectInjectionMethods(methods);
    methods.Add(&WakingComponent::Constructor);
    methods.Add(&WakingComponent::Parameterless);
  }
  void Awake() override {
    BaseComponent::Awake();
    events.push_back(bus ? "awake with bus" : "awake without bus");
  }
};

class PlainView : public BaseView {};

class WakingBarItem : public BaseNavigationBarItem {
 public:
  std::shared_ptr<Core::IMessageBus> bus;
  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus) {
    // Logged on each injection, so a double injection shows up as two entries instead of passing
    // unnoticed.
    events.push_back("inject");
    bus = std::move(messageBus);
  }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    BaseNavigationBarItem::CollectInjectionMethods(methods);
    methods.Add(&WakingBarItem::Constructor);
  }
  void Awake() override {
    BaseNavigationBarItem::Awake();
    events.push_back(bus ? "awake with bus" : "awake without bus");
  }
};

// Samples the destroyed flag on both sides of the base destroy handling, which shows that the base
// call is what sets it.
class DestroyWatcher : public UIView {
 public:
  // Must be assigned before the component is destroyed, because OnDestroy writes through it
  // without a null check.
  Lines* log = nullptr;

 protected:
  void OnDestroy() override {
    log->push_back(std::string("before base: ") + (isNullOrDestroyed() ? "destroyed" : "live"));
    UIView::OnDestroy();
    log->push_back(std::string("after base: ") + (isNullOrDestroyed() ? "destroyed" : "live"));
  }
};

class ComponentBasesTest : public Testing::UiComponentFixture {
 protected:
  // The list is a namespace-level variable and outlives each fixture, so entries from the previous
  // test have to be dropped here.
  ComponentBasesTest() { events.clear(); }
};

TEST_F(ComponentBasesTest, InjectionRunsInTheBaseWakeBeforeTheSubclassWakeCode) {
  auto view = MakeUi("view")->AddComponent<WakingView>();
  EXPECT_EQ(events, (Lines{"inject", "awake with bus"}));
  EXPECT_EQ(view->bus, Core::MessageBus::Default());

  events.clear();
  auto component = MakeUi("component")->AddComponent<WakingComponent>();
  // No "inject" entry here, because this component's Constructor only stores the bus; "awake with
  // bus" is the evidence that it ran.
  EXPECT_EQ(events, (Lines{"awake with bus"}));
  EXPECT_EQ(component->parameterlessCalls, 0);

  // A navigation-bar item: the item's own wake injects, then the base injects again.
  events.clear();
  MakeUi("item")->AddComponent<WakingBarItem>();
  EXPECT_EQ(events, (Lines{"inject", "inject", "awake with bus"}));

  // A view without any injection method wakes normally.
  EXPECT_NO_THROW(MakeUi("plain")->AddComponent<PlainView>());
}

TEST_F(ComponentBasesTest, AnInactiveObjectInjectsWhenItFirstBecomesActive) {
  auto object = MakeUi("view");
  // Deactivated before the component is added, so that adding it does not wake it and the list
  // stays empty until activation.
  object->SetActive(false);
  auto view = object->AddComponent<WakingView>();
  EXPECT_TRUE(events.empty());
  object->SetActive(true);
  EXPECT_EQ(events, (Lines{"inject", "awake with bus"}));
}

TEST_F(ComponentBasesTest, NothingIsResolvedWhileTheApplicationIsNotPlaying) {
  Core::DependencyContainer::Instance().ClearAll();  // a resolve would now fail
  Engine::Application::SetPlaying(false);
  auto view = MakeUi("view")->AddComponent<WakingView>();
  // Playing is global state, so it is switched back on before the checks and does not carry over
  // into later tests.
  Engine::Application::SetPlaying(true);
  EXPECT_EQ(events, (Lines{"awake without bus"}));
  EXPECT_EQ(view->bus, nullptr);
}

TEST_F(ComponentBasesTest, DestroyedFlagIsSetAfterTheEngineDestroyHandling) {
  auto object = MakeUi("view");
  auto watcher = object->AddComponent<DestroyWatcher>();
  // A local is enough for the log, since the deferred destruction is carried out by the frame run
  // inside this test.
  Lines log;
  watcher->log = &log;
  object->SetActive(false);
  EXPECT_FALSE(watcher->isNullOrDestroyed()) << "an inactive component is not destroyed";

  Engine::Destroy(object.get());
  EXPECT_FALSE(watcher->isNullOrDestroyed()) << "destruction takes effect at the end of the frame";
  engine.RunFrames(1);
  EXPECT_EQ(log, (Lines{"before base: live", "after base: destroyed"}));
  EXPECT_TRUE(watcher->isNullOrDestroyed()) << "also while the reference is still held";
}

TEST_F(ComponentBasesTest, DeferredCallbacksSeeTheFlagAndLeaveADestroyedViewAlone) {
  auto viewObject = MakeUi("view");
  auto view = viewObject->AddComponent<PlainView>();
  auto runner = UIRoutineRunner::Instance();
  int touched = 0;
  // The callback outlives the view's screen; it holds the view weakly and tests the flag.
  std::weak_ptr<PlainView> weak = view;
  auto callback = [weak, &touched] {
    auto v = weak.lock();
    if (!v || v->isNullOrDestroyed()) return;
    ++touched;
  };
  runner->StartCoroutine(Core::Extensions::RunAtEndOfFrame(runner, callback));
  engine.RunFrames(1);
  EXPECT_EQ(touched, 1);

  // Scheduled while the view is alive and run after it is destroyed. The test still holds the
  // view, so the weak pointer locks successfully and only the destroyed flag stops the callback;
  // touched stays at 1.
  runner->StartCoroutine(Core::Extensions::RunAtEndOfFrame(runner, callback));
  Engine::DestroyImmediate(viewObject.get());
  engine.RunFrames(1);
  EXPECT_EQ(touched, 1);
}

TEST_F(ComponentBasesTest, RoutinesOnTheRunnerSurviveTheirCaller) {
  auto callerObject = MakeUi("caller");
  auto caller = callerObject->AddComponent<PlainView>();
  int onCaller = 0, onRunner = 0;
  // The same helper is started on two different hosts in the same frame. Whichever component
  // starts the coroutine owns it, so deactivating the caller ends this one and leaves the runner's
  // alone.
  caller->StartCoroutine(Core::Extensions::RunAtEndOfFrame(caller, [&] { ++onCaller; }));
  auto runner = UIRoutineRunner::Instance();
  runner->StartCoroutine(Core::Extensions::RunAtEndOfFrame(runner, [&] { ++onRunner; }));
  callerObject->SetActive(false);  // the caller's screen goes away in this frame
  engine.RunFrames(1);
  EXPECT_EQ(onCaller, 0);
  EXPECT_EQ(onRunner, 1);

  // One runner per scene, found again rather than created twice.
  EXPECT_EQ(UIRoutineRunner::Instance(), runner);
  EXPECT_EQ(runner->GetGameObject()->Name(), "(singleton) Orvex.UI.UIRoutineRunner");
}

TEST_F(ComponentBasesTest, RectTransformIsLookedUpOnEveryAccessAndRequired) {
  auto object = MakeUi("view");
  auto view = object->AddComponent<PlainView>();
  EXPECT_EQ(&view->rectTransform(), Engine::RectTransform::Of(object.get()));
  // Created without the MakeUi helper, so the object has no RectTransform and the access throws
  // instead of returning a reference to nothing.
  auto bare = Engine::GameObject::Create("no rect")->AddComponent<PlainView>();
  EXPECT_THROW(bare->rectTransform(), Engine::InvalidCastException);
}

TEST_F(ComponentBasesTest, ThinControlsBehaveAsTheToolkitControls) {
  auto canvas = MakeCanvas();
  auto button = MakeUi("button", canvas.get())->AddComponent<UIButton>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Engine::PointerEventData click;
  button->OnPointerClick(click);
  button->SetInteractable(false);
  button->OnPointerClick(click);
  // The first click counts; the second arrives after the button was made non-interactable and is
  // ignored.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(&button->rectTransform(), Engine::RectTransform::Of(button->GetGameObject()));

  auto toggle = MakeUi("toggle", canvas.get())->AddComponent<UIToggle>();
  std::vector<bool> values;
  toggle->onValueChanged.Add([&](bool on) { values.push_back(on); });
  toggle->OnPointerClick(click);
  toggle->OnPointerClick(click);
  // A new toggle starts off, so two clicks report on and then off.
  EXPECT_EQ(values, (std::vector<bool>{true, false}));

  auto slider = MakeUi("slider", canvas.get())->AddComponent<UISlider>();
  std::vector<float> positions;
  slider->onValueChanged.Add([&](float v) { positions.push_back(v); });
  slider->SetValue(0.5f);
  slider->SetValueWithoutNotify(0.7f);
  slider->SetValue(3);  // clamped to the range
  // Three writes, two reports: 0.5 is announced, 0.7 is set silently, and 3 is announced as the
  // clamped value 1.
  EXPECT_EQ(positions, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(slider->fill, nullptr) << "the fill graphic comes from the template";

  auto input = MakeUi("input", canvas.get())->AddComponent<UIInputView>();
  std::vector<std::string> texts;
  input->onValueChanged.Add([&](const std::string& t) { texts.push_back(t); });
  input->SetText("Quorvane");
  input->SetTextWithoutNotify("Silent");
  EXPECT_EQ(texts, (std::vector<std::string>{"Quorvane"}));
  // The silent write still replaces the text; only the notification is left out.
  EXPECT_EQ(input->text(), "Silent");
  EXPECT_EQ(&input->rectTransform(), Engine::RectTransform::Of(input->GetGameObject()));
}

TEST_F(ComponentBasesTest, ImageViewAnnouncesEverySpriteAssignmentUnlessAskedNotTo) {
  auto image = MakeUi("icon")->AddComponent<UIImageView>();
  auto sprite = Engine::Sprite::Create({.name = "coin"});
  Lines heard;
  image->onSpriteChanged.Add([&] { heard.push_back("first"); });
  image->onSpriteChanged.Add([&] { heard.push_back("second"); });
  image->SetSprite(sprite);
  image->SetSprite(sprite);
  // Two assignments times two listeners give four entries, with listeners called in the order they
  // were added.
  EXPECT_EQ(heard, (Lines{"first", "second", "first", "second"})) << "the same sprite again is announced again";
  heard.clear();
  // The second argument suppresses the announcement, while the sprite itself is still cleared.
  image->SetSprite(nullptr, false);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(image->sprite(), nullptr);
}

}  // namespace
}  // namespace Orvex::UI
