// The book from end to end against the stand-in: the presenter made by the container loads the
// data set's book, the coach's collection groups, the content cards and the waiting rewards, then
// claims the completed group's reward on the server and has the grants routed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/progression/collection-book/presentation/ScrapbookPresenter.h"
#include "game/progression/collection-book/tests/ScrapbookServerTestSupport.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Progression {
namespace {

// Keeps the result of each successful load. The three vectors grow together, so one index refers
// to one load, and the tests wait for a reload by watching the number of groups. A failed load
// leaves no entry, so it shows as a missing one.
class BookView final : public IScrapbookView {
 public:
  std::vector<std::vector<ScrapbookViewModelPtr>> groups;
  std::vector<std::vector<ScrapbookRewardViewModelPtr>> tracks;
  std::vector<bool> reloads;
  int noData = 0;
  void DidLoadData(std::vector<ScrapbookViewModelPtr> g, std::vector<ScrapbookRewardViewModelPtr> t, bool reload, bool) override {
    groups.push_back(std::move(g));
    tracks.push_back(std::move(t));
    reloads.push_back(reload);
  }
  void DidLoadNoData() override { ++noData; }
  void DidFailToLoadData() override {}
};

// Keeps the whole message, including its completion callback, because the test itself plays the
// part of the presentation and calls it.
class Routed final : public Orvex::Core::ISubscriber<RoutingRewardRequestMessage> {
 public:
  std::vector<RoutingRewardRequestMessage> heard;
  void OnMessage(const RoutingRewardRequestMessage& message) override { heard.push_back(message); }
};

class ScrapbookBookRoadTest : public Testing::ScrapbookServerTest {
 protected:
  void SetUp() override {
    // The base class sets up first; the registrations below then add to the container.
    ScrapbookServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Orvex::Content::OrvexEntitiesPresentationDependencyRegistrator().Register(container);
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    container.Register<Orvex::Content::IUserRewardViewModelMapper, Orvex::Content::UserRewardViewModelMapper>(
        Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(std::make_shared<Orvex::Core::PlayerPrefWrapper>());
    // Removes a stored value that an earlier run may have left, so the test does not depend on
    // what ran before it.
    Get<Orvex::Core::IPlayerPrefWrapper>()->DeleteKey(kScrapbookForewordPreference);
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    // The same 7 appears as the user id in the collection records that the test hands to the
    // server.
    franchise->id = 7;
    Get<Account::IFranchise>()->SetCurrent(franchise);
    auto current = std::make_shared<Account::UserViewModel>();
    // These points decide the reward track: 30 is past the first step at 20 and inside the second,
    // which ends at 60.
    current->collectionPoints = 30;
    Get<Account::IUser>()->SetCurrent(current);
    // The designers' definitions: one fallback for every group.
    Engine::AssetRegistry::Register<ScrapbookGroupCollectionDefinition>(ScrapbookGroupCollectionDefinition::kAssetKey, [] {
      auto collection = std::make_shared<ScrapbookGroupCollectionDefinition>();
      collection->_fallbackDefinition = std::make_shared<ScrapbookGroupDefinition>();
      return collection;
    });
    // The reward catalogue of the data set, as the load screen maps it (a definition per reward),
    // with the book's rewards active for the coach (the data set's segmentation leaves them out).
    server.SetActiveContentIds("coach", R"({"activeIds": {"rewards": [10, 11, 28, 29, 30]}})");
    const auto catalogue = Run(Get<Orvex::Content::IRewardGetAllAction>()->ProcessAsync());
    // A fatal failure here ends the set-up, and the test framework then skips the test's body, so
    // the catalogue is not used when null.
    ASSERT_TRUE(catalogue);
    for (const auto& reward : *catalogue) {
      auto model = std::make_shared<Orvex::Content::RewardViewModel>();
      model->id = reward->id;
      model->tags = reward->tags;
      model->result = reward->result;
      model->definition = std::make_shared<Orvex::Content::RewardDefinition>();
      model->definition->id = reward->id;
      rewards->Add(reward->id, model);
    }
    RecordSteps({15, 1});
    Orvex::Core::MessageBus::Default()->Subscribe(routed);
  }
  // The default bus is shared beyond this fixture, so the subscriber is taken off it before the
  // fixture lets go of it. The base class is torn down last, the reverse of the set-up.
  void TearDown() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(routed.get());
    Engine::ContentDelivery::ResetAssets();
    ScrapbookServerTest::TearDown();
  }

  std::shared_ptr<Routed> routed = std::make_shared<Routed>();
};

TEST_F(ScrapbookBookRoadTest, TheBookLoadsFromTheServerAndAGroupRewardIsClaimedThere) {
  // The coach holds the first card of "Rookies" and all of "Legend", whose reward (30) waits.
  Holding(R"([{"baseId": 1, "userId": 7, "completedTimestamp": 0, "collectedEntities": [{"id": 5, "userId": 7, "baseId": 101, "groupId": 1}]},
              {"baseId": 2, "userId": 7, "completedTimestamp": 5000, "collectedEntities": [{"id": 6, "userId": 7, "baseId": 201, "groupId": 2}]}])");
  // Each entry pairs the id of a user's reward with the id of the reward it grants. 701 belongs to
  // the completed group; 702 is the one that makes the first track step claimable.
  server.SetInventory("coach", R"({"rewards": [{"id": 701, "rewardId": 30}, {"id": 702, "rewardId": 28}]})");

  auto presenter = Get<IScrapbookPresenter>();
  auto view = std::make_shared<BookView>();
  // The view is bound before the load, since the loaded data is delivered through it.
  presenter->Bind(view);
  Run(presenter->LoadDataAsync(false));
  ASSERT_EQ(view->groups.size(), 1u);
  const auto& groups = view->groups[0];
  ASSERT_EQ(groups.size(), 2u) << "the group of next season and the empty one are left out";
  const ScrapbookViewModel& rookies = *groups[0];
  ASSERT_EQ(rookies.playerViewModels.size(), 3u);
  EXPECT_EQ(rookies.playerViewModels[0].player->id, 3001) << "lowest overall rating first";
  EXPECT_TRUE(rookies.playerViewModels[0].collected);
  EXPECT_EQ(rookies.playerViewModels[0].player->franchiseId, 0) << "shown as an unowned card";
  EXPECT_EQ(rookies.collectedPoints, 10);
  EXPECT_EQ(rookies.collectiblePoints, 45);
  const ScrapbookViewModel& legend = *groups[1];
  EXPECT_EQ(legend.collectionIndex, 3);
  ASSERT_NE(legend.reward->userReward, nullptr);
  EXPECT_EQ(legend.reward->userReward->id, 701);
  EXPECT_TRUE(legend.reward->isClaimAble);
  ASSERT_EQ(view->tracks[0].size(), 2u);
  EXPECT_TRUE(view->tracks[0][0]->isClaimAble) << "20 points passed, its reward waits";
  EXPECT_TRUE(view->tracks[0][1]->isCurrent) << "30 of 60";

  // Forgets the requests made while loading, so what is counted next comes from the claim.
  server.ClearRecord();
  // The claim takes the id of the user's reward, 701, not the reward's own id, 30, and the server
  // receives it inside an array.
  Run(presenter->ClaimAsync(701, std::make_shared<Orvex::Core::Dictionary>()));
  const auto claims = server.RequestsTo("api/v2/user/rewards/claim");
  ASSERT_EQ(claims.size(), 1u);
  // Comparing parsed values keeps the check independent of how the body is spaced.
  EXPECT_EQ(nlohmann::json::parse(claims[0].body), nlohmann::json::array({701}));
  ASSERT_EQ(routed->heard.size(), 1u);
  ASSERT_TRUE(routed->heard[0].entityReferences);
  EXPECT_EQ(routed->heard[0].entityReferences->size(), 1u) << "the fixture ticket of the group reward";
  // The reload is started by a message and is not covered by the claim's own task, so the engine
  // has to be pumped until its result reaches the view.
  ASSERT_TRUE(engine.PumpUntil([&] { return view->groups.size() >= 2; })) << "the claimed message reloads the book";
  EXPECT_TRUE(view->reloads.back());
  // Calls the callback that ends the grants' presentation, which leads to a third load after the
  // first one and the reload that followed the claim.
  routed->heard[0].onComplete();
  ASSERT_TRUE(engine.PumpUntil([&] { return view->groups.size() >= 3; })) << "and so does the end of the grants' presentation";
  // Index 1 is still the completed group; it stays in the book after the claim, but its reward no
  // longer waits.
  EXPECT_FALSE(view->groups.back()[1]->reward->isClaimAble) << "claimed on the server";
  presenter->Unbind();
}

}  // namespace
}  // namespace VNT::Progression
