// The weekend league's registration (the register screen's states, an owned ticket, buying the
// ticket, failures), its reward tile and the qualification dialog, against scripted stand-in
// answers for franchise 42.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/weekendleague/WeekendLeagueExplanations.h"
#include "game/modes/weekendleague/WeekendLeagueQualificationDialog.h"
#include "game/modes/weekendleague/WeekendLeagueRegistration.h"
#include "game/modes/weekendleague/WeekendLeagueScreen.h"
#include "game/modes/weekendleague/tests/WeekendLeagueTestSupport.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;
using State = WeekendLeagueRegisterPresenter::State;

// 1736676000 is a Sunday at 10:00 UTC, so four days of 86400 seconds earlier gives 1736330400, a
// Wednesday at 10:00 UTC.
constexpr std::int64_t kWednesday = 1736676000 - 4 * 86400;  // no weekend window open

// Every route, with replace, remove and force written down as well.
class Routes final : public Testing::RouteLog, public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  using Testing::RouteLog::OnMessage;
  // Returns the recorder itself, so the route chained onto the forced router lands in the same
  // list, right behind "force".
  IRouter& Force() override {
    routes.push_back("force");
    return *this;
  }
  // The completion is noted but not run. An expected "remove animated" therefore also asserts that
  // the caller passed no completion.
  IRouter& RemoveViewType(ViewTest, bool animated, Completion completion) override {
    routes.push_back(std::string("remove") + (animated ? " animated" : "") + (completion ? " with a completion" : ""));
    return *this;
  }
  // " empty" needs a dictionary that exists and holds nothing. A null one is written as " with
  // parameters", so the expected "animated empty" also rules out null.
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId to, std::shared_ptr<Orvex::Core::Dictionary> parameters, bool animated) override {
    routes.push_back(std::string("replace by ") + to->ShortName() + (animated ? " animated" : "") +
                     (parameters && parameters->Count() == 0 ? " empty" : " with parameters"));
    return *this;
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage&) override { routes.push_back("toast"); }
};

// One recorder serves both the register screen's presenter and the dialog's. A test binds it to
// whichever of the two it examines and reads the hooks back in call order.
class RegisterView final : public IWeekendLeagueRegisterView, public IWeekendLeagueQualificationThresholdReachedView {
 public:
  Strings calls;
  // A null season is written as -1, which keeps it apart from id 0, the id these tests use for a
  // season that is not registered.
  void DidLoadData(const SeasonViewModelPtr& season) override { calls.push_back("load " + std::to_string(season ? season->id : -1)); }
  void UpdateView(const SeasonViewModelPtr& season) override {
    calls.push_back(std::string("update ") + (season && season->IsRegistered() ? "registered" : "unregistered"));
  }
  void DidStartRegistration() override { calls.push_back("started"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

class RegistrationTest : public Testing::WeekendLeagueTest {
 protected:
  void SetUp() override {
    WeekendLeagueTest::SetUp();
    auto bus = Orvex::Core::MessageBus::Default();
    // The base fixture's router leaves the bus before the recorder joins it, so that routes are
    // answered by `routes` alone. TearDown undoes this in reverse.
    bus->Unsubscribe(router);
    bus->Subscribe(routes);
    // Routes is a subscriber through more than one interface. The cast picks the toast one by
    // hand, and TearDown has to use the same cast to remove this second subscription.
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>>(routes));
    // Has to be in the container before Bind or BindDialog, which resolve the purchase action from
    // there. Purchases then go through the test client and show up among the recorded calls.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Economy::IProductVirtualPurchaseAction>(
        std::make_shared<Testing::ServerCurrencyPurchase>(client));
  }
  void TearDown() override {
    // A test may bind either presenter, both in turn or none, hence the null checks. They are
    // unbound before the recorder leaves the bus and the base fixture is torn down.
    if (presenter) presenter->Unbind();
    if (dialog) dialog->Unbind();
    auto bus = Orvex::Core::MessageBus::Default();
    bus->Unsubscribe(routes);
    bus->Unsubscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>>(routes));
    bus->Subscribe(router);
    WeekendLeagueTest::TearDown();
  }

  // Builds the season answer of franchise 42. Its matchMode 4 matches the "seasons/4" route
  // scripted below, and the timestamps are seconds, on the same scale as SetServerNow and Tick.
  static std::string SeasonJson(std::int64_t id, std::int64_t start, std::int64_t end) {
    return R"({"id": )" + std::to_string(id) + R"(, "franchiseId": 42, "points": 0, "startTimestamp": )" + std::to_string(start) +
           R"(, "endTimestamp": )" + std::to_string(end) + R"(, "matchMode": 4})";
  }
  // The season of 42 as given until a ticket is applied, then `joined` (the stand-in registering
  // it); the owned consumables `owned`; the buy answering `buy` with `buyStatus`; the apply `applied`.
  void ScriptRegistration(const std::string& before, const std::string& joined, const std::string& owned,
                          const std::string& buy = R"([{"id": 5001, "entity": {"id": 60, "typeId": 15}}])", int buyStatus = 200,
                          const std::string& applied = "1") {
    // A new flag for each call, so scripting again starts unregistered. The handlers hold the
    // shared pointer by value and so still agree on one flag after this function has returned.
    registered = std::make_shared<bool>(false);
    Script(54000, "[]", [&, flag = registered, before, joined] {
      // Chooses the answer at request time. The same route gives `before` until an apply has set
      // the flag and `joined` from then on, which is what lets a reload after the apply see season
      // 311.
      server.Script("GET", "api/v1/franchises/42/seasons/4", [flag, before, joined](const Tools::RecordedRequest&) {
        return Tools::ScriptedAnswer{.status = 200, .body = *flag ? joined : before};
      });
      Answer("GET", "api/v2/user/consumables", owned);
      // 880 is the ticket owned beforehand in kOwnedTicket. An answer of "0" leaves the flag
      // false, so the season stays unregistered although the status is 200.
      server.Script("PUT", "api/v2/user/consumables/880/apply", [flag, applied](const Tools::RecordedRequest&) {
        *flag = applied != "0";
        return Tools::ScriptedAnswer{.status = 200, .body = applied};
      });
      // 5001 is the id granted by the default buy answer and listed in kBoughtTicket. The three
      // have to stay equal, or the apply following a purchase asks for a route that is not
      // scripted here.
      server.Script("PUT", "api/v2/user/consumables/5001/apply", [flag, applied](const Tools::RecordedRequest&) {
        *flag = applied != "0";
        return Tools::ScriptedAnswer{.status = 200, .body = applied};
      });
      Answer("POST", "api/v2/user/payment/buy", buy, buyStatus);
    });
  }
  // Replaces the presenter without unbinding the previous one. A test that binds repeatedly has to
  // call Unbind first, or the old presenter stays attached to the ticker.
  void Bind() {
    presenter = std::make_shared<WeekendLeagueRegisterPresenter>(
        Orvex::Core::MessageBus::Default(), franchise, Get<ISeasonGetAction>(), Get<ISeasonViewModelMapper>(),
        Get<Orvex::Content::IUserConsumableGetAllAction>(), Get<Orvex::Content::IUserConsumableApplyByIdAction>(),
        Get<Orvex::Economy::IProductVirtualPurchaseAction>(), ticker, serverClock);
    presenter->Bind(view);
  }
  // Server calls of the registration: buys and applies.
  Strings RegistrationCalls() const {
    Strings lines;
    for (const auto& call : Calls())
      if (call.find("payment/buy") != std::string::npos || call.find("/apply") != std::string::npos) lines.push_back(call);
    return lines;
  }

  std::shared_ptr<bool> registered;
  std::shared_ptr<Routes> routes = std::make_shared<Routes>();
  std::shared_ptr<RegisterView> view = std::make_shared<RegisterView>();
  std::shared_ptr<WeekendLeagueRegisterPresenter> presenter;
  std::shared_ptr<WeekendLeagueQualificationThresholdReachedDialogPresenter> dialog;
};

// The first entry is a decoy with another base and type. The presenter has to pass over id 7 and
// choose 880, the entry with baseId 60 and type 5.
constexpr const char* kOwnedTicket = R"([{"id": 7, "baseId": 16, "type": 6, "value": 4}, {"id": 880, "baseId": 60, "type": 5, "value": 4}])";
// The purchased ticket as it appears among the owned consumables, with the id 5001 from the grant
// and the baseId 60 of the grant's entity.
constexpr const char* kBoughtTicket = R"([{"id": 5001, "baseId": 60, "type": 5, "value": 4}])";

TEST_F(RegistrationTest, TheStateFollowsRegistrationWindowAndStart) {
  struct Case {
    const char* name;
    std::int64_t now;
    std::int64_t seasonId;
    std::int64_t startIn;
    State state;
    Strings calls;
    Strings routes;
  };
  // `startIn` is relative to the case's own now: 3600 puts the start an hour ahead and leaves the
  // season pending, -3600 puts it an hour back and counts as started. A started season is loaded
  // but not shown by UpdateView, because the screen is replaced at once.
  const std::vector<Case> cases = {
      {"not registered while a window runs", kNow, 0, 0, State::RegisterUnavailable, {"load 0", "update unregistered"}, {}},
      {"not registered, no window", kWednesday, 0, 0, State::RegisterAvailable, {"load 0", "update unregistered"}, {}},
      {"registered before the start", kWednesday, 311, 3600, State::SeasonPending, {"load 311", "update registered"}, {}},
      {"registered and started", kNow, 311, -3600, State::SeasonStarted, {"load 311"}, {"replace by IWeekendLeagueView animated empty"}},
  };
  // The RegisterAvailable case is the one given no ticket, since an owned one would be applied
  // during the load and end in SeasonPending. The other three own ticket 880 and must leave it
  // alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetServerNow(c.now);
    // A ticket is owned in every case: only open registration may consume it.
    ScriptRegistration(SeasonJson(c.seasonId, c.now + c.startIn, c.now + 54000), SeasonJson(311, c.now + 3600, c.now + 54000),
                       c.seasonId == 0 && c.state == State::RegisterAvailable ? "[]" : kOwnedTicket);
    // View, routes and server record are shared by all the cases, so each is emptied before the
    // presenter is bound. Otherwise the exact comparisons below would see the previous case's
    // entries.
    view->calls.clear();
    routes->routes.clear();
    server.ClearRecord();
    Bind();
    Result(presenter->LoadDataAsync());
    EXPECT_EQ(presenter->currentState(), c.state);
    EXPECT_EQ(view->calls, c.calls);
    EXPECT_EQ(routes->routes, c.routes);
    EXPECT_TRUE(RegistrationCalls().empty()) << "no ticket consumed";
    // The next tick with the same state calls nothing.
    ticker->listeners.front()->Tick(c.now + 1);
    // One second crosses no start here, the pending case being 3600 seconds away. The started case
    // also shows that its replace is not sent a second time.
    EXPECT_EQ(view->calls, c.calls);
    EXPECT_EQ(routes->routes, c.routes);
    presenter->Unbind();
    // The next round takes `listeners.front()`, so a presenter left behind here would receive the
    // tick meant for its successor.
    EXPECT_TRUE(ticker->listeners.empty());
    presenter.reset();
  }
}

TEST_F(RegistrationTest, APendingSeasonIsReplacedOnceAtItsStart) {
  SetServerNow(kWednesday);
  // The joined answer may stay empty because no ticket is owned and nothing sets the flag. Only
  // the `before` season, starting ten seconds after now, is served.
  ScriptRegistration(SeasonJson(311, kWednesday + 10, kWednesday + 54000), "", "[]");
  Bind();
  presenter->Tick(kWednesday);
  EXPECT_TRUE(view->calls.empty()) << "a tick before the first load does nothing";
  Result(presenter->LoadDataAsync());
  ASSERT_EQ(presenter->currentState(), State::SeasonPending);
  presenter->Tick(kWednesday + 9);
  EXPECT_TRUE(routes->routes.empty());
  // The start itself already counts as started: at +9 the season is pending, at +10 the screen is
  // replaced, and at +11 the state is unchanged and no second replace follows.
  presenter->Tick(kWednesday + 10);
  presenter->Tick(kWednesday + 11);
  EXPECT_EQ(routes->routes, (Strings{"replace by IWeekendLeagueView animated empty"}));
  EXPECT_EQ(presenter->currentState(), State::SeasonStarted);
}

TEST_F(RegistrationTest, AnOwnedTicketIsAppliedOnOpeningWithoutAPurchase) {
  SetServerNow(kWednesday);
  ScriptRegistration(SeasonJson(0, 0, 0), SeasonJson(311, kWednesday + 3600, kWednesday + 54000), kOwnedTicket);
  Bind();
  Result(presenter->LoadDataAsync());
  // The exact list holds a single PUT, which rules out a purchase as well as an attempt to apply
  // the decoy consumable 7.
  EXPECT_EQ(RegistrationCalls(), (Strings{R"(PUT api/v2/user/consumables/880/apply {"subjectId":42})"}));
  EXPECT_EQ(routes->routes, (Strings{"IWeekendLeaguePlayExplanationView"}));
  EXPECT_EQ(presenter->currentState(), State::SeasonPending);
  // The load runs in two passes. Season 0 is shown first, then the ticket is applied and the
  // season fetched again, which now answers 311 and brings the registered update.
  EXPECT_EQ(view->calls, (Strings{"load 0", "load 311", "update registered"}));
  EXPECT_EQ(messages->lines.size(), 1u) << "the ticket's handler announced the join";
}

TEST_F(RegistrationTest, RegisteringBuysTheTicketAndAppliesItsFirstGrantToTheFranchise) {
  SetServerNow(kWednesday);
  // Starts without a ticket, since an owned one would be applied by the load itself and leave
  // nothing for RegisterAsync to do.
  ScriptRegistration(SeasonJson(0, 0, 0), SeasonJson(311, kWednesday + 3600, kWednesday + 54000), "[]");
  Bind();
  Result(presenter->LoadDataAsync());
  ASSERT_EQ(presenter->currentState(), State::RegisterAvailable);
  // The bought ticket is owned from the purchase on.
  ScriptRegistration(SeasonJson(0, 0, 0), SeasonJson(311, kWednesday + 3600, kWednesday + 54000), kBoughtTicket);
  // Cleared after the first load, so that the expectations cover RegisterAsync alone. The
  // presenter stays bound across the second scripting.
  server.ClearRecord();
  view->calls.clear();
  Result(presenter->RegisterAsync(1120, 760));
  // The first argument, 1120, does not appear in the request; the purchase is identified by price
  // 760. The apply uses the id of the granted consumable (5001) and not that of its entity (60).
  EXPECT_EQ(RegistrationCalls(), (Strings{R"(POST api/v2/user/payment/buy {"priceId":760})", R"(PUT api/v2/user/consumables/5001/apply {"subjectId":42})"}));
  EXPECT_EQ(routes->routes, (Strings{"IWeekendLeaguePlayExplanationView"}));
  EXPECT_EQ(view->calls, (Strings{"load 311", "update registered"}));
  EXPECT_EQ(presenter->currentState(), State::SeasonPending);
}

// Each unregistered ending reaches a hook of the view (which ends the button's busy state).
TEST_F(RegistrationTest, EndingsThatRegisterNothingReachTheViewsHooks) {
  struct Case {
    const char* name;
    std::string buy;
    int buyStatus;
    std::string applied;
    Strings calls;
    std::size_t serverCalls;
  };
  // `serverCalls` shows how far each attempt got. A refused or empty purchase stops after the buy
  // (1), while an apply answering 0 has sent both requests (2) and still counts as no
  // registration.
  const std::vector<Case> cases = {
      {"a refused purchase", R"({"code": "balance-insufficient"})", 400, "1", {"failed"}, 1},
      {"a purchase granting nothing", "[]", 200, "1", {"no data"}, 1},
      {"an apply answering 0", R"([{"id": 5001, "entity": {"id": 60, "typeId": 15}}])", 200, "0", {"no data"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetServerNow(kWednesday);
    ScriptRegistration(SeasonJson(0, 0, 0), SeasonJson(311, kWednesday + 3600, kWednesday + 54000), kBoughtTicket, c.buy, c.buyStatus,
                       c.applied);
    // Null in the first round. In later ones the previous presenter has to let go before Bind
    // overwrites the pointer.
    if (presenter) presenter->Unbind();
    Bind();
    view->calls.clear();
    routes->routes.clear();
    server.ClearRecord();
    // Called without a load before it, so the view's list holds nothing but the hook of the
    // ending.
    Result(presenter->RegisterAsync(1120, 760));
    EXPECT_EQ(view->calls, c.calls);
    EXPECT_EQ(RegistrationCalls().size(), c.serverCalls);
    // Counts this one route instead of comparing the whole list, so other routes such as a toast
    // do not matter to the case.
    EXPECT_EQ(std::count(routes->routes.begin(), routes->routes.end(), "IWeekendLeaguePlayExplanationView"), 0);
  }
}

TEST_F(RegistrationTest, TheRegisterViewsHooksEndTheButtonsBusyState) {
  auto root = Engine::GameObject::Create("Register");
  auto screen = root->AddComponent<WeekendLeagueRegisterView>();
  auto buttonObject = Engine::GameObject::Create("Button", root.get());
  auto button = buttonObject->AddComponent<Shop::ProductButton>();
  auto content = buttonObject->AddComponent<Engine::CanvasGroup>();
  // The components are wired by raw pointer, as a scene would do it. The local owners have to
  // outlive the calls on `screen`.
  button->_contentCanvasGroup = content.get();
  screen->registerButton = button.get();
  for (auto hook : {&WeekendLeagueRegisterView::DidFailToLoadData, &WeekendLeagueRegisterView::DidLoadNoData}) {
    // Shown again in each round, so that the second hook has a busy state of its own to end and
    // does not profit from the first one.
    button->ShowIndicator();
    ASSERT_EQ(content->alpha(), 0.f) << "busy";
    ((*screen).*hook)();
    EXPECT_EQ(content->alpha(), 1.f) << "the busy state ended";
  }
}

// ---- the register reward tile ------------------------------------------------------------------------

// Four steps; `reached` current, its neighbours previous and next; the last one flagged last.
class Track final : public ISeasonRewardTrackRewardViewModelMapper {
 public:
  // An index into the steps, not a rank. With 1 the current step has rank 3; with 3 the last step
  // is current and no step is flagged next.
  int reached = 1;
  bool empty = false;
  SeasonRewardTrackRewardViewModelList MapMany(std::int32_t, const SeasonViewModelPtr&, const SeasonRewardTrackDefinitionPtr&) override {
    SeasonRewardTrackRewardViewModelList steps;
    if (empty) return steps;
    for (int i = 0; i < 4; ++i) {
      auto step = std::make_shared<SeasonRewardTrackRewardViewModel>();
      // Ranks fall as the index rises: indexes 0 to 3 carry ranks 4 to 1, so the last step is the
      // best rank.
      step->rank = 4 - i;
      auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
      reward->id = 100 + i;
      step->rewardViewModels.push_back(reward);
      step->isCurrent = i == reached;
      step->isPrevious = i == reached - 1;
      step->isNext = i == reached + 1;
      step->isLast = i == 3;
      steps.push_back(step);
    }
    return steps;
  }
};
// Has no definition for any mode. Track ignores its arguments, so the tile's result rests on the
// flags of the steps alone.
class NoDefinitions final : public ISeasonRewardTrackDefinitionCollection {
 public:
  SeasonRewardTrackDefinitionPtr GetByMatchMode(MatchMode) override { return nullptr; }
};

class TileView final : public IWeekendLeagueRegisterRewardProgressTileView {
 public:
  Strings calls;
  // Writes a missing step as "none", so the tests can tell an absent next step from a wrong one.
  static std::string Rank(const SeasonRewardTrackRewardViewModelPtr& step) { return step ? std::to_string(step->rank) : "none"; }
  void DidLoadData(const SeasonRewardTrackRewardViewModelPtr& current, const SeasonRewardTrackRewardViewModelPtr& next,
                   const SeasonRewardTrackRewardViewModelPtr& last, const SeasonViewModelPtr& season) override {
    calls.push_back("current " + Rank(current) + ", next " + Rank(next) + ", last " + Rank(last) + ", season " +
                    std::to_string(season ? season->id : 0));
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

TEST_F(RegistrationTest, TheRewardTileTakesCurrentNextAndLastAndReloadsOnWeekendLeagueUpdates) {
  auto track = std::make_shared<Track>();
  auto tileView = std::make_shared<TileView>();
  auto tier = std::make_shared<Orvex::Content::Tier>();
  auto tile = std::make_shared<WeekendLeagueRegisterRewardProgressTilePresenter>(Orvex::Core::MessageBus::Default(), tier, franchise,
                                                                                 Get<ISeasonViewModelMapper>(), Get<ISeasonGetAction>(), track,
                                                                                 std::make_shared<NoDefinitions>());
  tile->Bind(tileView);
  Result(tile->LoadDataAsync());
  track->reached = 3;
  Result(tile->LoadDataAsync());
  track->empty = true;
  Result(tile->LoadDataAsync());
  // With index 1 reached, ranks 3, 2 and 1 are current, next and last. With index 3 the current
  // step is the last one too and next is null. An empty track still reports through DidLoadData,
  // with three null steps, and not through the no-data hook.
  EXPECT_EQ(tileView->calls, (Strings{"current 3, next 2, last 1, season 311", "current 1, next none, last 1, season 311",
                                      "current none, next none, last none, season 311"}));
  tileView->calls.clear();
  track->empty = false;
  // The quick game's update goes out first and must cause no reload. Had it caused one, the list
  // compared at the end could hold a second entry.
  SeasonUpdatedMessage quick;
  quick.season = std::make_shared<Season>();
  quick.season->matchMode = MatchMode::QuickGame;
  Orvex::Core::MessageBus::Default()->Publish(quick);
  SeasonUpdatedMessage league = quick;
  // Copying the message copies the pointer to its season. A fresh season is needed here, or
  // setting the mode would change the one already published in `quick` as well.
  league.season = std::make_shared<Season>();
  league.season->matchMode = MatchMode::WeekendLeague;
  Orvex::Core::MessageBus::Default()->Publish(league);
  // The reload finishes some time after Publish returns, so the engine is pumped until the view
  // has been called.
  EXPECT_TRUE(engine.PumpUntil([&] { return !tileView->calls.empty(); }));
  EXPECT_EQ(tileView->calls, (Strings{"current 1, next none, last 1, season 311"}));
  // The tile is local to this test and unknown to TearDown, so it has to leave the bus here.
  tile->Unbind();
}

TEST_F(RegistrationTest, TheRewardTileViewPutsTheTopPrizeInFrontAndPairsOnlyBelowTheTopRank) {
  auto root = Engine::GameObject::Create("Tile");
  auto tileView = root->AddComponent<WeekendLeagueRegisterRewardProgressTileView>();
  auto child = [&](const char* name) { return Engine::GameObject::Create(name, root.get()); };
  auto prize = child("Prize")->AddComponent<Orvex::Content::RewardBindableView>();
  auto lastView = child("Last")->AddComponent<SeasonRewardTracksRewardBindableView>();
  auto pair = child("Pair")->AddComponent<SeasonRewardTracksRewardBindableView>();
  tileView->_productBindableView = prize.get();
  tileView->rewardTracksRewardBindableView = lastView.get();
  tileView->tracksRewardRewardTracksRewardBindableView = pair.get();
  Track track;
  const auto steps = track.MapMany(0, nullptr, nullptr);
  // Index 1 is current, 2 next and 3 last. The prize view gets the first reward of the last step
  // (id 103), whatever the current step is.
  tileView->DidLoadData(steps[1], steps[2], steps[3], nullptr);
  EXPECT_EQ(prize->model, steps[3]->rewardViewModels.front());
  EXPECT_EQ(lastView->model, steps[3]);
  EXPECT_EQ(pair->model, steps[1]);
  // At the top rank current and last are the same step and next is null. The pair's view then has
  // to show that step and not keep the one from the call before.
  tileView->DidLoadData(steps[3], nullptr, steps[3], nullptr);
  EXPECT_EQ(pair->model, steps[3]) << "current alone at the top rank";
}

// ---- the qualification dialog ----------------------------------------------------------------------

class DialogTest : public RegistrationTest {
 protected:
  void BindDialog() {
    dialog = std::make_shared<WeekendLeagueQualificationThresholdReachedDialogPresenter>(
        franchise, Orvex::Core::MessageBus::Default(), Get<Orvex::Economy::IProductVirtualPurchaseAction>(),
        Get<Orvex::Content::IUserConsumableApplyByIdAction>());
    dialog->Bind(view);
  }
  // The record is cleared last, so requests made while scripting or binding do not count. The
  // check that declining asks the server nothing depends on that.
  void Ready(const std::string& buy, int buyStatus, const std::string& owned = kBoughtTicket) {
    SetServerNow(kWednesday);
    ScriptRegistration(SeasonJson(0, 0, 0), SeasonJson(311, kWednesday + 3600, kWednesday + 54000), owned, buy, buyStatus);
    BindDialog();
    server.ClearRecord();
  }
};

TEST_F(DialogTest, RegisteringOpensTheRegistrationForcedThenRemovesTheDialog) {
  Ready(R"([{"id": 5001, "entity": {"id": 60, "typeId": 15}}])", 200);
  Result(dialog->RegisterAsync(1120, 760));
  EXPECT_EQ(view->calls, (Strings{"started"}));
  EXPECT_EQ(RegistrationCalls(), (Strings{R"(POST api/v2/user/payment/buy {"priceId":760})", R"(PUT api/v2/user/consumables/5001/apply {"subjectId":42})"}));
  // The order matters: the register screen is opened on the forced router first, and only then is
  // the dialog removed.
  EXPECT_EQ(routes->routes, (Strings{"force", "IWeekendLeagueRegisterView", "remove animated"}));
}

TEST_F(DialogTest, OnlyAWeekendLeagueJoinClosesTheDialog) {
  Ready("[]", 200);
  SeasonJoinedMessage joined;
  // The message is published twice with the same settings object, whose mode is changed in
  // between. The mode is thus the only difference between the ignored join and the one that closes
  // the dialog.
  joined.settings = std::make_shared<SeasonSettings>();
  joined.settings->matchMode = MatchMode::QuickGame;
  Orvex::Core::MessageBus::Default()->Publish(joined);
  // Checked without pumping the engine, as the dialog reacts to the join within Publish.
  EXPECT_TRUE(routes->routes.empty());
  joined.settings->matchMode = MatchMode::WeekendLeague;
  Orvex::Core::MessageBus::Default()->Publish(joined);
  EXPECT_EQ(routes->routes, (Strings{"force", "IWeekendLeagueRegisterView", "remove animated"}));
}

TEST_F(DialogTest, DeclineAndEndingsWithoutAJoinCloseTheDialog) {
  Ready("[]", 200);
  dialog->Decline();
  EXPECT_EQ(routes->routes, (Strings{"remove animated"}));
  EXPECT_TRUE(Calls().empty()) << "declining asks the server nothing";

  // `routes` contains no removal in these cases because RegisterView merely records the hook. The
  // real view turns the failed and no-data hooks into a click on decline, which the next test
  // covers.
  struct Case {
    const char* name;
    std::string buy;
    int buyStatus;
    std::string owned;
    Strings calls;
    Strings routes;
  };
  // In the last case the apply answers 1 and the dialog still reports no data. What decides the
  // ending is whether a season was joined, not the answer of the apply.
  const std::vector<Case> cases = {
      {"a refused purchase", R"({"code": "balance-insufficient"})", 400, kBoughtTicket, {"started", "failed"}, {"toast"}},
      {"a purchase granting nothing", "[]", 200, kBoughtTicket, {"started", "no data"}, {}},
      // A fixture ticket of the weekend league joins no season: nothing would close the dialog.
      {"an apply joining no season", R"([{"id": 5001, "entity": {"id": 17, "typeId": 15}}])", 200,
       R"([{"id": 5001, "baseId": 17, "type": 6, "value": 4}])", {"started", "no data"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Ready overwrites `dialog`, so the old presenter has to leave the bus first or it would still
    // react to joins published later.
    dialog->Unbind();
    Ready(c.buy, c.buyStatus, c.owned);
    view->calls.clear();
    routes->routes.clear();
    Result(dialog->RegisterAsync(1120, 760));
    EXPECT_EQ(view->calls, c.calls);
    EXPECT_EQ(routes->routes, c.routes);
  }
}

TEST_F(DialogTest, TheViewsFailureAndNoDataHooksCloseThroughDecline) {
  auto root = Engine::GameObject::Create("Dialog");
  auto dialogView = root->AddComponent<WeekendLeagueQualificationThresholdReachedView>();
  auto registerButton = Engine::GameObject::Create("Register", root.get())->AddComponent<Shop::ProductButton>();
  auto declineButton = Engine::GameObject::Create("Decline", root.get())->AddComponent<UI::BaseButton>();
  dialogView->registerButton = registerButton.get();
  dialogView->declineButton = declineButton.get();
  int declines = 0;
  // Counts real clicks on the decline button, so the two hooks are shown to take the same way out
  // as a player who declines: two calls, two clicks.
  declineButton->onClick.Add([&] { ++declines; });
  dialogView->DidFailToLoadData();
  dialogView->DidLoadNoData();
  EXPECT_EQ(declines, 2);
}

}  // namespace
}  // namespace VNT::Modes

namespace VNT::Modes {
namespace {

// Signed in as one of the data set's weekend-league registration accounts, nothing scripted: the
// ticket holder owns entry ticket 60 and 150 qualification points, the short one 40 (the
// registration product 1160 costs 100 at price 760).
class StandInRegistrationTest : public RegistrationTest {
 protected:
  // Does not switch the account: the user is read from the client, which goes by the `accountName`
  // set in the fixture's constructor. `name` is kept for Points and has to be that same account.
  void SignIn(const char* name) {
    // Scripts and cached answers both have to go, or requests could still be met by the base
    // fixture's season instead of the account's own data.
    server.ClearScripts();
    cache->DeleteAll();
    auto own = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/user"));
    auto franchises = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(own["id"].get<std::int64_t>()) + "/franchises"));
    // The franchises may arrive as an array or as a single object; of an array the first is taken.
    franchiseId = franchises.is_array() ? franchises[0]["id"].get<std::int64_t>() : franchises["id"].get<std::int64_t>();
    SetFranchise(franchiseId);
    SetServerNow(Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000);
    account = name;
  }
  nlohmann::json Season() { return Result(client->GetAsync<nlohmann::ordered_json>("api/v1/franchises/" + std::to_string(franchiseId) + "/seasons/4")); }
  // Reads the balance from the server's economy and not through the client, so it shows what was
  // really charged. -1 means there is no such balance, which 0 could not express.
  std::int64_t Points() {
    const auto economy = nlohmann::json::parse(server.Economy(account));
    for (const auto& balance : economy["balances"])
      if (balance["currencyId"] == 18) return balance["amount"].get<std::int64_t>();
    return -1;
  }
  std::int64_t franchiseId = 0;
  std::string account;
};

class TicketHolderTest : public StandInRegistrationTest {
 protected:
  // Set in the constructor because that runs before SetUp, in time for the base fixture.
  TicketHolderTest() { accountName = "wl-ticket-holder"; }
  // The client's server clock on the last Wednesday at noon (UTC): the weekend league's windows run
  // from Saturday to Monday by their schedules, so on a weekend the window is open and the screen
  // would play it instead of registering for the coming one.
  void OnAWeekday() {
    constexpr std::int64_t kDay = 86400;
    const std::int64_t now = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000;
    const std::int64_t day = now / kDay;
    const std::int64_t weekday = (day + 4) % 7;  // 1970-01-01 was a Thursday; 0 is Sunday
    // Goes back to the latest Wednesday, adding 7 to keep the remainder from turning negative.
    // From a Sunday (0) it is (0 - 3 + 7) % 7 = 4 days, from a Tuesday (2) it is 6, from a
    // Wednesday 0. Half a day on top gives noon.
    SetServerNow((day - (weekday - 3 + 7) % 7) * kDay + kDay / 2);
  }
};
class ShortQualifierTest : public StandInRegistrationTest {
 protected:
  ShortQualifierTest() { accountName = "wl-short"; }
};

TEST_F(TicketHolderTest, OpeningTheScreenAppliesTheOwnedTicketForTheComingWindow) {
  SignIn("wl-ticket-holder");
  // Has to follow SignIn, which sets the server clock to the present.
  OnAWeekday();
  ASSERT_EQ(Season()["id"], 0) << "not registered yet";
  Bind();
  Result(presenter->LoadDataAsync());
  const auto season = Season();
  ASSERT_GT(season["id"].get<std::int64_t>(), 0) << ::testing::PrintToString(Calls());
  // Compared with the device's present time and not with the Wednesday set above, so a window that
  // has already begun does not pass.
  EXPECT_GT(season["startTimestamp"].get<std::int64_t>(), Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000)
      << "registered for the coming window";
  EXPECT_EQ(presenter->currentState(), State::SeasonPending);
  EXPECT_EQ(routes->routes, (Strings{"IWeekendLeaguePlayExplanationView"}));
  EXPECT_EQ(Points(), 150) << "nothing bought";
}

TEST_F(TicketHolderTest, TheDialogBuysTheRegistrationWithQualificationPoints) {
  SignIn("wl-ticket-holder");
  dialog = std::make_shared<WeekendLeagueQualificationThresholdReachedDialogPresenter>(
      franchise, Orvex::Core::MessageBus::Default(), Get<Orvex::Economy::IProductVirtualPurchaseAction>(),
      Get<Orvex::Content::IUserConsumableApplyByIdAction>());
  dialog->Bind(view);
  Result(dialog->RegisterAsync(1160, 760));
  // 150 points less the price of 100. Buying twice or not at all would leave another number.
  EXPECT_EQ(Points(), 50);
  EXPECT_GT(Season()["id"].get<std::int64_t>(), 0);
  EXPECT_EQ(routes->routes, (Strings{"force", "IWeekendLeagueRegisterView", "remove animated"}));
  EXPECT_EQ(view->calls, (Strings{"started"}));
}

TEST_F(ShortQualifierTest, TheDialogsRefusedPurchaseClosesItAndRegistersNothing) {
  SignIn("wl-short");
  dialog = std::make_shared<WeekendLeagueQualificationThresholdReachedDialogPresenter>(
      franchise, Orvex::Core::MessageBus::Default(), Get<Orvex::Economy::IProductVirtualPurchaseAction>(),
      Get<Orvex::Content::IUserConsumableApplyByIdAction>());
  dialog->Bind(view);
  Result(dialog->RegisterAsync(1160, 760));
  // 40 points do not cover the 100, so the purchase is refused. The failure hook and a toast
  // follow, and the balance and season 0 stay as they were.
  EXPECT_EQ(view->calls, (Strings{"started", "failed"}));
  EXPECT_EQ(routes->routes, (Strings{"toast"}));
  EXPECT_EQ(Points(), 40);
  EXPECT_EQ(Season()["id"], 0);
}

}  // namespace
}  // namespace VNT::Modes
