// A pack opened at the stand-in: its card enters the book on the server, the client's tracking
// raises the user's collection points, and the points tracker moves a points mission by the gain.
#include <gtest/gtest.h>

#include "engine/time/DeviceClock.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/trackers/GameMissionTrackers.h"
#include "game/players/data/UserPlayer.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/progression/collection-book/bootstrap/VNTScrapbookRegistrators.h"
#include "game/progression/collection-book/presentation/UserScrapbookCollectionMapHandler.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/data/User.h"

namespace VNT::Missions::Trackers {
namespace {

// The players' own step for granted cards, reduced to what the book hears: the new owned card.
class CardStep final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferenceAssignInput>,
                       public Orvex::Content::IUserEntityReferenceAssignAction {
 protected:
  // The granted reference's own id becomes the owned card's id, and the id of the entity it points
  // to becomes baseId. The message goes out on the default bus before the finished task is
  // returned, so the grant does not move on until the card has been announced.
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput input) override {
    Players::UserPlayerCreatedMessage created;
    created.userPlayer = std::make_shared<Players::UserPlayer>();
    created.userPlayer->id = input.reference->id;
    created.userPlayer->baseId = input.reference->entity->id;
    Orvex::Core::MessageBus::Default()->Publish(created);
    return Engine::CompletedTask();
  }
};

class PackToPointsMissionTest : public Orvex::Content::Testing::InventoryServerTest {};

// Follows a single gain of 10 through the user's points, the mission's progress and the completion
// message, then checks that the server's book holds the card too.
TEST_F(PackToPointsMissionTest, APackOpenedAtTheStandInRaisesTheBookAndAPointsMission) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  auto clock = Orvex::Core::ServerDateTime::Instance();
  container.RegisterSingleton<Orvex::Core::IServerDateTime>(clock);
  container.RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(std::make_shared<Orvex::Content::RewardViewModelCollection>());
  container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
      std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
  Account::VNTAccountDependencyRegistrator().Register(container);
  Account::VNTAccountPresentationDependencyRegistrator().Register(container);
  Progression::VNTScrapbookDependencyRegistrator().Register(container);
  Progression::VNTScrapbookPresentationDependencyRegistrator().Register(container);
  Progression::VNTScrapbookPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
  // The step has to be in the table before the pack is opened, because it is what announces the
  // granted card to the book.
  Get<Orvex::Content::UserEntityReferenceAssignTable>()->AddAction(3, std::make_shared<CardStep>());
  // Id 7 is also the ownerId of the pack opened below. The test keeps its own pointer to the user
  // it caches, so the points can be read from that object at the end.
  auto user = std::make_shared<Account::User>(Account::User{.id = 7, .name = "Coach"});
  cache->AddOrUpdate("User/current", user, std::chrono::hours(1));
  // The collection map is built and awaited before the pack is opened, so the book is in place
  // when the card arrives.
  auto build = Await(Get<Progression::UserScrapbookCollectionMapHandler>()->HandleAsync());
  build.Result();

  // This fixture has no Make, so the tracker is set up by hand in the same order: key, Init, then
  // SetMission.
  auto points = std::make_shared<CollectionPointsUpdatedMissionTrackerDefinition>();
  points->progressKey = "collection_points";
  points->Init();
  auto userMission = std::make_shared<UserMission>(UserMission{.id = 9001, .baseId = 9101});
  // The threshold equals the expected gain, so 0 + 10 completes the mission exactly at its limit.
  // The id matches the user mission's baseId, and the key matches the tracker's; with another key
  // the mission would not be the tracker's to move.
  auto mission = std::make_shared<Mission>(Mission{.id = 9101, .threshold = 10, .progressKey = "collection_points"});
  points->SetMission(std::make_shared<std::vector<UserMissionPair>>(std::vector<UserMissionPair>{{userMission, mission}}));
  // Subscribed before the pack is opened so the completion is not missed. The id logged is the
  // user mission's 9001, not the mission's 9101.
  Listen<UserMissionCompletedMessage>("completed", [](const UserMissionCompletedMessage& m) { return std::to_string(m.mission->id); });

  // Pack 601 (content 77) grants card 3001, worth 10 in the data set's book group 1.
  auto opened = Await(Get<Orvex::Content::IUserPackOpenAction>()->ProcessAsync({.ownerId = 7, .packId = 601}));
  opened.Result();
  // The client's side: the cached user gained the points, and the tracker passed the same 10 on to
  // the mission.
  EXPECT_EQ(user->collectionPoints, 10);
  EXPECT_EQ(userMission->progress, 10);
  EXPECT_EQ(log, std::vector<std::string>{"completed:9001"});
  // The server's side, read separately from the client's objects, to show that the card entered
  // the book there as well.
  const auto held = nlohmann::json::parse(server.CollectionGroups("coach"));
  // Stops the test when the list is empty, since the lines below index its first element.
  ASSERT_EQ(held.size(), 1u) << held.dump();
  EXPECT_EQ(held[0]["baseId"], 1);
  // The book lists the collected entry under its own number 101, not under the card's number 3001.
  EXPECT_EQ(held[0]["collectedEntities"][0]["baseId"], 101);
}

}  // namespace
}  // namespace VNT::Missions::Trackers
