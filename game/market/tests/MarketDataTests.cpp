// The market's records and server sources against the stand-in: what each operation sends, how each
// status comes back, the search body, how the records decode and compare.
#include <functional>
#include <unordered_set>

#include "engine/json/JsonException.h"
#include "framework/core/api/ApiDecode.h"
#include "game/market/tests/MarketTestSupport.h"

namespace VNT::Market::Testing {
namespace {

using List = Players::PlayerFilter::List;
// Each call makes a new shared list, so two calls with equal values give different pointers, which
// the filter's comparison notices. An empty argument gives a list that is present but empty,
// unlike a field that was never set.
List Of(std::vector<std::int32_t> values) { return std::make_shared<std::vector<std::int32_t>>(std::move(values)); }

TEST_F(MarketTest, EachOperationSendsItsMethodPathAndExactBody) {
  struct Case {
    const char* name;
    // A function and not a ready outcome, so the request goes out inside the loop, after the
    // record has been cleared for that case.
    std::function<std::string()> run;  // the outcome
    std::string call;                  // "METHOD path body"
  };
  Answer("GET", "api/v3/market/franchise/players", "[]");
  Answer("GET", "api/v2/market/franchise/players/results", "[]");
  Answer("GET", "api/v1/market/statistics", R"({"activePlayerCount": 3})");
  Answer("POST", "api/v3/market/players", ListingJson(9, 501, 3).dump());
  Answer("PUT", "api/v3/market/players/8812", R"({"id": 501, "franchiseId": 7})");
  Answer("DELETE", "api/v3/market/players", "");
  Answer("PUT", "api/v3/market/players/relist", "[]");
  Answer("DELETE", "api/v2/market/franchise/players/results", "");
  // Withdrawal repeats the ids parameter once for each listing and keeps the caller's order, so
  // 31, 7, 40 is not sorted. With no listings it still sends a request, with one empty ids.
  // Relisting puts its ids in a JSON body instead, and a buy sends no body at all.
  const Case cases[] = {
      {"own listings", [&] { return Outcome(players->GetAllByFranchiseAsync()); }, "GET api/v3/market/franchise/players"},
      {"results", [&] { return Outcome(results->GetAllAsync()); }, "GET api/v2/market/franchise/players/results"},
      {"statistics", [&] { return Outcome(statistics->GetAsync()); }, "GET api/v1/market/statistics"},
      {"create", [&] { return Outcome(players->AddToMarketAsync(501, 12500)); },
       R"(POST api/v3/market/players {"playerId":501,"price":12500})"},
      {"buy", [&] { return Outcome(players->BuyFromMarketAsync(8812)); }, "PUT api/v3/market/players/8812"},
      {"withdraw in the order given", [&] { return Outcome(players->RemoveFromMarketAsync({{31, 501}, {7, 502}, {40, 640}})); },
       "DELETE api/v3/market/players?ids=31&ids=7&ids=40"},
      {"withdraw nothing", [&] { return Outcome(players->RemoveFromMarketAsync({})); }, "DELETE api/v3/market/players?ids="},
      {"relist", [&] { return Outcome(players->RelistOnMarketAsync({31, 7})); },
       R"(PUT api/v3/market/players/relist {"marketPlayerIds":[31,7]})"},
      {"dismiss results", [&] { return Outcome(results->DeleteAllAsync()); }, "DELETE api/v2/market/franchise/players/results"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRecord();
    EXPECT_EQ(c.run(), "ok");
    // The whole list of calls is compared, so an extra or repeated request fails as surely as a
    // wrong one.
    EXPECT_EQ(Calls(), Strings{c.call});
    const auto sent = server.Requests();
    // Stops the test here when nothing was sent, since back() on an empty vector is undefined
    // behaviour.
    ASSERT_FALSE(sent.empty());
    const bool hasBody = !sent.back().body.empty();
    // A missing header is read as an empty string, so one comparison covers requests with and
    // without a body.
    EXPECT_EQ(sent.back().Header("Content-Type").value_or(""), hasBody ? "application/json" : "") << "a body, and only a body, is JSON";
  }
}

TEST_F(MarketTest, ReadsAnswered404GiveNoValueWritesRaiseAndDeletionsConfirmOnlyWith200) {
  for (const char* path : {"api/v3/market/franchise/players", "api/v2/market/franchise/players/results", "api/v1/market/statistics"})
    Answer("GET", path, "", 404);
  // For these three reads a 404 means there is no value, and it comes back as null with no
  // exception.
  EXPECT_EQ(Result(players->GetAllByFranchiseAsync()), nullptr);
  EXPECT_EQ(Result(results->GetAllAsync()), nullptr);
  EXPECT_EQ(Result(statistics->GetAsync()), nullptr);

  struct Write {
    const char* method;
    const char* path;
    std::function<std::string()> run;
  };
  // The search is among these although it only reads: it is a POST, and its 404 raises like the
  // others, so an empty search result must come as an empty list and not as a 404.
  const Write writes[] = {
      {"POST", "api/v3/market/players/filter", [&] { return Outcome(players->GetAllAsync({}, 25)); }},
      {"POST", "api/v3/market/players", [&] { return Outcome(players->AddToMarketAsync(501, 12500)); }},
      {"PUT", "api/v3/market/players/8812", [&] { return Outcome(players->BuyFromMarketAsync(8812)); }},
      {"DELETE", "api/v3/market/players", [&] { return Outcome(players->RemoveFromMarketAsync({{31, 501}})); }},
      {"PUT", "api/v3/market/players/relist", [&] { return Outcome(players->RelistOnMarketAsync({31})); }},
      {"DELETE", "api/v2/market/franchise/players/results", [&] { return Outcome(results->DeleteAllAsync()); }},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.path);
    Answer(w.method, w.path, "", 404);
    EXPECT_EQ(w.run(), "not found");
  }

  struct Deletion {
    int status;
    bool confirmed;
  };
  // 204 and 202 are successes in HTTP but return false here without raising. A caller that only
  // catches exceptions would take such a deletion for done.
  for (const auto& [status, confirmed] : {Deletion{200, true}, Deletion{204, false}, Deletion{202, false}}) {
    SCOPED_TRACE(status);
    Answer("DELETE", "api/v3/market/players", "", status);
    Answer("DELETE", "api/v2/market/franchise/players/results", "", status);
    EXPECT_EQ(Result(players->RemoveFromMarketAsync({{31, 501}})), confirmed);
    EXPECT_EQ(Result(results->DeleteAllAsync()), confirmed);
  }
  // An error status raises and carries the server's code, so a refusal can be told apart from an
  // unconfirmed deletion.
  Answer("DELETE", "api/v3/market/players", R"({"code": "market-playernotlisted"})", 400);
  EXPECT_EQ(Outcome(players->RemoveFromMarketAsync({{31, 501}})), "refused market-playernotlisted");
}

TEST_F(MarketTest, TheSearchSendsTheFiltersParametersInOrderWithTheLimitPassed) {
  using F = Players::PlayerFilter;
  // Builds a filter in place for the table. The 99 differs from the 25 passed with the request, so
  // a body that took the filter's own limit would show at once.
  auto with = [](std::function<void(F&)> set) {
    F filter;
    filter.limit = 99;  // never read: the limit comes with the request
    set(filter);
    return filter;
  };
  struct Case {
    const char* name;
    F filter;
    std::string body;
  };
  const Case cases[] = {
      {"one card overrides the player criteria", with([](F& f) {
         // With a baseId set, the positions, ratings and height are dropped from the body, while
         // the price bound stays, since it concerns the listing and not the player.
         f.baseId = 120;
         f.positions = Of({3});
         f.minPrimaryRating = 70;
         f.maxHeight = 76;
         f.minPrice = 500;
       }),
       R"({"baseId":120,"minPrice":500,"limit":25})"},
      {"two positions send no sub-ratings", with([](F& f) {
         // Sub-ratings are sent only with exactly one position. Here there are two, so 60 and 88
         // are left out and only the primary rating goes, under the name minRating1.
         f.positions = Of({3, 4});
         f.minPrimaryRating = 75;
         f.minSubRatingOne = 60;
         f.maxSubRatingThree = 88;
       }),
       R"({"minRating1":75,"positions":[3,4],"limit":25})"},
      {"one position sends its sub-ratings", with([](F& f) {
         // The numbering moves up by one because the primary rating takes place 1: the first
         // sub-rating is sent as minRating2 and the third as maxRating4.
         f.positions = Of({9});
         f.minSubRatingOne = 60;
         f.maxSubRatingThree = 88;
         f.maxWeight = 230;
       }),
       R"({"minRating2":60,"maxRating4":88,"maxWeight":230,"positions":[9],"limit":25})"},
      {"both birth bounds: the lower a year earlier", with([](F& f) {
         // 1262304000 less 31536000, which is 365 days of 86400 seconds, gives the 1230768000 in
         // the body. The upper bound is sent as it is, and the next case shows that the shift
         // needs both bounds.
         f.minBirthTimestamp = 1262304000;
         f.maxBirthTimestamp = 1420070400;
       }),
       R"({"minBirthTimestamp":1230768000,"maxBirthTimestamp":1420070400,"limit":25})"},
      {"the lower birth bound alone is unchanged", with([](F& f) { f.minBirthTimestamp = 1262304000; }),
       R"({"minBirthTimestamp":1262304000,"limit":25})"},
      {"empty lists are left out", with([](F& f) {
         // An empty positions list also counts as no position, so the sub-rating is dropped with
         // it and only the limit remains.
         f.rarities = Of({});
         f.positions = Of({});
         f.minSubRatingOne = 60;
       }),
       R"({"limit":25})"},
      {"franchises before rarities", with([](F& f) {
         // Set with the rarities first, yet the franchises come first in the body: the order is
         // fixed by the code that writes it and not by the caller.
         f.rarities = Of({2});
         f.baseFranchiseIds = Of({7});
         f.maxPrice = 90000;
       }),
       R"({"baseFranchiseIds":[7],"rarities":[2],"maxPrice":90000,"limit":25})"},
      {"nothing set", F{}, R"({"limit":25})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRecord();
    EXPECT_EQ(Outcome(players->GetAllAsync(c.filter, 25)), "ok");
    // Compared as text, so the order of the keys and the absence of unset ones are checked along
    // with the values.
    EXPECT_EQ(Calls(), Strings{"POST api/v3/market/players/filter " + c.body});
  }
}

// The server decides how many listings it sends; the client keeps what it asked for. The listing
// after the limit is not even a listing: it is never read.
TEST_F(MarketTest, ASearchAnswerLongerThanItsLimitIsCutToTheLimit) {
  nlohmann::json answer = nlohmann::json::array();
  for (std::int64_t id = 1; id <= 40; ++id) answer.push_back(ListingJson(id, 500 + id, 3));
  // The 41st element, a plain string that cannot decode as a listing. The searches with limits up
  // to 25 pass only if decoding stops before reaching it.
  answer.push_back("not a listing");
  struct Case {
    std::int32_t limit;
    std::size_t kept;
  };
  // The limits around the edge: 0 keeps nothing, and -5 is treated like 0 and not turned into a
  // huge unsigned count.
  for (const Case& c : {Case{25, 25}, Case{1, 1}, Case{0, 0}, Case{-5, 0}}) {
    SCOPED_TRACE(c.limit);
    Answer("POST", "api/v3/market/players/filter", answer.dump());
    const MarketPlayerList found = Result(players->GetAllAsync({}, c.limit));
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->size(), c.kept);
    // Checks the memory as well as the size: space must be reserved by the limit and not by the
    // length of the answer, so a long answer cannot make the client allocate for listings it
    // drops.
    EXPECT_LE(found->capacity(), c.kept) << "room was made for the listings past the limit";
    for (std::size_t i = 0; i < found->size(); ++i) EXPECT_EQ((*found)[i]->id, static_cast<std::int64_t>(i + 1)) << "the first ones, in order";
  }
  Answer("POST", "api/v3/market/players/filter", answer.dump());
  // A limit of 41 reaches the string, so the whole search fails; a bad element inside the limit is
  // not skipped. "other" is the outcome of an error that is neither a refusal nor a 404.
  EXPECT_EQ(Outcome(players->GetAllAsync({}, 41)), "other") << "within the limit every listing must decode";
}

TEST(MarketRecords, ListingsAreTheirIdAndCardResultsTheirIdStatisticsTheirCount) {
  // The last argument is the card's franchise. a and b differ in franchise and location, a and c
  // in location only, which separates the two influences.
  auto a = Listing(5, Card(501, Location::Market, 42)), b = Listing(5, Card(501, Location::Collection, 43));
  auto c = Listing(5, Card(501, Location::Collection, 42));
  EXPECT_FALSE(*a == *b) << "one id, cards of two franchises";
  EXPECT_TRUE(*a == *c) << "the card's location is not its identity";
  EXPECT_TRUE(*Listing(5, nullptr) == *Listing(5, nullptr));
  EXPECT_FALSE(*Listing(5, nullptr) == *a);
  EXPECT_FALSE(*Listing(6, a->player) == *a);
  // Unequal listings may share a hash, and these two do because they have the same id. The rule to
  // keep is the other direction: equal listings must never hash differently.
  EXPECT_EQ(std::hash<MarketPlayer>{}(*a), std::hash<MarketPlayer>{}(*b));

  MarketPlayerResult r1, r2;
  // Only the id is made equal; net price, price and card then differ on purpose, and the results
  // still compare equal.
  r1.id = r2.id = 8;
  r1.netPrice = 950;
  r1.player = Card(1);
  r2.price = 3;
  EXPECT_TRUE(r1 == r2);
  r2.id = 9;
  EXPECT_FALSE(r1 == r2);
  EXPECT_TRUE(MarketStatistics{12} == MarketStatistics{12});
  EXPECT_FALSE(MarketStatistics{12} == MarketStatistics{13});
  EXPECT_EQ(std::hash<MarketStatistics>{}(MarketStatistics{12}), std::hash<std::int64_t>{}(12));

  Players::PlayerFilter f1, f2;
  f1.positions = Of({3});
  f2.positions = Of({3});
  // The lists are compared by pointer, so a filter rebuilt with the same values counts as a
  // different one. Sharing the list, as below, is what makes two filters equal.
  EXPECT_FALSE(f1 == f2) << "equal but separate lists";
  f2.positions = f1.positions;
  EXPECT_TRUE(f1 == f2);
  EXPECT_EQ(std::hash<Players::PlayerFilter>{}(f1), std::hash<Players::PlayerFilter>{}(f2));
}

TEST(MarketRecords, DecodeByNameWithOrWithoutAPlayerAndCountsBeyond32Bits) {
  using Orvex::Core::DecodeJsonAs;
  // Covers a card that is given in full, one that is missing and one that is null. The last two
  // both decode to a listing without a card, and neither is an error.
  const auto listings = DecodeJsonAs<MarketPlayerList>(
      R"([{"id": 31, "player": {"id": 501, "franchiseId": 42, "location": 3}, "price": 12500, "acquiredPrice": 800,
           "createdTimestamp": 1700000000, "expirationTimestamp": 1700259200},
          {"id": 32}, {"id": 33, "player": null}])");
  ASSERT_EQ(IdsOf(listings), (Ids{31, 32, 33}));
  const auto& first = *(*listings)[0];
  ASSERT_TRUE(first.userPlayer());
  EXPECT_EQ(first.userPlayer()->location, Location::Market);
  EXPECT_EQ(first.price, 12500);
  EXPECT_EQ(first.acquiredPrice, 800);
  // 1700259200 less 1700000000 is 259200 seconds, exactly three days.
  EXPECT_EQ(first.expirationTimestamp - first.createdTimestamp, 3 * 86400);
  EXPECT_FALSE((*listings)[1]->player);
  EXPECT_FALSE((*listings)[2]->player);

  const auto result = DecodeJsonAs<MarketPlayerResultPtr>(
      R"({"id": 8, "player": {"id": 640}, "expirationTimestamp": 5, "price": 4000, "acquiredPrice": 0, "netPrice": 3800,
          "franchiseId": 7001})");
  ASSERT_TRUE(result && result->userPlayer());
  EXPECT_EQ(result->netPrice, 3800);
  EXPECT_EQ(result->franchiseId, 7001);

  // 6000000000 does not fit in 32 bits, so this fails if the count is ever narrowed.
  EXPECT_EQ(DecodeJsonAs<MarketStatisticsPtr>(R"({"activePlayerCount": 6000000000})")->activePlayerCount, 6000000000LL);
  // Cut to 32 bits, 6000000000 would become 1705032704, a believable price, so the decoder has to
  // refuse it outright.
  EXPECT_THROW((void)DecodeJsonAs<MarketPlayerPtr>(R"({"id": 1, "price": 6000000000})"), Engine::Json::JsonException)
      << "a price beyond 32 bits is refused, not cut";
}

}  // namespace
}  // namespace VNT::Market::Testing
