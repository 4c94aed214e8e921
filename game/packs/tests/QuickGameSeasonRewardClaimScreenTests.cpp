// The quick-game season reward claim screen on the engine harness: a reward claim screen whose
// rewards load with its view, driven by the quick game's claim presenter.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/packs/presentation/QuickGameSeasonRewardClaimViewController.h"

namespace VNT::Packs {
namespace {

// Both load methods raise the same counter, so a count of 1 means one load of either kind. The
// bound view is kept so that the test can compare it with the screen's own.
class CountingPresenter final : public Modes::IQuickGameSeasonRewardClaimPresenter {
 public:
  void Bind(std::shared_ptr<Modes::IQuickGameSeasonRewardClaimView> v) override { view = std::move(v); }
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
  std::shared_ptr<Modes::IQuickGameSeasonRewardClaimView> view;
  int loads = 0;
};

TEST(QuickGameSeasonRewardClaimScreenTest, IsARewardClaimScreenWhoseRewardsLoadWhenItWillFirstAppear) {
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  auto presenter = std::make_shared<CountingPresenter>();
  container.RegisterSingleton<Modes::IQuickGameSeasonRewardClaimPresenter>(presenter);

  auto screen = Engine::GameObject::Create("QuickGameSeasonRewardClaim");
  Engine::RectTransform::GetOrAdd(*screen);
  // Inactive until the controller has its view, so activation does not run on a half-built screen.
  screen->SetActive(false);
  screen->AddComponent<Engine::Canvas>();
  screen->AddComponent<Engine::CanvasGroup>();
  auto view = screen->AddComponent<QuickGameSeasonRewardClaimView>();
  auto controller = screen->AddComponent<QuickGameSeasonRewardClaimViewController>();
  controller->view = view;
  // Checked at run time through the pointer, so the screen can be found by code that knows only
  // the interface.
  EXPECT_NE(dynamic_cast<Progression::IRewardClaimViewController*>(controller.get()), nullptr);
  screen->SetActive(true);
  engine.RunFrames(2);
  // Called directly, as there is no navigation stack here to announce the appearance.
  controller->ViewWillAppear(false);
  // One load in total: had activation or the two frames started a load of their own, the count
  // would be 2.
  EXPECT_EQ(presenter->loads, 1);
  EXPECT_EQ(presenter->view, view);
  // The screen goes first and gets a frame to tear down while its presenter is still registered;
  // the container is cleared after that.
  Engine::DestroyImmediate(screen.get());
  engine.RunFrames(1);
  container.ClearAll();
}

}  // namespace
}  // namespace VNT::Packs
