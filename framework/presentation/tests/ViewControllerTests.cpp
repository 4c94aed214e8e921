/*
 * Follows view controllers through their life: waking, linking to child screens, appearance hooks,
 * route context, transitions, and control by a window. Recording subclasses write each hook to a
 * shared log before calling the base, so the order of log lines shows how the base class passes
 * calls down the tree. Tests call hooks directly or let frames, focus changes and destruction
 * trigger them, and clear the log first to drop the lines written on waking. The fixture owns the
 * log and registers the message bus that each screen receives when it wakes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DefaultTransitionAnimator.h"
#include "framework/presentation/navigation/RectTransformExtensions.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"
#include "framework/presentation/navigation/UIWindow.h"

namespace Orvex::Presentation {
namespace {

// Points at the running fixture's log, and is null outside a test, when lines are dropped.
std::vector<std::string>* gLog = nullptr;
void Log(std::string line) {
  if (gLog) gLog->push_back(std::move(line));
}

// A screen that writes every hook it meets, under its object's name, before running the base.
class RecordingScreen : public UIViewController {
 public:
  // Left null, the screen has no definition and keeps its own flag values.
  std::shared_ptr<UIViewControllerDefinition> definition;
  bool autoManage = true;

  std::string Name() const { return GetGameObject() ? GetGameObject()->Name() : "?"; }
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
  // Receives the bus by injection; it is listed in CollectInjectionMethods below, and its log line
  // shows when injection happens.
  void Constructor(std::shared_ptr<Core::IMessageBus>) { Log(Name() + ":inject"); }

  bool _autoManageChildViewControllers() const override { return autoManage; }
  std::shared_ptr<UIViewControllerDefinition> baseDefinition() const override { return definition; }
  void ViewDidLoad() override { Log(Name() + ":DidLoad back=" + (respondsToBackButton ? "yes" : "no")); }
  void ViewWillAppear(bool a) override {
    // Logged before the base call, because the base forwards the hook to the children; the other
    // way round, children would appear ahead of their parent.
    Log(Name() + ":WillAppear" + (a ? "(animated)" : ""));
    UIViewController::ViewWillAppear(a);
  }
  void ViewDidAppear(bool a) override {
    // Reads the flag before the base runs, so the line tells what an override would see during
    // this appearance.
    Log(Name() + ":DidAppear " + (hasAppearedBefore() ? "again" : "first"));
    UIViewController::ViewDidAppear(a);
  }
  void ViewWillDisappear(bool a) override {
    Log(Name() + ":WillDisappear");
    UIViewController::ViewWillDisappear(a);
  }
  void ViewDidDisappear(bool a) override {
    Log(Name() + ":DidDisappear");
    UIViewController::ViewDidDisappear(a);
  }
  void AddListeners() override { Log(Name() + ":AddListeners"); }
  void RemoveListeners() override { Log(Name() + ":RemoveListeners destroyed=" + (isNullOrDestroyed() ? "yes" : "no")); }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    methods.Add(&RecordingScreen::Constructor);
  }
};

class ViewControllerTest : public ::testing::Test {
 protected:
  ViewControllerTest() {
    gLog = &log;
    Core::DependencyContainer::Instance().RegisterSingleton<Core::IMessageBus>(std::make_shared<Core::MessageBus>());
  }
  ~ViewControllerTest() override {
    // Cleared in the destructor body, before the members go: screens torn down with the engine
    // then write nothing into the log.
    gLog = nullptr;
    Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }

  // A screen object with its root canvas and canvas group, under `parent` (or a root).
  std::shared_ptr<RecordingScreen> MakeScreen(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*object);
    auto canvas = object->AddComponent<Engine::Canvas>();
    auto group = object->AddComponent<Engine::CanvasGroup>();
    // Adding the component wakes it at once, so injection and AddListeners run before Supply hands
    // over the canvas and group.
    auto screen = object->AddComponent<RecordingScreen>();
    screen->Supply(canvas, group);
    return screen;
  }
  static std::vector<std::string> Names(const UIViewController& screen) {
    std::vector<std::string> names;
    for (const auto& c : screen.childViewControllers()) names.push_back(c->GetGameObject()->Name());
    return names;
  }

  std::vector<std::string> log;
  Engine::Testing::EngineHarness engine;
};

TEST_F(ViewControllerTest, WakeStartAndDestroyOrder) {
  auto definition = std::make_shared<UIViewControllerDefinition>();
  definition->respondsToBackButton = true;
  auto screen = MakeScreen("S");
  // Assigned after waking but before the first frame, which is early enough, since the definition
  // is read when the screen starts.
  screen->definition = definition;
  EXPECT_EQ(log, (std::vector<std::string>{"S:inject", "S:AddListeners"}));
  engine.RunFrames(1);
  EXPECT_EQ(log.back(), "S:DidLoad back=yes") << "the definition's flag is copied before ViewDidLoad";

  log.clear();
  auto plain = MakeScreen("P");
  plain->respondsToBackButton = false;
  engine.RunFrames(1);
  EXPECT_EQ(log.back(), "P:DidLoad back=no") << "without a definition the template's value stays";

  log.clear();
  // Destroying the screen removes its listeners without running the disappear hooks, and it
  // already counts as destroyed at that moment.
  Engine::DestroyImmediate(screen->GetGameObject());
  EXPECT_EQ(log, std::vector<std::string>{"S:RemoveListeners destroyed=yes"});
}

TEST_F(ViewControllerTest, HooksReachChildrenDepthFirstInListOrder) {
  auto parent = MakeScreen("P");
  auto first = MakeScreen("C1", parent->GetGameObject());
  auto grandchild = MakeScreen("G", first->GetGameObject());
  auto second = MakeScreen("C2", parent->GetGameObject());
  // Linking collects just the nearest screens, so the middle screen has to link as well before
  // calls can reach the grandchild.
  parent->LinkChildViewControllers();
  first->LinkChildViewControllers();
  log.clear();

  parent->ViewWillAppear(true);
  parent->ViewDidDisappear(false);
  EXPECT_EQ(log, (std::vector<std::string>{"P:WillAppear(animated)", "C1:WillAppear(animated)", "G:WillAppear(animated)",
                                           "C2:WillAppear(animated)", "P:DidDisappear", "C1:DidDisappear",
                                           "G:DidDisappear", "C2:DidDisappear"}));

  // Called on the parent alone; the loop then looks for the effect on the whole subtree.
  parent->SetInteractable(false);
  parent->SetRootCanvasEnabled(false);
  for (const auto& s : {parent, first, grandchild, second}) {
    EXPECT_FALSE(s->rootCanvasGroup()->interactable());
    EXPECT_FALSE(s->rootCanvasGroup()->blocksRaycasts());
    EXPECT_FALSE(s->rootCanvas()->Enabled());
  }
  // Restores both input flags down to the grandchild. The canvases are a separate switch and are
  // not touched by this check.
  parent->SetInteractable(true);
  EXPECT_TRUE(grandchild->rootCanvasGroup()->interactable());
  EXPECT_TRUE(grandchild->rootCanvasGroup()->blocksRaycasts());
}

TEST_F(ViewControllerTest, HasAppearedBeforeTurnsTrueAtTheEndOfTheFirstAppearance) {
  auto parent = MakeScreen("P");
  auto child = MakeScreen("C", parent->GetGameObject());
  parent->LinkChildViewControllers();
  // Gets the screens' start out of the way, so the log cleared next holds appearances alone.
  engine.RunFrames(1);
  log.clear();
  parent->ViewDidAppear(false);
  // The flag turns at the end of the frame and not at the end of the hook, so this second call
  // still logs "first".
  parent->ViewDidAppear(false);  // a second appearance within the same frame
  EXPECT_FALSE(parent->hasAppearedBefore());
  engine.RunFrames(1);
  EXPECT_TRUE(parent->hasAppearedBefore());
  EXPECT_TRUE(child->hasAppearedBefore());
  parent->ViewDidAppear(false);
  EXPECT_EQ(log, (std::vector<std::string>{"P:DidAppear first", "C:DidAppear first", "P:DidAppear first",
                                           "C:DidAppear first", "P:DidAppear again", "C:DidAppear again"}));

  auto doomed = MakeScreen("D");
  doomed->ViewDidAppear(false);
  Engine::DestroyImmediate(doomed->GetGameObject());
  engine.RunFrames(1);
  // The test's shared pointer keeps the C++ object alive after the engine has destroyed it, so the
  // flag can still be read.
  EXPECT_FALSE(doomed->hasAppearedBefore()) << "a screen destroyed before the end of the frame is left alone";
}

TEST_F(ViewControllerTest, RouteContextIsSharedDownTheSubtree) {
  auto parent = MakeScreen("P");
  auto child = MakeScreen("C", parent->GetGameObject());
  auto grandchild = MakeScreen("G", child->GetGameObject());
  parent->LinkChildViewControllers();
  child->LinkChildViewControllers();

  auto data = std::make_shared<Core::Dictionary>();
  data->Set("tab", Core::Value(std::string("2")));
  // One call on the top screen reaches both levels, because each level was linked above.
  parent->SetContext(data);
  EXPECT_EQ(parent->context(), data);
  EXPECT_EQ(child->context(), data);
  EXPECT_EQ(grandchild->context(), data) << "the same map, not a copy";
  parent->SetContext(nullptr);
  EXPECT_EQ(parent->context(), data) << "no map keeps the current context";

  auto host = MakeScreen("H");
  auto hostData = std::make_shared<Core::Dictionary>();
  host->SetContext(hostData);
  auto added = MakeScreen("A");
  auto addedChild = MakeScreen("AC", added->GetGameObject());
  added->LinkChildViewControllers();
  // Taken before the add, to compare with afterwards: AddChildViewController hands the context to
  // the added screen alone, unlike SetContext, which goes down the whole subtree.
  const auto before = addedChild->context();
  host->AddChildViewController(added);
  EXPECT_EQ(added->context(), hostData);
  EXPECT_EQ(addedChild->context(), before) << "the child's own children are not updated";
  EXPECT_EQ(Names(*host), std::vector<std::string>{"A"});

  // Added a second time on purpose, so the removal is tested against a repeated add.
  host->AddChildViewController(added);
  host->RemoveChildViewController(added);
  EXPECT_TRUE(host->childViewControllers().empty()) << "every entry of that screen goes";
}

TEST_F(ViewControllerTest, LinkingFindsTheNearestScreensIncludingInactiveOnes) {
  auto root = MakeScreen("R");
  // A plain object without a screen; the search looks through it and still finds A, but stops at A
  // and does not list A1.
  auto panel = Engine::GameObject::Create("Panel", root->GetGameObject());
  auto a = MakeScreen("A", panel.get());
  MakeScreen("A1", a->GetGameObject());
  auto inactive = MakeScreen("B", root->GetGameObject());
  inactive->GetGameObject()->SetActive(false);
  root->LinkChildViewControllers();
  EXPECT_EQ(Names(*root), (std::vector<std::string>{"A", "B"}));

  auto lonely = MakeScreen("L");
  lonely->LinkChildViewControllers();
  EXPECT_TRUE(lonely->childViewControllers().empty());

  root->autoManage = false;
  // The list held A and B from the earlier call. With automatic management off, linking again
  // empties it and does not leave the old entries standing.
  root->LinkChildViewControllers();
  EXPECT_TRUE(root->childViewControllers().empty());
}

TEST_F(ViewControllerTest, DefaultTransitionAnimator) {
  DefaultTransitionAnimator animator;
  auto below = MakeScreen("Below"), top = MakeScreen("Top");
  struct Row {
    UIViewControllerTransitionType type;
    // Alpha expected for the lower screen. Since each row starts at 0.5, that value means the
    // animator left it alone, while 0 means it was hidden.
    UIViewControllerPresentationMode mode;
    float belowAlpha;
  };
  for (const Row& row : {Row{.type = UIViewControllerTransitionType::Appear,
                                .mode = UIViewControllerPresentationMode::FullScreen, .belowAlpha = 0},
                         Row{.type = UIViewControllerTransitionType::Appear,
                                .mode = UIViewControllerPresentationMode::OverCurrentContext, .belowAlpha = 0.5f},
                         Row{.type = UIViewControllerTransitionType::Disappear,
                                .mode = UIViewControllerPresentationMode::FullScreen, .belowAlpha = 0.5f}}) {
    // Resets both groups, so no row inherits the alpha left by the one before it.
    below->rootCanvasGroup()->SetAlpha(0.5f);
    top->rootCanvasGroup()->SetAlpha(0.5f);
    top->presentationMode = row.mode;
    int completions = 0;
    animator.Transition(row.type, below, top, true, [&] { ++completions; });
    EXPECT_FLOAT_EQ(below->rootCanvasGroup()->alpha(), row.belowAlpha);
    EXPECT_FLOAT_EQ(top->rootCanvasGroup()->alpha(), 1);
    // No frame has run since the call, so the completion was invoked before Transition returned,
    // and exactly once.
    EXPECT_EQ(completions, 1);
  }
  // Both the lower screen and the completion callback are empty here, and the animator has to cope
  // with each.
  animator.Transition(UIViewControllerTransitionType::Appear, nullptr, top, false, {});  // empty stack
  EXPECT_FLOAT_EQ(top->rootCanvasGroup()->alpha(), 1);
}

TEST_F(ViewControllerTest, EmbedStretchesTheChildOverItsNewParent) {
  auto container = Engine::GameObject::Create("Container");
  auto& parent = Engine::RectTransform::GetOrAdd(*container);
  parent.SetSizeDelta({300, 500});
  auto screen = Engine::GameObject::Create("Screen");
  auto& child = Engine::RectTransform::GetOrAdd(*screen);
  // Position and pivot start away from their final values, so the checks below show that Embed
  // overwrites them.
  child.SetAnchoredPosition({40, -20});
  child.SetPivot({0, 1});
  RectTransformExtensions::Embed(child, parent);
  EXPECT_EQ(screen->Parent(), container.get());
  EXPECT_EQ(child.anchorMin(), Engine::Vector2(0, 0));
  EXPECT_EQ(child.anchorMax(), Engine::Vector2(1, 1));
  EXPECT_EQ(child.pivot(), Engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(child.offsetMin(), Engine::Vector2(0, 0));
  EXPECT_EQ(child.offsetMax(), Engine::Vector2(0, 0));
  // With anchors at the parent's corners and zero offsets, the size is the parent's own 300 by
  // 500.
  EXPECT_EQ(child.rect().width, 300);
  EXPECT_EQ(child.rect().height, 500);
}

// ---- The window -----------------------------------------------------------------------------------

class RecordingWindow : public UIWindow {
 public:
  int loads = 0, orientationChanges = 0;
  // When null, the window loads without a root, as in the orientation test.
  std::shared_ptr<UIViewController> rootOnLoad;  // the scene window's usual WindowDidLoad

 protected:
  void WindowDidLoad() override {
    ++loads;
    // Not animated, which is why the first appearance is logged without the "(animated)" mark.
    if (rootOnLoad) SetRootViewController(rootOnLoad, false);
  }
  void WindowOrientationChanged() override { ++orientationChanges; }
};

TEST_F(ViewControllerTest, WindowLoadsAtTheFirstRenderAndDrivesItsRoot) {
  auto root = MakeScreen("Root");
  auto window = Engine::GameObject::Create("Window")->AddComponent<RecordingWindow>();
  window->rootOnLoad = root;
  // Creating the window and its component does not load it yet; that waits for a frame.
  EXPECT_EQ(window->loads, 0);
  log.clear();
  engine.RunFrames(1);
  EXPECT_EQ(window->loads, 1);
  EXPECT_TRUE(window->isLoaded());
  EXPECT_EQ(window->rootViewController(), root);
  EXPECT_EQ(log, (std::vector<std::string>{"Root:DidLoad back=no", "Root:WillAppear", "Root:DidAppear first"}))
      << "the screen starts, then the window's first render drives it";
  engine.RunFrames(3);
  EXPECT_EQ(window->loads, 1) << "later renders load nothing";

  log.clear();
  // Setting the same root again repeats the appearance without a disappearance before it. It logs
  // "again" because a frame has ended since the first one.
  window->SetRootViewController(root, true);
  EXPECT_EQ(log, (std::vector<std::string>{"Root:WillAppear(animated)", "Root:DidAppear again"}));

  log.clear();
  // Losing focus takes the root through both disappear hooks and regaining it through both appear
  // hooks, each before NotifyFocus returns.
  Engine::Application::NotifyFocus(false);
  Engine::Application::NotifyFocus(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Root:WillDisappear", "Root:DidDisappear", "Root:WillAppear",
                                           "Root:DidAppear again"}));

  // Both handlers capture this vector by reference, so it has to outlive the last focus
  // notification sent below.
  std::vector<bool> asked;
  window->RegisterFocusPreHandler([&](bool focus) {
    asked.push_back(focus);
    return true;
  });
  log.clear();
  Engine::Application::NotifyFocus(false);
  EXPECT_TRUE(log.empty()) << "a pre-handler answering true takes the change";
  // Replaces the first handler. If both were kept, the next notification would add two entries and
  // the list would not be {false, true}.
  window->RegisterFocusPreHandler([&](bool focus) {
    asked.push_back(focus);
    return false;
  });
  Engine::Application::NotifyFocus(true);
  EXPECT_EQ(asked, (std::vector<bool>{false, true}));
  // Answering false lets the change through, so the two appear hooks run. The earlier loss of
  // focus had been taken by the handler, so no disappearance came before them.
  EXPECT_EQ(log.size(), 2u);

  log.clear();
  asked.clear();
  // The window still holds the screen when focus changes next, so it has to recognise a root that
  // exists in C++ but is destroyed in the engine.
  Engine::DestroyImmediate(root->GetGameObject());
  Engine::Application::NotifyFocus(false);
  EXPECT_TRUE(asked.empty()) << "a destroyed root ends the focus change before the pre-handler";
  EXPECT_EQ(log.size(), 1u) << "only the destroyed root's RemoveListeners";
}

TEST_F(ViewControllerTest, WindowReportsAnOrientationChangeOnceBothOrientationAndSizeChanged) {
  // Size and orientation are set before the window exists, so its first check sees a settled
  // portrait screen.
  Engine::Screen::SetSize(1080, 1920);
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
  auto window = Engine::GameObject::Create("Window")->AddComponent<RecordingWindow>();
  engine.RunFrames(1);
  EXPECT_EQ(window->orientationChanges, 1) << "the first check reports, against the zero values";

  Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
  // The turn stays pending across these frames and is not lost: it is reported once the size
  // follows.
  engine.RunFrames(2);
  EXPECT_EQ(window->orientationChanges, 1) << "the new size is not in effect yet";
  Engine::Screen::SetSize(1920, 1080);
  engine.RunFrames(2);
  // Two frames ran but the count rose by one, so the reported state becomes the base for later
  // comparisons.
  EXPECT_EQ(window->orientationChanges, 2);
  Engine::Screen::SetSize(1920, 1000);
  engine.RunFrames(1);
  EXPECT_EQ(window->orientationChanges, 2) << "a size change alone is no rotation";
}

}  // namespace
}  // namespace Orvex::Presentation
