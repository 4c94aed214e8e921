// The game-level wiring: the bus listeners that connect modules (against the stand-in where they
// reach the server) and the per-type tables of consumables, granted and removed entities.
#include <chrono>

#include "game/missions/screens/bootstrap/VNTMissionsPresentationRegistrators.h"
#include "shell/bootstrap/VNTRegistrators.h"
#include "shell/tests/ShellTestSupport.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/content/collectibles/Collectible.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "game/content/presentation/Tiers.h"
#include "game/content/VNTEntityType.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/economy/logic/SellActions.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "framework/ui/safearea/IUISafeAreaProvider.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/RecentMatchActions.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/FranchiseDropdownPresenter.h"
#include "game/leagues/presentation/LeagueMapAction.h"
#include "game/leagues/presentation/LeagueMatchStatistics.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/market/bootstrap/VNTMarketRegistrators.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/bus/IMessageBus.h"
#include "game/missions/core/logic/MissionActions.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include "game/missions/screens/MissionToastRequests.h"
#include "game/missions/challenges/bootstrap/OrvexMissionsChallengesRegistrators.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/logic/EntityPropertyResolvers.h"
#include "game/modes/bootstrap/ModesRegistrators.h"
#include "game/modes/logic/ConsumableApplyHandlers.h"
#include "game/modes/logic/ModeActions.h"
#include "game/modes/logic/FixturePlayActions.h"
#include "game/packs/PackAssignFromUserEntityReferenceAction.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/logic/RosterWithLineupActions.h"
#include "game/playbook/logic/UserStrengthHandlers.h"
#include "engine/core/Component.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/PlayerReadActions.h"
#include "game/players/logic/PlayerStatisticsGetAction.h"
#include "game/players/logic/UserPlayerMoveActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/progression/bootstrap/VNTTierPointStacksRegistrators.h"
#include "game/progression/logic/TierMessages.h"
#include "game/progression/presentation/TierPointStackViewModel.h"
#include "game/shop/GrantedEntitySteps.h"
#include "game/training/presentation/PlayerTrainingCollectionMapHandler.h"
#include "game/training/logic/PlayerTrainingTimerUserConsumableApplyHandler.h"
#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"
#include "game/training/logic/PlayerTrainingActions.h"

namespace VNT::Shell {
namespace {

using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;
using Strings = std::vector<std::string>;

// Records the switch; the provider's own behaviour is the UI framework's.
class RecordingSafeArea final : public Orvex::UI::IUISafeAreaProvider {
 public:
  // A list instead of a flag, so that the order and the number of switches can be checked.
  Strings calls;
  void SetSafeAreaRecalculationEnabled(bool isEnabled) override { calls.push_back(isEnabled ? "on" : "off"); }
};

// Deletes a training session as the training module will: here, one stand-in request per id.
class ServerTrainingSessionDelete final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, Training::PlayerTrainingSessionPtr>,
                                          public Training::IPlayerTrainingSessionDeleteAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IApiClient>;
  // The class is registered by type, so the container constructs it; Dependencies names what this
  // constructor takes.
  explicit ServerTrainingSessionDelete(std::shared_ptr<Orvex::Core::IApiClient> api) : _api(std::move(api)) {}

 protected:
  Engine::Task<Training::PlayerTrainingSessionPtr> GenerateOutputAsync(std::int64_t id) override {
    // Awaiting the request keeps the task open until the server has answered. That is what lets a
    // caller delete several sessions strictly one after another.
    co_await _api->DeleteAsync("api/v1/trainings/" + std::to_string(id));
    // The deleted session is not handed back: callers learn that the deletion finished, and must
    // not read the output.
    co_return nullptr;
  }

 private:
  std::shared_ptr<Orvex::Core::IApiClient> _api;
};

// The rewards' refetch as the content module runs it: here one stand-in request.
class RewardRefresh final : public Orvex::Actions::ScriptableActionOutput<Orvex::Content::UserRewardList>,
                            public Orvex::Content::IUserRewardRefreshAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IApiClient>;
  explicit RewardRefresh(std::shared_ptr<Orvex::Core::IApiClient> api) : _api(std::move(api)) {}

 protected:
  Engine::Task<Orvex::Content::UserRewardList> GenerateOutputAsync() override {
    // Hands on the client's own task without awaiting it here, so the request's result or failure
    // reaches the caller directly.
    return _api->GetAsync<Orvex::Content::UserRewardList>("api/v2/user/rewards");
  }

 private:
  std::shared_ptr<Orvex::Core::IApiClient> _api;
};

// One subscriber for three message types, writing to one list, so the order between messages of
// different types is kept as well.
class Heard final : public Orvex::Core::ISubscriber<Progression::TierChangedMessage>,
                    public Orvex::Core::ISubscriber<Startup::ApplicationTimeoutDisabledMessage>,
                    public Orvex::Core::ISubscriber<Startup::ApplicationTimeoutEnabledMessage> {
 public:
  Strings lines;
  void OnMessage(const Progression::TierChangedMessage&) override { lines.push_back("TierChanged"); }
  void OnMessage(const Startup::ApplicationTimeoutDisabledMessage&) override { lines.push_back("TimeoutDisabled"); }
  void OnMessage(const Startup::ApplicationTimeoutEnabledMessage&) override { lines.push_back("TimeoutEnabled"); }
};

class ListenerWiringTest : public Testing::ShellFixture {
 protected:
  // Sets up the services first, then the listeners, then a signed-in player with a current
  // franchise and user. The tests' numbers start from here: 10 tier points and logo 3001.
  ListenerWiringTest() {
    auto& container = DependencyContainer::Instance();
    // The container gets the same object that the fixture holds, so a test can change the tiers
    // through the member and the wired code sees the change.
    container.RegisterSingleton<Orvex::Content::ITier>(tier);
    container.RegisterSingleton<Orvex::UI::IUISafeAreaProvider>(safeArea);
    container.Register<Training::IPlayerTrainingSessionDeleteAction, ServerTrainingSessionDelete>(DependencyScope::Singleton);
    container.Register<Orvex::Content::IUserRewardRefreshAllAction, RewardRefresh>(DependencyScope::Singleton);
    internal::RegisterListeners(&registrator);
    SignInReadyPlayer();
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->tierPoints = 10;
    Resolve<Account::IFranchise>()->SetCurrent(franchise);
    auto user = std::make_shared<Account::UserViewModel>();
    user->id = 1001;
    user->logoId = 3001;
    Resolve<Account::IUser>()->SetCurrent(user);
    franchiseUpdates = 0;
    // Added after SetCurrent, so that the setup's own assignment is not counted and a test starts
    // from zero.
    Resolve<Account::IFranchise>()->onUpdated().Add([this] { ++franchiseUpdates; });
  }
  // Called only by the tests that read heard; it has to come before the first Publish whose
  // effects should be recorded.
  void Listen() { Orvex::Core::MessageBus::Default()->Subscribe(heard); }
  static void Publish(const auto& message) { Orvex::Core::MessageBus::Default()->Publish(message); }
  // The level doubles as the id, and min and max are the tier's range of points: TierOf(2, 0, 100)
  // is tier 2, from 0 to 100 points.
  static std::shared_ptr<Orvex::Content::TierViewModel> TierOf(std::int32_t level, std::int32_t min, std::int32_t max) {
    auto model = std::make_shared<Orvex::Content::TierViewModel>();
    model->id = level;
    model->level = level;
    model->minPoints = min;
    model->maxPoints = max;
    return model;
  }

  // RegisterListeners wants a registrator to work with; this one adds no action handlers, leaving
  // only the bus listeners under test.
  class Registrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
    void RegisterHandlers(Orvex::Core::DependencyContainer&) override {}
  } registrator;
  // These members are created by their initialisers before the constructor's body runs, which is
  // why the body can already register them.
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<RecordingSafeArea> safeArea = std::make_shared<RecordingSafeArea>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  int franchiseUpdates = 0;
};

TEST_F(ListenerWiringTest, TierPointsAreWrittenInPlaceAndATierChangeFollowsOnlyWhenTheTierChanged) {
  Listen();
  // The second argument matches the franchise's starting 10 points. Going from 10 to 40 stays
  // within 0 to 100 and so in tier 2; going from 40 to 140 crosses into tier 1, which spans 100 to
  // 1000.
  tier->SetTiers({TierOf(2, 0, 100), TierOf(1, 100, 1000)}, 10);
  Progression::TierPointsChangedMessage small;
  small.tierPoints = 40;
  // Higher than both point totals used here, so the 450 read back must come from this field and
  // cannot have been derived from tierPoints.
  small.highestTierPoints = 450;
  small.tierPointsGained = 30;
  Publish(small);
  const auto& franchise = Resolve<Account::IFranchise>()->current();
  EXPECT_EQ(franchise->tierPoints, 40);
  EXPECT_EQ(franchise->highestTierPoints, 450);
  // Checked straight after Publish, with no frames run in between: the points are written, yet no
  // tier change was announced.
  EXPECT_TRUE(heard->lines.empty());
  Progression::TierPointsChangedMessage big;
  big.tierPoints = 140;
  big.highestTierPoints = 450;
  // The gain fits the totals, 140 - 100 = 40, so the points before the message lie in the old tier
  // and those after it in the new one.
  big.tierPointsGained = 100;
  Publish(big);
  EXPECT_EQ(franchise->tierPoints, 140);
  EXPECT_EQ(heard->lines, (Strings{"TierChanged"}));
  // Neither write of the points raised onUpdated, so code that relies on that event does not learn
  // of them.
  EXPECT_EQ(franchiseUpdates, 0);
  // The rewards request leaves through an asynchronous action, so frames have to be pumped until
  // it reaches the server.
  ASSERT_TRUE(engine.PumpUntil([&] { return server.RequestsTo("api/v2/user/rewards").size() == 1; }));
}

TEST_F(ListenerWiringTest, OnlyALogoCollectibleChangesTheCurrentUsersLogo) {
  Orvex::Content::UserCollectibleSetActiveMessage badge;
  badge.collectible = std::make_shared<Orvex::Content::UserActiveCollectible>();
  badge.collectible->type = 2;
  badge.collectible->baseId = 77;
  Publish(badge);
  // Nothing is expected to happen, so there is no condition to wait for; a few frames give a
  // wrongly started request the chance to appear.
  engine.RunFrames(3);
  EXPECT_TRUE(server.Requests().empty());
  Orvex::Content::UserCollectibleSetActiveMessage logo = badge;
  // Copying the message copies only the pointer to the collectible. Without an object of its own,
  // the two assignments below would also change the badge that was already published.
  logo.collectible = std::make_shared<Orvex::Content::UserActiveCollectible>(*badge.collectible);
  logo.collectible->type = 4;
  logo.collectible->baseId = 3002;
  Publish(logo);
  // The listener works asynchronously, so the test waits for the id to move from 3001 to 3002
  // before it looks at the requests.
  ASSERT_TRUE(engine.PumpUntil([&] { return Resolve<Account::IUser>()->current()->logoId == 3002; }));
  // The logo change reads the current user and sets the logo on it.
  EXPECT_EQ(Requests(), (Strings{"GET api/v1/user"}));
}

// The expectations follow each Publish directly, without running a frame, so both effects must
// happen within the call: opening switches the timeout and the safe area off, closing switches
// them back on.
TEST_F(ListenerWiringTest, AVideoAdHoldsRestartsAndTheSafeAreaUntilItCloses) {
  Listen();
  Publish(Orvex::Ads::VideoAdOpenedMessage{});
  EXPECT_EQ(heard->lines, (Strings{"TimeoutDisabled"}));
  EXPECT_EQ(safeArea->calls, (Strings{"off"}));
  Publish(Orvex::Ads::VideoAdClosedMessage{});
  EXPECT_EQ(heard->lines, (Strings{"TimeoutDisabled", "TimeoutEnabled"}));
  EXPECT_EQ(safeArea->calls, (Strings{"off", "on"}));
}

TEST_F(ListenerWiringTest, MainMenuLoadedAndLanguageChangesSaveTheLanguageCode) {
  // The preference writes, as "METHOD body".
  auto writes = [&] {
    // Reads the server's requests anew on every call, so it can serve both as a waiting condition
    // and for the final check. GET requests are left out because loading preferences is not a
    // write.
    Strings lines;
    for (const auto& request : server.Requests())
      if (request.method != "GET" && request.path.starts_with("api/v1/user/preferences"))
        lines.push_back(request.method + " " + request.body);
    return lines;
  };
  // The main menu message is sent without a locale, so the code to save must come from the
  // selected one, which therefore has to be set first.
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  Publish(Startup::ApplicationMainMenuLoadedMessage{});
  // Waiting for the first write before publishing the second message fixes the order: lines[0]
  // holds "en" and lines[1] holds "de".
  ASSERT_TRUE(engine.PumpUntil([&] { return writes().size() == 1; }));
  Orvex::Localization::LanguageChangedMessage changed;
  // Only the message carries the new locale; the selected locale is still "en". The saved "de"
  // must therefore come from the message.
  changed.locale = Engine::LocalizationSettings::AvailableLocales().GetLocale("de");
  Publish(changed);
  ASSERT_TRUE(engine.PumpUntil([&] { return writes().size() == 2; }));
  const auto lines = writes();
  EXPECT_NE(lines[0].find(R"("name":"lang-code")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(R"("value":"en")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(R"("value":"de")"), std::string::npos) << lines[1];
}

TEST_F(ListenerWiringTest, ACompletedChallengeDeletesEachHandedInPlayersSessionInTurn) {
  // Scripted before Publish, because the first deletion may be sent as soon as the listener runs.
  // Only the answer for 11 is slowed.
  server.Script("DELETE", "api/v1/trainings/11", {.delay = std::chrono::milliseconds(100)});
  Missions::UserChallengeCompletedMessage completed;
  // Builds a reference with the two things that matter here: its own id, which ends up in the
  // request path, and the type id of its entity, which decides whether there is a session to
  // delete.
  auto reference = [](std::int64_t id, Orvex::Content::VNTEntityType type) {
    auto r = std::make_shared<Orvex::Content::UserEntityReference>();
    r->id = id;
    r->entity = std::make_shared<Orvex::Content::EntityReference>();
    r->entity->typeId = static_cast<std::int32_t>(type);
    return r;
  };
  // The collectible sits between two players, so the listener must skip it and carry on: 11 and 13
  // are deleted, and 12 produces no request.
  completed.references = {reference(11, Orvex::Content::VNTEntityType::Player),
                          reference(12, Orvex::Content::VNTEntityType::Collectible),
                          reference(13, Orvex::Content::VNTEntityType::Player)};
  Publish(completed);
  ASSERT_TRUE(engine.PumpUntil([&] { return server.Requests().size() == 2; }));
  // The second waited for the first: it arrived only after the first's slow answer.
  EXPECT_EQ(Requests(), (Strings{"DELETE api/v1/trainings/11", "DELETE api/v1/trainings/13"}));
}

// The per-type tables: which keys route where.
class TableWiringTest : public Testing::ShellFixture {
 protected:
  // Does nothing and completes at once. Each interface gets its own instance, so comparing
  // pointers later tells which one a key leads to.
  template <class I>
  class Assign final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferenceAssignInput>, public I {
   protected:
    Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput) override { return Engine::CompletedTask(); }
  };
  struct NoUserMissions final : Missions::IUserMissionGetAllAction {
    Engine::Task<Missions::UserMissionList> ProcessAsync() override { return Engine::Task<Missions::UserMissionList>::FromResult(nullptr); }
  };
  struct NoMission final : Missions::IMissionGetByIdAction {
    // Accepts every id, although ProcessAsync then yields a null mission.
    Engine::Task<bool> ValidateAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<Missions::MissionPtr> ProcessAsync(std::int64_t) override { return Engine::Task<Missions::MissionPtr>::FromResult(nullptr); }
  };
  TableWiringTest() {
    // The shell's world: the players' sources are built over its API client and cache.
    auto& container = DependencyContainer::Instance();
    // The three tables are singletons, so that the instances filled during setup are the ones the
    // test resolves afterwards.
    container.Register<Orvex::Content::UserConsumableApplyHandlerTable, Orvex::Actions::ActionFactory<Orvex::Content::IUserConsumableApplyHandler>>(
        DependencyScope::Singleton);
    container.Register<Orvex::Content::UserEntityReferenceAssignTable,
                       Orvex::Actions::ActionFactory<Orvex::Content::IUserEntityReferenceAssignAction>>(DependencyScope::Singleton);
    container.Register<Orvex::Economy::EntityRemoveHandlerTable, Orvex::Actions::ActionFactory<Orvex::Economy::IEntityRemoveHandler>>(
        DependencyScope::Singleton);
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    Modes::VNTModesCoreDependencyRegistrator().Register(container);
    // The fitness consumable handler reads a server setting.
    Orvex::Content::OrvexSegmentationDependencyRegistrator().Register(container);
    Orvex::Content::OrvexSettingsDependencyRegistrator().Register(container);
    Training::VNTPlayerTrainingDependencyRegistrator().Register(container);
    Missions::VNTMissionsPresentationDependencyRegistrator().Register(container);
    // The mission-complete handler reads the user missions and their content: none here.
    container.RegisterSingleton<Missions::IUserMissionGetAllAction>(std::make_shared<NoUserMissions>());
    container.RegisterSingleton<Missions::IMissionGetByIdAction>(std::make_shared<NoMission>());
    Progression::VNTTierPointStacksDependencyRegistrator().Register(container);
    // The shop's and packs' own assign steps stand in by interface: the tables only hold them.
    container.RegisterSingleton<Shop::ICollectibleAssignFromUserEntityReferenceAction>(std::make_shared<Assign<Shop::ICollectibleAssignFromUserEntityReferenceAction>>());
    container.RegisterSingleton<Shop::IConsumableAssignFromUserEntityReferenceAction>(std::make_shared<Assign<Shop::IConsumableAssignFromUserEntityReferenceAction>>());
    container.RegisterSingleton<Shop::ICoinStackAssignFromUserEntityReferenceAction>(std::make_shared<Assign<Shop::ICoinStackAssignFromUserEntityReferenceAction>>());
    container.RegisterSingleton<Packs::IPackAssignFromUserEntityReferenceAction>(std::make_shared<Assign<Packs::IPackAssignFromUserEntityReferenceAction>>());
    container.RegisterSingleton<Missions::IUserMissionAssignFromUserEntityReferenceAction>(std::make_shared<Assign<Missions::IUserMissionAssignFromUserEntityReferenceAction>>());
    container.RegisterSingleton<Missions::IUserMissionCollectionAssignFromUserEntityReferenceAction>(std::make_shared<Assign<Missions::IUserMissionCollectionAssignFromUserEntityReferenceAction>>());
    // Comes last, when the tables and the handlers they refer to have all been registered.
    internal::RegisterTables();
  }
  // Empties the process-wide container so that these registrations do not reach the next test.
  // This body runs before ShellFixture's destructor, which therefore finds the container already
  // cleared.
  ~TableWiringTest() override { DependencyContainer::Instance().ClearAll(); }
  template <class T>
  static std::shared_ptr<T> Get() {
    return DependencyContainer::Instance().Resolve<T>();
  }
};

// Each table has its own set of keys: 3 leads to no handler among the consumables but to a
// player's action in the other two. A number must not be carried over from one table to another.
TEST_F(TableWiringTest, EachTypeRoutesToItsOwnerAndTheUnlistedOnesToNone) {
  auto consumables = Get<Orvex::Content::UserConsumableApplyHandlerTable>();
  for (int key : {1, 2, 5, 6, 7, 8}) EXPECT_NE(consumables->GetAction(key), nullptr) << key;
  EXPECT_EQ(consumables->GetAction(3), nullptr);  // duel tickets have no handler
  // Comparing with the resolved instance is stricter than checking for null: the key must lead to
  // the very handler the container holds, so two swapped entries would be noticed.
  EXPECT_EQ(consumables->GetAction(1), Get<Training::IPlayerTrainingTimerUserConsumableApplyHandler>());
  EXPECT_EQ(consumables->GetAction(6), Get<Modes::IFixtureTicketUserConsumableApplyHandler>());
  EXPECT_EQ(consumables->GetAction(8), Get<Missions::IMissionCompleteUserConsumableApplyHandler>());

  auto assign = Get<Orvex::Content::UserEntityReferenceAssignTable>();
  // These keys must have an entry. The comparisons below then check the owner of some of them,
  // where a wrong but non-null action would slip through here.
  for (int key : {1, 2, 3, 5, 15, 16, 17, 18}) EXPECT_NE(assign->GetAction(key), nullptr) << key;
  for (int key : {4, 8}) EXPECT_EQ(assign->GetAction(key), nullptr) << key;  // draft packs, currencies
  EXPECT_EQ(assign->GetAction(3), Get<Players::IPlayerAssignFromUserEntityReferenceAction>());
  EXPECT_EQ(assign->GetAction(16), Get<Shop::ICollectibleAssignFromUserEntityReferenceAction>());
  EXPECT_EQ(assign->GetAction(17), Get<Missions::IUserMissionAssignFromUserEntityReferenceAction>());
  EXPECT_EQ(assign->GetAction(18), Get<Missions::IUserMissionCollectionAssignFromUserEntityReferenceAction>());

  auto remove = Get<Orvex::Economy::EntityRemoveHandlerTable>();
  EXPECT_EQ(remove->GetAction(3), Get<Players::IUserPlayerRemoveHandler>());
  // Besides 3, the tested keys must have no remove handler, even though 1, 2, 15 and 16 do have an
  // assign action: being grantable does not make a type removable.
  for (int key : {0, 1, 2, 4, 15, 16}) EXPECT_EQ(remove->GetAction(key), nullptr) << key;
}

}  // namespace
}  // namespace VNT::Shell
