#include <gtest/gtest.h>

#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/anim/Tweening.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tests/NavigationTestSupport.h"

namespace Orvex::Presentation::Testing {
namespace {

class IListView {
 public:
  virtual ~IListView() = default;
};
class ListView : public BaseViewControllerView, public IListView {};
class WrongView : public BaseViewControllerView {};

class ListPresenter : public IPresenter<IListView> {
 public:
  bool bound = false;
  void Bind(std::shared_ptr<IListView>) override { bound = true; }
  void Unbind() override { bound = false; }
};

class ListScreen : public ViewController<ListView, IListView, ListPresenter> {
 public:
  const std::shared_ptr<ListPresenter>& presenter() const { return _presenter; }
};
class WrongScreen : public EmbeddedViewController<WrongView, IListView, ListPresenter> {
 public:
  const std::shared_ptr<ListPresenter>& presenter() const { return _presenter; }
};
class Pane : public EmbeddedViewController<ListView> {};

// Counts the sequences asked of it.
class CountingAnimation : public Engine::Testing::SequenceControllerStub {
 public:
  int generated = 0;
  Engine::Sequence GenerateSequence() override {
    ++generated;
    return Engine::Tweening::Sequence();
  }
};

template <class TScreen, class TView>
std::shared_ptr<TScreen> Build(const std::string& name, std::function<void(TScreen&, Engine::GameObject&)> more = {}) {
  auto object = Engine::GameObject::Create(name);
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto screen = object->AddComponent<TScreen>();
  screen->view = object->AddComponent<TView>();
  if (more) more(*screen, *object);
  object->SetActive(true);
  return screen;
}

class ScreenBasesTest : public NavigationFixture {
 protected:
  ScreenBasesTest() { Core::DependencyContainer::Instance().Register<ListPresenter, ListPresenter>(); }
};

TEST_F(ScreenBasesTest, APresenterScreenGetsItsOwnPresenterBoundAndUnbound) {
  auto first = Build<ListScreen, ListView>("First");
  auto second = Build<ListScreen, ListView>("Second");
  ASSERT_TRUE(first->presenter());
  EXPECT_TRUE(first->presenter()->bound);
  EXPECT_NE(first->presenter(), second->presenter()) << "one presenter per screen";
  auto presenter = first->presenter();
  Engine::DestroyImmediate(first->GetGameObject());
  EXPECT_FALSE(presenter->bound);
}

TEST_F(ScreenBasesTest, AViewWithoutTheInterfaceFailsTheBinding) {
  Engine::ConsoleCapture console;
  auto screen = Build<WrongScreen, WrongView>("Wrong");
  ASSERT_TRUE(screen->presenter()) << "kept, unbound";
  EXPECT_FALSE(screen->presenter()->bound);
  bool castReported = false;
  for (const auto& entry : console.Entries())
    if (entry.exception) try {
        std::rethrow_exception(entry.exception);
      } catch (const Engine::InvalidCastException&) {
        castReported = true;
      } catch (...) {
      }
  EXPECT_TRUE(castReported);
}

TEST_F(ScreenBasesTest, DisposalGivesTheInstanceBackAndDestroysTheObject) {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(
      "Pane",
      [] {
        return Build<Pane, ListView>("Pane")->GetGameObject()->SharedAs<Engine::GameObject>();
      },
      [](const std::shared_ptr<Engine::GameObject>&) { Log("instance released"); });
  auto definition = std::make_shared<DeeplinkDefinition>();
  definition->viewControllerTemplate = "Pane";
  std::shared_ptr<UIViewController> pane;
  definition->CreateViewController([&](auto s) { pane = std::move(s); }, nullptr);
  ASSERT_TRUE(pane);
  TakeLog();
  pane->HandleDestroy();
  EXPECT_EQ(TakeLog(), Lines{"instance released"});
  engine.RunFrames(1);
  EXPECT_TRUE(pane->isNullOrDestroyed());

  auto loose = Build<Pane, ListView>("Loose");
  loose->HandleDestroy();
  engine.RunFrames(1);
  EXPECT_TRUE(loose->isNullOrDestroyed()) << "an object the facility did not make is destroyed too";
}

TEST_F(ScreenBasesTest, TransitionsAskForANewSequenceEachTimeAndGridsListTheirTiles) {
  auto appear = std::make_shared<CountingAnimation>();
  auto disappear = std::make_shared<CountingAnimation>();
  auto grid = Build<GridViewController, GridView>("Grid", [&](GridViewController& g, Engine::GameObject& object) {
    g.SetAnimations(appear, disappear);
    for (const char* name : {"T1", "T2"}) {
      auto tile = Engine::GameObject::Create(name, &object);
      tile->AddComponent<RecordingScreen>();
    }
  });
  grid->GenerateAppear();
  grid->GenerateAppear();
  grid->GenerateDisappear();
  EXPECT_EQ(appear->generated, 2);
  EXPECT_EQ(disappear->generated, 1);
  grid->LinkChildViewControllers();
  ASSERT_EQ(grid->tileViewControllers().size(), 2u);
  EXPECT_EQ(NameOf(grid->tileViewControllers()[1].get()), "T2");
}

TEST_F(ScreenBasesTest, AStandardPresenterScreenLaysOutItsGroupsWhenItLoads) {
  auto screen = Build<ListScreen, ListView>("List", [](ListScreen& s, Engine::GameObject& object) {
    auto column = Engine::GameObject::Create("Column", &object);
    Engine::RectTransform::GetOrAdd(*column).SetSizeDelta({100, 300});
    auto group = column->AddComponent<Engine::VerticalLayoutGroup>();
    for (int i = 0; i < 2; ++i) {
      auto row = Engine::GameObject::Create("Row", column.get());
      Engine::RectTransform::GetOrAdd(*row).SetSizeDelta({100, 40});
    }
    s._layoutGroups = {group};
  });
  screen->ViewDidLoad();  // before any frame (and its layout pass) has run
  auto column = screen->GetGameObject()->GetChild(0);
  const auto second = Engine::RectTransform::GetOrAdd(*column->GetChild(1)).anchoredPosition();
  const auto first = Engine::RectTransform::GetOrAdd(*column->GetChild(0)).anchoredPosition();
  EXPECT_NE(first.y, second.y) << "rows placed one under the other before the first frame is drawn";
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
