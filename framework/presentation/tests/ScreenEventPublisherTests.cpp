#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/contracts/DisplayTooltipMessage.h"
#include "framework/ui/contracts/ITooltipView.h"
#include "framework/presentation/screens/publishers/BackButtonOverrideComponent.h"
#include "framework/presentation/screens/publishers/DisplayTooltipPublisher.h"
#include "framework/presentation/screens/publishers/NavigationControllerPublisher.h"
#include "framework/presentation/screens/publishers/UITabViewControllerPublisher.h"
#include "framework/presentation/screens/publishers/UIViewControllerDidAppearMessage.h"
#include "framework/presentation/screens/publishers/UIViewControllerLoadedMessage.h"
#include "framework/presentation/screens/publishers/UIViewControllerUnloadedMessage.h"
#include "framework/presentation/screens/publishers/UIViewControllerWillAppearMessage.h"
#include "framework/presentation/tests/TabTestSupport.h"
#include "framework/ui/components/UIRoutineRunner.h"

namespace Orvex::Presentation::Testing {
namespace {

using Mode = UIViewControllerPresentationMode;

// Writes every screen message it receives as "msg:<kind> <screen>".
class ScreenMessageRecorder : public Core::ISubscriber<UIViewControllerLoadedMessage>,
                              public Core::ISubscriber<UIViewControllerWillAppearMessage>,
                              public Core::ISubscriber<UIViewControllerDidAppearMessage>,
                              public Core::ISubscriber<UIViewControllerUnloadedMessage>,
                              public Core::ISubscriber<UITabViewControllerTabAppearedMessage>,
                              public Core::ISubscriber<DisplayTooltipMessage> {
 public:
  std::vector<DisplayTooltipMessage> tooltips;
  std::vector<UITabViewControllerTabAppearedMessage> tabs;

  void OnMessage(const UIViewControllerLoadedMessage& m) override { Log("msg:Loaded " + NameOf(m.viewController.get())); }
  void OnMessage(const UIViewControllerWillAppearMessage& m) override {
    Log("msg:WillAppear " + NameOf(m.viewController.get()));
  }
  void OnMessage(const UIViewControllerDidAppearMessage& m) override {
    Log("msg:DidAppear " + NameOf(m.viewController.get()));
  }
  void OnMessage(const UIViewControllerUnloadedMessage& m) override {
    Log("msg:Unloaded " + NameOf(m.viewController.get()));
  }
  void OnMessage(const UITabViewControllerTabAppearedMessage& m) override {
    Log("msg:TabAppeared " + NameOf(m.viewController.get()));
    tabs.push_back(m);
  }
  void OnMessage(const DisplayTooltipMessage& m) override { tooltips.push_back(m); }
};

class ScreenEventPublisherTest : public NavigationFixture {
 protected:
  ScreenEventPublisherTest() { bus->Subscribe(recorder); }
  // The log without the stack's own event lines and the screens' hooks.
  Lines Messages() {
    Lines out;
    for (auto& line : TakeLog())
      if (line.starts_with("msg:")) out.push_back(std::move(line));
    return out;
  }
  std::shared_ptr<ScreenMessageRecorder> recorder = std::make_shared<ScreenMessageRecorder>();
};

// ---- Navigation stack events -----------------------------------------------------------------

TEST_F(ScreenEventPublisherTest, TheStacksScreenChangesReachTheBusInOrder) {
  Start();
  auto publisherObject = Engine::GameObject::Create("Publisher");
  publisherObject->SetActive(false);
  publisherObject->AddComponent<NavigationControllerPublisher>()->_navigationController = stack.get();
  publisherObject->SetActive(true);

  auto a = MakeScreen("A");
  auto b = MakeScreen("B");
  stack->Add(a, false, Mode::FullScreen);
  engine.RunFrames(2);
  EXPECT_EQ(Messages(), (Lines{"msg:Loaded A", "msg:WillAppear A", "msg:DidAppear A"}));
  stack->Add(b, false, Mode::FullScreen);
  engine.RunFrames(2);
  EXPECT_EQ(Messages(), (Lines{"msg:Loaded B", "msg:WillAppear B", "msg:DidAppear B"}))
      << "will-disappear and did-disappear of A are not published";
  stack->Remove(b, false);
  engine.RunFrames(2);
  EXPECT_EQ(Messages(), (Lines{"msg:WillAppear A", "msg:DidAppear A", "msg:Unloaded B"}));
  stack->Add(b, false, Mode::FullScreen);
  engine.RunFrames(2);
  EXPECT_EQ(Messages(), (Lines{"msg:WillAppear B", "msg:DidAppear B"})) << "a screen loads once";

  Engine::DestroyImmediate(stack->GetGameObject());
  EXPECT_EQ(Messages(), (Lines{"msg:Unloaded A", "msg:Unloaded B"})) << "tearing down announces every stacked screen";
}

TEST_F(ScreenEventPublisherTest, SubscribersRunInsideTheStacksEvent) {
  Start();
  auto publisherObject = Engine::GameObject::Create("Publisher");
  publisherObject->SetActive(false);
  publisherObject->AddComponent<NavigationControllerPublisher>()->_navigationController = stack.get();
  publisherObject->SetActive(true);
  stack->Add(MakeScreen("A"), false, Mode::FullScreen);
  const Lines all = TakeLog();
  const auto at = [&](const std::string& line) { return std::find(all.begin(), all.end(), line) - all.begin(); };
  EXPECT_EQ(at("msg:WillAppear A"), at("ev:WillAppear A") + 1) << "published from inside the event, before the step goes on";
  EXPECT_LT(at("msg:WillAppear A"), at("A:DidAppear"));
}

// ---- Tab container events --------------------------------------------------------------------

using PublishedTabs = UITabViewController<BaseViewControllerView, UIViewControllerDefinition, RecordingTabBar>;
class TabsPublisher : public UITabViewControllerPublisher<BaseViewControllerView, RecordingTabBar> {};

TEST_F(ScreenEventPublisherTest, TabChangesPublishTheCurrentPageEvenForTheSamePageButNothingWithoutOne) {
  TabHost<PublishedTabs> host;
  auto publisherObject = Engine::GameObject::Create("TabsPublisher");
  publisherObject->SetActive(false);
  publisherObject->AddComponent<TabsPublisher>()->_tabViewController = host.container.get();
  publisherObject->SetActive(true);
  host.Activate();
  engine.RunFrames(1);

  auto p0 = MakeScreen("p0");
  host.container->SetViewControllers({p0, MakeScreen("p1")}, 0);
  engine.RunFrames(1);
  Lines order;
  for (auto& line : TakeLog())
    if (line.starts_with("did ") || line.starts_with("msg:") || line.ends_with(":DidAppear")) order.push_back(line);
  EXPECT_EQ(order, (Lines{"did -1>0", "msg:TabAppeared p0", "p0:DidAppear"}))
      << "published from the did-change event, before the page hears that it appeared";
  ASSERT_EQ(recorder->tabs.size(), 1u);
  EXPECT_EQ(recorder->tabs[0].tabViewController, host.container);
  EXPECT_EQ(recorder->tabs[0].viewController, p0);

  host.container->ScrollToTab(1, false);
  host.container->ScrollToTab(1, false);
  engine.RunFrames(1);
  EXPECT_EQ(Messages(), (Lines{"msg:TabAppeared p1", "msg:TabAppeared p1"})) << "also for an unchanged page";

  Engine::DestroyImmediate(host.container->currentViewController()->GetGameObject());
  host.container->ScrollToTab(1, false);
  host.container->RemoveAllTabs();
  host.container->ScrollToTab(0, false);
  engine.RunFrames(1);
  EXPECT_EQ(Messages(), Lines{}) << "a destroyed current page, or none, publishes nothing";
}

// ---- Tooltip requests ------------------------------------------------------------------------

// Writes the builder's calls.
class RecordingTooltipView : public ITooltipView {
 public:
  Lines calls;
  std::shared_ptr<Engine::RectTransform> target;
  std::shared_ptr<TooltipCallbackEvent> dynamicCallback;
  ITooltipView& SetText(const std::string& text) override { return Call("raw " + text); }
  ITooltipView& SetText(const Engine::LocalizedString& s) override { return Call("text " + s.TableEntryReference()); }
  ITooltipView& SetTargetRectTransform(std::shared_ptr<Engine::RectTransform> rect) override {
    target = rect;
    return Call("target " + (rect ? rect->GetGameObject()->Name() : std::string("-")));
  }
  void Show() override { calls.push_back("show"); }
  ITooltipView& SetDynamicText(std::shared_ptr<TooltipCallbackEvent> callback, bool everyFrame) override {
    dynamicCallback = callback;
    return Call(std::string("dynamic ") + (everyFrame ? "every frame" : "once"));
  }

 private:
  ITooltipView& Call(std::string line) {
    calls.push_back(std::move(line));
    return *this;
  }
};

class TooltipPublisherTest : public ScreenEventPublisherTest {
 protected:
  std::shared_ptr<DisplayTooltipPublisher> MakePublisher(const std::string& name,
                                                        const std::function<void(DisplayTooltipPublisher&)>& configure) {
    auto object = Engine::GameObject::Create(name);
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto buttonObject = Engine::GameObject::Create(name + "Button", object.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    auto button = buttonObject->AddComponent<UI::UIButton>();
    auto publisher = object->AddComponent<DisplayTooltipPublisher>();
    publisher->_button = button.get();
    buttons.push_back(button);
    if (configure) configure(*publisher);
    object->SetActive(true);
    return publisher;
  }
  void Tap(int button) {
    Engine::PointerEventData click;
    buttons[static_cast<size_t>(button)]->OnPointerClick(click);
  }
  Lines Build(size_t message) {
    RecordingTooltipView view;
    recorder->tooltips.at(message).builder(view);
    return view.calls;
  }
  std::vector<std::shared_ptr<UI::UIButton>> buttons;
};

TEST_F(TooltipPublisherTest, ATapPublishesOneRequestWithTheButtonsIdAndTheComponentAsTarget) {
  auto first = MakePublisher("Info", {});
  auto second = MakePublisher("Help", {});
  Tap(0);
  Tap(0);
  Tap(1);
  ASSERT_EQ(recorder->tooltips.size(), 3u);
  EXPECT_EQ(recorder->tooltips[0].id, std::to_string(buttons[0]->GetInstanceID()));
  EXPECT_EQ(recorder->tooltips[0].id, recorder->tooltips[1].id) << "every click of one button carries its id";
  EXPECT_NE(recorder->tooltips[0].id, recorder->tooltips[2].id);
  EXPECT_EQ(recorder->tooltips[0].target.get(), &first->GetGameObject()->GetComponent<Engine::RectTransform>().operator*());
  EXPECT_EQ(Build(0), (Lines{"target InfoButton"})) << "no text, no dynamic source: only the target";
}

TEST_F(TooltipPublisherTest, TheBuilderFollowsTheEditorSettings) {
  std::shared_ptr<Engine::GameObject> custom = Engine::GameObject::Create("Custom");
  auto& customRect = Engine::RectTransform::GetOrAdd(*custom);
  struct Case {
    const char* name;
    bool hasCustomTarget;
    bool localized;
    bool dynamicListener;
    bool everyFrame;
    Lines calls;
  };
  const Case cases[] = {
      {.name = "custom target set but off", .hasCustomTarget = false, .calls = {"target TipButton"}},
      {.name = "custom target", .hasCustomTarget = true, .calls = {"target Custom"}},
      {.name = "localized text", .localized = true, .calls = {"target TipButton", "text Tip"}},
      {.name = "dynamic without listener", .localized = true, .dynamicListener = false, .everyFrame = true,
       .calls = {"target TipButton", "text Tip"}},
      {.name = "dynamic", .localized = true, .dynamicListener = true, .everyFrame = true,
       .calls = {"target TipButton", "text Tip", "dynamic every frame"}},
      {.name = "dynamic once", .dynamicListener = true, .calls = {"target TipButton", "dynamic once"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->tooltips.clear();
    buttons.clear();
    auto publisher = MakePublisher("Tip", [&](DisplayTooltipPublisher& p) {
      p._customTargetRectTransform = &customRect;
      p._hasCustomTarget = c.hasCustomTarget;
      if (c.localized) p._localization = Engine::LocalizedString("Tooltips", "Tip");
      if (c.dynamicListener) p._dynamicCallback->Add([](std::shared_ptr<Engine::GameObject>) {});
      p._shouldUpdateEveryFrame = c.everyFrame;
    });
    Tap(0);
    ASSERT_EQ(recorder->tooltips.size(), 1u);
    EXPECT_EQ(Build(0), c.calls);
    Engine::DestroyImmediate(publisher->GetGameObject());
  }
}

// ---- Back-key override -----------------------------------------------------------------------

class BackKeyTest : public ScreenEventPublisherTest {
 protected:
  // A stack of A and B (B answers the back key) and an override whose close button logs clicks;
  // `overrideFirst` puts the override before the stack in the frame's update order.
  void Build(bool overrideFirst) {
    Start();
    Core::DependencyContainer::Instance().RegisterSingleton<UINavigationController>(stack);
    stack->Add(MakeScreen("A"), false, Mode::FullScreen);
    auto b = MakeScreen("B");
    b->respondsToBackButton = true;
    stack->Add(b, false, Mode::FullScreen);
    engine.RunFrames(3);
    overrideObject = Engine::GameObject::Create("Override");
    overrideObject->SetActive(false);
    Engine::RectTransform::GetOrAdd(*overrideObject);
    auto buttonObject = Engine::GameObject::Create("Close", overrideObject.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    closeButton = buttonObject->AddComponent<UI::UIButton>();
    closeButton->onClick.Add([this] { ++clicks; });
    overrideObject->AddComponent<BackButtonOverrideComponent>()->_closeButton = closeButton.get();
    if (overrideFirst) overrideObject->SetSiblingIndex(0);
    overrideObject->SetActive(true);
    TakeLog();
  }
  // A fresh, not yet started stack for the next case of a table.
  void Reset() {
    Engine::DestroyImmediate(overrideObject.get());
    Engine::DestroyImmediate(stack->GetGameObject());
    engine.RunFrames(1);
    clicks = 0;
    auto object = Engine::GameObject::Create("Nav");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto viewObject = Engine::GameObject::Create("View", object.get());
    view = Engine::RectTransform::GetOrAdd(*viewObject).SharedAs<Engine::RectTransform>();
    stack = object->AddComponent<UINavigationController>();
    Core::DependencyContainer::Instance().ClearAll();
    Core::DependencyContainer::Instance().RegisterSingleton<Core::IMessageBus>(bus);
  }
  void Press() {
    Engine::Input::QueueKeyDown(Engine::KeyCode::Escape);
    engine.RunFrames(1);
  }
  void Release() {
    Engine::Input::QueueKeyUp(Engine::KeyCode::Escape);
    engine.RunFrames(1);
  }

  std::shared_ptr<Engine::GameObject> overrideObject;
  std::shared_ptr<UI::UIButton> closeButton;
  int clicks = 0;
};

// One press is one action whichever of the two reads the key first in a frame.
TEST_F(BackKeyTest, TheOverrideTakesTheKeyBeforeTheStackOnePressOneClick) {
  for (const bool overrideFirst : {false, true}) {
    SCOPED_TRACE(overrideFirst ? "override first" : "stack first");
    Build(overrideFirst);
    closeButton->SetInteractable(false);  // the click event is invoked directly
    Press();
    engine.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Names(), (Lines{"A", "B"})) << "the stack did not act on the press";
    engine.RunFrames(2);  // held
    EXPECT_EQ(clicks, 1) << "holding the key clicks once";
    Release();
    Press();
    engine.RunFrames(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Names(), (Lines{"A", "B"}));
    Release();
    Reset();
  }
}

// Destroyed in the middle of a frame (here by its own close button, in the frame of the press) or
// in the frame's destruction step (Destroy), the override hands the key back for the next frame,
// never within the frame it went in.
TEST_F(BackKeyTest, TheStackGetsTheKeyBackFromTheFrameAfterTheOverrideWent) {
  for (const bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "destroyed at once by its close button" : "destroyed at the end of the frame");
    Build(true);  // the override reads the key before the stack
    if (immediate) {
      closeButton->onClick.Add([this] { Engine::DestroyImmediate(overrideObject.get()); });
      Press();
      EXPECT_TRUE(Core::Extensions::IsNullOrDestroyed(overrideObject.get()));
      EXPECT_EQ(clicks, 1);
      EXPECT_EQ(Names(), (Lines{"A", "B"})) << "not within the frame of destruction";
      Release();
    } else {
      Engine::Destroy(overrideObject.get());
      engine.RunFrames(1);
      EXPECT_TRUE(Core::Extensions::IsNullOrDestroyed(overrideObject.get()));
    }
    Press();
    engine.RunFrames(2);
    EXPECT_EQ(Names(), Lines{"A"}) << "the stack handles the very next press";
    EXPECT_EQ(clicks, immediate ? 1 : 0);
    Release();
    Reset();
  }
}

TEST_F(BackKeyTest, ADeactivatedOverrideLeavesTheKeyAsLastSet) {
  for (const bool tappedClose : {false, true}) {
    SCOPED_TRACE(tappedClose ? "after a tap of the close button" : "without a tap");
    Build(false);
    if (tappedClose) {
      Engine::PointerEventData click;
      closeButton->OnPointerClick(click);
    }
    overrideObject->SetActive(false);
    Press();
    engine.RunFrames(2);
    EXPECT_EQ(Names(), tappedClose ? Lines{"A"} : (Lines{"A", "B"}));
    Release();
    Reset();
  }
}

// Destroyed with its scene (or when the application quits), the override hands the key back at
// once: a routine runner made while the scenes go down would outlive the engine.
TEST_F(BackKeyTest, AnOverrideGoneWithItsSceneHandsTheKeyBackAtOnce) {
  Build(true);
  Engine::DontDestroyOnLoad(*stack->GetGameObject());
  Engine::SceneManager::RegisterScene("Next", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene("Next");
  EXPECT_TRUE(Core::Extensions::IsNullOrDestroyed(overrideObject.get()));
  EXPECT_FALSE(Engine::FindObjectOfType<UI::UIRoutineRunner>()) << "no runner made for it";
  Press();
  engine.RunFrames(2);
  EXPECT_EQ(Names(), Lines{"A"}) << "the kept stack handles the key at once";

  // Left alive until the engine stops: handed back without a routine (checked by the sanitizers).
  auto lastObject = Engine::GameObject::Create("LastOverride");
  lastObject->AddComponent<BackButtonOverrideComponent>();
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
