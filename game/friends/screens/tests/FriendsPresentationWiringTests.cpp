// The friends presentation's registrators and the friends module's game-level entries, against the
// stand-in's friends of the ready player.
#include <typeinfo>

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/friends/bootstrap/FriendsModule.h"
#include "game/friends/logic/DuelMatchGetRecentWithParticipantsAction.h"
#include "game/friends/logic/FriendLookupMapHandler.h"
#include "game/friends/logic/FriendSuggestions.h"
#include "game/friends/presentation/FriendViewModels.h"
#include "game/friends/screens/bootstrap/FriendsPresentationRegistrators.h"
#include "game/friends/tests/FriendsTestSupport.h"
#include "game/modes/data/DuelDataSources.h"
#include "game/modes/data/SeasonModeCachedDataSources.h"
#include "game/modes/data/SeasonModeDataSources.h"
#include "game/progression/leaderboards/data/LeaderboardDataSources.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/modules/GameRegistrations.h"

namespace VNT::Friends::Testing {
namespace {

using Orvex::Core::DependencyContainer;
using Startup::GameRegistration;

// SetUp builds on the container that FriendsTest prepares: the listener registry, the two
// view-model mappers and the franchise go in first, then the presentation's own dependencies, and
// its handlers last. RegisterGameLevel is a separate step, so the first two tests run without the
// preload and the suggestion providers.
class FriendsPresentationWiringTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    auto& container = DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
        std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    container.RegisterSingleton<Account::IUserViewModelMapper>(std::make_shared<Account::UserViewModelMapper>(user));
    container.RegisterSingleton<Account::IFranchiseViewModelMapper>(std::make_shared<Account::FranchiseViewModelMapper>(franchise));
    container.RegisterSingleton<Account::IFranchise>(franchise);
    VNTSocialPresentationDependencyRegistrator().Register(container);
    presentationHandlers.RegisterHandlers(container);
  }
  // What the game-level registrator adds of the friends module, with the leaderboard side the league
  // provider is resolved with and the duel and account sides of the recent duels.
  void RegisterGameLevel() {
    auto& container = DependencyContainer::Instance();
    auto definitions = std::make_shared<Leaderboards::LeaderboardDefinitionCollection>();
    container.RegisterSingleton<Leaderboards::ILeaderboardDefinitionCollection>(definitions);
    container.RegisterSingleton<Leaderboards::ILeaderboardDataSource>(std::make_shared<Leaderboards::LeaderboardCachedDataSource>(
        std::make_shared<Leaderboards::LeaderboardDataSource>(client), cache));
    container.Register<Leaderboards::IGetLeaderboardAction, Leaderboards::GetLeaderboardAction>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Leaderboards::IGetLeaderboardEntryAction, Leaderboards::GetLeaderboardEntryAction>(
        Orvex::Core::DependencyScope::Singleton);
    Account::VNTAccountDependencyRegistrator().Register(container);
    container.RegisterSingleton<Modes::IDuelMatchDataSource>(
        std::make_shared<Modes::DuelMatchCachedDataSource>(std::make_shared<Modes::DuelMatchDataSource>(client), cache));
    container.RegisterSingleton<Modes::IMatchStatisticsDataSource>(
        std::make_shared<Modes::MatchStatisticsCachedDataSource>(std::make_shared<Modes::MatchStatisticsDataSource>(client), cache));
    Startup::GameRegistrations registrations;
    // The module only fills `registrations` here; the container gets the entries when Run is
    // called, which therefore has to come after the data sources and actions registered above.
    module.RegisterDependencies(registrations);
    registrations.Run(container);
    // Hands the module the same registrator whose handlers SetUp registered. It goes over as a
    // pointer, which is why it is a member of the fixture and not a local of SetUp.
    module.RegisterPreloadGroups(&presentationHandlers);
  }
  // Copies the look-up's ids in its own iteration order with duplicates kept, so a test can see
  // how many entries a user has, which IsFriend cannot tell.
  std::vector<std::int64_t> Held() {
    auto lookUp = Get<IFriendLookUp>();
    return std::vector<std::int64_t>(lookUp->begin(), lookUp->end());
  }

  // One session variable serves both as the container's IFranchise and as the source of the
  // franchise mapper, so the two agree on the current franchise.
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  VNTSocialPresentationScriptableActionHandlerRegistrator presentationHandlers;
  FriendsModule module;
};

TEST_F(FriendsPresentationWiringTest, TheLookUpAndTheMapperAreSingletonsRegisteredOnce) {
  auto lookUp = Get<IFriendLookUp>();
  EXPECT_NE(std::dynamic_pointer_cast<FriendLookUp>(lookUp), nullptr);
  EXPECT_EQ(lookUp, Get<IFriendLookUp>()) << "one look-up for every view";
  auto mapper = Get<IFriendViewModelMapper>();
  EXPECT_NE(std::dynamic_pointer_cast<FriendViewModelMapper>(mapper), nullptr);
  EXPECT_EQ(mapper, Get<IFriendViewModelMapper>());

  // SetUp has already registered these dependencies, so this call is the second one and has to
  // throw. ADD_FAILURE reports the case where it returns normally.
  try {
    VNTSocialPresentationDependencyRegistrator().Register(DependencyContainer::Instance());
    ADD_FAILURE() << "a second registration went through";
  } catch (const Engine::ArgumentException& e) {
    const std::string message = e.what();
    // rfind with position 0 can match at the start only, so this is a prefix test. What stands
    // between the prefix and the interface name is left open.
    EXPECT_EQ(message.rfind("Dependency ", 0), 0u) << message;
    EXPECT_NE(message.find("IFriendListPresenter already registered."), std::string::npos) << message;
  }
}

TEST_F(FriendsPresentationWiringTest, TheListenersKeepTheLookUpCurrentWithNoFriendScreenOpen) {
  auto bus = Orvex::Core::MessageBus::Default();
  // Two friends, 88 and 89, belong to the same user 2207. The look-up keeps one entry per message,
  // so deleting 88 still leaves 2207 a friend through 89.
  bus->Publish(FriendCreatedMessage{{}, FriendOf(88, 2207)});
  bus->Publish(FriendCreatedMessage{{}, FriendOf(89, 2207)});
  bus->Publish(FriendCreatedMessage{{}, FriendOf(90, 2300)});
  EXPECT_EQ(Held(), (std::vector<std::int64_t>{2207, 2207, 2300}));
  bus->Publish(FriendDeletedMessage{{}, FriendOf(88, 2207)});
  EXPECT_EQ(Held(), (std::vector<std::int64_t>{2207, 2300})) << "one occurrence removed";
  EXPECT_TRUE(Get<IFriendLookUp>()->IsFriend(2207));

  // Messages without a friend (or a friend without a user) change nothing.
  bus->Publish(FriendCreatedMessage{{}, nullptr});
  bus->Publish(FriendDeletedMessage{{}, nullptr});
  bus->Publish(FriendDeletedMessage{{}, std::make_shared<Friend>()});
  EXPECT_EQ(Held(), (std::vector<std::int64_t>{2207, 2300}));

  // A real deletion through the action reaches the look-up by its message.
  const std::int64_t me = StandInId(client);
  SetUser(me);
  auto friends = Result(Get<IFriendGetAllAction>()->ProcessAsync(me));
  // An assertion that ends the test, because front() on an empty list below would be undefined.
  ASSERT_TRUE(friends && !friends->empty());
  const auto first = friends->front();
  // Puts the friend into the look-up first. Without this the final EXPECT_FALSE would also hold
  // for an id that had not been there at all.
  bus->Publish(FriendCreatedMessage{{}, first});
  ASSERT_TRUE(Get<IFriendLookUp>()->IsFriend(first->user->id));
  Result(Get<IFriendDeleteAction>()->ProcessAsync(FriendDeleteInput{me, first->id}));
  EXPECT_FALSE(Get<IFriendLookUp>()->IsFriend(first->user->id));
}

TEST_F(FriendsPresentationWiringTest, TheGameLevelEntriesAndThePreloadFillTheLookUpFromTheCachedList) {
  RegisterGameLevel();
  // The three singletons, in this order, before the provider collection.
  EXPECT_LT(static_cast<int>(GameRegistration::DuelMatchGetRecentWithParticipants), static_cast<int>(GameRegistration::LeaderboardGetAllSuggested));
  EXPECT_LT(static_cast<int>(GameRegistration::LeaderboardGetAllSuggested), static_cast<int>(GameRegistration::SocialFriendsPreload));
  EXPECT_LT(static_cast<int>(GameRegistration::SocialFriendsPreload), static_cast<int>(GameRegistration::FriendSuggestionProviders));
  auto duels = Get<IDuelMatchGetRecentWithParticipantsAction>();
  EXPECT_NE(std::dynamic_pointer_cast<DuelMatchGetRecentWithParticipantsAction>(duels), nullptr);
  EXPECT_EQ(duels, Get<IDuelMatchGetRecentWithParticipantsAction>());
  auto league = Get<ILeaderboardGetAllSuggestedAction>();
  EXPECT_NE(std::dynamic_pointer_cast<LeaderboardGetAllSuggestedAction>(league), nullptr);
  EXPECT_EQ(league, Get<ILeaderboardGetAllSuggestedAction>());
  auto preload = Get<ISocialFriendsPreloadAction>();
  EXPECT_EQ(preload, Get<ISocialFriendsPreloadAction>());
  // The cast to the concrete collection gives access to Count and the index operator used below.
  auto providers = std::dynamic_pointer_cast<FriendSuggestionProviderCollection>(Get<IFriendSuggestionProviderCollection>());
  ASSERT_NE(providers, nullptr);
  ASSERT_EQ(providers->Count(), 1u);
  // Compares addresses: the collection has to hold the very singleton resolved above, not a second
  // instance of the league action.
  EXPECT_EQ((*providers)[0], std::static_pointer_cast<IFriendSuggestionProvider>(league)) << "the league provider alone";

  // The preload: the friend list, then the received requests; its handler refills the look-up from
  // the cache without a second friends request.
  const std::int64_t me = StandInId(client);
  SetUser(me);
  // Drops the requests recorded so far, so that the comparison below sees those of the preload
  // alone.
  server.ClearRecord();
  Result(preload->ProcessAsync(me));
  // The whole list is compared, so a second friends request made while the look-up is refilled
  // would fail here, as would the two requests in the other order.
  EXPECT_EQ(Calls(), (Strings{"GET api/v1/users/" + std::to_string(me) + "/friends", "GET api/v1/user/friends/receivedrequests"}));
  EXPECT_EQ(Held().size(), 3u) << "the ready player's three friends";
  // The size alone could hide wrong ids, so the cached friends are looked up one by one. The
  // player's own id is then checked to be absent.
  for (const auto& f : *CachedFriends(me)) EXPECT_TRUE(Get<IFriendLookUp>()->IsFriend(f->user->id));
  EXPECT_FALSE(Get<IFriendLookUp>()->IsFriend(me));
}

}  // namespace
}  // namespace VNT::Friends::Testing
