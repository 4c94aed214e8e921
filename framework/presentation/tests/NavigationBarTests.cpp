/*
 * Tests the navigation bar against a real controller stack: which items show for the screen on
 * top, what the back button does, and how a modal lifts an item above itself. The fixture builds a
 * bar with a back button and two items, and the tests push or remove screens and read item states,
 * canvas sorting and a shared log. A screen's definition lists the identifiers of the items it
 * wants, and the bar matches them by value. Frames are run between stack changes, while many
 * checks come right after the change, because the bar reacts within the call itself.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweening.h"
#include "framework/presentation/navigation/UINavigationBar.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tests/NavigationTestSupport.h"

namespace Orvex::Presentation::Testing {
namespace {

using Mode = UIViewControllerPresentationMode;

// Stands in for the designer's animation component: records what the item asks of it.
class RecordingAnimation : public Engine::IAnimationSequenceController {
 public:
  // The name prefixes each log line, so the in and out animations of an item can be told apart.
  explicit RecordingAnimation(std::string name) : name_(std::move(name)) {}
  Engine::Sequence GenerateSequence() override { return Engine::Tweening::Sequence(); }
  // The callback is ignored and no time passes, so an animation counts as playing until Complete
  // or Kill is called.
  void Play(Engine::TweenCallback = {}) override {
    Log(name_ + ":play");
    playing_ = true;
  }
  void PlayForward(bool, Engine::TweenCallback) override {}
  void PlayBackwards(bool, Engine::TweenCallback) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {
    Log(name_ + ":complete");
    playing_ = false;
  }
  // Kill with true goes through Complete and leaves a log line; with false it only clears the flag
  // and is silent in the log.
  void Kill(bool complete) override {
    if (complete) Complete();
    playing_ = false;
  }
  bool IsPlaying() const override { return playing_; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }

 private:
  std::string name_;
  bool playing_ = false;
};

// A rule that turns down every controller, used to see what the bar does when an item is wanted
// but not allowed.
class Refuses : public UINavigationBarItemVisibilityValidator {
 public:
  bool CanBecomeVisible(const std::shared_ptr<UIViewController>&) override { return false; }
};

// Returns a new object on each call, so a lookup that compared pointers instead of values would
// find nothing.
std::shared_ptr<UINavigationBarItemIdentifier> Id(const std::string& value) {
  auto id = std::make_shared<UINavigationBarItemIdentifier>();
  id->value = value;
  return id;
}

class NavigationBarTest : public NavigationFixture {
 protected:
  // The object stays inactive until SetParts has handed over the items, the back button and the
  // stack, so nothing that runs on activation meets a bar without its parts. Start comes last,
  // once templateBar points at the finished bar.
  NavigationBarTest() {
    back = MakeItem("back");
    profile = MakeItem("profile");
    missions = MakeItem("missions");
    auto object = Engine::GameObject::Create("Bar");
    object->SetActive(false);
    bar = object->AddComponent<UINavigationBar>();
    bar->SetParts({profile, missions}, back, stack);
    object->SetActive(true);
    templateBar = bar;
    Start();
  }
  // Gives each item the layers the sorting tests look for, 1 at rest and 5 in front, and
  // animations logged as, for example, "profile.in" and "profile.out".
  std::shared_ptr<UINavigationBarItem> MakeItem(const std::string& value) {
    auto object = Engine::GameObject::Create(value);
    Engine::RectTransform::GetOrAdd(*object);
    auto canvas = object->AddComponent<Engine::Canvas>();
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto button = object->AddComponent<UI::UIButton>();
    auto item = object->AddComponent<UINavigationBarItem>();
    auto definition = std::make_shared<UINavigationBarItemDefinition>();
    definition->id = Id(value);
    definition->defaultLayer = 1;
    definition->foregroundLayer = 5;
    item->SetDefinition(definition);
    item->SetParts(canvas, group, button, std::make_shared<RecordingAnimation>(value + ".in"),
                   std::make_shared<RecordingAnimation>(value + ".out"));
    return item;
  }
  // Makes a screen whose definition asks for the named items. With responds set to false, the
  // screen also asks for no back button.
  std::shared_ptr<RecordingScreen> Screen(const std::string& name, std::vector<std::string> items, bool responds = true) {
    auto screen = MakeScreen(name);
    screen->definition = std::make_shared<UIViewControllerDefinition>();
    screen->definition->respondsToBackButton = responds;
    for (const auto& value : items) screen->definition->navigationBarItems.push_back(Id(value));
    return screen;
  }
  using State = UINavigationBarItem::State;
  // The order is back, profile, missions, and the expected lists in the tests rely on it.
  std::vector<State> States() const { return {back->state(), profile->state(), missions->state()}; }

  std::shared_ptr<UINavigationBarItem> back, profile, missions;
  std::shared_ptr<UINavigationBar> bar;
};

// Only a FullScreen controller changes the bar. A shows profile without a back button since
// nothing lies below it; B shows back and missions; C is over the current context and leaves both
// as they were; D turns the back button off through its definition.
TEST_F(NavigationBarTest, EachFullScreenControllerDecidesTheItems) {
  stack->Add(Screen("A", {"profile"}), false, Mode::FullScreen);
  EXPECT_EQ(States(), (std::vector{State::Hidden, State::Visible, State::Hidden})) << "one screen: no back button";
  engine.RunFrames(3);
  stack->Add(Screen("B", {"missions"}), false, Mode::FullScreen);
  EXPECT_EQ(States(), (std::vector{State::Visible, State::Hidden, State::Visible}));
  engine.RunFrames(3);
  stack->Add(Screen("C", {}), false, Mode::OverCurrentContext);
  EXPECT_EQ(States(), (std::vector{State::Visible, State::Hidden, State::Visible})) << "over the context: unchanged";
  engine.RunFrames(3);
  stack->Add(Screen("D", {"profile"}, false), false, Mode::FullScreen);
  EXPECT_EQ(States(), (std::vector{State::Hidden, State::Visible, State::Hidden})) << "not responding: back hidden";
  engine.RunFrames(3);

  // Both rules are replaced after D has hidden the two items. E would normally bring back the back
  // button and missions, so seeing both still hidden shows that the rules were consulted.
  back->definition()->visibilityValidator = std::make_shared<Refuses>();
  missions->definition()->visibilityValidator = std::make_shared<Refuses>();
  stack->Add(Screen("E", {"missions", "profile"}), false, Mode::FullScreen);
  EXPECT_EQ(States(), (std::vector{State::Hidden, State::Visible, State::Hidden}))
      << "a refusing back rule keeps the state; a refusing item rule hides it";
}

// A missing definition is valid input and means no items and no back button, even though A lies
// below. The name check confirms that the screen was still added.
TEST_F(NavigationBarTest, AScreenWithoutADefinitionHidesEveryItemAndTheBackButton) {
  stack->Add(Screen("A", {"profile"}), false, Mode::FullScreen);
  engine.RunFrames(3);
  stack->Add(MakeScreen("Bare"), false, Mode::FullScreen);
  EXPECT_EQ(States(), (std::vector{State::Hidden, State::Hidden, State::Hidden}));
  engine.RunFrames(3);
  EXPECT_EQ(Names(), (Lines{"A", "Bare"}));
}

// The first click comes with A alone on the stack and must change nothing, since removing it would
// leave no screen. The second comes with B above A and removes B.
TEST_F(NavigationBarTest, TheBackButtonRemovesTheTopButNeverTheLast) {
  stack->Add(Screen("A", {}), false, Mode::FullScreen);
  engine.RunFrames(3);
  back->onClick().Raise();
  engine.RunFrames(3);
  EXPECT_EQ(Names(), Lines{"A"});
  stack->Add(Screen("B", {}), false, Mode::FullScreen);
  engine.RunFrames(3);
  back->onClick().Raise();
  engine.RunFrames(3);
  EXPECT_EQ(Names(), Lines{"A"});
}

// Passing true plays the animation and lets it run; false plays it and completes it at once. Hide
// first completes the in animation still running from Show, so the two do not overlap. By the last
// Show the out animation is finished, so it is not completed again.
TEST_F(NavigationBarTest, ShowAndHidePlayOnlyOnAChange) {
  // Drops whatever the fixture logged while setting up, so only the calls below are compared.
  TakeLog();
  profile->Show(true);
  profile->Show(true);
  EXPECT_EQ(TakeLog(), Lines{"profile.in:play"}) << "a visible item plays nothing";
  profile->Hide(false);
  EXPECT_EQ(TakeLog(), (Lines{"profile.in:complete", "profile.out:play", "profile.out:complete"}));
  profile->Show(false);
  EXPECT_EQ(TakeLog(), (Lines{"profile.in:play", "profile.in:complete"}));
}

TEST_F(NavigationBarTest, SingleItemsAreFoundByValueAndRaisedAboveModals) {
  EXPECT_EQ(bar->GetItemByIdentifier(*Id("missions")), missions) << "another identifier object, the same value";
  EXPECT_EQ(bar->GetItemByIdentifier(*Id("back")), nullptr) << "the back button is not searched";
  EXPECT_EQ(bar->GetItemByIdentifier(*Id("none")), nullptr);

  missions->Hide(false);
  // In front, the item gets its foreground layer 5 and order 100, and it cannot be clicked. Its
  // state remains Hidden, so alpha 1 is a temporary override.
  bar->SendNavigationBarItemToFront(*Id("missions"), false);
  // Refers to the component itself, so the later checks read its current values after each call.
  const auto& canvas = *missions->GetComponent<Engine::Canvas>();
  auto group = missions->GetComponent<Engine::CanvasGroup>();
  EXPECT_TRUE(canvas.overrideSorting());
  EXPECT_EQ(canvas.sortingLayerID(), 5);
  EXPECT_EQ(canvas.sortingOrder(), 100);
  EXPECT_EQ(group->alpha(), 1) << "a hidden item shows while it is in front";
  EXPECT_FALSE(missions->button()->interactable());
  // Undoes the raise: layer and order return to 1, clicks work again, and alpha drops to 0 because
  // the item is still Hidden.
  bar->SendNavigationBarItemToBack(*Id("missions"));
  EXPECT_FALSE(canvas.overrideSorting());
  EXPECT_EQ(canvas.sortingLayerID(), 1);
  EXPECT_EQ(canvas.sortingOrder(), 1);
  EXPECT_EQ(group->alpha(), 0);
  EXPECT_TRUE(missions->button()->interactable());
  EXPECT_EQ(missions->state(), State::Hidden);

  bar->SendNavigationBarItemToFront(*Id("back"), true);
  EXPECT_EQ(back->GetComponent<Engine::Canvas>()->sortingOrder(), 100) << "the back button is reached by identifier";
  // An unknown identifier must be ignored. There is nothing to compare, so the check is that the
  // call returns normally.
  bar->HideNavigationBarItem(*Id("none"), false);
}

// ---- Modal screens highlight their item ------------------------------------------------------------

class ModalView : public BaseViewControllerView {};
class IModalView {
 public:
  virtual ~IModalView() = default;
};
// Serves both as the screen's view component and as the interface its presenter binds to, so one
// object can fill both roles.
class PresentedView : public BaseViewControllerView, public IModalView {
 public:
  void AddListeners() override { Log("view:AddListeners"); }
  void RemoveListeners() override { Log("view:RemoveListeners"); }
};
class ModalPresenter : public IPresenter<IModalView> {
 public:
  void Bind(std::shared_ptr<IModalView>) override { Log("presenter:Bind"); }
  void Unbind() override { Log("presenter:Unbind"); }
};

// Leaves the object inactive on purpose: the caller assigns the definition first and then
// activates it, so the definition is already in place when activation runs.
template <class TScreen, class TView>
std::shared_ptr<TScreen> BuildScreen(const std::string& name, std::shared_ptr<typename TScreen::View> = nullptr) {
  auto object = Engine::GameObject::Create(name);
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<TView>();
  auto screen = object->AddComponent<TScreen>();
  screen->view = view;
  return screen;
}

class PlainModal : public ModalViewController<ModalView> {
 public:
  void AddListeners() override { Log("screen:AddListeners"); }
  void RemoveListeners() override { Log("screen:RemoveListeners"); }
};
// Naming a view interface and a presenter type selects the variant that also binds a presenter;
// PlainModal gives only a view.
class PresenterModal : public ModalViewController<PresentedView, IModalView, ModalPresenter> {
 public:
  void AddListeners() override { Log("screen:AddListeners"); }
  void RemoveListeners() override { Log("screen:RemoveListeners"); }
};

// A plain modal raises its item when it loads and lowers it when it is disposed of. Profile goes
// from order 100 to 1, and removing the modal also destroys it.
TEST_F(NavigationBarTest, APlainModalHighlightsItsItemOncePerLife) {
  stack->Add(Screen("Home", {}), false, Mode::FullScreen);
  engine.RunFrames(3);
  auto modal = BuildScreen<PlainModal, ModalView>("M");
  auto definition = std::make_shared<ModalViewControllerDefinition>();
  definition->shouldHighlightNavigationBarItem = true;
  definition->navigationBarItem = Id("profile");
  modal->definition = definition;
  modal->GetGameObject()->SetActive(true);
  stack->Add(modal, false, Mode::OverCurrentContext);
  engine.RunFrames(3);
  const auto& canvas = *profile->GetComponent<Engine::Canvas>();
  EXPECT_EQ(canvas.sortingOrder(), 100) << "in front after ViewDidLoad";
  stack->Remove(modal, false);
  engine.RunFrames(3);
  EXPECT_EQ(canvas.sortingOrder(), 1) << "back when it is disposed of";
  EXPECT_TRUE(modal->isNullOrDestroyed()) << "released";

  // Names an item but does not ask for a highlight. Order 0 means missions was left alone, since
  // an item that has been raised and lowered ends at 1.
  auto quiet = BuildScreen<PlainModal, ModalView>("Q");
  quiet->definition = std::make_shared<ModalViewControllerDefinition>();
  quiet->definition->navigationBarItem = Id("missions");
  quiet->GetGameObject()->SetActive(true);
  stack->Add(quiet, false, Mode::OverCurrentContext);
  engine.RunFrames(3);
  EXPECT_EQ(missions->GetComponent<Engine::Canvas>()->sortingOrder(), 0) << "no highlight asked: the bar is untouched";
}

TEST_F(NavigationBarTest, APresenterModalHighlightsOnEveryAppearanceAndBindsItsPresenter) {
  // The test creates no presenter itself, so the type has to be registered before the modal is
  // activated and binds one.
  Core::DependencyContainer::Instance().Register<ModalPresenter, ModalPresenter>();
  stack->Add(Screen("Home", {}), false, Mode::FullScreen);
  engine.RunFrames(3);
  TakeLog();
  auto modal = BuildScreen<PresenterModal, PresentedView>("M");
  auto definition = std::make_shared<ModalViewControllerDefinition>();
  definition->shouldHighlightNavigationBarItem = true;
  definition->navigationBarItem = Id("profile");
  modal->definition = definition;
  modal->GetGameObject()->SetActive(true);
  // Activation alone does this, before the modal is on the stack: the presenter is bound first,
  // then the screen adds its listeners, then the view.
  EXPECT_EQ(TakeLog(), (Lines{"presenter:Bind", "screen:AddListeners", "view:AddListeners"}));
  const auto& canvas = *profile->GetComponent<Engine::Canvas>();
  stack->Add(modal, false, Mode::FullScreen);
  EXPECT_EQ(canvas.sortingOrder(), 100);
  engine.RunFrames(3);
  // Two rounds show that the highlight follows each disappearance and return, not just the first.
  // When the cover is removed, the item is back at 100 before any frame runs.
  for (int round = 0; round < 2; ++round) {
    auto cover = Screen("Cover", {});
    stack->Add(cover, false, Mode::FullScreen);
    engine.RunFrames(3);
    EXPECT_EQ(canvas.sortingOrder(), 1) << "back after it disappeared, round " << round;
    stack->Remove(cover, false);
    EXPECT_EQ(canvas.sortingOrder(), 100) << "in front again as it reappears, round " << round;
    engine.RunFrames(3);
  }
  // Keeps only Home, the bottom controller, so the modal is dropped without Remove being called on
  // it. It must still be torn down completely.
  stack->Set({stack->allViewControllers().front()}, false);
  engine.RunFrames(3);
  EXPECT_TRUE(modal->isNullOrDestroyed()) << "dropped by Set: released";
  // Filters the log down to teardown lines, as it also holds animation entries and other output
  // since the last TakeLog.
  Lines teardown;
  for (const auto& line : TakeLog())
    if (line.ends_with("RemoveListeners") || line.ends_with("Unbind")) teardown.push_back(line);
  // The listeners go first, screen then view, and the presenter is unbound last, so it stays bound
  // for as long as listeners are attached.
  EXPECT_EQ(teardown, (Lines{"screen:RemoveListeners", "view:RemoveListeners", "presenter:Unbind"}));
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
