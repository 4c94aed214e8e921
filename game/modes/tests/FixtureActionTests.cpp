// The pending-fixture actions against the stand-in (answers scripted for franchise 42): the season
// window with inclusive bounds, all season modes, the opponents of the session's franchise, and new
// opponents after a rewarded video through the real consumable apply and the type-7 handler.
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes::Testing {
namespace {

// The tests script answers on the server, run an action resolved through Get, and compare its
// result with the recorded requests and the cached list. A cached value spares a request, so steps
// that must ask again first delete their key or clear the whole cache. FixtureRefreshTest leaves
// fixture 913 in the cache and 920 on the server, so the id found afterwards tells whether a
// refresh took place.
const char* const kPendingKey = "Franchise/42/Fixture/QuickGame/Pending";

class FixtureActionTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    // No test here scripts an answer for the season settings. The key is filled with an empty
    // list, which is present in the cache but has no entry for a mode.
    cache->AddOrUpdate("SeasonSettings", std::make_shared<std::vector<SeasonSettingsPtr>>(), std::chrono::hours(1));
  }
  // Goes through the action and not the data source, so the season window applies: the result is
  // null when the list may not be read.
  FixtureList Pending(MatchMode mode) {
    FixtureGetPendingInput input(kFranchise, mode);
    return Result(Get<IFixtureGetPendingAction>()->ProcessAsync(input));
  }
  // Counts since the last ClearRecord. The mode is the number in the path, 2 for the quick game,
  // and a count of 0 means the action stopped before asking for the list.
  std::size_t PendingAsked(int mode) const {
    return server.RequestsTo("api/v2/franchises/42/fixtures/" + std::to_string(mode) + "/pending").size();
  }
};

TEST_F(FixtureActionTest, PendingFixturesAreReadWithinTheSeasonBothBoundsIncluded) {
  Answer("GET", "api/v1/franchises/42/seasons/2", R"({"id": 311, "startTimestamp": 7200, "endTimestamp": 10800, "matchMode": 2})");
  Answer("GET", "api/v2/franchises/42/fixtures/2/pending", R"([{"id": 913}, {"id": 914}])");
  struct At {
    std::int64_t now;
    bool read;
  };
  // The instants sit on and one second beyond each bound of 7200 to 10800: 7199 and 10801 must not
  // ask, while 7200 and 10800 must.
  for (const At& at : {At{7199, false}, At{7200, true}, At{9000, true}, At{10800, true}, At{10801, false}}) {
    SCOPED_TRACE(at.now);
    // Without this the list cached at 7200 would answer at 9000 and 10800, and the request count
    // there would be 0 instead of 1.
    cache->Delete(kPendingKey);
    server.ClearRecord();
    SetServerNow(at.now);
    const FixtureList pending = Pending(MatchMode::QuickGame);
    EXPECT_EQ(PendingAsked(2), at.read ? 1u : 0u);
    EXPECT_EQ(Ids(pending), at.read ? (std::vector<std::int64_t>{913, 914}) : std::vector<std::int64_t>{});
    // Outside the window the list is null and not merely empty, which the Ids comparison alone
    // can't tell apart.
    EXPECT_EQ(pending != nullptr, at.read);
  }
  Season season;
  season.startTimestamp = 7200;
  season.endTimestamp = 10800;
  // IsActive excludes the end while the pending read includes it, so the two checks can't replace
  // each other: at 10800 the season is inactive and its fixtures are still read.
  EXPECT_FALSE(season.IsActive(10800)) << "the season itself is over at its end, its fixtures are not";
}

TEST_F(FixtureActionTest, WithoutASeasonNothingIsAskedAndAllModesAnswerInModeOrder) {
  // 8000 lies inside the window used below, so a null list here is due to the absent season and
  // not to the clock.
  SetServerNow(8000);
  // The stand-in knows no franchise 42: its season reads are 404, so none.
  EXPECT_EQ(Pending(MatchMode::QuickGame), nullptr);
  EXPECT_EQ(PendingAsked(2), 0u);

  Answer("GET", "api/v1/franchises/42/seasons/4", R"({"id": 400, "startTimestamp": 7200, "endTimestamp": 10800, "matchMode": 4})");
  Answer("GET", "api/v2/franchises/42/fixtures/4/pending", R"([{"id": 951, "matchMode": 4}])");
  cache->DeleteAll();
  // DeleteAll has just removed the settings stored by SetUp, so they go back in before the next
  // read.
  cache->AddOrUpdate("SeasonSettings", std::make_shared<std::vector<SeasonSettingsPtr>>(), std::chrono::hours(1));
  const std::int64_t franchiseId = kFranchise;
  const std::vector<FixtureList> all = Result(Get<IFixtureGetAllPendingAction>()->ProcessAsync(franchiseId));
  // A mode without a season keeps its place as a null entry, so the index still identifies the
  // mode: 0 is the quick game, 1 is mode 4.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], nullptr) << "no quick-game season";
  EXPECT_EQ(Ids(all[1]), std::vector<std::int64_t>{951});

  // A failing mode fails the whole read.
  cache->DeleteAll();
  // A 404 season gave a null entry above. A 500 is an error and must not be turned into such an
  // entry, even though mode 4 still has its answers.
  Answer("GET", "api/v1/franchises/42/seasons/2", "", 500);
  (void)Failure(Get<IFixtureGetAllPendingAction>()->ProcessAsync(franchiseId));
}

TEST_F(FixtureActionTest, OpponentsAreTheOtherSideOfTheSessionFranchiseInFixtureOrder) {
  // One fixture for each position of franchise 42: at home in 913, so the opponent is 8; away in
  // 914, so it is 15; in neither place in 915, where the home side 3 is taken.
  Answer("GET", "api/v2/franchises/42/fixtures/2/pending",
         R"([{"id": 913, "homeFranchiseId": 42, "awayFranchiseId": 8}, {"id": 914, "homeFranchiseId": 15, "awayFranchiseId": 42},
             {"id": 915, "homeFranchiseId": 3, "awayFranchiseId": 9}])");
  // Franchise 9 gets answers too, so looking it up by mistake would succeed and show only in the
  // request record. Each user id is the franchise id plus 100, such as 108 for franchise 8.
  for (int id : {8, 15, 3, 9}) {
    const std::string franchisePath = "api/v1/franchises/" + std::to_string(id);
    Answer("GET", franchisePath, R"({"id": )" + std::to_string(id) + R"(, "userId": )" + std::to_string(id + 100) + "}");
    Answer("GET", franchisePath + "/user", R"({"id": )" + std::to_string(id + 100) + "}");
  }
  FixtureGetPendingInput input(kFranchise, MatchMode::QuickGame);
  // The input's franchise only picks the list; the session's decides the sides, and no season is read.
  SetFranchise(kFranchise);
  const auto opponents = Result(Get<IFixtureGetPendingOpponentAction>()->ProcessAsync(input));
  ASSERT_EQ(opponents.size(), 3u);
  // Each row holds the fixture id, the opponent's franchise id and that franchise's user id.
  const std::int64_t expected[][3] = {{913, 8, 108}, {914, 15, 115}, {915, 3, 103}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(opponents[i].fixtureId, expected[i][0]);
    ASSERT_NE(opponents[i].franchise, nullptr);
    EXPECT_EQ(opponents[i].franchise->id, expected[i][1]);
    ASSERT_NE(opponents[i].user, nullptr);
    EXPECT_EQ(opponents[i].user->id, expected[i][2]);
  }
  EXPECT_TRUE(server.RequestsTo("api/v1/franchises/42/seasons/2").empty());
  EXPECT_TRUE(server.RequestsTo("api/v1/franchises/9").empty()) << "neither side: the home one";

  // No pending list (404): no opponents.
  cache->DeleteAll();
  server.ClearScripts();
  EXPECT_TRUE(Result(Get<IFixtureGetPendingOpponentAction>()->ProcessAsync(input)).empty());

  // A failing look-up fails the whole action.
  Answer("GET", "api/v2/franchises/42/fixtures/2/pending", R"([{"id": 913, "homeFranchiseId": 42, "awayFranchiseId": 8}])");
  Answer("GET", "api/v1/franchises/8", "", 500);
  cache->DeleteAll();
  (void)Failure(Get<IFixtureGetPendingOpponentAction>()->ProcessAsync(input));
}

TEST_F(FixtureActionTest, ChoosingPostsTheFixtureAndLeavesTheCacheAlone) {
  // Adds only a public constructor that passes the data source on, so what runs below is the base
  // action's own behaviour.
  class Choose final : public BaseFixtureChoosePendingAction {
   public:
    explicit Choose(std::shared_ptr<IFixtureDataSource> dataSource) : BaseFixtureChoosePendingAction(std::move(dataSource)) {}
  };
  Answer("POST", "api/v2/franchises/42/fixtures/2/choose", R"({"id": 913, "matchMode": 2})");
  // An empty list is enough as a marker: it is still a non-null entry, so the last check notices
  // if the key gets deleted.
  cache->AddOrUpdate(kPendingKey, std::make_shared<std::vector<FixturePtr>>(), std::chrono::hours(1));
  Choose choose(Get<IFixtureDataSource>());
  FixtureChoosePendingInput input(kFranchise, MatchMode::QuickGame, 913);
  EXPECT_EQ(Result(choose.ProcessAsync(input))->id, 913);
  // The franchise and the mode travel in the path, and only the fixture id is in the body.
  EXPECT_EQ(Calls(), Strings{R"(POST api/v2/franchises/42/fixtures/2/choose {"FixtureId":913})"});
  EXPECT_NE(cache->Get<FixtureList>(kPendingKey), nullptr);
}

// Starts each test with a cached list that is older than the server's, and with the type-7
// consumable 640 in the inventory.
class FixtureRefreshTest : public FixtureActionTest {
 protected:
  void SetUp() override {
    FixtureActionTest::SetUp();
    server.SetInventory("ready-player", R"({"consumables": [{"id": 640, "baseId": 15, "type": 7, "value": 2}], "nextId": 700})");
    Answer("GET", "api/v2/franchises/42/fixtures/2/pending", R"([{"id": 913, "homeFranchiseId": 42, "awayFranchiseId": 8}])");
    // Read through the data source, which asks for no season, so none has to be scripted. This is
    // the read that puts 913 under kPendingKey.
    ASSERT_EQ(Ids(Result(Get<IFixtureDataSource>()->GetPendingAsync(kFranchise, MatchMode::QuickGame))), std::vector<std::int64_t>{913});
    // The swap must follow the read above: from here on 920 can come only from a new request, and
    // 913 only from the cache.
    server.ClearScripts();
    Answer("GET", "api/v2/franchises/42/fixtures/2/pending", R"([{"id": 920, "homeFranchiseId": 42, "awayFranchiseId": 31}])");
    // Drops the priming request, so that Calls lists the action's requests alone.
    server.ClearRecord();
  }
  // Returns the task unfinished, so a test can pass it to Result or to Failure.
  Engine::Task<FixtureList> Refresh() {
    FixtureRefreshByVideoInput input;
    input.franchiseId = kFranchise;
    input.productId = 1107;
    input.priceId = 708;
    input.placement = "rv_opponents";
    input.matchMode = MatchMode::QuickGame;
    input.fixtureId = 913;
    return Get<IFixtureRefreshByVideoAction>()->ProcessAsync(input);
  }
};

TEST_F(FixtureRefreshTest, TheGrantedConsumableIsAppliedToTheFixtureAndTheNewOpponentsAreRead) {
  // The coin stack 639 comes first, so taking the first grant would be wrong. The consumable is
  // recognised by its entity type 15, the second argument of Grant.
  video->grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(
      std::vector<Orvex::Content::UserEntityReferencePtr>{Grant(639, 2, 5), Grant(640, 15, 15)});
  const FixtureList fresh = Result(Refresh());
  EXPECT_EQ(Ids(fresh), std::vector<std::int64_t>{920});
  ASSERT_EQ(video->asked.size(), 1u);
  EXPECT_EQ(video->asked[0].ownerId, kFranchise);
  EXPECT_EQ(video->asked[0].productId, 1107);
  EXPECT_EQ(video->asked[0].priceId, 708);
  EXPECT_EQ(video->asked[0].placement, "rv_opponents");
  // The order matters: the list is read only after the apply, since an earlier read would still
  // bring the old opponents. No season request appears, so this read is not tied to the season
  // window.
  EXPECT_EQ(Calls(), (Strings{"GET api/v2/user/consumables", R"(PUT api/v2/user/consumables/640/apply {"subjectId":913})",
                              "GET api/v2/franchises/42/fixtures/2/pending"}));
  EXPECT_EQ(Ids(cache->Get<FixtureList>(kPendingKey)), std::vector<std::int64_t>{920}) << "the fresh list is cached";
}

TEST_F(FixtureRefreshTest, NoConsumableARefusedVideoOrARefusedApplyChangeNothing) {
  struct Case {
    const char* what;
    std::vector<Orvex::Content::UserEntityReferencePtr> grants;
    bool refuseVideo;
    bool refuseApply;
  };
  // The refused video still has its grant set, so that case fails through the refusal and not for
  // lack of a consumable.
  const Case cases[] = {
      {"only a coin stack", {Grant(639, 2, 5)}, false, false},
      {"no grant at all", {}, false, false},
      {"the video not watched", {Grant(640, 15, 15)}, true, false},
      {"the apply refused", {Grant(640, 15, 15)}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.ClearRecord();
    video->grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(c.grants);
    video->refuse = c.refuseVideo;
    // Scripts are not cleared between the rounds, so the refusal is set up for its own case only,
    // which comes last.
    if (c.refuseApply) Answer("PUT", "api/v2/user/consumables/640/apply", R"({"code": "consumable-invalidsubject"})", 400);
    (void)Failure(Refresh());
    // The old list may be dropped only once the apply has succeeded; otherwise a failed refresh
    // would cost the player the opponents already shown.
    EXPECT_EQ(Ids(cache->Get<FixtureList>(kPendingKey)), std::vector<std::int64_t>{913}) << "the cached list stays";
    EXPECT_EQ(PendingAsked(2), 0u);
    EXPECT_EQ(server.RequestsTo("api/v2/user/consumables/640/apply").size(), c.refuseApply ? 1u : 0u);
  }
}

}  // namespace
}  // namespace VNT::Modes::Testing
