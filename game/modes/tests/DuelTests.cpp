// Friend duels against the stand-in (franchise 42, friendly duels, answers scripted unless a test
// reads the data set): what each read sends and where its answer is kept, the side lists' merge,
// duels by id, the records entry's merge and refresh, the all-duels action, and the record's view
// model and bindings.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UITextView.h"
#include "game/modes/bootstrap/DuelRegistrators.h"
#include "game/modes/logic/DuelActions.h"
#include "game/modes/duel/DuelMatchStatisticsViewModel.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes::Testing {
namespace {

constexpr std::int64_t kDay = 24 * 3600;
constexpr auto kFriendly = DuelMatch::Type::Friendly;
constexpr auto kHome = DuelMatch::Side::Home;
constexpr auto kAway = DuelMatch::Side::Away;
const std::string kRecent = "api/v1/franchises/42/duels/recent";
const std::string kFilter = "api/v1/franchises/42/duels/statistics/filter";
// The cache keys are written out here instead of being taken from the code under test, so a change
// to a key's format makes these tests fail.
const std::string kAwayKey = "Franchise/42/DuelMatch/Friendly/Away";
const std::string kHomeKey = "Franchise/42/DuelMatch/Friendly/Home";
// Unlike the keys of the side lists, this one contains no franchise id.
const std::string kRecordsKey = "DuelMatchStatistics/1";

// Gives "[]" for no ids. The duels carry no franchise ids, so those read as 0 after decoding; the
// all-duels test relies on this when it fails the user of franchise 0.
std::string DuelsJson(const std::vector<std::int64_t>& ids) {
  std::string json = "[";
  for (std::size_t i = 0; i < ids.size(); ++i)
    json += (i > 0 ? "," : "") + std::string(R"({"id": )") + std::to_string(ids[i]) + R"(, "duelType": 1})";
  return json + "]";
}

DuelMatchList Duels(const std::vector<std::int64_t>& ids) { return Orvex::Core::DecodeJsonAs<DuelMatchList>(DuelsJson(ids)); }

// Wins default to 0, while RecordsJson writes 3, so a test can tell a stored record from one the
// server sent.
DuelMatchStatisticsPtr Record(std::int64_t id, std::int64_t opponent, std::int32_t wins = 0) {
  auto record = std::make_shared<DuelMatchStatistics>();
  record->id = id;
  record->franchiseId = 42;
  record->opponentFranchiseId = opponent;
  record->duelType = 1;
  record->wins = wins;
  return record;
}

// Each pair is a record's id and its opponent's id. The tests use 500 plus the opponent, as in 508
// for 8, so a mix-up of the two is visible.
std::string RecordsJson(const std::vector<std::pair<std::int64_t, std::int64_t>>& records) {
  std::string json = "[";
  for (std::size_t i = 0; i < records.size(); ++i)
    json += (i > 0 ? "," : "") + std::string(R"({"id": )") + std::to_string(records[i].first) +
            R"(, "franchiseId": 42, "opponentFranchiseId": )" + std::to_string(records[i].second) + R"(, "duelType": 1, "wins": 3})";
  return json + "]";
}

class DuelTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    VNTModesDuelDependencyRegistrator().Register(container);
    VNTModesDuelPresentationDependencyRegistrator().Register(container);
  }
  // Moves the device clock forward for just the length of this call. The result is computed before
  // the scoped clock goes away, so the caller is back at the old time afterwards.
  bool LivesAfter(const std::function<bool()>& held, std::int64_t seconds) {
    Engine::ScopedDeviceClock later{Engine::DeviceClock::UtcNow().AddSeconds(seconds)};
    return held();
  }
  template <class T>
  std::function<bool()> Holds(std::string key) {
    // The key is copied into the function, because it is called long after this method has
    // returned.
    return [this, key] { return cache->Get<T>(key) != nullptr; };
  }
  // Writes the entry straight into the cache, as the data source does not create one on its own.
  // The lifetime counts from this moment.
  void Store(const std::string& key, std::vector<DuelMatchStatisticsPtr> records, std::chrono::seconds lifetime = std::chrono::hours(1)) {
    cache->AddOrUpdate(key, std::make_shared<std::vector<DuelMatchStatisticsPtr>>(std::move(records)), lifetime);
  }
};

TEST_F(DuelTest, EachReadSendsItsRequestAndKeepsItsAnswerUnderItsKeyForItsLifetime) {
  Answer("GET", kRecent, DuelsJson({1, 2}));
  Answer("GET", "api/v1/duels/77", R"({"id": 77, "duelType": 1})");
  Answer("POST", kFilter, RecordsJson({{508, 8}, {515, 15}}));
  auto duels = Get<IDuelMatchDataSource>();
  auto records = Get<IDuelMatchStatisticsDataSource>();

  struct Case {
    const char* what;
    std::function<void()> run;
    std::string call;
    std::string key;
    std::function<bool()> held;
    std::int64_t lifetime;
  };
  // In the queries the away side is sent as 2 and the home side as 1. Away lists live five minutes
  // and home lists a year, and a duel fetched by id goes into the list of the side it was asked
  // for, with that side's lifetime. The records case stores an empty entry first, because a read
  // fills an existing entry but does not make one.
  const std::vector<Case> cases = {
      {"away side", [&] { EXPECT_EQ(Ids(Result(duels->GetAllForSideAsync(42, kFriendly, kAway, 12))), (std::vector<std::int64_t>{1, 2})); },
       "GET " + kRecent + "?duelType=1&side=2&limit=12", kAwayKey, Holds<DuelMatchList>(kAwayKey), 5 * 60},
      {"home side", [&] { (void)Result(duels->GetAllForSideAsync(42, kFriendly, kHome, 12)); },
       "GET " + kRecent + "?duelType=1&side=1&limit=12", kHomeKey, Holds<DuelMatchList>(kHomeKey), 365 * kDay},
      // No franchise, type or side is sent; the written leading "/" is the request factory's to join.
      {"duel by id", [&] { EXPECT_EQ(Result(duels->GetByIdAsync(42, kFriendly, kAway, 77))->id, 77); },
       "GET api/v1/duels/77", kAwayKey, Holds<DuelMatchList>(kAwayKey), 5 * 60},
      // Repeated opponents are asked for once; a stored entry keeps its own lifetime (1 h).
      {"records", [&] {
         Store(kRecordsKey, {});
         EXPECT_EQ(Ids(Result(records->GetAllAsync(42, kFriendly, {8, 15, 8}))), (std::vector<std::int64_t>{508, 515}));
       },
       "POST " + kFilter + R"( {"OpponentFranchiseIds":[8,15],"DuelType":1})", kRecordsKey,
       [this] { auto list = cache->Get<DuelMatchStatisticsList>(kRecordsKey); return list && list->size() == 2; }, 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With an empty cache the read has to go to the server, and the cleared record leaves that
    // request as the one entry to compare.
    cache->DeleteAll();
    server.ClearRecord();
    c.run();
    EXPECT_EQ(Calls(), Strings{c.call});
    EXPECT_TRUE(c.held()) << c.key;
    // Brackets the lifetime by ten seconds on either side: a five-minute entry must be there after
    // 290 seconds and gone after 310.
    EXPECT_TRUE(LivesAfter(c.held, c.lifetime - 10));
    EXPECT_FALSE(LivesAfter(c.held, c.lifetime + 10));
  }
}

TEST_F(DuelTest, ASideListPutsTheAnswerFirstAndIsAnsweredWholeOnceItReachesTheLimit) {
  auto duels = Get<IDuelMatchDataSource>();
  // Five cached duels are fewer than the limit of 12, so the read still goes to the server.
  cache->AddOrUpdate(kAwayKey, Duels({1, 2, 3, 4, 5}), std::chrono::minutes(5));
  AnswerOnce("GET", kRecent, DuelsJson({101, 102, 4, 103, 104, 105, 2, 106, 107, 108, 109, 110}));
  // The twelve answered ids come first in their own order. Of the cached 1 to 5, the ids 2 and 4
  // are already among them, so 1, 3 and 5 follow, which makes 15.
  const std::vector<std::int64_t> merged{101, 102, 4, 103, 104, 105, 2, 106, 107, 108, 109, 110, 1, 3, 5};
  EXPECT_EQ(Ids(Result(duels->GetAllForSideAsync(42, kFriendly, kAway, 12))), merged);
  EXPECT_EQ(Ids(cache->Get<DuelMatchList>(kAwayKey)), merged);

  // 15 cached, more than the limit: nothing is sent and the list is answered as it is.
  server.ClearRecord();
  EXPECT_EQ(Ids(Result(duels->GetAllForSideAsync(42, kFriendly, kAway, 12))), merged);
  EXPECT_TRUE(Calls().empty());

  // A failure passes up and leaves the list alone.
  AnswerOnce("GET", kRecent, "", 500);
  (void)Failure(duels->GetAllForSideAsync(42, kFriendly, kAway, 20));
  // The failed read asked for 20, more than the 15 cached, which is why it went to the server at
  // all.
  EXPECT_EQ(Ids(cache->Get<DuelMatchList>(kAwayKey)), merged);
}

TEST_F(DuelTest, ADuelByIdComesFromItsSideListOrGoesToItsFront) {
  auto duels = Get<IDuelMatchDataSource>();
  // The entry starts with one minute to live. That it is still there 364 days later shows that
  // adding a duel stores the whole list anew.
  cache->AddOrUpdate(kHomeKey, Duels({1, 2}), std::chrono::minutes(1));
  EXPECT_EQ(Result(duels->GetByIdAsync(42, kFriendly, kHome, 2))->id, 2);
  EXPECT_TRUE(Calls().empty());

  AnswerOnce("GET", "api/v1/duels/9", R"({"id": 9, "duelType": 1, "homeFranchiseId": 42, "awayFranchiseId": 8})");
  const DuelMatchPtr fetched = Result(duels->GetByIdAsync(42, kFriendly, kHome, 9));
  ASSERT_NE(fetched, nullptr);
  EXPECT_EQ(fetched->awayFranchiseId, 8);
  EXPECT_EQ(Ids(cache->Get<DuelMatchList>(kHomeKey)), (std::vector<std::int64_t>{9, 1, 2}));
  EXPECT_TRUE(LivesAfter(Holds<DuelMatchList>(kHomeKey), 364 * kDay)) << "stored with the home side's lifetime";

  // An id the server does not know: none, and the list stays as it was.
  server.ClearRecord();
  // An unknown id is a normal result, null, and not a failed task, so callers have to check for
  // it.
  EXPECT_EQ(Result(duels->GetByIdAsync(42, kFriendly, kHome, 404404)), nullptr);
  EXPECT_EQ(Calls(), Strings{"GET api/v1/duels/404404"});
  EXPECT_EQ(Ids(cache->Get<DuelMatchList>(kHomeKey)), (std::vector<std::int64_t>{9, 1, 2}));
}

TEST_F(DuelTest, RecordsAskOnlyForOpponentsWithoutOneAndNeverCreateTheirEntry) {
  auto records = Get<IDuelMatchStatisticsDataSource>();
  // No entry: every read asks for every requested opponent and answers exactly their records.
  Answer("POST", kFilter, RecordsJson({{508, 8}, {515, 15}}));
  // The second round proves that the first left no entry behind: it has to send the same request
  // again.
  for (int read = 0; read < 2; ++read) {
    server.ClearRecord();
    EXPECT_EQ(Ids(Result(records->GetAllAsync(42, kFriendly, {8, 15}))), (std::vector<std::int64_t>{508, 515}));
    EXPECT_EQ(Calls(), Strings{"POST " + kFilter + R"( {"OpponentFranchiseIds":[8,15],"DuelType":1})"});
    EXPECT_EQ(cache->Get<DuelMatchStatisticsList>(kRecordsKey), nullptr);
  }

  // An entry holding 8 (and 30): only 15 is asked for; the entry's records first, each once.
  Store(kRecordsKey, {Record(530, 30), Record(508, 8)});
  server.ClearRecord();
  // The answer also holds 508, which was not asked for and is already stored. The merge must not
  // list it twice, so just 515 is added.
  AnswerOnce("POST", kFilter, RecordsJson({{515, 15}, {508, 8}}));
  const std::vector<std::int64_t> merged{530, 508, 515};
  EXPECT_EQ(Ids(Result(records->GetAllAsync(42, kFriendly, {8, 15}))), merged);
  EXPECT_EQ(Calls(), Strings{"POST " + kFilter + R"( {"OpponentFranchiseIds":[15],"DuelType":1})"});
  EXPECT_EQ(Ids(cache->Get<DuelMatchStatisticsList>(kRecordsKey)), merged);

  // Every requested opponent covered: the entry whole, other opponents included, nothing sent.
  server.ClearRecord();
  // The opponents are asked for in another order here. The answer keeps the entry's order, so
  // callers can't match records to their request by position.
  EXPECT_EQ(Ids(Result(records->GetAllAsync(42, kFriendly, {15, 8}))), merged);
  EXPECT_TRUE(Calls().empty());

  // Store gave the entry one hour. The merge above must not extend it, so it is there after 3500
  // seconds and gone after 3700.
  EXPECT_TRUE(LivesAfter(Holds<DuelMatchStatisticsList>(kRecordsKey), 3500));
  EXPECT_FALSE(LivesAfter(Holds<DuelMatchStatisticsList>(kRecordsKey), 3700)) << "the entry keeps its lifetime";
}

TEST_F(DuelTest, ARefreshAnswersTheNewRecordOfItsOpponent) {
  auto refresh = Get<IDuelMatchStatisticsRefreshAction>();
  // 30's record is listed before 8's: the refresh must not answer it.
  Store(kRecordsKey, {Record(530, 30), Record(508, 8, 1)});
  AnswerOnce("POST", kFilter, RecordsJson({{508, 8}}));
  // Opponent 8 already has a stored record, which an ordinary read would answer without a request.
  // The refresh sends one all the same.
  const DuelMatchStatisticsPtr record = Result(refresh->ProcessAsync({42, kFriendly, 8}));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->opponentFranchiseId, 8);
  EXPECT_EQ(record->wins, 3) << "the server's new record, not the stored one";
  EXPECT_EQ(Calls(), Strings{"POST " + kFilter + R"( {"OpponentFranchiseIds":[8],"DuelType":1})"});
  // The new record replaces the old one under the same id, so the entry still holds two records.
  EXPECT_EQ(Ids(cache->Get<DuelMatchStatisticsList>(kRecordsKey)), (std::vector<std::int64_t>{530, 508}));

  // No entry, and the server answers no record for the opponent: a clear error.
  cache->DeleteAll();
  AnswerOnce("POST", kFilter, "[]");
  EXPECT_EQ(Failure(refresh->ProcessAsync({42, kFriendly, 15})), "No duel record against franchise 15 came back.");
  // The answer is picked by opponent, not by position: a record against 30 is no answer for 15 and
  // gives the same error as an empty list.
  AnswerOnce("POST", kFilter, RecordsJson({{530, 30}}));
  EXPECT_EQ(Failure(refresh->ProcessAsync({42, kFriendly, 15})), "No duel record against franchise 15 came back.");
}

TEST_F(DuelTest, TheDataSetsDuelsAndRecordsAsTheActionsReadThem) {
  const std::int64_t own = OwnFranchiseId();
  // An id of 0 means no own franchise was found, and every path below would be built from it.
  ASSERT_NE(own, 0);
  SetFranchise(own);
  auto getAll = Get<IDuelMatchGetAllAction>();
  const MatchWithParticipantsList home = Result(getAll->ProcessAsync({own, kFriendly, kHome}));
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(home->size(), 2u);
  // The duel ids, names and scores in this test belong to the data set, so a change there has to
  // be carried over here.
  EXPECT_EQ((*home)[0].match->id, 6101);
  EXPECT_EQ((*home)[1].match->id, 6103);
  const MatchWithParticipants& first = home->front();
  EXPECT_EQ(first.match->homeFranchiseId, own);
  // Asserted together, because the checks below read through these pointers.
  ASSERT_TRUE(first.homeFranchise && first.homeUser && first.awayFranchise && first.awayUser);
  EXPECT_EQ(first.homeFranchise->id, own);
  EXPECT_EQ(first.awayFranchise->id, first.match->awayFranchiseId);
  EXPECT_EQ(first.awayFranchise->name, "Bayside Bears");
  EXPECT_EQ(first.awayUser->name, "Ada Lane");
  EXPECT_EQ((*home)[1].awayUser->name, "Bo Reyes");
  // The list holds its matches by their base type; the cast shows that the duel itself arrives and
  // not a plain match copied from it.
  EXPECT_NE(dynamic_cast<const DuelMatch*>(first.match.get()), nullptr);
  const auto recent = server.RequestsTo("api/v1/franchises/" + std::to_string(own) + "/duels/recent");
  ASSERT_EQ(recent.size(), 1u);
  // The action takes no limit from its caller; the 12 in the request is its own.
  EXPECT_EQ(recent[0].query, "duelType=1&side=1&limit=12");

  const std::int64_t ada = first.match->awayFranchiseId;
  const std::int64_t bo = (*home)[1].match->awayFranchiseId;
  auto byId = Get<IDuelMatchGetByIdAction>();
  const DuelMatchPtr away = Result(byId->ProcessAsync({own, kFriendly, kAway, 6104}));
  ASSERT_NE(away, nullptr);
  // On the away side the own franchise is the guest, so the home franchise is the opponent.
  EXPECT_EQ(away->homeFranchiseId, ada);
  EXPECT_EQ(away->homeScore, 28);
  EXPECT_EQ(Result(byId->ProcessAsync({own, kFriendly, kAway, 6999})), nullptr);

  auto records = Get<IDuelMatchStatisticGetAllAction>();
  const DuelMatchStatisticsList both = Result(records->ProcessAsync({own, kFriendly, {ada, bo}}));
  ASSERT_NE(both, nullptr);
  ASSERT_EQ(both->size(), 2u);
  // The expected lists below read wins, ties, losses, in that order.
  auto results = [](const DuelMatchStatisticsPtr& r) { return std::vector<std::int32_t>{r->wins, r->ties, r->losses}; };
  EXPECT_EQ((*both)[0]->opponentFranchiseId, ada);
  EXPECT_EQ(results((*both)[0]), (std::vector<std::int32_t>{1, 0, 1}));
  EXPECT_EQ(results((*both)[1]), (std::vector<std::int32_t>{1, 1, 0}));
  const DuelMatchStatisticsPtr refreshed = Result(Get<IDuelMatchStatisticsRefreshAction>()->ProcessAsync({own, kFriendly, bo}));
  ASSERT_NE(refreshed, nullptr);
  // The refresh for the second opponent has to return the record already read for it, recognised
  // by its id.
  EXPECT_EQ(refreshed->id, (*both)[1]->id);

  auto mapper = Get<IDuelMatchStatisticsViewModelMapper>();
  auto models = mapper->MapMany(*both);
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[1]->ties, 1);
}

TEST_F(DuelTest, TheAllDuelsActionReadsTheParticipantsAndFailsWithAnyOfTheirReads) {
  auto getAll = Get<IDuelMatchGetAllAction>();
  // No list (the stand-in knows no franchise 42): an empty array.
  const MatchWithParticipantsList none = Result(getAll->ProcessAsync({42, kFriendly, kAway}));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->empty());

  // Twelve cached: no duel request; the participants are still read.
  cache->AddOrUpdate(kAwayKey, Duels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), std::chrono::minutes(5));
  // One script serves the franchise reads and the user reads, since both lie under this path.
  Answer("GET", "api/v1/franchises/", R"({"id": 5, "name": "Scripted"})");
  server.ClearRecord();
  const MatchWithParticipantsList twelve = Result(getAll->ProcessAsync({42, kFriendly, kAway}));
  ASSERT_NE(twelve, nullptr);
  EXPECT_EQ(twelve->size(), 12u);
  // The twelve cached duels reach the action's limit, so the requests that remain must all be for
  // participants.
  for (const auto& call : Calls()) EXPECT_EQ(call.find("duels"), std::string::npos) << call;

  // One failing user read fails the whole list.
  cache->DeleteAll();
  // Emptying the cache also drops the participants kept from the read above; with those still
  // cached, the failing user read might never be sent. The duel list is put back, so that the
  // failure can come only from a participant.
  cache->AddOrUpdate(kAwayKey, Duels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), std::chrono::minutes(5));
  // The cached duels have no franchise ids, so their participants are read under id 0.
  AnswerOnce("GET", "api/v1/franchises/0/user", "", 500);
  (void)Failure(getAll->ProcessAsync({42, kFriendly, kAway}));
}

TEST_F(DuelTest, TheRecordsViewModelsAndBindings) {
  auto mapper = Get<IDuelMatchStatisticsViewModelMapper>();
  EXPECT_EQ(mapper, Get<IDuelMatchStatisticsViewModelMapper>()) << "a singleton";
  auto none = mapper->MapSingle(nullptr);
  // A null record maps to a model with zeros rather than to null, so a view can bind it without a
  // check.
  EXPECT_EQ(std::vector<std::int32_t>({none->wins, none->ties, none->losses}), (std::vector<std::int32_t>{0, 0, 0}));
  auto a = Record(1, 8, 4);
  a->ties = 2;
  a->losses = 7;
  // The null in the middle keeps its place as a zero model, so the models line up with the records
  // by index.
  auto models = mapper->MapMany({a, nullptr, Record(2, 9, 1)});
  ASSERT_EQ(models.size(), 3u);
  EXPECT_EQ(models[0]->losses, 7);
  EXPECT_EQ(models[1]->wins, 0);
  EXPECT_EQ(models[2]->wins, 1);

  auto object = Engine::GameObject::Create("Record");
  Engine::RectTransform::GetOrAdd(*object);
  auto text = object->AddComponent<Orvex::UI::UITextView>();
  DuelMatchStatisticsWinsTextBinding wins;
  // Binding writes the text at once. Wins, ties and losses are 4, 2 and 7, all different, so a
  // binding that reads the wrong field fails.
  wins.Bind(text, models[0]);
  EXPECT_EQ(text->text(), "4");
  DuelMatchStatisticsTiesTextBinding ties;
  ties.Bind(text, models[0]);
  EXPECT_EQ(text->text(), "2");
  DuelMatchStatisticsLossesTextBinding losses;
  losses.Bind(text, models[0]);
  EXPECT_EQ(text->text(), "7");
  EXPECT_EQ(VNTModesDuelPresentationConstants::styleIdentifier, "friendduel");

  // Everything the registrators made is one instance per interface.
  EXPECT_EQ(Get<IDuelMatchDataSource>(), Get<IDuelMatchDataSource>());
  // The container has to hand out the caching data sources; with uncached ones the reads would
  // work but keep nothing.
  EXPECT_NE(std::dynamic_pointer_cast<DuelMatchCachedDataSource>(Get<IDuelMatchDataSource>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<DuelMatchStatisticsCachedDataSource>(Get<IDuelMatchStatisticsDataSource>()), nullptr);
  EXPECT_EQ(Get<IDuelMatchGetAllAction>(), Get<IDuelMatchGetAllAction>());
  EXPECT_EQ(Get<IDuelMatchGetByIdAction>(), Get<IDuelMatchGetByIdAction>());
  EXPECT_EQ(Get<IDuelMatchStatisticGetAllAction>(), Get<IDuelMatchStatisticGetAllAction>());
  EXPECT_EQ(Get<IDuelMatchStatisticsRefreshAction>(), Get<IDuelMatchStatisticsRefreshAction>());
}

TEST(DuelRecords, DecodingAndEquality) {
  const auto duel = Orvex::Core::DecodeJsonAs<DuelMatchPtr>(
      R"({"id": 77, "matchId": 9077, "homeFranchiseId": 42, "awayFranchiseId": 8, "homeScore": 14, "awayScore": 10, "duelType": 1, "franchiseId": 42})");
  ASSERT_NE(duel, nullptr);
  EXPECT_EQ(duel->duelType, DuelMatch::Type::Friendly);
  // The JSON has no matchMode; the value comes from the type itself, so a duel is told apart from
  // other matches without the server's help.
  EXPECT_EQ(duel->matchMode, MatchMode::DuelMatch);
  EXPECT_EQ(duel->homeScore, 14);
  DuelMatch other;
  other.id = 77;
  // The other duel has nothing set but its id, so scores and franchises play no part in equality.
  EXPECT_TRUE(*duel == other) << "by id";

  const auto record = Orvex::Core::DecodeJsonAs<DuelMatchStatistics>(
      R"({"id": 5, "franchiseId": 42, "opponentFranchiseId": 8, "duelType": 1, "wins": 2, "ties": 1, "losses": 3})");
  EXPECT_EQ(record.opponentFranchiseId, 8);
  EXPECT_EQ(record.losses, 3);
  // Records are equal when id and duel type agree: sameId has no wins or opponent and still
  // matches, while the same id with type 0 does not.
  DuelMatchStatistics sameId{.id = 5, .duelType = 1};
  DuelMatchStatistics otherType{.id = 5, .duelType = 0};
  EXPECT_TRUE(record == sameId);
  EXPECT_FALSE(record == otherType);
  // The hash uses the id alone. Equal records share an id and so a hash, as unordered containers
  // require; two types under one id merely collide and are separated by the comparison.
  EXPECT_EQ(std::hash<DuelMatchStatistics>()(record), std::hash<std::int64_t>()(5));
}

}  // namespace
}  // namespace VNT::Modes::Testing
