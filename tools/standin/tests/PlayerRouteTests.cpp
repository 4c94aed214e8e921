// The player card routes: the ready player's cards, the location PUT as the client's leading slash
// makes it arrive, a sale through the economy's owned list taking the card out too, a pack's cards
// joining the cards, refusals, and the cards kept with the state.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

// Signs in as the ready player, whose cards exist without any test creating them. The helpers take
// the client to use as a parameter, so that the state test can point them at servers of its own
// instead of the fixture's.
class PlayerRoutes : public StandInFixture {
 protected:
  PlayerRoutes() { server.AddAccount("ready-player", "pw"); }

  std::string TokenOf(StandInServer& on, httplib::Client& via, const std::string& username) {
    auto reply = via.Post("/api/token",
                          FormBody({{"username", username},
                                    {"password", "pw"},
                                    {"grant_type", "password"},
                                    {"client_id", kClientId},
                                    {"client_secret", kClientSecret}}),
                          "application/x-www-form-urlencoded");
    return nlohmann::json::parse(reply->body)["access_token"];
  }
  httplib::Headers As(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }
  // Yields a null JSON value, whose size is 0, when the request fails, so the callers' size checks
  // catch it before any card is indexed.
  nlohmann::json Cards(httplib::Client& via, const std::string& token) {
    auto reply = via.Get("/api/v3/user/players", As(token));
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body) : nlohmann::json();
  }
};

TEST_F(PlayerRoutes, TheLocationPutIsRoutedAsItArrivesAndASaleTakesTheCardOut) {
  const std::string token = TokenOf(server, *client, "ready-player");
  auto cards = Cards(*client, token);
  ASSERT_GT(cards.size(), 53u);
  // Two different cards: the first is only moved, the second only sold, so neither step disturbs
  // the other's checks.
  const std::int64_t first = cards[0]["id"], second = cards[1]["id"];

  // Both spellings of the path must reach the same route. The second round repeats the same move,
  // which has to succeed again although the card is already at location 2.
  for (const char* path : {"//api/v3/user/players/location", "/api/v3/user/players/location"}) {
    SCOPED_TRACE(path);
    // The ready player does not own card 1. One such entry does not fail the request: it still
    // answers 200 and lists just the card that moved.
    auto moved = client->Put(path, As(token), nlohmann::json::array({{{"playerId", first}, {"location", 2}}, {{"playerId", 1}, {"location", 1}}}).dump(),
                             "application/json");
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->status, 200);
    auto answer = nlohmann::json::parse(moved->body);
    ASSERT_EQ(answer.size(), 1u) << "a card the account does not own is left out";
    EXPECT_EQ(answer[0]["location"], 2);
  }
  EXPECT_EQ(Cards(*client, token)[0]["location"], 2);

  // A card the economy prices sells through it, and leaves the cards as well.
  auto economy = nlohmann::json::parse(server.Economy("ready-player"));
  // Adds a price for the second card to the current economy and writes the whole document back, so
  // everything else in it is kept. The sale below must then answer with exactly this entry's
  // currency 1 and price 350.
  economy["owned"].push_back({{"ownedEntityId", second}, {"entityTypeId", 3}, {"entityId", cards[1]["baseId"]}, {"currencyId", 1}, {"price", 350}});
  server.SetEconomy("ready-player", economy.dump());
  auto sold = client->Post("/api/v2/user/payment/sell", As(token), R"({"ownedEntityId":)" + std::to_string(second) + R"(,"entityTypeId":3})",
                           "application/json");
  ASSERT_TRUE(sold);
  EXPECT_EQ(nlohmann::json::parse(sold->body), (nlohmann::json{{"currencyId", 1}, {"price", 350}}));
  // cards was read before the sale, so exactly one card may be missing now.
  EXPECT_EQ(Cards(*client, token).size(), cards.size() - 1);
  auto again = client->Post("/api/v2/user/payment/sell", As(token), R"({"ownedEntityId":)" + std::to_string(second) + R"(,"entityTypeId":3})",
                            "application/json");
  EXPECT_EQ(again->status, 400) << "sold once";
}

TEST_F(PlayerRoutes, AGeneratedLeaguesFranchiseListsTheNumberedCardsItsMatchesName) {
  const std::string token = TokenOf(server, *client, "ready-player");
  auto franchises = nlohmann::json::parse(client->Get("/api/v1/leagues/12/franchises", As(token))->body);
  // 0 means that no generated franchise was found. If several ids reach 900000, the last one in
  // the list is used.
  std::int64_t generated = 0;
  for (const auto& franchise : franchises)
    if (franchise["id"].get<std::int64_t>() >= 900000) generated = franchise["id"];
  ASSERT_NE(generated, 0);
  auto first = client->Get("/api/v3/franchises/" + std::to_string(generated) + "/players", As(token));
  ASSERT_EQ(first->status, 200);
  const auto cards = nlohmann::json::parse(first->body);
  ASSERT_FALSE(cards.empty());
  for (const auto& card : cards) EXPECT_EQ(card["franchiseId"], generated);
  // Equality covers every field and the order, so generated cards must not change between reads.
  EXPECT_EQ(nlohmann::json::parse(client->Get("/api/v3/franchises/" + std::to_string(generated) + "/players", As(token))->body), cards)
      << "the same cards at every read";
}

TEST_F(PlayerRoutes, RefusalsAndMissingResources) {
  const std::string token = TokenOf(server, *client, "ready-player");
  auto cards = Cards(*client, token);
  const std::int64_t franchise = cards[0]["franchiseId"];
  // One card is the player's own and the other, 42, is not part of the swap's valid pairs, so the
  // substitution is refused with 400.
  const std::string swap = nlohmann::json{{"PlayerAId", cards[0]["id"]}, {"PlayerBId", 42}}.dump();
  EXPECT_EQ(client->Post("/api/v2/franchises/" + std::to_string(franchise) + "/players/substitute", As(token), swap, "application/json")->status, 400);
  EXPECT_EQ(client->Get("/api/v3/franchises/1/players", As(token))->status, 404);
  EXPECT_EQ(client->Get("/api/v1/leagues/5/players/1/statistics", As(token))->status, 404);
  EXPECT_EQ(client->Get("/api/v3/user/players")->status, 401);
  server.AddAccount("ada", "pw");
  // ada is signed in, so this is not the 401 above: an account without a franchise gets 404 rather
  // than an empty list.
  EXPECT_EQ(client->Get("/api/v3/user/players", As(TokenOf(server, *client, "ada")))->status, 404) << "no franchise yet";
}

TEST_F(PlayerRoutes, APacksPlayerCardsJoinTheCardsUnassignedAndCanBeMovedAndSold) {
  // Replaces the inventory with a single unopened pack; its id, 61, is the one the open request
  // names in its path.
  server.SetInventory("ready-player", R"({"nextId": 900, "packs": [{"id": 61, "baseId": 80, "type": 1}]})");
  const std::string token = TokenOf(server, *client, "ready-player");
  // The size before opening serves as an offset below: with n cards here, the new ones must sit at
  // n and n + 1, in the order of the grant.
  const auto before = Cards(*client, token);
  auto opened = client->Put("/api/v2/user/packs/61/open", As(token), "{}", "application/json");
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->status, 200);
  auto granted = nlohmann::json::parse(opened->body);
  ASSERT_EQ(granted.size(), 3u);  // two player cards and a ticket
  auto cards = Cards(*client, token);
  ASSERT_EQ(cards.size(), before.size() + 2) << "the ticket is no card";
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(cards[before.size() + i]["id"], granted[i]["id"]) << "under the owned id the grant names";
    // The owned id and the base id come from different places in the grant: the record's own id,
    // and the id of the entity it holds.
    EXPECT_EQ(cards[before.size() + i]["baseId"], granted[i]["entity"]["id"]);
    EXPECT_EQ(cards[before.size() + i]["location"], 4);
    // New cards take the franchise of the cards already held, though their location 4 leaves them
    // unassigned.
    EXPECT_EQ(cards[before.size() + i]["franchiseId"], before[0]["franchiseId"]);
  }
  const std::int64_t kept = granted[0]["id"], sold = granted[1]["id"];
  EXPECT_EQ(client->Put("/api/v3/user/players/location", As(token), nlohmann::json::array({{{"playerId", kept}, {"location", 2}}}).dump(),
                        "application/json")->status, 200);
  // Unlike the sale in the earlier test, no price is written into the economy first: opening the
  // pack is enough to make its cards sellable.
  auto sale = client->Post("/api/v2/user/payment/sell", As(token), R"({"ownedEntityId":)" + std::to_string(sold) + R"(,"entityTypeId":3})",
                           "application/json");
  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->status, 200);
  cards = Cards(*client, token);
  ASSERT_EQ(cards.size(), before.size() + 1);
  // Of the two new cards the unsold one remains, still last and at the location it was moved to.
  EXPECT_EQ(cards.back()["id"], kept);
  EXPECT_EQ(cards.back()["location"], 2);
}

TEST_F(PlayerRoutes, TheCardsAreKeptWithTheState) {
  const auto folder = std::filesystem::temp_directory_path() / ("standin-players-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::int64_t moved = 0;
  {
    // Lives in its own block so that it is destroyed before the next server reads the folder.
    StandInServer kept({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
    kept.Start();
    kept.AddAccount("ready-player", "pw");
    httplib::Client via("127.0.0.1", kept.Port());
    const std::string token = TokenOf(kept, via, "ready-player");
    moved = Cards(via, token)[0]["id"];
    ASSERT_EQ(via.Put("/api/v3/user/players/location", As(token), nlohmann::json::array({{{"playerId", moved}, {"location", 2}}}).dump(),
                      "application/json")->status, 200);
  }
  // No AddAccount this time: signing in below works only if the account was kept along with its
  // cards.
  StandInServer again({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
  again.Start();
  // A new client is needed because this server has its own port.
  httplib::Client via("127.0.0.1", again.Port());
  auto cards = Cards(via, TokenOf(again, via, "ready-player"));
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards[0]["id"], moved);
  EXPECT_EQ(cards[0]["location"], 2);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace VNT::Tools::Testing
