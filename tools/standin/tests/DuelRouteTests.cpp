// The stand-in's friend duel product: its coins price grants one duel ticket; the ticket applied to
// a friend's franchise plays a duel (the caller at home) that the duel routes, both records and the
// plays route show at once; applied to a franchise that is no friend's it is refused and kept.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

// The id of a price, sent as priceId to the buy route; it is not a number of coins.
constexpr std::int64_t kCoinsPrice = 7170;

// Signs in one player and looks up the ids the duel routes need. Requests go out with that
// player's headers unless a helper is handed others, which is how a test sees the same duel from
// the friend's side.
class DuelRoutes : public StandInFixture {
 protected:
  // Each step needs the one before: the accounts must exist to sign in, the headers are what Get
  // sends by default, and the user id is part of the paths that give both franchise ids. A friend
  // list without Ada Lane leaves ada at 0, and the fatal check then keeps the test body from
  // running.
  void SetUp() override {
    server.AddAccount("ready-player", "pw");
    server.AddAccount("friend-ada", "pw");
    headers = SignIn("ready-player");
    const auto user = Get("/api/v1/user");
    userId = user["id"].get<std::int64_t>();
    own = Get("/api/v1/users/" + std::to_string(userId) + "/franchises")[0]["id"].get<std::int64_t>();
    for (const auto& f : Get("/api/v1/users/" + std::to_string(userId) + "/friends"))
      if (f["user"]["name"] == "Ada Lane") ada = f["franchise"]["id"].get<std::int64_t>();
    ASSERT_NE(ada, 0);
  }
  // Returns headers instead of storing them, so a test can hold a second player's sign-in beside
  // the fixture's own.
  httplib::Headers SignIn(const std::string& name) {
    auto reply = client->Post("/api/token",
                              FormBody({{"username", name},
                                        {"password", "pw"},
                                        {"grant_type", "password"},
                                        {"client_id", kClientId},
                                        {"client_secret", kClientSecret}}),
                              "application/x-www-form-urlencoded");
    EXPECT_TRUE(reply && reply->status == 200);
    return {{"Authorization", "Bearer " + nlohmann::json::parse(reply->body)["access_token"].get<std::string>()}};
  }
  // A null pointer means the fixture's own player. A failed request is recorded with its path and
  // gives a null JSON value, which is empty and has nothing to loop over.
  nlohmann::json Get(const std::string& path, const httplib::Headers* as = nullptr) {
    auto reply = client->Get(path, as ? *as : headers);
    EXPECT_TRUE(reply && reply->status == 200) << path;
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body) : nlohmann::json();
  }
  // The ticket the coins price grants.
  std::int64_t BuyTicket() {
    auto bought = client->Post("/api/v2/user/payment/buy", headers, R"({"priceId":)" + std::to_string(kCoinsPrice) + "}", "application/json");
    EXPECT_TRUE(bought && bought->status == 200);
    // 0 stands for no ticket; the failure itself is already recorded above.
    if (!bought || bought->status != 200) return 0;
    const auto grants = nlohmann::json::parse(bought->body);
    EXPECT_EQ(grants.size(), 1u);
    // entity.id tells what kind of thing was granted, while the grant's own id is the owned unit,
    // and that one is returned for Apply and Owns.
    EXPECT_EQ(grants[0]["entity"]["id"], 12) << "the duel ticket";
    return grants[0]["id"].get<std::int64_t>();
  }
  // Hands back the raw result because the tests expect refusals as well as successes.
  httplib::Result Apply(std::int64_t ticket, std::int64_t subject) {
    return client->Put("/api/v2/user/consumables/" + std::to_string(ticket) + "/apply", headers,
                       R"({"subjectId":)" + std::to_string(subject) + "}", "application/json");
  }
  // True if the caller's consumables hold a unit with this id and its type is 3. A used ticket is
  // no longer listed, so the loop ends without a match.
  bool Owns(std::int64_t ticket) {
    for (const auto& unit : Get("/api/v2/user/consumables"))
      if (unit["id"] == ticket) return unit["type"] == 3;
    return false;
  }
  // Asks for the record against a single opponent, so the first element is the whole answer. The
  // record is seen from the side of the first franchise: swapping the two ids swaps wins and
  // losses.
  nlohmann::json Record(std::int64_t of, std::int64_t against, const httplib::Headers& as) {
    auto reply = client->Post("/api/v1/franchises/" + std::to_string(of) + "/duels/statistics/filter", as,
                              R"({"OpponentFranchiseIds":[)" + std::to_string(against) + R"(],"DuelType":1})", "application/json");
    EXPECT_TRUE(reply && reply->status == 200);
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body)[0] : nlohmann::json();
  }
  // The sum grows by one for a new duel whoever wins it, so the tests need not know the result.
  static std::int64_t Played(const nlohmann::json& r) {
    return r["wins"].get<std::int64_t>() + r["ties"].get<std::int64_t>() + r["losses"].get<std::int64_t>();
  }

  httplib::Headers headers;
  // 0 means not looked up yet or not found.
  std::int64_t userId = 0, own = 0, ada = 0;
};

TEST_F(DuelRoutes, ATicketAppliedToAFriendsFranchisePlaysAHomeDuelThatEveryReadShows) {
  const auto adaHeaders = SignIn("friend-ada");
  // Both records are read before the ticket is used, because earlier duels may already count in
  // them; the test then compares differences.
  const auto before = Record(own, ada, headers);
  const auto adaBefore = Record(ada, own, adaHeaders);
  const std::int64_t ticket = BuyTicket();
  ASSERT_TRUE(Owns(ticket));

  auto applied = Apply(ticket, ada);
  ASSERT_TRUE(applied && applied->status == 200);
  // The answer to a duel ticket is the bare id of the new duel, not an object.
  const std::int64_t duelId = nlohmann::json::parse(applied->body).get<std::int64_t>();
  EXPECT_GT(duelId, 6104) << "a new duel, beyond the data set's";
  EXPECT_FALSE(Owns(ticket)) << "the ticket is used";

  // The path starts with two slashes and must be answered like one with a single slash.
  const auto duel = Get("//api/v1/duels/" + std::to_string(duelId));
  EXPECT_EQ(duel["homeFranchiseId"], own);
  EXPECT_EQ(duel["awayFranchiseId"], ada);
  EXPECT_EQ(duel["duelType"], 1);
  // The match id is derived from the duel id: duel 6105 would have match 106105. The plays are
  // fetched below with the same sum.
  EXPECT_EQ(duel["matchId"], duelId + 100000);
  // side=1 lists the duels the franchise plays at home. The friend's list below asks for side=2,
  // the away duels, with the friend's own headers.
  const auto home = Get("/api/v1/franchises/" + std::to_string(own) + "/duels/recent?duelType=1&side=1&limit=12");
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(home[0]["id"], duelId) << "newest first";
  const auto adaAway = Get("/api/v1/franchises/" + std::to_string(ada) + "/duels/recent?duelType=1&side=2&limit=12", &adaHeaders);
  ASSERT_FALSE(adaAway.empty());
  EXPECT_EQ(adaAway[0]["id"], duelId) << "the friend's away duels hold it too";

  // Both records count it, each from its own side.
  const auto after = Record(own, ada, headers);
  const auto adaAfter = Record(ada, own, adaHeaders);
  EXPECT_EQ(Played(after), Played(before) + 1);
  EXPECT_EQ(Played(adaAfter), Played(adaBefore) + 1);
  // Compares the totals and not just the new duel, so the earlier duels must mirror each other as
  // well.
  EXPECT_EQ(after["wins"], adaAfter["losses"]);
  EXPECT_EQ(after["ties"], adaAfter["ties"]);

  // The plays end at the duel's score.
  const auto plays = Get("/api/v1/matches/" + std::to_string(duelId + 100000) + "/plays");
  ASSERT_TRUE(plays.is_array());
  EXPECT_GT(plays.size(), 50u);
}

TEST_F(DuelRoutes, ATicketAppliedToAnotherFranchiseIsRefusedWithACodeAndKept) {
  // rival-dee (who asked to be a friend) is none yet; the own franchise, 0 and an unknown one neither.
  std::int64_t dee = 0;
  std::string ids;
  // Asks for eight franchises in a row from ada's id on. With ada at 100 the query is
  // "ids=100&ids=101" and so on up to 107; the first one alone has no ampersand.
  for (std::int64_t id = ada; id < ada + 8; ++id) ids += (ids.empty() ? "ids=" : "&ids=") + std::to_string(id);
  for (const auto& f : Get("/api/v1/franchises/filter?" + ids))
    if (f["name"] == "Elm Street Eagles") dee = f["id"].get<std::int64_t>();
  // Had the name not been found, dee would be 0 and merely repeat another case of the loop below.
  ASSERT_NE(dee, 0);
  // One ticket serves all the refusals, so each attempt after the first also shows that the one
  // before did not use it up.
  const std::int64_t ticket = BuyTicket();
  const auto duelsBefore = Get("/api/v1/franchises/" + std::to_string(own) + "/duels/recent?duelType=1&side=1&limit=12");
  // The explicit types on the literals give the list one element type, which the loop needs.
  for (std::int64_t subject : {dee, own, std::int64_t{0}, std::int64_t{987654}}) {
    auto refused = Apply(ticket, subject);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400) << subject;
    // The parser is told not to throw on a body that is no JSON, and an object without a code
    // reads as an empty text, which fails the comparison.
    EXPECT_EQ(nlohmann::json::parse(refused->body, nullptr, false).value("code", ""), "duel-invalidopponent") << subject;
  }
  EXPECT_TRUE(Owns(ticket));
  // The ticket is kept, and no duel was added to the home list by a refused attempt either.
  EXPECT_EQ(Get("/api/v1/franchises/" + std::to_string(own) + "/duels/recent?duelType=1&side=1&limit=12"), duelsBefore);
  // The kept ticket still plays against a friend.
  auto applied = Apply(ticket, ada);
  ASSERT_TRUE(applied);
  EXPECT_EQ(applied->status, 200);
}

}  // namespace
}  // namespace VNT::Tools::Testing
