// The leaderboard presenters and the row mapper over the real actions against the stand-in: the
// list screen's pages with the own entry, the overview tile with its reload on tier-point changes,
// and the refresh the account messages start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/actions/ScriptableEventListener.h"
#include "game/progression/leaderboards/presentation/LeaderboardPresenters.h"
#include "game/progression/leaderboards/tests/LeaderboardTestSupport.h"
#include "startup/account/logic/AccountMessages.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Leaderboards {
namespace {

using Orvex::Content::TierDefinition;
using Orvex::Content::TierDefinitionCollection;

// Keeps every answer instead of the latest, so a test can count the loads, compare successive
// pages and notice an answer that should not have come.
class RecordingListView final : public ILeaderboardView {
 public:
  // The own row is kept beside the list because it is asked for separately and may rank beyond the
  // pages loaded so far.
  struct Load {
    LeaderboardEntryViewModelList entries;
    LeaderboardEntryViewModelPtr own;
  };
  std::vector<Load> loads;
  int noData = 0, failed = 0;
  void DidLoadData(const LeaderboardEntryViewModelList& entries, const LeaderboardEntryViewModelPtr& own) override {
    loads.push_back({entries, own});
  }
  void DidLoadNoData() override { ++noData; }
  void DidFailToLoadData() override { ++failed; }
};

// Failures and missing data are counted apart, because the tile is expected to report a failed
// request as missing data.
class RecordingTileView final : public ILeaderboardOverviewTileView {
 public:
  // Rank first, then points.
  std::vector<std::pair<std::int64_t, double>> loads;
  int noData = 0, failed = 0;
  void DidLoadData(std::int64_t rank, double points) override { loads.emplace_back(rank, points); }
  void DidLoadNoData() override { ++noData; }
  void DidFailToLoadData() override { ++failed; }
};

// The range is half open: with 0 to 1000, a franchise with 999 points is inside and one with 1000
// is not.
std::shared_ptr<TierDefinition> Tier(std::int64_t id, std::int32_t min, std::int32_t max) {
  auto tier = std::make_shared<TierDefinition>();
  tier->id = id, tier->minPoints = min, tier->maxPoints = max;
  return tier;
}

// Puts the own user, the own franchise, the tiers and one board definition in the container around
// the real actions. The base set-up runs first, and the presentation classes are registered last,
// over what the tests supply.
class LeaderboardPresenterTest : public Testing::LeaderboardServerTest {
 protected:
  void SetUp() override {
    LeaderboardServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The id is enough here, since a row counts as the own one by its user's id.
    auto ownUser = std::make_shared<Account::UserViewModel>();
    ownUser->id = userId;
    user->SetCurrent(ownUser);
    auto ownFranchise = std::make_shared<Account::FranchiseViewModel>();
    ownFranchise->id = franchiseId;
    franchise->SetCurrent(ownFranchise);
    // The ready player has 310 tier points; board 3's rivals 20,000 down to 10,700.
    tiers->definitions() = {low, middle};
    // Board 3 is the one board with a definition, so rows of other boards map without one.
    board3->id = 3;
    definitions->definitions() = {board3};
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Content::ITierCollection>(tiers);
    container.RegisterSingleton<ILeaderboardDefinitionCollection>(definitions);
    // The account mappers get the same session variables as the container, so both see the same
    // current user and franchise.
    container.RegisterSingleton<Account::IUserViewModelMapper>(std::make_shared<Account::UserViewModelMapper>(user));
    container.RegisterSingleton<Account::IFranchiseViewModelMapper>(std::make_shared<Account::FranchiseViewModelMapper>(franchise));
    VNTLeaderboardsPresentationDependencyRegistrator().Register(container);
  }

  // Returns the concrete class because the tests also read currentIndex(). The view is bound here,
  // before any load, as the answers go to the bound view.
  std::shared_ptr<LeaderboardPresenter> ListPresenter(const std::shared_ptr<RecordingListView>& view) {
    auto presenter = std::dynamic_pointer_cast<LeaderboardPresenter>(Get<ILeaderboardPresenter>());
    presenter->Bind(view);
    return presenter;
  }

  // GoogleTest builds a new fixture for each test, so these start fresh every time, and they exist
  // before SetUp fills them.
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<TierDefinitionCollection> tiers = std::make_shared<TierDefinitionCollection>();
  // The ranges adjoin: 1000 points fall in the middle tier, and 15000 in none. The tests compare
  // tiers by pointer, so the mapper must hand out these very objects.
  std::shared_ptr<TierDefinition> low = Tier(71, 0, 1000), middle = Tier(72, 1000, 15000);
  std::shared_ptr<LeaderboardDefinitionCollection> definitions = std::make_shared<LeaderboardDefinitionCollection>();
  std::shared_ptr<LeaderboardDefinition> board3 = std::make_shared<LeaderboardDefinition>();
};

// Keeps the order of the rows, so comparing the result also checks the sorting. The rows must not
// be null.
std::vector<std::int32_t> RanksOf(const LeaderboardEntryViewModelList& rows) {
  std::vector<std::int32_t> ranks;
  for (const auto& row : rows) ranks.push_back(row->rank);
  return ranks;
}

// The presenter's start index carries the paging from one load to the next, while the rows passed
// to the view are the whole list held so far.
TEST_F(LeaderboardPresenterTest, EachLoadAsksTheNextPageWithTheOwnEntryAndAnswersTheWholeListSoFar) {
  auto view = std::make_shared<RecordingListView>();
  auto presenter = ListPresenter(view);
  // Ranks and starts count from 1, not 0.
  EXPECT_EQ(presenter->currentIndex(), 1);

  Run(presenter->LoadDataAsync(3));
  ASSERT_EQ(view->loads.size(), 1u);
  EXPECT_EQ(RequestCount("api/v1/leaderboards/3/franchiseentries/filter"), 1u);
  EXPECT_EQ(RequestCount("api/v1/leaderboards/3/franchiseentries"), 1u) << "the own entry is asked with the page";
  EXPECT_EQ(RanksOf(view->loads[0].entries), Range(1, 20));
  // Start 1 plus the 20 rows received gives 21, the start of the next request.
  EXPECT_EQ(presenter->currentIndex(), 21);
  // This refers into the view's vector, so it is read before the next load, whose push_back may
  // move the elements.
  const auto& own = view->loads[0].own;
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->isOwnLeaderboardEntry);
  EXPECT_EQ(own->rank, 18);
  ASSERT_TRUE(own->franchise);
  EXPECT_EQ(own->franchise->id, franchiseId);
  EXPECT_EQ(own->tierDefinition, low) << "310 tier points lie in [0, 1000)";
  EXPECT_EQ(own->leaderboardDefinition, board3);

  Run(presenter->LoadDataAsync(3));
  ASSERT_EQ(view->loads.size(), 2u);
  EXPECT_EQ(server.RequestsTo("api/v1/leaderboards/3/franchiseentries/filter").at(1).body, R"({"start":21,"limit":20})");
  const auto& rows = view->loads[1].entries;
  EXPECT_EQ(RanksOf(rows), Range(1, 33));
  // The second page had 13 rows, so the start moves from 21 to 34, one past the last rank, and not
  // by a full page to 41.
  EXPECT_EQ(presenter->currentIndex(), 34);
  // Rows: own only for the own user; the tier whose range holds the franchise's points, none past them all.
  struct Case {
    std::int32_t rank;
    bool own;
    std::shared_ptr<TierDefinition> tier;
  };
  // Rank 17 is past the last tier and so has none, rank 18 is the own row with 310 points, and
  // ranks 19 and 33 lie between 1000 and 15000.
  for (const Case& c : {Case{1, false, nullptr}, Case{17, false, nullptr}, Case{18, true, low}, Case{19, false, middle},
                        Case{33, false, middle}}) {
    // Rows are sorted from rank 1 without gaps, so rank 17 sits at index 16.
    const auto& row = rows.at(static_cast<std::size_t>(c.rank - 1));
    EXPECT_EQ(row->isOwnLeaderboardEntry, c.own) << c.rank;
    EXPECT_EQ(row->tierDefinition, c.tier) << c.rank;
    EXPECT_EQ(row->leaderboardDefinition, board3) << c.rank;
  }
  EXPECT_EQ(rows[16]->franchise->tierPoints, 15200) << "rank 17's points are at or past the middle tier's end";
}

// The steps share one presenter and one cache, so each has to leave both as the next expects. The
// counters of the view are running totals: the second failure makes failed 2.
TEST_F(LeaderboardPresenterTest, AnEmptyPageIsNoDataAFailureKeepsTheStartAndRowsAreSortedByRank) {
  const char* const path = "api/v1/leaderboards/3/franchiseentries/filter";
  auto view = std::make_shared<RecordingListView>();
  auto presenter = ListPresenter(view);

  // A load fails as soon as one of its two requests fails while the other runs on: each step waits
  // for that one to land in the cache before clearing it, so that it neither answers the next step
  // from the cache nor takes the next step's scripted answer.
  auto settled = [this]<class T>(const std::string& key, T) {
    // The second parameter is there for its type alone, which picks the T to look up. The result
    // is false when the wait runs out, and the callers assert on it.
    return engine.PumpUntil([&] { return cache->TryGet<T>(key).has_value(); });
  };
  // Here the own entry fails while the page succeeds, so the page list is what lands in the cache
  // late.
  server.Script("GET", "api/v1/leaderboards/3/franchiseentries", {.status = 500, .times = 1});
  Run(presenter->LoadDataAsync(3));
  EXPECT_EQ(view->failed, 1) << "a failing own entry fails the page";
  EXPECT_TRUE(view->loads.empty());
  EXPECT_EQ(presenter->currentIndex(), 1) << "the next load asks the same page";
  ASSERT_TRUE(settled(LeaderboardEntryListKey(3), LeaderboardEntryList{}));

  // With the list still held, start 1 would be answered from the cache, and the 500 scripted next
  // would not be met.
  cache->DeleteAll();
  server.Script("POST", path, {.status = 500, .times = 1});
  Run(presenter->LoadDataAsync(3));
  EXPECT_EQ(view->failed, 2);
  EXPECT_TRUE(view->loads.empty());
  EXPECT_EQ(presenter->currentIndex(), 1);
  // The second filter request has the same start as the first, which proves that the failed load
  // did not move the index.
  EXPECT_EQ(server.RequestsTo(path).at(1).body, R"({"start":1,"limit":20})");
  // This time the page failed, so the request still under way is the own entry's.
  ASSERT_TRUE(settled(LeaderboardEntryFranchiseKey(3, franchiseId), LeaderboardEntryPtr{}));

  cache->DeleteAll();
  // An empty array is a successful answer without rows, so it must raise noData and leave failed
  // at 2.
  server.Script("POST", path, {.body = "[]", .times = 1});
  Run(presenter->LoadDataAsync(3));
  EXPECT_EQ(view->noData, 1);
  EXPECT_TRUE(view->loads.empty());

  cache->DeleteAll();
  // %F stands twice, for the franchise id and the entry id, and %R once, for the rank.
  const std::string row = R"({"franchise":{"id":%F,"userId":1},"user":{"id":1},"entry":{"id":%F,"score":1,"rank":%R}})";
  auto make = [&row](int id, int rank) {
    std::string text = row;
    // Replaces every %F. The loop ends because the digits put in hold no new placeholder.
    for (auto at = text.find("%F"); at != std::string::npos; at = text.find("%F")) text.replace(at, 2, std::to_string(id));
    text.replace(text.find("%R"), 2, std::to_string(rank));
    return text;
  };
  const std::string noScore = R"({"franchise":{"id":9,"userId":1},"user":{"id":1}})";
  // The ranks arrive as 3, 1, 2 with a line-less entry among them, so neither the server's order
  // nor its count can be passed on as it is.
  server.Script("POST", path, {.body = "[" + make(1, 3) + "," + noScore + "," + make(2, 1) + "," + make(3, 2) + "]", .times = 1});
  Run(presenter->LoadDataAsync(3));
  ASSERT_EQ(view->loads.size(), 1u);
  EXPECT_EQ(RanksOf(view->loads[0].entries), (std::vector<std::int32_t>{1, 2, 3})) << "sorted; the line-less entry left out";
  // Three rows are counted from start 1, giving 4. Counting the line-less entry as well would give
  // 5 and skip a rank.
  EXPECT_EQ(presenter->currentIndex(), 4);
}

TEST_F(LeaderboardPresenterTest, TheMapperLeavesOutALinelessEntryAndMarksOnlyTheCurrentUsersRow) {
  auto mapper = Get<ILeaderboardEntryViewModelMapper>();
  // Every id has its own offset: for user 1 the franchise is 41 and the entry 501. A row that took
  // its id from the wrong part would therefore be noticed.
  auto entry = [](std::int64_t user, std::int32_t points) {
    auto e = std::make_shared<LeaderboardEntry>();
    e->user = std::make_shared<Account::User>(Account::User{.id = user});
    e->franchise = std::make_shared<Account::Franchise>(Account::Franchise{.id = 40 + user, .userId = user, .tierPoints = points});
    e->entry = std::make_shared<Entry>(Entry{.id = 500 + user, .score = 7.5, .rank = 2});
    return e;
  };
  struct Case {
    const char* name;
    std::int64_t user;
    std::int32_t points;
    bool own;
    std::shared_ptr<TierDefinition> tier;
  };
  // The points sit on the edges of the two ranges: 0 and 1000 are the first points of their tiers,
  // 14999 is the last of the middle one, and 15000 and -1 are just outside.
  for (const Case& c : {Case{"another user, at the low tier's start", userId + 1, 0, false, low},
                        Case{"the current user, at the middle tier's start", userId, 1000, true, middle},
                        Case{"the last point of the middle tier", userId + 2, 14999, false, middle},
                        Case{"past every tier", userId + 3, 15000, false, nullptr},
                        Case{"below every tier", userId + 4, -1, false, nullptr}}) {
    auto row = mapper->MapSingle(entry(c.user, c.points), 3);
    ASSERT_TRUE(row) << c.name;
    EXPECT_EQ(row->isOwnLeaderboardEntry, c.own) << c.name;
    EXPECT_EQ(row->tierDefinition, c.tier) << c.name;
    EXPECT_EQ(row->id, 500 + c.user) << c.name;
    EXPECT_EQ(row->rank, 2) << c.name;
    EXPECT_DOUBLE_EQ(row->score, 7.5) << c.name;
    EXPECT_EQ(row->user->id, c.user) << c.name;
  }
  // A board without a definition still gives a row. Only its definition is null.
  EXPECT_EQ(mapper->MapSingle(entry(1, 0), 4)->leaderboardDefinition, nullptr) << "no definition of board 4";

  auto lineless = entry(1, 0);
  lineless->entry = nullptr;
  EXPECT_EQ(mapper->MapSingle(lineless, 3), nullptr);
  // A line-less entry and a null one stand between two good ones: both must be skipped without
  // ending the loop, and the good ones keep their order.
  auto list = std::make_shared<std::vector<LeaderboardEntryPtr>>(std::vector<LeaderboardEntryPtr>{entry(1, 0), lineless, nullptr, entry(2, 0)});
  auto rows = mapper->MapMany(list, 3);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->user->id, 1);
  EXPECT_EQ(rows[1]->user->id, 2);
}

// The tile remembers the board it loaded last, so a message that names no board can reload the
// right one.
TEST_F(LeaderboardPresenterTest, TheTileShowsTheOwnRankAndReloadsTheSameBoardOnTierPointChanges) {
  auto view = std::make_shared<RecordingTileView>();
  // Built by hand on the test's bus, so that the messages published below reach this presenter.
  auto presenter = std::dynamic_pointer_cast<LeaderboardOverviewTilePresenter>(
      std::shared_ptr<ILeaderboardOverviewTilePresenter>(std::make_shared<LeaderboardOverviewTilePresenter>(bus, franchise, Get<IGetLeaderboardEntryAction>())));
  presenter->Bind(view);
  Run(presenter->LoadDataAsync(3));
  ASSERT_EQ(view->loads.size(), 1u);
  EXPECT_EQ(view->loads[0].first, 18);
  EXPECT_DOUBLE_EQ(view->loads[0].second, 15050.6);

  Run(presenter->LoadDataAsync(5));
  EXPECT_EQ(view->noData, 1) << "board 5 has no entry of the franchise";

  // The 500 is given once, so the same board can be loaded successfully right after it.
  server.Script("GET", "api/v1/leaderboards/1/franchiseentries", {.status = 500, .times = 1});
  Run(presenter->LoadDataAsync(1));
  EXPECT_EQ(view->noData, 2) << "a failure shows like a missing entry";
  EXPECT_EQ(view->failed, 0);

  // The tier-point assignment drops the season board's keys before it announces the change.
  Run(presenter->LoadDataAsync(1));
  // The failed load was not held. Otherwise this load would show missing data again instead of a
  // second rank.
  ASSERT_EQ(view->loads.size(), 2u);
  EXPECT_EQ(view->loads[1].first, 25) << "310 tier points rank 25th on the season board";
  // The failed and the successful load have both asked by now, so the reload is measured against
  // this count and not a fixed number.
  const std::size_t asked = RequestCount("api/v1/leaderboards/1/franchiseentries");
  // Done here in place of the assignment. With the key still held, the reload could be answered
  // from the cache and the request count would not rise.
  cache->Delete("LeaderboardEntry/1/Franchise/" + std::to_string(franchiseId));
  bus->Publish(Progression::TierPointsChangedMessage{});
  // Publishing only starts the reload, so the engine has to run until its answer reaches the view.
  ASSERT_TRUE(engine.PumpUntil([&] { return view->loads.size() == 3; }));
  EXPECT_EQ(RequestCount("api/v1/leaderboards/1/franchiseentries"), asked + 1) << "the same board, asked again";
  // Board 3 was loaded earlier and must not be asked again: the reload is for the last board
  // alone.
  EXPECT_EQ(RequestCount("api/v1/leaderboards/3/franchiseentries"), 1u);

  presenter->Unbind();
  bus->Publish(Progression::TierPointsChangedMessage{});
  // Gives an unwanted reload some frames to show up. The entry is held again by now, so such a
  // reload might make no request, and the check is on the view's loads.
  engine.RunFrames(3);
  EXPECT_EQ(view->loads.size(), 3u) << "not bound: no reload";
}

// Both account messages must lead to the same refresh, and each is tried with a freshly held list.
TEST_F(LeaderboardPresenterTest, AccountUpdatesStartTheRefreshSoTheNextPageAsksTheServer) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The registry is in the container before the handlers are registered, as they are given the
  // container to work with.
  container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
  VNTLeaderboardsPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
  const char* const path = "api/v1/leaderboards/3/franchiseentries/filter";
  struct Case {
    const char* name;
    std::function<void()> publish;
  };
  const Case cases[] = {
      {"user updated", [] { Orvex::Core::MessageBus::Default()->Publish(Account::UserUpdatedMessage{}); }},
      {"franchise updated", [] { Orvex::Core::MessageBus::Default()->Publish(Account::FranchiseUpdatedMessage{}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    (void)Page(3, 1);
    // Taken after the first page call, so it does not matter whether that call fetched, as in the
    // first round, or found the list left by the round before.
    const std::size_t before = RequestCount(path);
    (void)Page(3, 1);
    EXPECT_EQ(RequestCount(path), before) << "held";
    c.publish();
    // The refresh runs on after the publish returns, so the list's disappearance from the cache is
    // the sign that it got there.
    ASSERT_TRUE(engine.PumpUntil([&] { return !cache->TryGet<LeaderboardEntryList>("LeaderboardEntry/3"); }));
    (void)Page(3, 1);
    EXPECT_EQ(RequestCount(path), before + 1);
  }
  // The first refresh read the leaderboards from the server without holding up the publish.
  EXPECT_EQ(RequestCount("api/v1/content/leaderboards"), 1u);
}

}  // namespace
}  // namespace VNT::Leaderboards
