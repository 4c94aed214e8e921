// The standings presenters: the table for the own franchise, the tile's own row and rank in its
// division, failures (a missing own standing too), and which taps open the comparison.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/leagues/presentation/StandingPresenters.h"
#include "game/modes/data/MatchMode.h"

namespace VNT::Leagues {
namespace {

using Strings = std::vector<std::string>;
constexpr std::int64_t kOwn = 42;

// Stands in for a league request in the presenters. A test sets `answer`, which runs anew on each
// call, and reads from `asked` which ids were requested and how often.
template <class TInterface, class TOut>
class Scripted final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, TOut>, public TInterface {
 public:
  std::function<TOut()> answer;
  std::vector<std::int64_t> asked;

 protected:
  Engine::Task<TOut> GenerateOutputAsync(std::int64_t input) override {
    // Noted before the answer runs, so a request that fails is counted too.
    asked.push_back(input);
    try {
      return Engine::Task<TOut>::FromResult(answer());
    } catch (...) {
      // A throwing answer becomes a failed task instead of an exception in the caller's face, so
      // the presenter meets the error when it awaits. An `answer` that was never set ends here as
      // well, since calling an empty std::function throws.
      return Engine::Task<TOut>::FromException(std::current_exception());
    }
  }
};

// `calls` keeps growing over repeated loads, so a test sees the order and number of the callbacks;
// `models` holds just the latest delivery.
class RecordingListView final : public IStandingListView {
 public:
  Strings calls;
  std::vector<StandingViewModelPtr> models;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(std::vector<StandingViewModelPtr> m) override {
    calls.push_back("data");
    models = std::move(m);
  }
};

// A rank of 0 means that no data has arrived, as the tile test expects ranks to count from 1.
class RecordingTileView final : public IStandingTileView {
 public:
  Strings calls;
  StandingViewModelPtr model;
  std::int32_t rank = 0;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(StandingViewModelPtr m, std::int32_t r) override {
    calls.push_back("data");
    model = std::move(m), rank = r;
  }
};

// Receives routing requests from the bus and runs their builder against itself, so the route a
// presenter describes ends up as text in `heard`. The other routing methods return the router or a
// finished task, which lets a chain of calls go on without leaving a trace.
class Router final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  Strings heard;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    if (m.builder) m.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion completion) override {
    // Puts both franchise ids, the match type as a number and the presence of a completion into
    // one string. One comparison therefore also proves that no completion was passed, because the
    // suffix would make it differ.
    heard.push_back("route " + type->ShortName() + " " + std::to_string(parameters->At("franchiseId").As<std::int64_t>()) + " " +
                    std::to_string(parameters->At("otherFranchiseId").As<std::int64_t>()) + " " +
                    std::to_string(static_cast<int>(parameters->At("matchType").As<Modes::MatchMode>())) +
                    (completion ? " with completion" : ""));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// The standing's id is ten times the franchise id, 420 for franchise 42, so code that confuses the
// two finds no match.
StandingPtr Row(std::int64_t franchiseId, std::int32_t conference, std::int32_t division, std::int32_t seed) {
  auto standing = std::make_shared<Standing>();
  standing->id = franchiseId * 10;
  standing->franchiseId = franchiseId;
  standing->conferenceId = conference;
  standing->divisionId = division;
  standing->seed = seed;
  return standing;
}

class StandingPresenterTest : public ::testing::Test {
 protected:
  // Puts the own franchise and league 310 into the session, then gives the three requests answers
  // that succeed. The lambdas read `rows` when they are called, so a test can swap the table
  // between two loads without setting the answers again.
  StandingPresenterTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kOwn;
    franchise->SetCurrent(own);
    auto current = std::make_shared<LeagueViewModel>();
    current->id = 310;
    league->SetCurrent(current);
    bus->Subscribe(router);
    // Derives one franchise from each standing, so the two lists match whatever table a test puts
    // in.
    franchises->answer = [this] {
      auto list = std::make_shared<std::vector<Account::FranchisePtr>>();
      for (const auto& row : *rows) {
        auto entry = std::make_shared<Account::Franchise>();
        entry->id = row->franchiseId;
        list->push_back(entry);
      }
      return list;
    };
    users->answer = [] { return std::make_shared<std::vector<Account::UserPtr>>(); };
    standings->answer = [this] { return rows; };
  }

  // Builds a presenter on the fixture's session variables, bus and scripted requests. The mappers
  // are new each time, but the franchise mapper reads the same session franchise as the presenter.
  template <class TPresenter>
  std::shared_ptr<TPresenter> Make() {
    auto userMapper = std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>());
    auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
    return std::make_shared<TPresenter>(bus, std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper), league, franchise,
                                        standings, franchises, users);
  }
  // Also demands that the task succeeds. The failure tests go through here too, so a presenter has
  // to report an error to its view and still finish its load without throwing.
  void Await(Engine::Task<void> task) {
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Router> router = std::make_shared<Router>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<Scripted<IStandingGetAllAction, StandingList>> standings = std::make_shared<Scripted<IStandingGetAllAction, StandingList>>();
  std::shared_ptr<Scripted<IFranchiseGetAllInLeagueAction, Account::FranchiseList>> franchises =
      std::make_shared<Scripted<IFranchiseGetAllInLeagueAction, Account::FranchiseList>>();
  std::shared_ptr<Scripted<IUserGetAllInLeagueAction, Account::UserList>> users =
      std::make_shared<Scripted<IUserGetAllInLeagueAction, Account::UserList>>();
  // The own row shares conference 1 and division 2 with franchises 8, 9 and 10, whose seeds 2, 9
  // and 4 put seed 6 third. Franchise 11 has the same division number in conference 2 with seed 1;
  // counting it by mistake would give rank 4.
  StandingList rows = std::make_shared<std::vector<StandingPtr>>(
      std::vector<StandingPtr>{Row(7, 1, 3, 6), Row(8, 1, 2, 2), Row(kOwn, 1, 2, 6), Row(9, 1, 2, 9), Row(10, 1, 2, 4), Row(11, 2, 2, 1)});
};

TEST_F(StandingPresenterTest, TheListDeliversEveryMappedStandingForTheOwnFranchise) {
  auto presenter = Make<StandingListPresenter>();
  auto view = std::make_shared<RecordingListView>();
  presenter->Bind(view);
  Await(presenter->LoadDataAsync());
  ASSERT_EQ(view->calls, (Strings{"data"}));
  ASSERT_EQ(view->models.size(), 6u);
  // Index 2 is the own row's place in `rows`, so this also checks that mapping keeps the order.
  EXPECT_TRUE(view->models[2]->isOwnStanding);
  EXPECT_FALSE(view->models[0]->isOwnStanding);
  // One entry means one request per load, and 310 shows that the league's id was sent and not the
  // own franchise's 42.
  EXPECT_EQ(standings->asked, (std::vector<std::int64_t>{310}));
  EXPECT_EQ(franchises->asked, (std::vector<std::int64_t>{310}));
  EXPECT_EQ(users->asked, (std::vector<std::int64_t>{310}));

  // An empty table holds no own standing either, yet the list delivers it, while the tile treats a
  // table without the own row as a failure.
  rows = std::make_shared<std::vector<StandingPtr>>();
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"data", "data"})) << "an empty table is delivered, not reported as no data";
  EXPECT_TRUE(view->models.empty());
}

TEST_F(StandingPresenterTest, TheTileRanksTheOwnRowInsideItsDivision) {
  auto presenter = Make<StandingTilePresenter>();
  auto view = std::make_shared<RecordingTileView>();
  presenter->Bind(view);
  Await(presenter->LoadDataAsync());
  ASSERT_EQ(view->calls, (Strings{"data"}));
  ASSERT_TRUE(view->model);
  EXPECT_EQ(view->model->franchiseId, kOwn);
  EXPECT_EQ(view->rank, 3) << "the division seeded 6, 2, 9, 4 puts the own seed 6 third; other divisions do not count";
}

TEST_F(StandingPresenterTest, FailuresAndAMissingOwnStandingEndInTheFailureHook) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"standings fail", [this] { standings->answer = []() -> StandingList { throw std::runtime_error("offline"); }; }},
      {"users fail", [this] { users->answer = []() -> Account::UserList { throw std::runtime_error("offline"); }; }},
      {"no own standing", [this] { rows = std::make_shared<std::vector<StandingPtr>>(std::vector<StandingPtr>{Row(7, 1, 2, 1)}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from working answers, because the one before has replaced one of them.
    // `rows` is not restored, so the case that swaps the table has to stay last.
    standings->answer = [this] { return rows; };
    users->answer = [] { return std::make_shared<std::vector<Account::UserPtr>>(); };
    c.arrange();
    auto tile = Make<StandingTilePresenter>();
    auto tileView = std::make_shared<RecordingTileView>();
    tile->Bind(tileView);
    Await(tile->LoadDataAsync());
    EXPECT_EQ(tileView->calls, (Strings{"failed"}));
  }
  // The loop leaves `standings` answering normally, so the failing user request alone has to bring
  // the list down.
  users->answer = []() -> Account::UserList { throw std::runtime_error("offline"); };
  auto list = Make<StandingListPresenter>();
  auto listView = std::make_shared<RecordingListView>();
  list->Bind(listView);
  Await(list->LoadDataAsync());
  EXPECT_EQ(listView->calls, (Strings{"failed"})) ;
}

TEST_F(StandingPresenterTest, OnlyAnotherFranchiseOpensTheComparison) {
  auto presenter = Make<StandingListPresenter>();
  // No view is bound and nothing is loaded, so the own id can come only from the session. No frame
  // runs before the checks either, which means the request has to reach the router within the
  // call.
  presenter->OpenFranchiseCompare(kOwn);
  EXPECT_TRUE(router->heard.empty());
  presenter->OpenFranchiseCompare(9);
  EXPECT_EQ(router->heard, (Strings{"route IFranchiseCompareView 42 9 1"}));
}

}  // namespace
}  // namespace VNT::Leagues
