// The group screen's presenter through a recording view: the claim of its group mission at the
// stand-in, and the refresh of the tracked group on the challenge and mission messages.
#include <gtest/gtest.h>

#include "framework/actions/ScriptableActionFactory.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/economy/logic/SellActions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/missions/challenges/presentation/ChallengeOverviewPresenter.h"
#include "game/missions/challenges/presentation/ChallengePlayerSelectPresenter.h"
#include "game/missions/challenges/presentation/ChallengeRequirementsPresenter.h"
#include "game/missions/challenges/presentation/ChallengeSolvePresenter.h"
#include "game/missions/challenges/presentation/ChallengeTilePresenter.h"
#include "game/missions/challenges/presentation/tests/ChallengeBrowsingTestSupport.h"
#include "game/missions/challenges/presentation/tests/ChallengePresentationTestSupport.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Missions {
namespace {

using Strings = std::vector<std::string>;
using Testing::ChallengeOf;

// Shares one log with the router and the reward listener, so a test can check the order of calls
// across all three. The "view:" prefix lets it count the view's lines alone.
class RecordingGroupView final : public IChallengeGroupView {
 public:
  explicit RecordingGroupView(Strings* log) : log_(log) {}
  void DidLoadNoData() override { log_->push_back("view: no data"); }
  void DidFailToLoadData() override { log_->push_back("view: failed to load"); }
  void DidLoadData(UserChallengeViewModelPtr model) override { log_->push_back("view: group " + std::to_string(model->mission->id)); }
  void DidUpdateChallenge(UserChallengeViewModelPtr model) override {
    // The member count shows that the refreshed record arrived and not the one first loaded: the
    // initial group has no members, the refreshed one has one.
    log_->push_back("view: updated " + std::to_string(model->mission->id) + " of " + std::to_string(model->challenges.size()));
  }
  void DidClaimGroupChallenge() override { log_->push_back("view: claimed"); }
  void DidFailToClaimGroupChallenge() override { log_->push_back("view: failed to claim"); }

 private:
  // Not owned; it points at the fixture's log, which must outlive the view.
  Strings* log_;
};

// "router: force", "router: remove[, animated][, with completion]".
class GroupRouter final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  using Dictionary = Orvex::Core::Dictionary;
  // Takes the fixture's log without owning it, like the view.
  explicit GroupRouter(Strings* log) : log_(log) {}

  // A routing request carries its steps as a builder. Running it against this router writes the
  // steps to the log in the order they are chained; a request without a builder leaves no trace.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override {
    log_->push_back("router: force");
    return *this;
  }
  // This and the other overrides that write nothing keep a chain going but are invisible to the
  // tests, so an assertion about them would need a log line first.
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override { return *this; }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Dictionary>, Completion) override { return *this; }
  // Neither the view test nor the completion is run; the log tells just whether a completion was
  // passed. A plain "router: remove, animated" therefore also states that there was none.
  IRouter& RemoveViewType(ViewTest, bool animated, Completion completion) override {
    log_->push_back(std::string("router: remove") + (animated ? ", animated" : "") + (completion ? ", with completion" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }

 private:
  Strings* log_;
};

// Puts the presenter between two worlds: its claim action comes from the container and reaches the
// scripted server, while its reloads read the in-memory lists.
class ChallengeGroupPresenterTest : public Testing::ChallengePresentationTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, as the steps below add to the container and listen on the bus.
    ChallengePresentationTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->id = 42;
    // A claim assigns what it grants to the current franchise, so one has to be set before any
    // test claims.
    Get<Account::IFranchise>()->SetCurrent(franchise);
    RecordSteps({1, 2});
    // The default bus is shared beyond this fixture, which is why TearDown has to take the router
    // off again.
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    // Logs the entity types of the requested rewards, joined by commas: one reference of type 2
    // becomes "reward:2".
    Listen<Progression::RoutingRewardRequestMessage>("reward", [](const Progression::RoutingRewardRequestMessage& m) {
      std::string types;
      if (m.entityReferences)
        for (const auto& reference : *m.entityReferences) types += (types.empty() ? "" : ",") + std::to_string(reference->entity->typeId);
      return types;
    });
    presenter = std::make_shared<ChallengeGroupPresenter>(Orvex::Core::MessageBus::Default(), Get<IUserMissionClaimAction>(),
                                                          Get<Account::IFranchise>(), missions, std::make_shared<Testing::NoSquads>(),
                                                          nullptr, records);
    // Binding before the load lets the view receive the loaded group, which the first test checks
    // as "view: group 8801".
    presenter->Bind(view);
    // The group of the data set's mission 303 (8803 here) held as user mission 8801.
    group = ChallengeOf({.mission = 8801, .isGroup = true});
    // This load also decides which group the presenter tracks: later messages refresh mission 8801
    // without naming it.
    Await(presenter->LoadDataAsync(group));
  }
  // Undoes the set-up in reverse, so that no message reaches the presenter's view or the router
  // while the base is being taken down.
  void TearDown() override {
    presenter->Unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(router.get());
    ChallengePresentationTest::TearDown();
  }
  // Drops what the set-up logged and the calls it made, so that assertions see the claim alone.
  // Answers scripted beforehand stay in force, since the tests script them before calling this.
  void Claim() {
    log.clear();
    server.ClearRecord();
    Await(presenter->ClaimAsync(group));
  }

  std::shared_ptr<Testing::NoUserMissions> missions = std::make_shared<Testing::NoUserMissions>();
  std::shared_ptr<Testing::Records> records = std::make_shared<Testing::Records>();
  // The log belongs to the base class and therefore exists before these initializers take its
  // address.
  std::shared_ptr<RecordingGroupView> view = std::make_shared<RecordingGroupView>(&log);
  std::shared_ptr<GroupRouter> router = std::make_shared<GroupRouter>(&log);
  // Empty until SetUp, because its claim action and franchise can be fetched only once the
  // container holds them.
  std::shared_ptr<ChallengeGroupPresenter> presenter;
  UserChallengeViewModelPtr group;
};

TEST_F(ChallengeGroupPresenterTest, AGrantedClaimRequestsTheRewardsThenClosesEveryGroupScreen) {
  // Left over from the load in SetUp; Claim clears it.
  EXPECT_EQ(log, (Strings{"view: group 8801"}));
  // Mission 301 of the data set, complete: its coin stack is granted and assigned to franchise 42.
  UserMissions(R"([{"id": 8801, "baseId": 301, "progress": 3}])");
  Claim();
  // The missions are read once before the claim is sent, and nothing is requested after it.
  EXPECT_EQ(Calls(), (Strings{"GET api/v2/user/missions", "PUT api/v2/user/missions/8801/claim"}));
  // Stops the test here if the log is shorter, since stepping back four entries would leave the
  // vector.
  ASSERT_GE(log.size(), 4u);
  const Strings tail(log.end() - 4, log.end());
  // Compares the end of the log, as the claim may log other lines before it. The order matters:
  // rewards are requested before the screens are removed, and the view hears of success last.
  EXPECT_EQ(tail, (Strings{"reward:2", "router: force", "router: remove, animated", "view: claimed"}));
}

TEST_F(ChallengeGroupPresenterTest, NothingGrantedOrARefusalIsAFailureWithoutAnyRequest) {
  UserMissions(R"([{"id": 8801, "baseId": 301, "progress": 3}])");
  // The request succeeds but grants nothing. The presenter must treat an empty list as a failure,
  // although no error was raised.
  server.Route("PUT", "api/v2/user/missions/8801/claim", [](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = "[]"}; });
  Claim();
  EXPECT_EQ(log, (Strings{"view: failed to claim"}));

  // Not complete: the server refuses.
  server.ClearScripts();
  // Progress 1 instead of the 3 above leaves the mission incomplete. It is set after the scripts
  // are cleared, so the server's own claim rule decides instead of the scripted empty list.
  UserMissions(R"([{"id": 8801, "baseId": 301, "progress": 1}])");
  Claim();
  const auto calls = Calls();
  // Shows that the claim was really sent, so the failure comes from the server's answer and not
  // from a check made before the request.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "PUT api/v2/user/missions/8801/claim"), calls.end());
  // Checks the last line alone, as a refusal may log other lines before it.
  EXPECT_EQ(log.back(), "view: failed to claim");
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("reward") || line.starts_with("router"); }), 0);
}

TEST_F(ChallengeGroupPresenterTest, EveryChallengeAndMissionMessageRefreshesTheTrackedGroup) {
  // A different object with the tracked mission id, so the refresh has to match by id and not by
  // pointer.
  auto fresh = ChallengeOf({.mission = 8801, .isGroup = true});
  fresh->challenges = {ChallengeOf({.mission = 8802, .groupMissionId = 9801})};
  // An unrelated mission stands first and the member stands last, so taking the first record, or
  // one that merely belongs to the group, would log the wrong id.
  records->records = {ChallengeOf({.mission = 8700}), fresh, fresh->challenges[0]};
  auto* bus = Orvex::Core::MessageBus::Default().get();
  UserChallengeProgressUpdatedMessage updated;
  // The three other messages go out with default fields, so for them the refresh rests on the
  // message type and not on its content.
  updated.progress = std::make_shared<UserChallengeProgress>();
  for (const auto& publish : std::vector<std::function<void()>>{[&] { bus->Publish(updated); },
                                                                [&] { bus->Publish(UserChallengeCompletedMessage{}); },
                                                                [&] { bus->Publish(UserMissionClaimedMessage{}); },
                                                                [&] { bus->Publish(UserMissionUpdatedMessage{}); }}) {
    log.clear();
    publish();
    // Checked right after publishing: the fake actions complete at once, so the reload has
    // finished when Publish returns.
    EXPECT_EQ(log.back(), "view: updated 8801 of 1");
    // One message gives one view call; a second update or a full load notice would raise the
    // count.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("view:"); }), 1);
  }
  // The group gone from the list, or a failed load: the screen keeps what it shows.
  records->records = {ChallengeOf({.mission = 8700})};
  log.clear();
  bus->Publish(UserMissionUpdatedMessage{});
  missions->fail = true;
  bus->Publish(UserMissionUpdatedMessage{});
  // Covers both publishes above, since the log was cleared once before the first. Neither may show
  // a no-data or failure notice over a group that is already on screen.
  EXPECT_EQ(log, Strings{});
}

}  // namespace
}  // namespace VNT::Missions

namespace VNT::Missions {
namespace {

// The module's registrator gives every challenge screen its own presenter, built from what the
// start-up registers.
TEST_F(ChallengeGroupPresenterTest, EveryChallengePresenterResolvesAnewForEachScreen) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Registers a configuration without any texts if none exists yet, which is enough to build the
  // presenters, and leaves an existing one in place.
  if (!container.IsRegistered(Engine::TypeOf<Orvex::Core::IRemoteConfigCollection>()))
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<Testing::OrderConfig>());
  container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
  container.Register<Orvex::Economy::EntityRemoveHandlerTable, Orvex::Actions::ActionFactory<Orvex::Economy::IEntityRemoveHandler>>(
      Orvex::Core::DependencyScope::Singleton);
  // The type_identity argument carries the type, so the lambda can be called without spelling out
  // its template argument. The first presenter stays alive during the second Get, so equal
  // pointers can only mean a shared instance.
  const auto twice = [this]<class T>(std::type_identity<T>) {
    auto first = Get<T>();
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, Get<T>()) << Engine::TypeOf<T>()->ShortName();
  };
  twice(std::type_identity<IChallengeTilePresenter>{});
  twice(std::type_identity<IChallengeOverviewPresenter>{});
  twice(std::type_identity<IChallengeSolvePresenter>{});
  twice(std::type_identity<IChallengeGroupPresenter>{});
  twice(std::type_identity<IChallengePlayerSelectPresenter>{});
  twice(std::type_identity<IChallengeRequirementsPresenter>{});
}

}  // namespace
}  // namespace VNT::Missions
