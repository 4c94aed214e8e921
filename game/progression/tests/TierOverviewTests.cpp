// The tier overview screen asks its presenter when it loads: the view gets every tier of the
// session's tier list and the franchise's current tier points (not its highest).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "game/progression/presentation/TierOverview.h"

namespace VNT::Progression {
namespace {

TEST(TierOverviewTest, TheScreenShowsEveryTierWithTheFranchisesCurrentPointsWhenItLoads) {
  Engine::Testing::EngineHarness engine;
  Orvex::Content::TierViewModelList tiers;
  for (std::int32_t level : {3, 2, 1}) {
    auto tier = std::make_shared<Orvex::Content::TierViewModel>();
    tier->level = level, tier->minPoints = (3 - level) * 100, tier->maxPoints = (4 - level) * 100;
    tiers.push_back(tier);
  }
  auto tier = std::make_shared<Orvex::Content::Tier>();
  tier->SetTiers(tiers, 150);
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  struct Case {
    const char* name;
    bool withFranchise;
    std::int32_t points;
  };
  const Case cases[] = {{"the franchise's current points", true, 210}, {"no franchise: 0", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    franchise->Reset();
    if (c.withFranchise) {
      auto own = std::make_shared<Account::FranchiseViewModel>();
      own->tierPoints = 210, own->highestTierPoints = 290;
      franchise->SetCurrent(own);
    }
    auto object = Engine::GameObject::Create("TierOverview");
    Engine::RectTransform::GetOrAdd(*object);
    object->SetActive(false);
    auto view = object->AddComponent<TierOverviewView>();
    auto controller = object->AddComponent<TierOverviewViewController>();
    controller->view = view;
    controller->Constructor(std::make_shared<TierOverviewPresenter>(std::make_shared<Orvex::Core::MessageBus>(), tier, franchise));
    EXPECT_TRUE(view->tiers().empty()) << "nothing before the screen loads";
    controller->ViewDidLoad();
    EXPECT_EQ(view->tiers(), tiers);
    EXPECT_EQ(view->tierPoints(), c.points);
    Engine::DestroyImmediate(object.get());
  }
}

}  // namespace
}  // namespace VNT::Progression
