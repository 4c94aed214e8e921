// The league reward claim screen's controller on the engine harness: the rewards load with the
// view and only the first appearance starts the view's appear animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/packs/presentation/LeagueRewardClaimViewController.h"

namespace VNT::Packs {
namespace {

// Hands the view a real sequence with nothing in it but an interval of 3, so it is still playing
// when the test checks IsPlaying right after the first appearance.
class CountedSequences final : public Engine::Testing::SequenceControllerStub {
 public:
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(3);
    return sequence;
  }
  int generated = 0;
};

// Both ways of loading add to the same counter, so the test holds whichever one is called. The
// tasks come back already completed, and the bound view is kept for the test to compare.
class CountingPresenter final : public Leagues::ILeagueRewardClaimPresenter {
 public:
  void Bind(std::shared_ptr<Leagues::ILeagueRewardClaimView> v) override { view = std::move(v); }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    ++loads;
    return Engine::CompletedTask();
  }
  Engine::Task<void> LoadDataFilteredAsync(std::shared_ptr<Orvex::Content::TagFilter>) override {
    ++loads;
    return Engine::CompletedTask();
  }
  Engine::Task<void> ClaimRewardsAsync(Progression::UserRewardsById) override { return Engine::CompletedTask(); }
  std::shared_ptr<Leagues::ILeagueRewardClaimView> view;
  int loads = 0;
};

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

TEST(LeagueRewardClaimScreenTest, TheRewardsLoadOnTheFirstWillAppearAndOnlyTheFirstAppearanceStartsTheAnimation) {
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The container is one instance for the whole process. It is cleared here and again at the end,
  // so registrations pass neither into this test nor out of it.
  container.ClearAll();
  auto presenter = std::make_shared<CountingPresenter>();
  // Registered as a singleton so that the presenter resolved by the screen is the very object
  // whose counters the test reads.
  container.RegisterSingleton<Leagues::ILeagueRewardClaimPresenter>(presenter);

  auto screen = Ui("LeagueRewardClaim");
  // Inactive until the view's fields and the controller are set, as activation is what binds the
  // presenter to the view.
  screen->SetActive(false);
  screen->AddComponent<Engine::Canvas>();
  screen->AddComponent<Engine::CanvasGroup>();
  auto view = screen->AddComponent<Leagues::LeagueRewardClaimView>();
  view->_canvasGroup = Ui("Content", screen.get())->AddComponent<Engine::CanvasGroup>();
  auto appear = std::make_shared<CountedSequences>();
  view->_appearAllSequenceController = appear;
  auto controller = screen->AddComponent<LeagueRewardClaimViewController>();
  controller->view = view;
  EXPECT_NE(dynamic_cast<Progression::IRewardClaimViewController*>(controller.get()), nullptr);

  screen->SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(presenter->loads, 0) << "nothing loads before the screen will appear";
  EXPECT_EQ(presenter->view, view) << "the presenter drives this view";
  controller->ViewWillAppear(false);
  EXPECT_EQ(presenter->loads, 1);
  EXPECT_EQ(appear->generated, 0) << "nothing plays before the screen appears";

  controller->ViewDidAppear(false);
  EXPECT_EQ(appear->generated, 1);
  EXPECT_TRUE(view->_sequence.IsPlaying());
  // A repeated ViewDidAppear on its own is tried first, then a full round of both calls with the
  // other flag value. Neither may raise a count above 1.
  controller->ViewDidAppear(false);
  engine.RunFrames(2);
  controller->ViewWillAppear(true);
  controller->ViewDidAppear(true);
  EXPECT_EQ(appear->generated, 1) << "later appearances leave the animation alone";
  EXPECT_EQ(presenter->loads, 1) << "and load nothing again";

  // The screen is destroyed while the harness still exists and before the container is emptied.
  Engine::DestroyImmediate(screen.get());
  container.ClearAll();
}

}  // namespace
}  // namespace VNT::Packs
