// The overview's and the tile's presenters through recording views, over the real session list:
// what a load and a refresh report, the claim's road to the reward router; and the tile view's
// three states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/missions/screens/MissionOverviewPresenter.h"
#include "game/missions/screens/MissionOverviewTilePresenter.h"
#include "game/missions/screens/MissionOverviewTileView.h"
#include "game/missions/screens/tests/MissionScreenTestSupport.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Missions {
namespace {

using Testing::Ids;
using Testing::kNow;
using Strings = std::vector<std::string>;

// Writes the groups as one string, such as "4:20,21 12:30,31". The order of collections and
// missions is kept as it comes, so the expected strings check the order too. An empty dictionary
// gives no text at all, which makes the log entry "data " with nothing after it.
std::string Describe(const MissionsByCollection& models) {
  std::string text;
  for (const auto& [collection, missions] : models) {
    text += (text.empty() ? "" : " ") + std::to_string(collection) + ":";
    for (std::size_t i = 0; i < missions.size(); ++i) text += (i ? "," : "") + std::to_string(missions[i]->id);
  }
  return text;
}

// Turns each call of the presenter into a log line. The log belongs to the fixture and also takes
// the reward requests, so one comparison covers what was reported, how often and in which order.
// The view keeps only a pointer to it, so the log has to outlive the view.
class RecordingOverviewView final : public IMissionOverviewView {
 public:
  explicit RecordingOverviewView(Strings* log) : log_(log) {}
  void DidLoadData(const MissionsByCollection& models) override { log_->push_back("data " + Describe(models)); }
  void DidFailToClaimMission(const UserMissionViewModelPtr& model) override { log_->push_back("claim failed " + std::to_string(model->id)); }
  void DidLoadNoData() override { log_->push_back("no data"); }
  void DidFailToLoadData() override { log_->push_back("failed"); }

 private:
  Strings* log_;
};

// The ids stand in brackets, so a load with an empty list, "data []", cannot be mistaken for "no
// data".
class RecordingTileView final : public IMissionOverviewTileView {
 public:
  explicit RecordingTileView(Strings* log) : log_(log) {}
  void DidLoadData(const std::vector<UserMissionViewModelPtr>& missions) override {
    std::string ids;
    for (const auto& mission : missions) ids += (ids.empty() ? "" : ",") + std::to_string(mission->id);
    log_->push_back("data [" + ids + "]");
  }
  void DidLoadNoData() override { log_->push_back("no data"); }
  void DidFailToLoadData() override { log_->push_back("failed"); }

 private:
  Strings* log_;
};

// Answers every claim with the next scripted outcome and keeps the inputs.
class ScriptedClaim final : public IUserMissionClaimAction {
 public:
  // Counts the claims that were really sent: a claim the presenter holds back leaves no input
  // here.
  std::vector<UserMissionClaimInput> inputs;
  // Used from the front, one for each claim sent, so a test has to queue at least as many as it
  // expects to be sent.
  std::vector<Engine::Task<UserMissionClaimOutput>> outcomes;

  // Accepts each input, so no claim in these tests is turned down by validation.
  Engine::Task<bool> ValidateAsync(UserMissionClaimInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserMissionClaimOutput> ProcessAsync(UserMissionClaimInput input) override {
    inputs.push_back(input);
    // Copied before the erase, which destroys the element it came from.
    auto outcome = outcomes.front();
    outcomes.erase(outcomes.begin());
    return outcome;
  }
};

class MissionOverviewPresenterTest : public Testing::MissionScreenTest {
 protected:
  // The fixture keeps the claim action and the franchise it registers, so a test can script
  // outcomes or take the franchise away after the presenter has been resolved. Everything a
  // presenter needs is registered here, before a test resolves one.
  void SetUp() override {
    MissionScreenTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<IUserMissionClaimAction>(claim);
    container.RegisterSingleton<IUserMissionViewModelMapper>(
        std::make_shared<UserMissionViewModelMapper>(std::make_shared<MissionViewModelCollection>()));
    container.RegisterSingleton<Account::IFranchise>(franchise);
    auto current = std::make_shared<Account::FranchiseViewModel>();
    // Has to come back as the franchise id of each claim that is sent.
    current->id = 42;
    franchise->SetCurrent(current);
    container.Register<IMissionOverviewPresenter, MissionOverviewPresenter>(Orvex::Core::DependencyScope::PerResolve);
    container.Register<IMissionOverviewTilePresenter, MissionOverviewTilePresenter>(Orvex::Core::DependencyScope::PerResolve);
    daily = Collection(4);
    weekly = Collection(12);
    // The one collection of another type: the overview leaves its missions out, the tile shows
    // them.
    path = Collection(3, VNTMissionCollectionType::Path);
    rewards = std::make_shared<Rewards>(&log);
    bus->Subscribe(rewards);
  }

  // Logs the granted ids and adds a suffix when a completion callback or a context came along. An
  // entry of just "reward [501,502]" therefore also proves that neither was passed on.
  struct Rewards final : Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage> {
    explicit Rewards(Strings* log) : log(log) {}
    void OnMessage(const Progression::RoutingRewardRequestMessage& message) override {
      std::string ids;
      if (message.entityReferences)
        for (const auto& reference : *message.entityReferences) ids += (ids.empty() ? "" : ",") + std::to_string(reference->id);
      log->push_back("reward [" + ids + "]" + (message.onComplete ? " with completion" : "") + (message.context ? " with context" : ""));
    }
    Strings* log;
  };

  // The task is already complete, so the presenter's claim can run to its end within the call and
  // the tests read the log straight after it.
  static Engine::Task<UserMissionClaimOutput> Granted(std::vector<std::int64_t> ids) {
    UserMissionClaimOutput output;
    output.mission = {std::make_shared<VNT::Missions::UserMission>(), std::make_shared<VNT::Missions::Mission>()};
    output.references = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
    for (std::int64_t id : ids) {
      auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
      reference->id = id;
      output.references->push_back(reference);
    }
    return Engine::Task<UserMissionClaimOutput>::FromResult(output);
  }

  Strings log;
  // Created with the fixture, because SetUp registers it and the franchise below.
  std::shared_ptr<ScriptedClaim> claim = std::make_shared<ScriptedClaim>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Rewards> rewards;
  MissionCollectionViewModelPtr daily;
  MissionCollectionViewModelPtr weekly;
  MissionCollectionViewModelPtr path;
};

// The session is listed out of order on purpose: 21 stands before 20 and a weekly mission before
// both, yet the report has collection 4 first and 20 before 21. The group mission 31 is reported
// like any other, and 40 is missing because its collection is a Path.
TEST_F(MissionOverviewPresenterTest, TheLoadGroupsTheActiveMissionsAndRefreshesReportTheTrackedOnesEvenWhenEmpty) {
  Session({Mission({.id = 30, .collection = weekly}), Mission({.id = 21, .collection = daily, .end = kNow + 1}),
           Mission({.id = 20, .collection = daily}), Mission({.id = 31, .collection = weekly, .isGroup = true}),
           Mission({.id = 40, .collection = path})});
  auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IMissionOverviewPresenter>();
  auto view = std::make_shared<RecordingOverviewView>(&log);
  presenter->Bind(view);
  // The task is dropped, not awaited; what it did is read from the log.
  presenter->LoadDataAsync().Forget();
  EXPECT_EQ(log, (Strings{"data 4:20,21 12:30,31"}));

  // Mission 21 ends: the refresh reports what is left; then the rest ends and an empty dictionary comes.
  NextSecond();
  // The whole log is compared, so the number of reports counts as well: one for the load and two
  // after the step of a second, both without mission 21, whose end is kNow + 1.
  EXPECT_EQ(log, (Strings{"data 4:20,21 12:30,31", "data 4:20 12:30,31", "data 4:20 12:30,31"}));
  log.clear();
  // Passes a copy, so the list of missions to expire stays whole while the session's own list
  // changes.
  userMissions->ExpireMission(std::vector<UserMissionViewModelPtr>(*userMissions->current()));
  // After a load, running empty is still reported as data with an empty dictionary; "no data"
  // belongs to the load alone.
  EXPECT_EQ(log, (Strings{"data "}));
  presenter->Unbind();
}

// A session that holds only missions the overview does not show has to look the same as an empty
// one.
TEST_F(MissionOverviewPresenterTest, ALoadWithoutMissionsActiveNowShowsNoData) {
  struct Case {
    const char* what;
    std::vector<UserMissionViewModelPtr> session;
  } cases[] = {
      {"none at all", {}},
      {"only other types", {Mission({.id = 1, .collection = path})}},
  };
  for (const auto& c : cases) {
    // The log is the fixture's and would still hold the row before.
    log.clear();
    Session(c.session);
    auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IMissionOverviewPresenter>();
    auto view = std::make_shared<RecordingOverviewView>(&log);
    presenter->Bind(view);
    presenter->LoadDataAsync().Forget();
    EXPECT_EQ(log, (Strings{"no data"})) << c.what;
    // Unbound before the next row changes the session, so no earlier presenter can still write to
    // the shared log.
    presenter->Unbind();
  }
}

// The same mission is claimed three times in a row. That works because each claim has ended before
// the next starts and the session never marks the mission as claimed.
TEST_F(MissionOverviewPresenterTest, AClaimSendsTheGrantsAloneToTheRouterAndReportsAnEmptyOrFailedOne) {
  const auto mission = Mission({.id = 20, .collection = daily, .progress = 4});
  Session({mission});
  auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IMissionOverviewPresenter>();
  auto view = std::make_shared<RecordingOverviewView>(&log);
  presenter->Bind(view);
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  // Filled with a value, so the missing "with context" in the reward entry shows that the
  // presenter kept the context back, not that there was none to send.
  context->Set("origin", Orvex::Core::Value(std::string("rect")));

  // One outcome for each call, in order: two grants, a result without any, and a refusal thrown as
  // an exception. The last two have to end in the same report to the view.
  claim->outcomes = {Granted({501, 502}), Engine::Task<UserMissionClaimOutput>::FromResult(UserMissionClaimOutput{}),
                     Engine::Task<UserMissionClaimOutput>::FromException(Engine::InvalidOperationException("refused"))};
  presenter->ClaimMissionAsync(mission, context).Forget();
  presenter->ClaimMissionAsync(mission, context).Forget();
  presenter->ClaimMissionAsync(mission, context).Forget();
  EXPECT_EQ(log, (Strings{"reward [501,502]", "claim failed 20", "claim failed 20"}));
  ASSERT_EQ(claim->inputs.size(), 3u);
  EXPECT_EQ(claim->inputs[0].franchiseId, 42);
  EXPECT_EQ(claim->inputs[0].userMissionId, 20);

  // Without a current franchise nothing is sent and the cell is told.
  log.clear();
  franchise->SetCurrent(nullptr);
  presenter->ClaimMissionAsync(mission, context).Forget();
  EXPECT_EQ(log, (Strings{"claim failed 20"}));
  // Still the three from before: without a franchise the presenter gives up before it reaches the
  // claim action.
  EXPECT_EQ(claim->inputs.size(), 3u);
  presenter->Unbind();
}

// The lock is per mission and lasts as long as its claim: the second tap on 20 is dropped, 21 goes
// through, and 20 is free again after its claim has failed.
TEST_F(MissionOverviewPresenterTest, AMissionWhoseClaimIsUnderWayIsNotClaimedAgain) {
  const auto mission = Mission({.id = 20, .collection = daily, .progress = 4});
  const auto other = Mission({.id = 21, .collection = daily, .progress = 4});
  Session({mission, other});
  auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IMissionOverviewPresenter>();
  auto view = std::make_shared<RecordingOverviewView>(&log);
  presenter->Bind(view);
  auto context = std::make_shared<Orvex::Core::Dictionary>();

  // Its task stays open until the test ends it, which keeps the claim of mission 20 under way
  // across the next calls.
  Engine::TaskCompletionSource<UserMissionClaimOutput> pending;
  // Two outcomes for three calls. If the second tap on 20 were sent, it would take the grant meant
  // for 21.
  claim->outcomes = {pending.Task(), Granted({601})};
  presenter->ClaimMissionAsync(mission, context).Forget();
  presenter->ClaimMissionAsync(mission, context).Forget();
  // Another mission's claim is not held back.
  presenter->ClaimMissionAsync(other, context).Forget();
  ASSERT_EQ(claim->inputs.size(), 2u);
  EXPECT_EQ(claim->inputs[0].userMissionId, 20);
  EXPECT_EQ(claim->inputs[1].userMissionId, 21);

  // Once it has ended (here refused), the mission may be claimed again.
  pending.TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("refused")));
  // The grant of 21 comes first because its claim ended while that of 20 was still open. The
  // dropped tap left no entry, not even a failure.
  EXPECT_EQ(log, (Strings{"reward [601]", "claim failed 20"}));
  // Both earlier outcomes are used up, so the new claim of 20 needs one of its own.
  claim->outcomes = {Granted({602})};
  presenter->ClaimMissionAsync(mission, context).Forget();
  EXPECT_EQ(claim->inputs.size(), 3u);
  EXPECT_EQ(log.back(), "reward [602]");
  presenter->Unbind();
}

// The claim's local change marks the session's mission claimed before the list redraws its cell: a
// tap in between is not sent.
TEST_F(MissionOverviewPresenterTest, AMissionTheSessionHoldsAsClaimedIsNotClaimedAgain) {
  const auto mission = Mission({.id = 20, .collection = daily, .threshold = 4, .progress = 4});
  Session({mission});
  auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IMissionOverviewPresenter>();
  auto view = std::make_shared<RecordingOverviewView>(&log);
  presenter->Bind(view);
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  // The second grant should stay unused; it is there so that a claim sent by mistake would be
  // answered and show up in the count and the log.
  claim->outcomes = {Granted({601}), Granted({602})};
  presenter->ClaimMissionAsync(mission, context).Forget();
  // Puts a new model with the same id into the session, while the local variable still points to
  // the unclaimed one. The presenter can only refuse the next call by looking up the session's own
  // mission, not by asking the model it is given.
  userMissions->UpdateMission(Mission({.id = 20, .collection = daily, .threshold = 4, .progress = 4, .claimed = true}));
  presenter->ClaimMissionAsync(mission, context).Forget();
  EXPECT_EQ(claim->inputs.size(), 1u);
  // The refused tap is silent: no failure is reported after the first reward.
  EXPECT_EQ(log.back(), "reward [601]");
  presenter->Unbind();
}

// Lower thresholds come first, and with equal thresholds the higher progress. Thresholds 0, 2 and
// 4 put 6, 2 and 1 in front, then 3 with 7 of 8 stands before 4 with 2 of 8. The Path mission 2 is
// included, the Challenge mission 5 is not.
TEST_F(MissionOverviewPresenterTest, TheTileOrdersByThresholdThenProgressAndRefreshesFromTheTrackedMissions) {
  Session({Mission({.id = 1, .collection = daily, .threshold = 4, .progress = 4}), Mission({.id = 2, .collection = path, .threshold = 2, .progress = 1}),
           Mission({.id = 3, .collection = daily, .threshold = 8, .progress = 7}), Mission({.id = 4, .collection = daily, .threshold = 8, .progress = 2}),
           Mission({.id = 5, .collection = Collection(24, VNTMissionCollectionType::Challenge)}),
           Mission({.id = 6, .collection = daily, .threshold = 0})});
  auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IMissionOverviewTilePresenter>();
  auto view = std::make_shared<RecordingTileView>(&log);
  presenter->Bind(view);
  presenter->LoadDataAsync().Forget();
  EXPECT_EQ(log, (Strings{"data [6,2,1,3,4]"}));
  log.clear();
  // Raising mission 4 from 2 to 8 of 8 moves it past mission 3 with 7, so a refresh has to sort
  // again and not just swap the model in place.
  userMissions->UpdateMission(Mission({.id = 4, .collection = daily, .threshold = 8, .progress = 8}));
  EXPECT_EQ(log, (Strings{"data [6,2,1,4,3]"}));
  log.clear();
  userMissions->ExpireMission(std::vector<UserMissionViewModelPtr>(*userMissions->current()));
  // As in the overview, a refresh that finds nothing left reports an empty list, not "no data".
  EXPECT_EQ(log, (Strings{"data []"}));
  presenter->Unbind();

  log.clear();
  auto second = Orvex::Core::DependencyContainer::Instance().Resolve<IMissionOverviewTilePresenter>();
  EXPECT_NE(second, presenter);  // one per resolve
  second->Bind(view);
  // Empties the session's list in place, so the second presenter's load finds no mission at all.
  userMissions->current()->clear();
  second->LoadDataAsync().Forget();
  EXPECT_EQ(log, (Strings{"no data"}));
  second->Unbind();
}

// Drives the tile view directly, without a presenter, so each test has to pass the missions in the
// order a presenter would.
class MissionTileViewTest : public Testing::MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    daily = Collection(4);
    auto object = Testing::Ui("Tile");
    view = object->AddComponent<MissionOverviewTileView>();
    title = Testing::Ui("Title", object.get())->AddComponent<Orvex::UI::UITextView>();
    description = Testing::Ui("Description", object.get())->AddComponent<Orvex::UI::LocalizeStringEvent>();
    // The view is given raw pointers to its text components; the fixture's members keep those
    // alive.
    view->_titleDescriptionTextView = title.get();
    view->_noMissionsDescriptionLocalizeStringEvent = description.get();
    // Each string has its own entry, so the tests can tell from the text or the entry name which
    // one the view chose.
    view->_claimTitleLocalizedString = Engine::LocalizedString("MissionScreens", "Claim");
    view->_defaultTitleLocalizedString = Engine::LocalizedString("MissionScreens", "Running");
    view->_allMissionsCompletedLocalizedString = Engine::LocalizedString("MissionScreens", "AllDone");
    view->_noMissionsAvailableLocalizedString = Engine::LocalizedString("MissionScreens", "NoneAvailable");
  }
  // Gives -1 when the view has no mission, a value no mission here uses as its id.
  std::int64_t ShownId() const { return view->currentMission() ? view->currentMission()->id : -1; }
  // Reads the mission the way a link's receiver would: the entry is looked up under "mission" and
  // may hold null, which gives -1.
  std::int64_t LinkedId() const {
    auto parameters = view->GetDeeplinkParameters();
    const auto& value = parameters->At("mission");
    auto mission = value.IsNull() ? nullptr : value.As<std::shared_ptr<UserMissionViewModel>>();
    return mission ? mission->id : -1;
  }

  MissionCollectionViewModelPtr daily;
  std::shared_ptr<MissionOverviewTileView> view;
  std::shared_ptr<Orvex::UI::UITextView> title;
  std::shared_ptr<Orvex::UI::LocalizeStringEvent> description;
};

// The steps build on each other, since one view takes all the loads: the mission shown at the end
// is left over from an earlier load.
TEST_F(MissionTileViewTest, TheTileShowsWhatToClaimElseWhatRunsElseWhyThereIsNothing) {
  using State = MissionOverviewTileView::State;
  // In the presenter's order: thresholds 2 (1 of 2), 4 (4 of 4), 8 (7 of 8).
  const auto half = Mission({.id = 2, .collection = daily, .threshold = 2, .progress = 1});
  const auto done = Mission({.id = 1, .collection = daily, .threshold = 4, .progress = 4});
  const auto most = Mission({.id = 3, .collection = daily, .threshold = 8, .progress = 7});
  // The claimable mission stands second, so the tile has to search for it and not just take the
  // first. The count covers claimable missions only: 1 of 3.
  view->DidLoadData({half, done, most});
  EXPECT_EQ(view->state(), State::Claim);
  EXPECT_EQ(title->text(), "1 mission to claim");
  EXPECT_EQ(ShownId(), 1);
  EXPECT_EQ(LinkedId(), 1);

  // Nothing to claim: the running ones are counted and the first one outside a group is shown.
  const auto group = Mission({.id = 5, .collection = daily, .isGroup = true});
  const auto claimed = Mission({.id = 6, .collection = daily, .threshold = 1, .progress = 1, .claimed = true});
  view->DidLoadData({group, half, claimed, most});
  EXPECT_EQ(view->state(), State::Default);
  // The group, 2 and 3 are counted, the claimed mission is not. The group counts as running but is
  // passed over for display, so 2 is shown although it comes second.
  EXPECT_EQ(title->text(), "3 running");
  EXPECT_EQ(ShownId(), 2);
  view->DidLoadData({group});
  // With nothing but a group to show, the group itself is taken.
  EXPECT_EQ(ShownId(), 5);

  // All claimed, then none: the mission shown before stays for the link.
  view->DidLoadData({claimed});
  EXPECT_EQ(view->state(), State::NoMissions);
  EXPECT_EQ(description->StringReference().TableEntryReference(), "AllDone");
  view->DidLoadData({});
  EXPECT_EQ(description->StringReference().TableEntryReference(), "NoneAvailable");
  // Brings the AllDone entry back first, so the next check cannot pass on the text left by the
  // empty list.
  view->DidLoadData({claimed});
  view->DidLoadNoData();
  EXPECT_EQ(description->StringReference().TableEntryReference(), "NoneAvailable");
  // Still the group from the last load that had something running; the claimed mission 6 never
  // took its place.
  EXPECT_EQ(ShownId(), 5);
}

}  // namespace
}  // namespace VNT::Missions
