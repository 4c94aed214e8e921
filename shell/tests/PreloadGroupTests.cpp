// The start-up's preload groups as the game-level registrators compose them, with the content,
// economy and feature registrators in the application's order and the members asking the stand-in.
#include <chrono>
#include <algorithm>
#include <functional>

#include "framework/content/coinstacks/OrvexCoinStacksDependencyRegistrator.h"
#include "framework/content/coinstacks/presentation/OrvexCoinStacksPresentationDependencyRegistrator.h"
#include "framework/content/presentation/collectibles/OrvexCollectiblesPresentationRegistrators.h"
#include "framework/content/presentation/consumables/OrvexConsumablesPresentationDependencyRegistrator.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/content/presentation/packs/OrvexPacksPresentationDependencyRegistrator.h"
#include "framework/content/presentation/rewards/OrvexRewardsPresentationRegistrators.h"
#include "game/missions/challenges/presentation/bootstrap/OrvexMissionsChallengesPresentationDependencyRegistrator.h"
#include "game/missions/screens/bootstrap/VNTMissionsPresentationRegistrators.h"
#include "game/packs/bootstrap/VNTPacksRegistrators.h"
#include "shell/bootstrap/VNTRegistrators.h"
#include "shell/bootstrap/QVOrvexRegistrators.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/screens/bootstrap/LeaguePresentationRegistrators.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/presentation/UserMissions.h"
#include "game/missions/presentation/bootstrap/OrvexMissionsPresentationRegistrators.h"
#include "shell/tests/ShellTestSupport.h"
#include "startup/account/logic/AccountGroups.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"
#include "startup/handlers/UserCountryCodeActionHandler.h"
#include "startup/liveops/logic/AnnouncementActions.h"
#include "startup/liveops/logic/AnnouncementMessages.h"
#include "startup/liveops/presentation/AnnouncementViewModel.h"
#include "startup/liveops/presentation/PromotionViewModel.h"
#include "engine/platform/FakeCleverTap.h"
#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/collectibles/OrvexCollectiblesRegistrators.h"
#include "framework/content/consumables/OrvexConsumablesRegistrators.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/entities/OrvexEntitiesDependencyRegistrator.h"
#include "game/content/VNTContentRegistrators.h"
#include "framework/content/packs/OrvexPacksDependencyRegistrator.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/content/presentation/Events.h"
#include "game/content/presentation/ItemDefinitions.h"
#include "game/content/presentation/bootstrap/VNTContentPresentationDependencyRegistrator.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/OrvexRewardsRegistrators.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "framework/economy/bootstrap/OrvexEconomyRegistrators.h"
#include "framework/economy/logic/ProductInAppPurchaseAction.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/services/authentication/logic/CountryCodeSettings.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationDependencyRegistrator.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationScriptableActionHandlerRegistrator.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/economy/presentation/ProductTrackViewModels.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/economy/presentation/bootstrap/OrvexEconomyPresentationRegistrators.h"
#include "framework/presentation/bootstrap/OrvexUIDependencyRegistrator.h"
#include "game/friends/bootstrap/FriendsRegistrators.h"
#include "game/progression/leaderboards/bootstrap/VNTLeaderboardsRegistrators.h"
#include "game/friends/screens/bootstrap/FriendsPresentationRegistrators.h"
#include "game/leagues/bootstrap/StandingsRegistrators.h"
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
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "game/missions/core/logic/MissionActions.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include "game/missions/screens/MissionToastRequests.h"
#include "game/missions/core/bootstrap/OrvexMissionsRegistrators.h"
#include "game/missions/challenges/bootstrap/OrvexMissionsChallengesRegistrators.h"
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
#include "game/progression/collection-book/bootstrap/VNTScrapbookRegistrators.h"
#include "game/progression/collection-book/logic/ScrapbookActions.h"
#include "game/progression/collection-book/presentation/UserScrapbookCollectionMapHandler.h"
#include "game/progression/presentation/TierMapAction.h"
#include "game/content/presentation/Tiers.h"
#include "game/content/GameContentActions.h"
#include "game/shop/EntityPresentation.h"
#include "game/shop/VNTShopRegistrators.h"
#include "game/training/playerselect/bootstrap/VNTPlayerTrainingPresentationDependencyRegistrator.h"
#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "game/training/presentation/PlayerTrainingCollectionMapHandler.h"
#include "game/training/presentation/PlayerTrainingVisualDefinitions.h"

namespace VNT::Shell {
namespace {

using Orvex::Core::DependencyContainer;
using Strings = std::vector<std::string>;
namespace Actions = Orvex::Actions;
namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

// Notes "start i" when the group starts member i and "end i" when that member's own run ended; the
// member itself is the real one.
class ObservedMember final : public Actions::ScriptableActionOutput<bool> {
 public:
  // The log is borrowed, not owned: it must outlive the observer and the run that the observer
  // takes part in.
  ObservedMember(Actions::ActionGroupMember member, std::string name, Strings* log)
      : _member(std::move(member)), _name(std::move(name)), _log(log) {}

 protected:
  // The start is noted before the member is asked for its task, so the line marks the moment the
  // group reached this member, whatever the member does afterwards.
  Engine::Task<bool> GenerateOutputAsync() override {
    _log->push_back("start " + _name);
    auto run = _member.ProcessAsync();
    // A failing member throws out of this await, so its "end" line is never written. The failure
    // travels on to the group, as it would without the observer. With one failing member out of 17
    // the log therefore gets 17 "start" lines and 16 "end" lines.
    co_await run;
    _log->push_back("end " + _name);
    // The member's own output is not passed on. The observer reports plain success, which is
    // enough for tests that look at the order of the run and at what the handlers did, not at
    // member results.
    co_return true;
  }

 private:
  Actions::ActionGroupMember _member;
  std::string _name;
  Strings* _log;
};

// Notes "handler i" when the group calls handler i, then runs the real one.
class ObservedHandler final : public Actions::IScriptableActionHandler<void> {
 public:
  // Keeps the real handler alive by sharing it, while the log is only borrowed from the fixture.
  ObservedHandler(std::shared_ptr<Actions::IScriptableActionHandler<void>> handler, std::string name, Strings* log)
      : _handler(std::move(handler)), _name(std::move(name)), _log(log) {}
  // The line is written before the real handler runs, so a handler that fails is still noted as
  // called. The await means the group sees this handler as finished only when the real one is.
  Engine::Task<void> HandleAsync() override {
    _log->push_back("handler " + _name);
    co_await _handler->HandleAsync();
  }

 private:
  std::shared_ptr<Actions::IScriptableActionHandler<void>> _handler;
  std::string _name;
  Strings* _log;
};

// Builds a check for one concrete handler type, so that a list of such checks can describe the
// expected order of a handler list. A null handler gives false, and a type derived from T also
// passes.
template <class T>
std::function<bool(const Actions::IScriptableActionHandler<void>*)> Is() {
  return [](const Actions::IScriptableActionHandler<void>* h) { return dynamic_cast<const T*>(h) != nullptr; };
}

// The registrators that exist, in the application's order: the dependency registrators, then the
// handler registrators up to the game-level one.
class PreloadGroupTest : public Testing::ShellFixture {
 protected:
  // Rebuilds the whole object graph for each test. The order matters: the container is emptied
  // first, then come the configuration assets, the dependency registrators, the handler
  // registrators, the sign-in and finally the session's user and franchise. A new registrator
  // belongs at its place in the application's order, which the number at the end of each line
  // gives.
  PreloadGroupTest() {
    auto& c = DependencyContainer::Instance();
    // The container is one shared instance for the process, so whatever an earlier test registered
    // or changed has to go before this test registers its own objects.
    c.ClearAll();
    Testing::PutTheGamesModules();
    // The configuration assets the splash registers before any registrator: here without entries,
    // each with its fallback definition.
    c.RegisterSingleton<Economy::ICurrencyDefinitionCollection>(WithFallback<Economy::CurrencyDefinitionCollection>());
    c.RegisterSingleton<Economy::IProductDefinitionCollection>(WithFallback<Economy::ProductDefinitionCollection>());
    c.RegisterSingleton<Content::ICollectibleDefinitionCollection>(WithFallback<Content::CollectibleDefinitionCollection>());
    c.RegisterSingleton<Content::IConsumableDefinitionCollection>(WithFallback<Content::ConsumableDefinitionCollection>());
    c.RegisterSingleton<Content::ICoinStackDefinitionCollection>(WithFallback<Content::CoinStackDefinitionCollection>());
    c.RegisterSingleton<Content::IPackDefinitionCollection>(WithFallback<Content::PackDefinitionCollection>());
    c.RegisterSingleton<Content::IRewardDefinitionCollection>(WithFallback<Content::RewardDefinitionCollection>());
    c.RegisterSingleton<VNT::Content::IItemDefinitionCollection>(WithFallback<VNT::Content::ItemDefinitionCollection>());
    c.RegisterSingleton<Content::ITierCollection>(WithFallback<Content::TierDefinitionCollection>());
    c.RegisterSingleton<Missions::IMissionDefinitionCollection>(WithFallback<Missions::MissionDefinitionCollection>());
    c.RegisterSingleton<Missions::IMissionCollectionDefinitionCollection>(WithFallback<Missions::MissionCollectionDefinitionCollection>());
    c.RegisterSingleton<Missions::IChallengeDefinitionCollection>(WithFallback<Missions::ChallengeDefinitionCollection>());
    c.RegisterSingleton<Training::IPlayerTrainingDefinitionCollection>(WithFallback<Training::PlayerTrainingDefinitionCollection>());
    // This object is completed before it is registered, so whoever resolves the settings finds the
    // address already set.
    auto countrySettings = std::make_shared<Orvex::Authentication::CountryCodeSettings>();
    countrySettings->_serviceAddress = server.BaseUrl();  // the country look-up asks the stand-in
    c.RegisterSingleton<Orvex::Authentication::ICountryCodeSettings>(countrySettings);
    // This collection is registered as it is built, without going through WithFallback, so the
    // fixture gives it no fallback definition.
    c.RegisterSingleton<Economy::IProductTrackDefinitionCollection>(std::make_shared<Economy::ProductTrackDefinitionCollection>());
    Orvex::Actions::OrvexCoreDependencyRegistrator().Register(c);                    // 2
    // The place of number 3 is taken by an object and not by a registrator: the fixture's own
    // client is put under the interface that the rest of the application resolves.
    c.RegisterSingleton<Orvex::Core::IApiClient>(client);                            // 3, towards the stand-in
    Content::OrvexEntitiesDependencyRegistrator().Register(c);                       // 5
    Content::OrvexEntitiesPresentationDependencyRegistrator().Register(c);           // 6
    Content::OrvexPacksDependencyRegistrator().Register(c);                          // 7
    Content::OrvexPacksPresentationDependencyRegistrator().Register(c);              // 8
    Content::OrvexCollectiblesDependencyRegistrator().Register(c);                   // 9
    Content::OrvexCollectiblesPresentationDependencyRegistrator().Register(c);       // 10
    Content::OrvexConsumablesDependencyRegistrator().Register(c);                    // 11
    Content::OrvexConsumablesPresentationDependencyRegistrator().Register(c);        // 12
    Shop::VNTEntitiesPresentationDependencyRegistrator().Register(c);                // 13
    Account::VNTAccountDependencyRegistrator().Register(c);                          // 14
    Account::VNTAccountPresentationDependencyRegistrator().Register(c);              // 15
    Players::VNTPlayersDependencyRegistrator().Register(c);                          // 16
    Players::VNTPlayersPresentationDependencyRegistrator().Register(c);              // 17
    QVOrvexDataDependencyRegistrator().Register(c);                                  // 18
    Content::OrvexSegmentationDependencyRegistrator().Register(c);                   // 23
    Content::OrvexSettingsDependencyRegistrator().Register(c);                       // 24
    Content::OrvexSettingsPresentationDependencyRegistrator().Register(c);           // 25
    Content::VNTContentDependencyRegistrator().Register(c);                          // 26
    Content::OrvexContentCoreDependencyRegistrator().Register(c);                    // 27
    Content::VNTContentPresentationDependencyRegistrator().Register(c);              // 28
    Economy::OrvexEconomyDependencyRegistrator().Register(c);                        // 29
    Economy::OrvexEconomyPresentationDependencyRegistrator().Register(c);            // 30
    Content::OrvexCoinStacksDependencyRegistrator().Register(c);                     // 32
    Content::OrvexCoinStacksPresentationDependencyRegistrator().Register(c);         // 33
    Shop::VNTCoinStacksDependencyRegistrator().Register(c);                          // 34
    Progression::VNTTierPointStacksDependencyRegistrator().Register(c);              // 35
    Progression::VNTTierPointStacksPresentationDependencyRegistrator().Register(c);  // 36
    Modes::VNTModesCoreDependencyRegistrator().Register(c);                          // 39
    Leagues::VNTModesLeagueStandingsDependencyRegistrator().Register(c);             // 41
    Leagues::VNTModesLeagueDependencyRegistrator().Register(c);                      // 42
    Leagues::VNTModesLeaguePresentationDependencyRegistrator().Register(c);          // 43
    Packs::VNTPacksDependencyRegistrator().Register(c);                              // 50
    Shop::VNTConsumablesDependencyRegistrator().Register(c);                         // 53
    Market::VNTMarketDependencyRegistrator().Register(c);                            // 57
    Missions::OrvexMissionsDependencyRegistrator().Register(c);                      // 59
    Missions::OrvexMissionsPresentationDependencyRegistrator().Register(c);          // 60
    Missions::VNTMissionsPresentationDependencyRegistrator().Register(c);            // 61
    Friends::VNTSocialPresentationDependencyRegistrator().Register(c);              // 66
    Friends::VNTSocialFriendsDependencyRegistrator().Register(c);                    // 67
    Orvex::Authentication::OrvexAuthenticationDependencyRegistrator().Register(c);   // 71
    Content::OrvexRewardsDependencyRegistrator().Register(c);                        // 72
    Content::OrvexRewardsPresentationDependencyRegistrator().Register(c);            // 73
    Progression::VNTScrapbookDependencyRegistrator().Register(c);                    // 74
    Progression::VNTScrapbookPresentationDependencyRegistrator().Register(c);        // 75
    Orvex::UI::OrvexUIDependencyRegistrator().Register(c);                           // 76
    Missions::OrvexMissionsChallengesDependencyRegistrator().Register(c);            // 78
    Missions::OrvexMissionsChallengesPresentationDependencyRegistrator().Register(c);  // 79
    Leaderboards::VNTLeaderboardsDependencyRegistrator().Register(c);                // 80
    Leaderboards::VNTLeaderboardsPresentationDependencyRegistrator().Register(c);    // 81
    Playbook::VNTPlaybookDependencyRegistrator().Register(c);                        // 82
    Training::VNTPlayerTrainingDependencyRegistrator().Register(c);                  // 84
    Training::VNTPlayerTrainingPresentationDependencyRegistrator().Register(c);      // 85
    Shop::VNTCollectiblesDependencyRegistrator().Register(c);                        // 90
    VNTDependencyRegistrator().Register(c);                                          // 92
    // From here on the numbers start again at 1, because the handler registrators form a second
    // list. They run after the dependency registrators, so a handler can be attached to actions
    // and groups that are already registered.
    Account::VNTAccountScriptableActionHandlerRegistrator().RegisterHandlers(c);              // 1
    Orvex::Actions::OrvexCoreScriptableActionHandlerRegistrator().RegisterHandlers(c);        // 2
    Account::VNTAccountPresentationScriptableActionHandlerRegistrator().RegisterHandlers(c);  // 3
    Orvex::Authentication::OrvexAuthenticationScriptableActionHandlerRegistrator().RegisterHandlers(c);  // 4
    Content::VNTContentScriptableActionHandlerRegistrator().RegisterHandlers(c);             // 5
    Economy::OrvexEconomyScriptableActionHandlerRegistrator().RegisterHandlers(c);           // 6
    Economy::OrvexEconomyPresentationScriptableActionHandlerRegistrator().RegisterHandlers(c);  // 7
    VNTScriptableActionHandlerRegistrator().RegisterHandlers(c);                              // 30
    Progression::VNTTierPointStacksScriptableActionHandlerRegistrator().RegisterHandlers(c);  // 32
    // Sign-in needs the composed application and comes before the first reads below, which ask for
    // the data of the current player.
    SignInReadyPlayer();
    // The session's part: the current user and franchise.
    auto user = Run(Resolve<Account::IUserGetCurrentAction>()->ProcessAsync());
    // The session holds the mapped view model, not the object the read returned, so the tests see
    // the user in the same form as the screens do.
    Resolve<Account::IUser>()->SetCurrent(Resolve<Account::IUserViewModelMapper>()->MapSingle(user));
    // The franchise is looked up by the id of the user just read, so the two reads cannot be
    // swapped or run side by side.
    auto franchise = Run(Resolve<Account::IFranchiseGetByUserAction>()->ProcessAsync(user->id));
    Resolve<Account::IFranchise>()->SetCurrent(Resolve<Account::IFranchiseViewModelMapper>()->MapSingle(franchise));
    // Forgets the requests made by the sign-in and the two session reads. Without this a check
    // such as "exactly one request for the currencies" would count the set-up's traffic together
    // with the test's own.
    server.ClearRecord();
  }
  // Builds an empty collection whose fallback is a default-built definition. The definition's type
  // is read off the collection's own field, so one helper serves collections with different
  // definition types, and a type without that field does not compile.
  template <class T>
  static std::shared_ptr<T> WithFallback() {
    auto collection = std::make_shared<T>();
    // Named through the member: a collection that is also its own gettable interface sees two DefinitionPtr.
    collection->_fallbackDefinition = std::make_shared<typename decltype(collection->_fallbackDefinition)::element_type>();
    return collection;
  }
  // Drives the engine until the task has ended and hands out its result. It serves void tasks too,
  // since returning a void expression is legal in C++. Tests that expect a failure do not use it:
  // they pump by themselves and then look at IsFaulted.
  template <class T>
  T Run(Engine::Task<T> task) {
    // A non-fatal check is used because GoogleTest's ASSERT macros return without a value and so
    // do not compile in a function that returns one.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  // Puts an observer around each member and handler of the content group, named by its number.
  std::shared_ptr<Content::ContentPreloadGroupAction> ObservedContentGroup() {
    // The cast leads from the interface to the concrete group, whose two lists are open to change.
    // The wrapping is done in place, on the group that was resolved, so the caller must run the
    // returned group to fill the log.
    auto group = std::dynamic_pointer_cast<Content::ContentPreloadGroupAction>(Resolve<Content::IContentPreloadGroup>());
    // Names count from 1 while the index counts from 0, so the member at index 6, the product
    // read, logs as "start 7" and "end 7". Each observer takes the slot of the member it wraps,
    // which leaves the group's order untouched.
    for (std::size_t i = 0; i < group->innerActions.size(); ++i)
      group->innerActions[i] = std::make_shared<ObservedMember>(group->innerActions[i], std::to_string(i + 1), &log);
    // Handlers get numbers of their own, again from 1, and a different word in the log, so
    // "handler 1" cannot be mistaken for member 1.
    for (std::size_t i = 0; i < group->handlers.size(); ++i)
      group->handlers[i] = std::make_shared<ObservedHandler>(group->handlers[i], std::to_string(i + 1), &log);
    return group;
  }
  // Gives the position of the first matching line. A line that is missing gives log.size(), which
  // is larger than the position of any line present, so a missing line looks like one that came
  // last. A test that uses a result as an upper bound should first check that it is below the
  // size.
  std::ptrdiff_t At(const std::string& line) const { return std::find(log.begin(), log.end(), line) - log.begin(); }

  // The observers of a test write here through plain pointers. GoogleTest builds a new fixture for
  // each test, so the log starts empty.
  Strings log;
};

TEST_F(PreloadGroupTest, TheContentGroupHoldsItsMembersAndHandlersInTheGamesOrder) {
  // If the resolved object were of another class the cast would give null, and the check below
  // would end the test before the lists are touched.
  auto group = std::dynamic_pointer_cast<Content::ContentPreloadGroupAction>(Resolve<Content::IContentPreloadGroup>());
  ASSERT_NE(group, nullptr);
  // The expected members are resolved from the container and later compared by pointer, not by
  // type. The comparison holds only when the group was given the same shared instances that the
  // rest of the application resolves, so a group built from fresh copies fails even with the right
  // types in the right order.
  const std::vector<std::shared_ptr<Actions::IScriptableAction>> members = {
      Resolve<Missions::IChallengeGetAllAction>(), Resolve<Progression::IBaseCollectibleGroupGetAllAction>(),
      Resolve<Economy::ICurrencyGetAllAction>(), Resolve<Content::IBaseEventWithScheduleGetAllAction>(),
      Resolve<Content::IBehaviourGetAllAction>(), Resolve<Content::IBasePlayerTrainingGetAllAction>(),
      Resolve<Economy::IProductGetAllAction>(), Resolve<Content::IBaseSettingGetAllAction>(),
      Resolve<Content::IBaseQuickSellPriceGetAllAction>(), Resolve<Content::IBaseTierGetAllAction>(),
      Resolve<Playbook::IFormationsGetAction>(), Resolve<Modes::ISeasonSettingsGetAllAction>(),
      Resolve<Progression::ITierPointStackGetAllAction>(), Resolve<Economy::IBalanceGetAllAction>(),
      Resolve<Content::ICoinStackGetAllAction>(), Resolve<Missions::IMissionCollectionGetAllAction>(),
      Resolve<Missions::IMissionGetAllAction>()};
  // The sizes are compared first and fatally, because the loop below indexes the group's list by
  // the length of the expected one. Adding a member to the group means adding it here at the same
  // position, and correcting the count of 17 in the tests that follow.
  ASSERT_EQ(group->innerActions.size(), members.size());
  for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(group->innerActions[i].Action(), members[i]) << "member " << i + 1;

  // Handlers are recognised by their concrete class, since the container is not asked for them
  // here. The position is part of the check: the user missions come last, at 20, after the mission
  // collections at 12 and the missions at 13.
  const std::vector<std::function<bool(const Actions::IScriptableActionHandler<void>*)>> handlers = {
      Is<Economy::CurrencyViewModelCollectionMapHandler>(),
      Is<Content::CollectibleViewModelCollectionMapHandler>(),
      Is<Content::ConsumableViewModelCollectionMapHandler>(),
      Is<Content::BehaviourViewModelCollectionMapHandler>(),
      Is<Content::PackViewModelCollectionMapHandler>(),
      Is<Training::PlayerTrainingCollectionMapHandler>(),
      Is<Players::PlayerViewModelCollectionMapAction>(),
      Is<Economy::ProductViewModelCollectionMapHandler>(),
      Is<Content::RewardViewModelCollectionMapHandler>(),
      Is<Content::SettingViewModelCollectionMapHandler>(),
      Is<Content::EventViewModelCollectionMapHandler>(),
      Is<Missions::MissionCollectionViewModelCollectionMapHandler>(),
      Is<Missions::MissionViewModelCollectionMapHandler>(),
      Is<Content::CoinStackViewModelCollectionMapHandler>(),
      Is<Progression::TierPointStackViewModelCollectionMapHandler>(),
      Is<Economy::UserBalanceMapAction>(),
      Is<Missions::ChallengeViewModelCollectionMapHandler>(),
      Is<Players::UserLineupMapHandler>(),
      Is<Progression::UserScrapbookCollectionMapHandler>(),
      Is<Missions::UserMissionMapAction>()};
  // Fatal for the same reason as above: with a shorter list in the group, the loop would read past
  // its end.
  ASSERT_EQ(group->handlers.size(), handlers.size());
  for (std::size_t i = 0; i < handlers.size(); ++i) EXPECT_TRUE(handlers[i](group->handlers[i].get())) << "handler " << i + 1;
}

// Tells a parallel start from a sequential one by slowing down a member in the middle. Were the
// members run one after another, members 8 to 17 would start only after "end 7".
TEST_F(PreloadGroupTest, TheContentGroupsMembersStartTogetherAndItsHandlersRunInOrderOnlyAfterAllEnded) {
  // The products answer late: every later member starts before they arrive.
  server.Script("GET", "api/v2/content/products", {.body = "[]", .delay = std::chrono::milliseconds(300)});
  auto group = ObservedContentGroup();
  // Returns when the whole group has ended, members and handlers, so the log does not grow any
  // more while it is examined.
  Run(group->ProcessAsync());
  const auto productsEnded = At("end 7");
  // If "end 7" were missing, its position would be the log's size and the start comparisons below
  // would hold for any start that was logged, so its presence is made sure of first.
  ASSERT_LT(productsEnded, static_cast<std::ptrdiff_t>(log.size()));
  // Two orders are checked for each member. For member 17, "start 17" must stand before "end 7",
  // which shows that nobody waited for the products, and "end 17" must stand before "handler 1".
  // The first ends may well mix with the later starts, and that is allowed.
  for (int member = 1; member <= 17; ++member) {
    EXPECT_LT(At("start " + std::to_string(member)), productsEnded) << member;
    EXPECT_LT(At("end " + std::to_string(member)), At("handler 1")) << member;
  }
  // A full run writes 17 starts, 17 ends and 20 handler lines, 54 in all, so the last 20 are the
  // handlers, at positions 34 to 53. Comparing the whole tail proves that each handler ran, in
  // order, with no member line in between.
  Strings handlers(log.end() - 20, log.end());
  Strings expected;
  for (int handler = 1; handler <= 20; ++handler) expected.push_back("handler " + std::to_string(handler));
  EXPECT_EQ(handlers, expected);
  // The handlers filled the economy's collections from what the members fetched.
  EXPECT_FALSE(Resolve<Economy::ICurrencyViewModelCollection>()->ViewModels().empty());
  // The session variable gives out a pointer to its list, hence the arrow: this looks at whether
  // the list has entries.
  EXPECT_FALSE(Resolve<Economy::IUserBalances>()->current()->empty());
  // The members asked the server; the handlers re-read the cache and asked nothing more.
  EXPECT_EQ(server.RequestsTo("api/v2/content/currencies").size(), 1u);
  // The last handler filled the mission session list with the player's missions, in server order.
  const auto& missions = Resolve<Missions::IUserMissions>()->current();
  // Both a null list and an empty one end the test here, because front() below needs at least one
  // entry.
  ASSERT_TRUE(missions && !missions->empty());
  EXPECT_EQ(missions->front()->id, 8801);
  ASSERT_NE(missions->front()->content, nullptr);
  // Reading the collection's id through the mission's content checks the links between the mapped
  // objects, not just that a list of the right kind was filled.
  EXPECT_EQ(missions->front()->content->collection->id, 21);
}

TEST_F(PreloadGroupTest, AFailingUserMissionReadFailsTheContentGroup) {
  // Scripted after the fixture has signed in and filled the session, so the error meets the
  // group's run and not the set-up.
  server.Script("GET", "api/v2/user/missions", {.status = 500});
  // The task is kept and pumped by hand, since the test wants to see how it ended and not its
  // result.
  auto run = Resolve<Content::IContentPreloadGroup>()->ProcessAsync();
  ASSERT_TRUE(engine.PumpUntil([&] { return run.IsCompleted(); }));
  EXPECT_TRUE(run.IsFaulted());
  // The list itself must still exist, as it is dereferenced here. After the failure it holds no
  // missions, so a screen that reads the session finds an empty list and not a partly filled one.
  EXPECT_TRUE(Resolve<Missions::IUserMissions>()->current()->empty());
}

TEST_F(PreloadGroupTest, AFailingMemberFailsTheContentGroupAndRunsNoHandler) {
  // The currencies are member 3 of the 17, so the failure comes from a member near the front, with
  // fourteen more behind it in the list.
  server.Script("GET", "api/v2/content/currencies", {.status = 500});
  auto group = ObservedContentGroup();
  auto run = group->ProcessAsync();
  ASSERT_TRUE(engine.PumpUntil([&] { return run.IsCompleted(); }));
  // The group does not swallow a member's error: the task of the whole group ends as faulted.
  EXPECT_TRUE(run.IsFaulted());
  // Every member was started; the others still ran to their end.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("start "); }), 17);
  // The group's task may end while slower members are still waiting for their answers, so the
  // engine is pumped on until 16 ends are logged: 17 members less the currencies, whose observer
  // never gets to its "end" line.
  engine.PumpUntil([&] { return std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("end "); }) == 16; });
  // Searched only after that wait, so a handler started late, once the remaining members had
  // finished, would be found as well.
  for (const auto& line : log) EXPECT_FALSE(line.starts_with("handler ")) << line;
}

TEST_F(PreloadGroupTest, TheUserGroupsHandlersRunInTheGamesOrder) {
  // As with the content group, the concrete class is needed to reach the two lists.
  auto group = std::dynamic_pointer_cast<Account::UserPreloadGroupAction>(Resolve<Account::IUserPreloadGroup>());
  ASSERT_NE(group, nullptr);
  // The members are checked by number alone here; the order under test is that of the handlers.
  EXPECT_EQ(group->innerActions.size(), 11u);
  // The tier map comes first and the focus update last, and the two strength handlers stand apart,
  // at 3 and 5, with the purchases between them.
  const std::vector<std::function<bool(const Actions::IScriptableActionHandler<void>*)>> handlers = {
      Is<Progression::TierMapAction>(), Is<Startup::UserCountryCodeActionHandler>(),
      Is<Playbook::UserStrengthUpdateStrengthActionHandler>(), Is<Economy::UserProductPurchasesMapAction>(),
      Is<Playbook::UserStrengthUpdateFocusActionHandler>()};
  ASSERT_EQ(group->handlers.size(), handlers.size());
  // This has to happen before the handlers are wrapped: afterwards each slot holds an
  // ObservedHandler and the type checks would fail.
  for (std::size_t i = 0; i < handlers.size(); ++i) EXPECT_TRUE(handlers[i](group->handlers[i].get())) << "handler " << i + 1;
  // Run for real: the members' reads, then the handlers one after another.
  for (std::size_t i = 0; i < group->handlers.size(); ++i)
    group->handlers[i] = std::make_shared<ObservedHandler>(group->handlers[i], std::to_string(i + 1), &log);
  Run(group->ProcessAsync());
  // The members of this group are left without observers, so the log contains handler lines and
  // nothing else, and can be compared as a whole.
  EXPECT_EQ(log, (Strings{"handler 1", "handler 2", "handler 3", "handler 4", "handler 5"}));
  // The set-up's requests were cleared from the record, so a balance request found here was made
  // during this test.
  EXPECT_FALSE(server.RequestsTo("api/v2/user/balances").empty());
}

TEST_F(PreloadGroupTest, TheTierMapFillsTheTierSessionWithTheFranchisesPoints) {
  auto tiers = Run(Resolve<Content::IBaseTierGetAllAction>()->ProcessAsync());
  // At least two tiers are needed, or there would be no tier below the top one to put the
  // franchise in.
  ASSERT_TRUE(tiers && tiers->size() >= 2) << "the data set has a ladder";
  auto franchise = Resolve<Account::IFranchise>()->current();
  ASSERT_NE(franchise, nullptr);
  // Points inside the tier one below the top (level 2; levels count down from the top): that tier
  // becomes the current one, whatever the franchise held before.
  std::shared_ptr<Content::BaseTier> second;
  // The tier is found by its level and not by its position, so the test does not depend on the
  // order in which the server lists the tiers.
  for (const auto& tier : *tiers)
    if (tier->level == 2) second = tier;
  ASSERT_NE(second, nullptr);
  // Exactly the lower limit is used on purpose as the edge case: a franchise with minPoints points
  // already belongs to that tier. The session's own object is changed, and the map below reads the
  // franchise from that same session variable.
  franchise->tierPoints = second->minPoints;
  franchise->highestTierPoints = second->minPoints;
  // The handler is built by hand from resolved parts so that it can run by itself, without the
  // user group's eleven members and other handlers. It still writes to the application's tier
  // session, which the checks below resolve again.
  Progression::TierMapAction map(Resolve<Content::IBaseTierGetAllAction>(), Resolve<Content::ITierViewModelMapper>(),
                                 Resolve<Content::ITier>(), Resolve<Account::IFranchise>());
  Run(map.HandleAsync());
  auto tier = Resolve<Content::ITier>();
  // The cast brings the list's unsigned size to the signed type it is compared with.
  EXPECT_EQ(tier->amountOfTiers(), static_cast<std::int32_t>(tiers->size()));
  ASSERT_NE(tier->current(), nullptr);
  // The current tier is a mapped view model and `second` is the object from the read, so they are
  // matched by id and not by pointer.
  EXPECT_EQ(tier->current()->id, second->id);
  EXPECT_TRUE(tier->current()->isCurrent);
}

// The ready player waits for reward 49, a stack of 400 tier points: its 310 points (tier 3) become
// 710, inside tier 2, and the promotion is announced once and fetches the rewards again.
TEST_F(PreloadGroupTest, ClaimingTheReadyPlayersTierPointRewardPromotesItOnce) {
  // Counts the messages, because the test is about how often the promotion is announced, not
  // merely whether it is.
  class Promotions final : public Orvex::Core::ISubscriber<Progression::TierChangedMessage> {
   public:
    void OnMessage(const Progression::TierChangedMessage&) override { ++count; }
    int count = 0;
  };
  auto promotions = std::make_shared<Promotions>();
  // Subscribed before the first mapping. A message sent when the tier session is filled for the
  // first time would therefore count too, and the final count of 1 shows that only the claim led
  // to one.
  Orvex::Core::MessageBus::Default()->Subscribe(promotions);
  // The tier point stacks are read before the claim that grants one of them; the returned list is
  // not needed here.
  Run(Resolve<Content::IBaseTierPointStackDataSource>()->GetAllAsync());
  // Puts the starting tier into the session. Without a current tier there would be nothing for the
  // claim to promote from.
  Progression::TierMapAction map(Resolve<Content::IBaseTierGetAllAction>(), Resolve<Content::ITierViewModelMapper>(),
                                 Resolve<Content::ITier>(), Resolve<Account::IFranchise>());
  Run(map.HandleAsync());
  auto tier = Resolve<Content::ITier>();
  ASSERT_NE(tier->current(), nullptr);
  // Fixes the starting point, so that the level 2 checked after the claim is known to be a change.
  EXPECT_EQ(tier->current()->level, 3);

  auto waiting = Run(Resolve<Content::IUserRewardGetAllAction>()->ProcessAsync());
  ASSERT_TRUE(waiting);
  Content::UserRewardClaimInput input;
  // The claim is made in the name of the franchise, so the owner is the franchise's id and not the
  // user's.
  input.ownerId = Resolve<Account::IFranchise>()->current()->id;
  // Two ids are at work: rewardId says which reward it is, while id names this player's own entry.
  // The search uses the first and the claim takes the second.
  for (const auto& reward : *waiting)
    if (reward->rewardId == 49) input.userRewardIds.push_back(reward->id);
  // The sum checked below holds for one claimed reward: with two entries for reward 49, 310 points
  // would not become 710.
  ASSERT_EQ(input.userRewardIds.size(), 1u);
  // The rewards were already read once above. Clearing the record here makes sure that a rewards
  // request found later belongs to the time after this point.
  server.ClearRecord();
  auto claimed = Run(Resolve<Content::IUserRewardClaimAction>()->ProcessAsync(input));
  ASSERT_TRUE(claimed.granted);
  // One entry was sent and one must come back as granted, which also makes the front() below
  // valid.
  ASSERT_EQ(claimed.granted->size(), 1u);
  EXPECT_EQ(claimed.granted->front()->entity->typeId, 5);

  // 310 points plus the stack of 400 give 710. The points are read from the session's franchise,
  // so this shows that the claim itself updated the session, without a new read of the franchise
  // by the test.
  EXPECT_EQ(Resolve<Account::IFranchise>()->current()->tierPoints, 710);
  // The highest value follows because 710 is a new record for this franchise.
  EXPECT_EQ(Resolve<Account::IFranchise>()->current()->highestTierPoints, 710);
  // The current tier is asked for again through the session variable, as a promotion may replace
  // the object. Level 2 is the higher tier, since levels count down towards the top.
  EXPECT_EQ(tier->current()->level, 2);
  EXPECT_EQ(promotions->count, 1);
  // The claim's task can end before this request has gone out, so the engine is pumped until the
  // request shows up in the record.
  ASSERT_TRUE(engine.PumpUntil([&] { return !server.RequestsTo("api/v2/user/rewards").empty(); })) << "the rewards are fetched again";
  // The bus is shared by the whole process, so the subscriber is taken off again and later tests
  // do not report to it.
  Orvex::Core::MessageBus::Default()->Unsubscribe(promotions.get());
}

// The store purchase road's two parts are the economy's singletons once its registrator ran.
TEST_F(PreloadGroupTest, TheStoreProviderAndTheStorePurchaseAreRegisteredOnce) {
  // Two things are checked for each part: the cast shows which class stands behind the interface,
  // and the second resolve must give the same pointer. With a new object for each resolve, any
  // state kept in the provider would be split between its users.
  auto store = Resolve<Economy::IStoreProvider>();
  EXPECT_NE(std::dynamic_pointer_cast<Economy::StoreProvider>(store), nullptr);
  EXPECT_EQ(store, Resolve<Economy::IStoreProvider>());
  // The purchase action is held to the same rule, so callers from different screens work with one
  // action object.
  auto purchase = Resolve<Economy::IProductInAppPurchaseAction>();
  EXPECT_NE(std::dynamic_pointer_cast<Economy::ProductInAppPurchaseAction>(purchase), nullptr);
  EXPECT_EQ(purchase, Resolve<Economy::IProductInAppPurchaseAction>());
}

TEST_F(PreloadGroupTest, TheFranchiseGroupHoldsItsFiveMembersInTheGamesOrder) {
  // The franchise's group has a class of its own, apart from the content and user groups, but
  // offers the same list of members.
  auto group = std::dynamic_pointer_cast<Account::FranchisePreloadGroupAction>(Resolve<Account::IFranchisePreloadGroup>());
  ASSERT_NE(group, nullptr);
  // Pointers are compared here too, so the group has to hold the very instances the container
  // gives out. The lineup read stands first and the timers last.
  const std::vector<std::shared_ptr<Actions::IScriptableAction>> members = {
      Resolve<Playbook::ILineupGetAction>(), Resolve<Playbook::IActiveTacticsIdsGetAction>(),
      Resolve<Playbook::IDefenseTacticsGetAllByFranchiseAction>(), Resolve<Playbook::IOffenseTacticsGetAllByFranchiseAction>(),
      Resolve<Training::ITimerGetAllAction>()};
  // Protects the indexing in the loop, and fails as soon as a member is added or removed without a
  // matching change to the list above.
  ASSERT_EQ(group->innerActions.size(), members.size());
  for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(group->innerActions[i].Action(), members[i]) << "member " << i + 1;
}

TEST_F(PreloadGroupTest, EveryMarkAsReadOfTheInboxPublishesAnnouncementRead) {
  // Hears the message the way a screen would, through the bus, so the test covers the handler that
  // publishes it and not just the action.
  struct Counter final : Orvex::Core::ISubscriber<LiveOps::AnnouncementReadMessage> {
    int heard = 0;
    void OnMessage(const LiveOps::AnnouncementReadMessage&) override { ++heard; }
  };
  auto counter = std::make_shared<Counter>();
  Orvex::Core::MessageBus::Default()->Subscribe(counter);
  auto service = std::make_shared<Engine::FakeCleverTap>();
  // The installed service is global to the process. It is put in place before the action is
  // resolved and used, and taken out at the end of the test.
  Engine::CleverTap().Install(service);
  auto markAsRead = Resolve<LiveOps::IAnnouncementMarkAsReadAction>();
  // The handler is attached to the action object, so callers must share that one object for their
  // calls to be announced.
  EXPECT_EQ(markAsRead, Resolve<LiveOps::IAnnouncementMarkAsReadAction>()) << "one action for the application";
  for (const std::vector<std::string>& ids : {std::vector<std::string>{"default"}, std::vector<std::string>{"m1", "m2"}})
    EXPECT_TRUE(Run(markAsRead->ProcessAsync(ids)));
  // The first call marked one message and the second marked two, yet two announcements were heard
  // and not three: one is published for each call, not for each id.
  EXPECT_EQ(counter->heard, 2);
  EXPECT_TRUE(Run(Resolve<LiveOps::IAnnouncementOpenAction>()->ProcessAsync("m1")));
  // Opening "m1" succeeds, but the count stays at 2, so code that wants to hear of reads cannot
  // rely on the open action.
  EXPECT_EQ(counter->heard, 2) << "the open action has no handler";
  // The service also saw one call for each run of the action, with both ids of the second run
  // together, and opening the message added none.
  EXPECT_EQ(service->MarkReadCalls().size(), 2u);
  // The inbox read and both mappers are registered too.
  service->SetInboxMessages({});
  // With no messages from the service the read still returns one announcement, so code that uses
  // this list should not take an empty inbox to mean an empty list.
  EXPECT_EQ(Run(Resolve<LiveOps::IAnnouncementGetAllAction>()->ProcessAsync()).size(), 1u);
  EXPECT_NE(Resolve<LiveOps::IAnnouncementViewModelMapper>(), nullptr);
  EXPECT_NE(Resolve<LiveOps::IPromotionViewModelMapper>(), nullptr);
  // Removes the fake from the global slot, so that a later test in this process does not find it
  // there with this test's calls.
  Engine::CleverTap().Install(nullptr);
}

}  // namespace
}  // namespace VNT::Shell
