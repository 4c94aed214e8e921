// Playing a fixture of franchise 42 (fixture 913, the quick game) against the stand-in: the real
// currency purchase, consumable apply and type-6 handler, the server's answers scripted for 42.
#include <algorithm>
#include <map>
#include <set>

#include "framework/content/core/VersionDataSource.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "game/modes/logic/FixturePlayActions.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes::Testing {
namespace {

const char* const kRecentKey = "Franchise/42/Match/QuickGame";
const char* const kPendingKey = "Franchise/42/Fixture/QuickGame/Pending";
const char* const kSeasonPath = "api/v1/franchises/42/seasons/2";
const char* const kPendingPath = "api/v2/franchises/42/fixtures/2/pending";

// Builds the answer in the order given, newest first in these tests. The comma is added once the
// text is longer than the opening bracket, so {60, 59} gives two objects with one comma between
// them, and an empty list gives [].
std::string Matches(std::vector<int> ids) {
  std::string out = "[";
  for (int id : ids) {
    if (out.size() > 1) out += ",";
    out += R"({"id": )" + std::to_string(id) + R"(, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 8})";
  }
  return out + "]";
}

class SeasonUpdates final : public Orvex::Core::ISubscriber<SeasonUpdatedMessage> {
 public:
  // A message without a season is recorded as -1, so it is still counted and can't be mistaken for
  // a real id.
  void OnMessage(const SeasonUpdatedMessage& m) override { seasons.push_back(m.season ? m.season->id : -1); }
  std::vector<std::int64_t> seasons;
};

// The currency purchase as far as the server: the buy request through the real product source. The
// debit and the local assignment of the grants are the economy's (and its tests').
class ServerCurrencyPurchase final
    : public Orvex::Actions::ScriptableActionInputOutput<Orvex::Economy::ProductVirtualPurchaseInput, Orvex::Content::UserEntityReferenceList>,
      public Orvex::Economy::IProductVirtualPurchaseAction {
 public:
  explicit ServerCurrencyPurchase(std::shared_ptr<Orvex::Economy::IProductDataSource> products) : _products(std::move(products)) {}

 protected:
  // Only the price id goes to the server, which is why the expected purchase body holds 709 and
  // not the product id 1108.
  Engine::Task<Orvex::Content::UserEntityReferenceList> GenerateOutputAsync(Orvex::Economy::ProductVirtualPurchaseInput input) override {
    return _products->BuyVirtualAsync(input.priceId);
  }

 private:
  std::shared_ptr<Orvex::Economy::IProductDataSource> _products;
};

class FixturePlayTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    auto version = std::make_shared<Orvex::Content::VersionDataSource>(client);
    // Registered before a test resolves the currency play, so its purchase is the plain buy
    // request, whose grants come from the scripted answer.
    container.RegisterSingleton<Orvex::Economy::IProductVirtualPurchaseAction>(
        std::make_shared<ServerCurrencyPurchase>(std::make_shared<Orvex::Economy::ProductDataSource>(client, version)));
    CacheSettings();
    // Within the scripted season, which runs from 7200 to 10800.
    SetServerNow(8000);
    Orvex::Core::MessageBus::Default()->Subscribe(updates);
  }
  // Only the settings cached.
  void CacheSettings() {
    // Clearing first also drops the recent, season, pending and reward keys, so a test can call
    // this to begin a new round.
    cache->DeleteAll();
    auto settings = std::make_shared<SeasonSettings>();
    settings->id = 20;
    settings->matchMode = MatchMode::QuickGame;
    cache->AddOrUpdate("SeasonSettings", std::make_shared<std::vector<SeasonSettingsPtr>>(1, settings), std::chrono::hours(1));
  }
  void TearDown() override {
    // The default bus outlives the test, so the subscriber is taken off before the rest is torn
    // down.
    Orvex::Core::MessageBus::Default()->Unsubscribe(updates);
    ModesTest::TearDown();
  }

  // The purchase grants `grants`; the owned ticket 5001 (type 6 of the quick game) applies with
  // `applyStatus`; the season has 3 wins, 0 draws and 2 losses after the match.
  void Script(const std::string& grants, int applyStatus = 200) {
    // The recent matches are left out on purpose: each test scripts them itself, because their
    // sequence is what differs between tests.
    Answer("POST", "api/v2/user/payment/buy", grants);
    Answer("GET", "api/v2/user/consumables", R"([{"id": 5001, "baseId": 16, "type": 6, "value": 2}])");
    Answer("PUT", "api/v2/user/consumables/5001/apply", "1", applyStatus);
    Answer("GET", kSeasonPath,
           R"({"id": 311, "wins": 3, "draws": 0, "losses": 2, "startTimestamp": 7200, "endTimestamp": 10800, "matchMode": 2})");
    // The list after the play holds 914 and no longer the played 913.
    Answer("GET", kPendingPath, R"([{"id": 914}])");
  }
  // The grant's id 5001 is the id of the owned unit in the scripted inventory, and its entity id
  // 16 is that unit's baseId. Entity type 15 marks it as a consumable.
  static std::string TicketGrant() { return R"([{"id": 5001, "entity": {"id": 16, "typeId": 15}}])"; }

  Engine::Task<MatchPtr> PlayByCurrency() {
    FixtureSimulateByCurrencyInput input;
    input.userId = 7;
    input.franchiseId = kFranchise;
    input.matchMode = MatchMode::QuickGame;
    input.fixtureId = 913;
    input.productId = 1108;
    input.priceId = 709;
    return Get<IFixtureSimulateByCurrencyAction>()->ProcessAsync(input);
  }
  // The play's requests to the purchase, the apply, the recent matches, the season and the pending list.
  Strings PlayCalls() const {
    // Keeps the order of the calls and leaves out the rest, such as the inventory read, which does
    // not contain /apply. The expected sequences therefore don't depend on unrelated requests.
    Strings lines;
    for (const std::string& call : Calls())
      if (call.find("payment/buy") != std::string::npos || call.find("/apply") != std::string::npos ||
          call.find("matches/recent") != std::string::npos || call.find("seasons/2") != std::string::npos ||
          call.find("fixtures/2/pending") != std::string::npos)
        lines.push_back(call);
    return lines;
  }
  std::vector<std::int64_t> CachedRecent() { return Ids(cache->Get<MatchList>(kRecentKey)); }
  void CacheUserReward() { cache->AddOrUpdate("UserReward", std::string("rewards"), std::chrono::hours(1)); }
  bool HasReward() { return cache->TryGet<std::string>("UserReward").has_value(); }
  // Looks for the key and not for content: a cached empty list counts as present.
  bool HasList(const char* key) { return cache->TryGet<MatchList>(key).has_value(); }
  bool HasPending() { return cache->TryGet<FixtureList>(kPendingKey).has_value(); }
  bool HasSeason() { return cache->TryGet<SeasonPtr>("Season/QuickGame").has_value(); }

  std::shared_ptr<SeasonUpdates> updates = std::make_shared<SeasonUpdates>();
};

TEST_F(FixturePlayTest, ACurrencyPlayRefreshesTwiceAndCutsTheRecentListToTheSeason) {
  Script(TicketGrant());
  // The first recent read, the one with amount 30, gets the six older matches. Every later one
  // falls through to the next answer and gets the new match 61.
  AnswerOnce("GET", "api/v1/matches/recent", Matches({60, 59, 58, 57, 56, 55}));
  Answer("GET", "api/v1/matches/recent", Matches({61}));
  CacheUserReward();
  const MatchPtr played = Result(PlayByCurrency());
  ASSERT_TRUE(played);
  EXPECT_EQ(played->id, 61);
  const std::string recent = "GET api/v1/matches/recent?franchiseId=42&amount=";
  // Both refreshes ask for the season and the pending list, so neither takes them from the cache.
  // Only the long list is shared, which makes the second refresh one request shorter.
  EXPECT_EQ(PlayCalls(), (Strings{"POST api/v2/user/payment/buy {\"priceId\":709}",
                                  "PUT api/v2/user/consumables/5001/apply {\"subjectId\":913}",
                                  // the type-6 handler inside the apply
                                  recent + "30&matchModes=2", recent + "1&matchModes=2", std::string("GET ") + kSeasonPath,
                                  std::string("GET ") + kPendingPath,
                                  // the play's own refresh, its amount-30 read from the handler's list
                                  recent + "1&matchModes=2", std::string("GET ") + kSeasonPath, std::string("GET ") + kPendingPath}));
  EXPECT_EQ(updates->seasons, (std::vector<std::int64_t>{311, 311})) << "the handler's, then the play's";
  // Match 61 goes in front of 60 to 55, which makes seven. The season has played 3 + 0 + 2 = 5, so
  // 56 and 55 are cut from the end.
  EXPECT_EQ(CachedRecent(), (std::vector<std::int64_t>{61, 60, 59, 58, 57})) << "3 + 0 + 2 matches played";
  EXPECT_FALSE(HasReward());
  EXPECT_TRUE(HasPending()) << "read anew after its deletion";
}

TEST_F(FixturePlayTest, TheHandlerAloneStoresTheWholeListAndAKnownMatchIsNotInsertedTwice) {
  struct Case {
    const char* name;
    std::vector<int> cached;
    std::vector<std::int64_t> stored;
  };
  // In the first round 61 is missing from the six listed and is put in front. In the second it
  // already leads the list, and inserting it again would make eight entries.
  for (const Case& c : {Case{"new match", {60, 59, 58, 57, 56, 55}, {61, 60, 59, 58, 57, 56, 55}},
                        Case{"already listed", {61, 60, 59, 58, 57, 56, 55}, {61, 60, 59, 58, 57, 56, 55}}}) {
    SCOPED_TRACE(c.name);
    // Without this the list stored in the first round would answer the amount-30 read of the
    // second, and its scripted list would not be used.
    CacheSettings();
    server.ClearScripts();
    Script(TicketGrant());
    AnswerOnce("GET", "api/v1/matches/recent", Matches(std::vector<int>(c.cached)));
    Answer("GET", "api/v1/matches/recent", Matches({61}));
    // The ticket applied by another path: the handler's refresh only.
    Orvex::Content::UserConsumableApplyByIdInput apply;
    apply.ownerId = kFranchise;
    apply.userConsumableId = 5001;
    apply.subjectId = 913;
    (void)Result(Get<Orvex::Content::IUserConsumableApplyByIdAction>()->ProcessAsync(apply));
    // All seven matches stay although the season counts five: the handler does not cut the list,
    // so the cut seen in a currency play comes from the play's own refresh.
    EXPECT_EQ(CachedRecent(), c.stored);
  }
}

TEST_F(FixturePlayTest, RefusalsAndAMissingMatchLeaveWhatTheyMust) {
  // A refused purchase applies nothing.
  Answer("POST", "api/v2/user/payment/buy", R"({"code": "balance-insufficient"})", 400);
  (void)Failure(PlayByCurrency());
  // The apply must not be reached without a paid purchase, so the absence of the request is
  // checked as well as the failure.
  EXPECT_TRUE(server.RequestsTo("api/v2/user/consumables/5001/apply").empty());

  // A product granting a coin stack first applies the ticket after it; one with no consumable
  // fails before any apply.
  server.ClearScripts();
  // The record runs on through the stages of this test, so it is emptied before each new count.
  server.ClearRecord();
  // Here the purchase succeeds but grants only a coin stack, of entity type 2.
  Script(R"([{"id": 4001, "entity": {"id": 5, "typeId": 2}}])");
  EXPECT_NE(Failure(PlayByCurrency()).find("no consumable"), std::string::npos);
  EXPECT_TRUE(server.RequestsTo("api/v2/user/consumables/5001/apply").empty());

  // A refused apply leaves every key.
  CacheSettings();
  server.ClearScripts();
  server.ClearRecord();
  // The ticket is second in the list and its apply is answered with 400, so this stage covers both
  // the choice of the grant and the refusal.
  Script(R"([{"id": 4001, "entity": {"id": 5, "typeId": 2}}, {"id": 5001, "entity": {"id": 16, "typeId": 15}}])", 400);
  // An empty list and a reward are put in as markers: the keys may be deleted only after a
  // successful apply.
  cache->AddOrUpdate(kRecentKey, std::make_shared<std::vector<MatchPtr>>(), std::chrono::hours(1));
  CacheUserReward();
  (void)Failure(PlayByCurrency());
  EXPECT_EQ(server.RequestsTo("api/v2/user/consumables/5001/apply").size(), 1u) << "the ticket, not the coin stack";
  EXPECT_TRUE(HasList(kRecentKey));
  EXPECT_TRUE(HasReward());
  // The collector is not reset within this test, so being empty shows that none of the stages so
  // far has published a season.
  EXPECT_TRUE(updates->seasons.empty());

  // No recent match after the apply fails the play with the four keys deleted.
  server.ClearScripts();
  server.ClearRecord();
  Script(TicketGrant());
  // The season, the reward, the pending list and the recent list are all filled beforehand, so
  // their absence afterwards proves a deletion and not just that nothing was stored.
  cache->AddOrUpdate("Season/QuickGame", std::make_shared<Season>(), std::chrono::hours(1));
  CacheUserReward();
  Answer("GET", "api/v1/matches/recent", "[]");
  cache->AddOrUpdate(kPendingKey, std::make_shared<std::vector<FixturePtr>>(), std::chrono::hours(1));
  auto old = std::make_shared<Match>();
  old->id = 55;
  // With match 55 already cached, the amount-30 read needs no request, which leaves the amount-1
  // read as the single one counted below.
  cache->AddOrUpdate(kRecentKey, std::make_shared<std::vector<MatchPtr>>(1, old), std::chrono::hours(1));
  (void)Failure(PlayByCurrency());
  EXPECT_EQ(server.RequestsTo("api/v1/matches/recent").size(), 1u) << "the amount-1 read after the deletion";
  EXPECT_EQ(CachedRecent(), std::vector<std::int64_t>{}) << "the old list gone, the empty answer kept by the read";
  // The play fails before it reads the season and the pending list again, so both keys stay absent
  // even though answers for them are scripted.
  EXPECT_FALSE(HasSeason());
  EXPECT_FALSE(HasReward());
  EXPECT_FALSE(HasPending());
  EXPECT_TRUE(updates->seasons.empty());
}

TEST_F(FixturePlayTest, AVideoPlayWithNoSeasonAfterwardsStoresTheListWholeAndPublishesNothing) {
  // A ticket not of type 6 has no handler refresh: the play's own only.
  Answer("GET", "api/v2/user/consumables", R"([{"id": 5001, "baseId": 11, "type": 3, "value": 2}])");
  Answer("PUT", "api/v2/user/consumables/5001/apply", "1");
  // An answer with id 0 counts as no season. There is then no number of matches to cut the list to
  // and no season to publish.
  Answer("GET", kSeasonPath, R"({"id": 0, "matchMode": 2})");
  AnswerOnce("GET", "api/v1/matches/recent", Matches({60, 59}));
  Answer("GET", "api/v1/matches/recent", Matches({61}));
  // The same unit as in TicketGrant, with the arguments in the order unit id, entity type, entity
  // id.
  video->grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(1, Grant(5001, 15, 16));
  FixtureSimulateByVideoInput input;
  input.franchiseId = kFranchise;
  input.matchMode = MatchMode::QuickGame;
  input.fixtureId = 913;
  input.productId = 1108;
  input.priceId = 710;
  input.placement = "quickgame";
  const MatchPtr played = Result(Get<IFixtureSimulateByVideoAction>()->ProcessAsync(input));
  ASSERT_TRUE(played);
  EXPECT_EQ(played->id, 61);
  ASSERT_EQ(video->asked.size(), 1u);
  EXPECT_EQ(video->asked[0].placement, "quickgame");
  EXPECT_EQ(video->asked[0].priceId, 710);
  // Match 61 is put in front of 60 and 59, and all three stay.
  EXPECT_EQ(CachedRecent(), (std::vector<std::int64_t>{61, 60, 59}));
  EXPECT_TRUE(updates->seasons.empty());
}

// The ready player's own quick-game season on the stand-in: the ticket bought with currency 3, its
// apply playing the first pending fixture there.
class StandInFixturePlayTest : public FixturePlayTest {
 protected:
  void SetUp() override {
    FixturePlayTest::SetUp();
    own = OwnFranchiseId();
    // The id 0 means that no franchise was found, and the paths built from it below would lead
    // nowhere.
    ASSERT_NE(own, 0);
    SetFranchise(own);
    cache->DeleteAll();
    // Replaces the fixed 8000, which suits only the scripted window, with the current time. Server
    // time is in whole seconds, so the microseconds are divided: 1,500,000 become 1.
    SetServerNow(Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000);
    server.ClearRecord();
  }
  FixtureList Pending() {
    FixtureGetPendingInput input(own, MatchMode::QuickGame);
    return Result(Get<IFixtureGetPendingAction>()->ProcessAsync(input));
  }
  // Takes the fixture id so that the test can try the same fixture a second time after it has been
  // played.
  Engine::Task<MatchPtr> Play(std::int64_t fixtureId) {
    FixtureSimulateByCurrencyInput input;
    input.franchiseId = own;
    input.matchMode = MatchMode::QuickGame;
    input.fixtureId = fixtureId;
    input.productId = 1108;
    input.priceId = 709;
    return Get<IFixtureSimulateByCurrencyAction>()->ProcessAsync(input);
  }
  std::int64_t own = 0;
};

TEST_F(StandInFixturePlayTest, ATicketPlaysThePendingFixtureWithAWholeGameOfPlays) {
  const FixtureList before = Pending();
  ASSERT_TRUE(before && !before->empty());
  // Keeps its own pointer to the fixture, whose sides and id are compared after the lists have
  // changed.
  const FixturePtr fixture = before->front();
  const MatchPtr played = Result(Play(fixture->id));
  ASSERT_TRUE(played) << ::testing::PrintToString(Calls());
  EXPECT_EQ(played->homeFranchiseId, fixture->homeFranchiseId);
  EXPECT_EQ(played->awayFranchiseId, fixture->awayFranchiseId);
  EXPECT_EQ(played->matchMode, MatchMode::QuickGame);
  // One message from the handler inside the apply and one from the play's own refresh, as with the
  // scripted answers.
  EXPECT_EQ(updates->seasons.size(), 2u);

  SeasonGetInput seasonInput(own, MatchMode::QuickGame);
  const SeasonWithSettings season = Result(Get<ISeasonGetAction>()->ProcessAsync(seasonInput));
  ASSERT_TRUE(season.season);
  EXPECT_EQ(season.season->MatchesPlayed(), 4) << "three in the data set, then this one";
  EXPECT_EQ(Ids(cache->Get<MatchList>("Franchise/" + std::to_string(own) + "/Match/QuickGame")).front(), played->id);
  const FixtureList after = Pending();
  ASSERT_TRUE(after);
  EXPECT_EQ(std::count_if(after->begin(), after->end(), [&](const FixturePtr& f) { return f->id == fixture->id; }), 0);
  // The played fixture left the list and another took its place, so an equal size together with
  // the zero count above proves the replacement.
  EXPECT_EQ(after->size(), before->size()) << "a new fixture while the season has matches left";

  // The plays: the score made of touchdowns, tries and field goals, quarters and clocks rising,
  // both sides' players, kickoffs, punts and penalties, some declined.
  const MatchPlayList plays = Result(Get<IMatchPlayDataSource>()->GetAllAsync(played->id));
  ASSERT_TRUE(plays);
  // Both limits are exclusive, so 121 to 219 plays count as a whole game.
  EXPECT_GT(plays->size(), 120u);
  EXPECT_LT(plays->size(), 220u);
  std::map<std::int64_t, int> points;
  std::set<std::int64_t> sides;
  int lastQuarter = 1, lastClock = 0, kickoffs = 0, punts = 0, penalties = 0, declined = 0;
  for (const MatchPlayPtr& play : *plays) {
    using E = MatchPlay::EventType;
    // Points for this one play: a touchdown followed by a one-point conversion adds 6 + 1 = 7 over
    // two plays. Any other event adds 0.
    const int gained = play->eventType == E::Touchdown ? 6 : play->eventType == E::SucceededOnePointConversion ? 1
                       : play->eventType == E::SucceededTwoPointConversion ? 2 : play->eventType == E::FieldGoalScored ? 3 : 0;
    // Points go to the side on offence in that play, and the sums must match the final score of
    // the match.
    points[play->offensiveFranchiseId] += gained;
    EXPECT_GE(play->quarterNumber, lastQuarter);
    // The clock is compared only within a quarter, because it may start again at a lower value
    // when the next quarter begins.
    if (play->quarterNumber == lastQuarter) {
      EXPECT_GE(play->quarterTimeInSeconds, lastClock);
    }
    lastQuarter = play->quarterNumber;
    lastClock = play->quarterTimeInSeconds;
    EXPECT_GE(play->down, 0);
    EXPECT_LE(play->down, 4);
    // A comparison adds 1 when true and 0 when false, so these lines count the matching plays.
    kickoffs += play->playStrategyType == MatchPlay::PlayStrategyType::Kickoff;
    punts += play->playStrategyType == MatchPlay::PlayStrategyType::Punt;
    penalties += play->penalty.has_value();
    // The penalty is optional and is tested before it is read. A declined one is also counted as a
    // penalty, so declined can't exceed penalties.
    declined += play->penalty && play->penalty->isDeclined;
    // Gathers distinct player ids, so a player involved in many plays counts once.
    for (const auto& involved : play->involvedPlayers) sides.insert(involved.playerId);
  }
  // Looking up a side that never appeared on offence yields 0, which still matches a side without
  // points.
  EXPECT_EQ(points[played->homeFranchiseId], played->homeScore);
  EXPECT_EQ(points[played->awayFranchiseId], played->awayScore);
  // A level final score must come with a fifth quarter, and a decided match must end in the
  // fourth.
  EXPECT_EQ(lastQuarter, played->homeScore == played->awayScore ? 5 : 4);
  EXPECT_GE(kickoffs, 18);
  EXPECT_GT(punts, 0);
  EXPECT_GT(penalties, 0);
  EXPECT_GT(declined, 0);
  EXPECT_GT(sides.size(), 10u);

  // The fixture is played: a second ticket for it is refused and stays owned.
  cache->DeleteAll();
  server.ClearRecord();
  (void)Failure(Play(fixture->id));
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  // The last request is the apply, so the second purchase went through and the refusal came only
  // when the ticket was used.
  EXPECT_NE(requests.back().path.find("/apply"), std::string::npos);
  // The cache was emptied before this play, so a stored list can't hide a read here.
  EXPECT_TRUE(server.RequestsTo("api/v1/matches/recent").empty()) << "nothing read after a refused apply";
  const auto owned = Result(client->GetAsync<nlohmann::ordered_json>("api/v2/user/consumables"));
  // Two tickets were bought: the first was used up by the match and the second was kept after the
  // refusal, which leaves exactly one.
  EXPECT_EQ(std::count_if(owned.begin(), owned.end(), [](const auto& unit) { return unit["type"] == 6 && unit["value"] == 2; }), 1);
}

}  // namespace
}  // namespace VNT::Modes::Testing
