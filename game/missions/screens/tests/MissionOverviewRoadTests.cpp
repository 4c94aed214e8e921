// A mission claimed from the overview at the stand-in: the content preload fills the session list,
// the overview presenter claims with the real claim action, the reward router takes the grants and
// animates the balance, and the claim's notification refreshes the overview with the mission claimed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/actions/ScriptableActionBuilders.h"
#include "game/missions/presentation/tests/MissionPresentationTestSupport.h"
#include "game/missions/screens/MissionOverviewPresenter.h"
#include "game/progression/rewards/router/RewardRouter.h"
#include "game/shop/presentation/BalanceAnimateMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Missions {
namespace {

using Lines = std::vector<std::string>;

// Turns each callback of the view into one line of text in a log it doesn't own. The test passes
// the fixture's log, where the lines of the message listeners are looked up too, so view calls and
// messages can be checked together. The log must outlive this view.
class OverviewLog final : public IMissionOverviewView {
 public:
  explicit OverviewLog(Lines* log) : log_(log) {}
  // Claimed is tested before claimable: "c" marks a claimed mission, "!" one that can be claimed,
  // and no mark either of neither. A line such as "view: 8801! 8802 8805" therefore shows ids and
  // states in one comparison.
  void DidLoadData(const MissionsByCollection& models) override {
    std::string text = "view:";
    for (const auto& [collection, missions] : models)
      for (const auto& mission : missions)
        text += " " + std::to_string(mission->id) + (mission->isClaimed() ? "c" : mission->isClaimable() ? "!" : "");
    log_->push_back(text);
  }
  void DidFailToClaimMission(const UserMissionViewModelPtr& model) override { log_->push_back("view: claim failed " + std::to_string(model->id)); }
  void DidLoadNoData() override { log_->push_back("view: no data"); }
  void DidFailToLoadData() override { log_->push_back("view: failed"); }

 private:
  Lines* log_;
};

class MissionOverviewRoadTest : public Testing::MissionPresentationTest {
 protected:
  void SetUp() override {
    MissionPresentationTest::SetUp();
    DefineMissions({301, 302, 303, 304, 305});
    for (std::int64_t id : {21, 22}) {
      auto definition = std::make_shared<MissionCollectionDefinition>();
      definition->id = id;
      collectionDefinitions->definitions().push_back(definition);
    }
    auto& container = Orvex::Core::DependencyContainer::Instance();
    auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = 1;
    franchise->SetCurrent(current);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.Register<IMissionOverviewPresenter, MissionOverviewPresenter>(Orvex::Core::DependencyScope::PerResolve);
    // Kept asleep: the test hands it its collaborators (no screen router: a balance grant needs none).
    routerObject = Engine::GameObject::Create("RewardRouter");
    // This comes before AddComponent, so the router is already asleep when it is added and works
    // with what Constructor receives below.
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Progression::RewardRouter>();
    router->Constructor(Get<Orvex::Core::IMessageBus>(), nullptr, nullptr, nullptr, nullptr, Get<IMissionCollectionViewModelCollection>(),
                        nullptr);
  }

  void Preload() {
    Run(MissionCollectionViewModelCollectionMapHandler(Get<IMissionCollectionViewModelCollection>(), Get<IMissionCollectionGetAllAction>(),
                                                       Get<IMissionCollectionViewModelMapper>())
            .HandleAsync());
    Run(MissionViewModelCollectionMapHandler(Get<IMissionViewModelCollection>(), Get<IMissionGetAllAction>(), Get<IMissionViewModelMapper>())
            .HandleAsync());
    // Takes its collaborators from the container, so the registrations of SetUp must be in place
    // by now.
    Run(Orvex::Actions::Constructor::Invoke<UserMissionMapAction>(Orvex::Core::DependencyContainer::Instance())->HandleAsync());
  }

  std::shared_ptr<Engine::GameObject> routerObject;
  std::shared_ptr<Progression::RewardRouter> router;
};

TEST_F(MissionOverviewRoadTest, AMissionClaimedFromTheOverviewIsPresentedThroughTheRouter) {
  // Of the three, only 8801 (progress 3) comes out claimable in the first load; 8802 and 8805 are
  // still running.
  UserMissions(R"([{"id": 8801, "baseId": 301, "progress": 3}, {"id": 8802, "baseId": 302, "progress": 1},
                   {"id": 8805, "baseId": 305, "progress": 2}])");
  Preload();
  // The text returned is the list of granted type ids joined by commas. One grant of type 2 ends
  // up in the log as "reward:2", and a message without references gives an empty list.
  Listen<Progression::RoutingRewardRequestMessage>("reward", [](const Progression::RoutingRewardRequestMessage& m) {
    std::string types;
    if (m.entityReferences)
      for (const auto& reference : *m.entityReferences) types += (types.empty() ? "" : ",") + std::to_string(reference->entity->typeId);
    return types;
  });
  Listen<Shop::BalanceAnimateMessage>("balance");

  auto presenter = Get<IMissionOverviewPresenter>();
  auto view = std::make_shared<OverviewLog>(&log);
  presenter->Bind(view);
  Run(presenter->LoadDataAsync());
  // Compares the whole log, so it also proves that no reward or balance message was sent before
  // the claim.
  ASSERT_EQ(log, (Lines{"view: 8801! 8802 8805"}));

  // Emptied so that the lines searched for below can only come from the claim.
  log.clear();
  const auto claimable = Get<IUserMissions>()->current()->at(0);
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  Run(presenter->ClaimMissionAsync(claimable, context));
  engine.RunFrames(3);
  // The claim's notification refreshes the overview; the grant (a coin stack, type 2) goes to the
  // router, which animates the balance.
  EXPECT_NE(std::find(log.begin(), log.end(), "view: 8801c 8802 8805"), log.end()) << ::testing::PrintToString(log);
  // Searches for the line instead of comparing the whole log, which leaves the order of refresh,
  // reward and balance open.
  EXPECT_NE(std::find(log.begin(), log.end(), "reward:2"), log.end()) << ::testing::PrintToString(log);
  EXPECT_NE(std::find(log.begin(), log.end(), "balance"), log.end()) << ::testing::PrintToString(log);
  // The claim is addressed by the user mission's id 8801, not by its base id 301.
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "PUT api/v2/user/missions/8801/claim"), Calls().end());
  // The view writes through a raw pointer into the fixture's log, so the presenter lets go of it
  // before the fixture is torn down.
  presenter->Unbind();
}

}  // namespace
}  // namespace VNT::Missions
