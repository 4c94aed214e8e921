/*
 * Gives the tests one log in which screens, animator and stack events all write, so that order
 * across them can be compared. The fixture points gLog at its own vector, builds an inactive stack
 * and leaves waking it to Start, which supplies the template data first and then attaches the
 * recorders. Definition registers screen factories that count their instances. The destructor
 * resets the global registries, so nothing carries over into the next test.
 */
#pragma once
// Shared pieces of the navigation tests: screens that record their hooks, a stack with its view,
// deep-link definitions over screen templates registered as assets by key, and restrictions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/DeviceFacts.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"
#include "framework/presentation/navigation/UIViewControllerTransitionAnimator.h"

namespace Orvex::Presentation::Testing {

// Not owned: it points into the living fixture and is null outside one, when Log drops its lines.
inline std::vector<std::string>* gLog = nullptr;
inline void Log(std::string line) {
  if (gLog) gLog->push_back(std::move(line));
}

// Gives "?" for a null screen or one without an object, so hooks that run late can still be
// logged.
inline std::string NameOf(const UIViewController* screen) {
  return screen && screen->GetGameObject() ? screen->GetGameObject()->Name() : "?";
}

// A screen that writes its hooks under its object's name.
class RecordingScreen : public UIViewController {
 public:
  // Null unless a test sets it; this is how a test gives a screen its own transition animator.
  std::shared_ptr<UIViewControllerDefinition> definition;

  // Sets the base's canvas and group by hand, as there is no template to fill them. The tests read
  // them back through rootCanvas() and rootCanvasGroup().
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
  std::shared_ptr<UIViewControllerDefinition> baseDefinition() const override { return definition; }
  void ViewDidLoad() override { Log(NameOf(this) + ":DidLoad"); }
  void ViewWillAppear(bool) override { Log(NameOf(this) + ":WillAppear"); }
  void ViewDidAppear(bool) override { Log(NameOf(this) + ":DidAppear"); }
  void ViewWillDisappear(bool) override { Log(NameOf(this) + ":WillDisappear"); }
  void ViewDidDisappear(bool) override { Log(NameOf(this) + ":DidDisappear"); }
  // Only logs; the base's version is not called from here.
  void HandleDestroy() override { Log(NameOf(this) + ":HandleDestroy"); }
};

// A screen object with root canvas and canvas group.
inline std::shared_ptr<RecordingScreen> MakeScreen(const std::string& name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto screen = object->AddComponent<RecordingScreen>();
  screen->Supply(canvas, group);
  return screen;
}

// A restriction answering `available` (or failing), counting its asks.
class FixedRestriction : public ContentRestrictionBase {
 public:
  bool available = true;
  bool fail = false;
  int asked = 0;
  std::shared_ptr<Core::Dictionary> lastContext;
  // Counts the ask before anything else, so failed asks count too. A failure wins over
  // `available`. The "touched" entry goes into the caller's own dictionary, which shows whether
  // the context handed on is shared or copied.
  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Core::Dictionary> context) override {
    ++asked;
    lastContext = context;
    if (context) context->Set("touched", Core::Value(true));
    // The error travels in the returned task, so the caller meets it on reading the result and not
    // at the call.
    if (fail) return Engine::Task<bool>::FromException(Engine::InvalidOperationException("restriction broke"));
    return Engine::Task<bool>::FromResult(available);
  }
};

// An animator that holds the transition until the test finishes it.
class HeldAnimator : public UIViewControllerTransitionAnimator {
 public:
  std::vector<std::function<void()>> pending;
  // Keeps the completion instead of running it, which leaves the stack's change open. A missing
  // side is logged as "-", so a transition from nothing to A reads "Appear ->A".
  void Transition(UIViewControllerTransitionType type, std::shared_ptr<UIViewController> from,
                  std::shared_ptr<UIViewController> to, bool, std::function<void()> completion) override {
    Log(std::string("transition:") + (type == UIViewControllerTransitionType::Appear ? "Appear " : "Disappear ") +
        (from ? NameOf(from.get()) : "-") + ">" + (to ? NameOf(to.get()) : "-"));
    pending.push_back(std::move(completion));
  }
  void FinishAll() {
    // The completions are moved out before they run, because one of them may start the next
    // transition and push into `pending`. That would upset a loop over the same vector, and the
    // new transition must stay held for the next call.
    auto all = std::move(pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pending.clear();
    for (auto& c : all) c();
  }
};

// Owns the engine, bus, stack and log for one test. The stack is not usable until Start has been
// called.
class NavigationFixture : public ::testing::Test {
 protected:
  NavigationFixture() {
    gLog = &log;
    Core::DependencyContainer::Instance().RegisterSingleton<Core::IMessageBus>(bus);
    auto object = Engine::GameObject::Create("Nav");
    // Kept inactive so that the controller does not wake before SetTemplate has given it its view.
    object->SetActive(false);
    auto& rect = Engine::RectTransform::GetOrAdd(*object);
    auto viewObject = Engine::GameObject::Create("View", object.get());
    view = Engine::RectTransform::GetOrAdd(*viewObject).SharedAs<Engine::RectTransform>();
    (void)rect;
    stack = object->AddComponent<UINavigationController>();
  }
  ~NavigationFixture() override {
    // Cleared first, since members are destroyed after this body and hooks run by then should not
    // be recorded.
    gLog = nullptr;
    Core::DependencyContainer::Instance().ClearAll();
    // The registered factories capture the fixture, so they must not outlive it.
    Engine::AssetRegistry::Clear();
    Engine::DeviceFacts::Reset();
    Engine::ExternalBrowser::Reset();
    Engine::Screen::Reset();
  }

  // Activates the stack with its template data; records its events.
  void Start(std::vector<std::shared_ptr<UIDeepLinkDefinition>> preload = {}, bool backButton = true) {
    // Must come before activation, which is when the controller puts this data to use. The bar
    // stays null unless a test sets it.
    stack->SetTemplate(view, templateBar, std::move(preload), backButton);
    stack->GetGameObject()->SetActive(true);
    // Builds one recorder per event. It keeps only the pointer, which is fine for the string
    // literals passed below.
    auto record = [](const char* what) {
      return [what](std::shared_ptr<UIViewController> s) { Log(std::string("ev:") + what + " " + NameOf(s.get())); };
    };
    // Attached after activation, so events raised during the wake-up itself are not in the log.
    stack->OnViewControllerDidLoad.Add(record("DidLoad"));
    stack->OnViewControllerWillAppear.Add(record("WillAppear"));
    stack->OnViewControllerDidAppear.Add(record("DidAppear"));
    stack->OnViewControllerWillDisappear.Add(record("WillDisappear"));
    stack->OnViewControllerDidDisappear.Add(record("DidDisappear"));
    stack->OnViewControllerWillUnload.Add(record("WillUnload"));
    stack->OnUserWantsToQuit.Add([] { Log("ev:Quit"); });
  }

  // A definition over a screen template registered under `key`; each instance is named `key`.
  std::shared_ptr<DeeplinkDefinition> Definition(const std::string& key, std::string url = {},
                                                 UIViewControllerPresentationMode mode = UIViewControllerPresentationMode::FullScreen) {
    // The factory runs once for each instance made, so created[key] tells building anew from
    // reuse.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [this, key] {
      auto screen = MakeScreen(key);
      ++created[key];
      return screen->GetGameObject()->SharedAs<Engine::GameObject>();
    });
    auto definition = std::make_shared<DeeplinkDefinition>();
    definition->viewControllerTemplate = key;
    definition->url = std::move(url);
    definition->presentationMode = mode;
    return definition;
  }

  // Lists from the bottom to the top, so the last name is the screen in front.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& s : stack->allViewControllers()) names.push_back(NameOf(s.get()));
    return names;
  }
  // Returns the lines and empties the log; a second call without new activity gives an empty list.
  std::vector<std::string> TakeLog() {
    auto out = std::move(log);
    log.clear();
    return out;
  }

  // Declared before the engine, and so destroyed after it. The stack and view come later and are
  // released first.
  std::vector<std::string> log;
  std::map<std::string, int> created;
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Core::MessageBus> bus = std::make_shared<Core::MessageBus>();
  std::shared_ptr<Engine::RectTransform> view;
  std::shared_ptr<UINavigationController> stack;
  std::shared_ptr<UINavigationBar> templateBar;
};

using Lines = std::vector<std::string>;

}  // namespace Orvex::Presentation::Testing
