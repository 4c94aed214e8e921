#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

class DataSet : public StandInFixture {
 protected:
  // The accounts are added here so that they exist before a test body or a derived fixture signs
  // in. Both use the password that TokenOf sends.
  DataSet() {
    server.AddAccount("ada", "pw");
    server.AddAccount("bob", "pw");
  }

  std::string TokenOf(const std::string& username) {
    auto reply = client->Post("/api/token",
                              FormBody({{"username", username},
                                        {"password", "pw"},
                                        {"grant_type", "password"},
                                        {"client_id", kClientId},
                                        {"client_secret", kClientSecret}}),
                              "application/x-www-form-urlencoded");
    return nlohmann::json::parse(reply->body)["access_token"];
  }

  // The result is empty when no answer arrived, so tests assert it before they read a status or a
  // body.
  httplib::Result Get(const std::string& path, const std::string& token) {
    return client->Get(path, httplib::Headers{{"Authorization", "Bearer " + token}});
  }
};

// The three signed-in requests carry no query, a version and an escaped text that is no version,
// and each must still get its file.
TEST_F(DataSet, ContentFilesAnswerSignedInRequestsWhateverTheirQuery) {
  std::string token = TokenOf("ada");
  auto version = Get("/api/v1/version", token);
  auto settings = Get("/api/v1/configuration/settings?version=2026.12.4", token);
  auto tags = Get("/api/v2/content/tags?version=anything%20else", token);
  // Sent straight through the client, so it carries no Authorization header and must get 401 even
  // though the route exists.
  auto signedOut = client->Get("/api/v1/configuration/settings?version=1");

  ASSERT_TRUE(version && settings && tags && signedOut);
  EXPECT_EQ(nlohmann::json::parse(version->body)["id"], "2026.12.4");
  EXPECT_EQ(signedOut->status, 401);
  // Every setting name the client reads is in the data set.
  std::set<std::string> names;
  // The names go into a set, so the order of the settings in the file does not matter and the
  // check below asks for presence alone.
  for (const auto& setting : nlohmann::json::parse(settings->body)) names.insert(setting["name"]);
  for (const char* name : {"TransferFeePercentage", "MaximumMarketPlayerAmount", "MaxFriends", "MaxFriendRequests",
                           "PlayerTrainingSlotAmount", "SeasonHistoryDisplayYear", "FitnessReplenishmentDuration",
                           "MaxFixturesInSeason_2", "MaxFixturesInSeason_4", "BalanceReplenishmentMaximum_1",
                           "BalanceReplenishmentCycleDuration_1", "MatchFeedbackFocusThreshold", "MatchFeedbackFitnessThreshold",
                           "MatchFeedbackTopFocusThreshold", "MatchFeedbackTipFocusThreshold", "MatchPreparationFitnessThreshold",
                           "MatchPreparationFocusThreshold"})
    EXPECT_EQ(names.count(name), 1u) << name;
  EXPECT_TRUE(nlohmann::json::parse(tags->body).is_array());
  // The request log is searched by path without the leading slash, and it keeps the query as it
  // was sent: %20 is still escaped.
  EXPECT_EQ(server.RequestsTo("api/v2/content/tags").at(0).query, "version=anything%20else");
}

TEST_F(DataSet, ActiveContentIdsArePerAccountAndScriptsStillComeFirst) {
  std::string ada = TokenOf("ada");
  std::string bob = TokenOf("bob");
  // The two calls cover both forms of the setting: a JSON text becomes ada's answer, while nullopt
  // leaves bob with none, which the route reports as 404.
  server.SetActiveContentIds("ada", R"({"activeIds": {"settings": [3]}})");
  server.SetActiveContentIds("bob", std::nullopt);

  auto forAda = Get("/api/v1/contentids/active", ada);
  auto forBob = Get("/api/v1/contentids/active", bob);
  auto signedOut = client->Get("/api/v1/contentids/active");
  // Scripted after the other three requests, because a one-time answer would be used up by an
  // earlier request to the same route. Bob's token has just got 404 here, so the 200 below can
  // come from the script alone.
  server.Script("GET", "api/v1/contentids/active", {.body = R"({"activeIds": {}})", .times = 1});
  auto scripted = Get("/api/v1/contentids/active", bob);

  ASSERT_TRUE(forAda && forBob && signedOut && scripted);
  EXPECT_EQ(nlohmann::json::parse(forAda->body)["activeIds"]["settings"][0], 3);
  EXPECT_EQ(forBob->status, 404);
  EXPECT_EQ(signedOut->status, 401);
  EXPECT_EQ(scripted->status, 200);
  EXPECT_THROW(server.SetActiveContentIds("nobody", std::nullopt), Engine::ArgumentException);
}

TEST(DataSetFolder, AMissingFolderOrAFileThatIsNoJsonIsRefusedByName) {
  // The refusal comes from the constructor, so a bad folder is noticed before the server is
  // started.
  EXPECT_THROW(StandInServer({.clientId = "c", .clientSecret = "s", .dataDirectory = "/nonexistent/standin"}),
               Engine::InvalidOperationException);

  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  auto folder = std::filesystem::temp_directory_path() / ("standin-data-" + std::to_string(::getpid()));
  // The tree mirrors the requests it answers: the method first, then the segments of the path.
  std::filesystem::create_directories(folder / "get" / "api" / "v1");
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before the server reads it.
  std::ofstream(folder / "get" / "api" / "v1" / "broken.json") << "{not json";
  // A try block instead of EXPECT_THROW, because the message is examined too: it has to name the
  // broken file so that it can be found among the others.
  try {
    StandInServer server({.clientId = "c", .clientSecret = "s", .dataDirectory = folder.string()});
    ADD_FAILURE() << "a broken file was accepted";
  } catch (const Engine::InvalidOperationException& failure) {
    EXPECT_NE(std::string(failure.what()).find("broken.json"), std::string::npos);
  }
  std::filesystem::remove_all(folder);
}

// Neither request has an Authorization header, so the 404 shows that a missing picture is reported
// as missing and not as a failed sign-in.
TEST_F(DataSet, PicturesAreServedWithoutATokenAndUnknownOnesAre404) {
  auto png = client->Get("/images/portrait-red.png");
  auto missing = client->Get("/images/none.png");
  ASSERT_TRUE(png && missing);
  EXPECT_EQ(png->status, 200);
  EXPECT_EQ(png->get_header_value("Content-Type"), "image/png");
  // The first four bytes of the PNG signature. The hex escape ends at the P, which is no hex
  // digit, so the literal is the byte 0x89 followed by the three letters.
  EXPECT_EQ(png->body.substr(0, 4), "\x89PNG");
  EXPECT_EQ(missing->status, 404);
}

// A client downloads a picture from the whole address it is given, so the data set's cards name
// their pictures at this server, whatever port it was given, and each of them is served.
TEST_F(DataSet, TheContentCardsNameTheirPicturesAtThisServersAddress) {
  auto reply = Get("/api/v2/content/players", TokenOf("ada"));
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->status, 200);
  const auto cards = nlohmann::json::parse(reply->body);
  // Without this, an empty list would skip both loops and the test would pass without having
  // looked at a picture.
  ASSERT_FALSE(cards.empty());
  std::set<std::string> pictures;
  for (const auto& card : cards) {
    // A card without an imageUrl yields an empty text, which fails the next check with the card's
    // id in the message instead of throwing.
    const std::string address = card.value("imageUrl", std::string());
    // rfind with position 0 tries the start of the text alone, so it is a prefix test. The base
    // address ends in a slash, which is why "images/" is appended without one.
    ASSERT_EQ(address.rfind(server.BaseUrl() + "images/", 0), 0u) << card.value("id", 0) << ": " << address;
    // Cuts off the server's address but keeps its final slash: with a base of 23 characters the
    // cut is at index 22, which leaves "/images/..." as the client needs it. The set asks for a
    // picture once even if several cards share it.
    pictures.insert(address.substr(server.BaseUrl().size() - 1));
  }
  for (const auto& path : pictures) {
    auto png = client->Get(path);
    ASSERT_TRUE(png) << path;
    EXPECT_EQ(png->status, 200) << path;
    EXPECT_EQ(png->get_header_value("Content-Type"), "image/png") << path;
  }
  // Searches the whole answer, so a placeholder left in a field other than imageUrl is found as
  // well.
  EXPECT_EQ(reply->body.find("{standin}"), std::string::npos);
}

}  // namespace
}  // namespace VNT::Tools::Testing

namespace VNT::Tools::Testing {
namespace {

class Inventories : public DataSet {
 protected:
  // Any method other than PUT and POST is sent as a GET, and its body is then dropped.
  httplib::Result Send(const std::string& method, const std::string& path, const std::string& token,
                       const std::string& body = "") {
    httplib::Headers headers{{"Authorization", "Bearer " + token}};
    if (method == "PUT") return client->Put(path, headers, body, "application/json");
    if (method == "POST") return client->Post(path, headers, body, "application/json");
    return client->Get(path, headers);
  }
  // Reads the inventory from the server object and not over HTTP, so it needs no token and also
  // works for players that never sign in here.
  nlohmann::json State(const std::string& user) { return nlohmann::json::parse(server.Inventory(user)); }
};

TEST_F(Inventories, EveryAccountStartsWithTheDataSetsItemsAndChangesAlone) {
  std::string ada = TokenOf("ada"), bob = TokenOf("bob");
  // Bob is the control: his inventory is kept from before ada's changes and compared whole at the
  // end.
  auto start = State("bob");
  auto applied = Send("PUT", "/api/v2/user/consumables/301/apply", ada, R"({"subjectId": 35})");
  auto opened = Send("PUT", "/api/v2/user/packs/601/open", ada);
  auto claimed = Send("POST", "/api/v2/user/rewards/claim", ada, "[702]");
  auto active = Send("POST", "/api/v2/user/activecollectibles", ada, R"({"collectibleId": 501})");
  auto signedOut = client->Get("/api/v2/user/consumables");

  ASSERT_TRUE(applied && opened && claimed && active && signedOut);
  EXPECT_EQ(signedOut->status, 401);
  EXPECT_EQ(applied->body, "1");
  auto granted = nlohmann::json::parse(opened->body);
  // Fatal, because the next line indexes into the list.
  ASSERT_EQ(granted.size(), 3u);
  EXPECT_EQ(granted[0]["entity"]["typeId"], 15);
  auto ownedAfter = State("ada");
  // The ticket went, the pack's ticket and logo and the reward's ticket and logo came.
  EXPECT_EQ(ownedAfter["consumables"].size(), 5u + 1 - 1 + 1);
  EXPECT_EQ(ownedAfter["collectibles"].size(), 2u + 2);
  EXPECT_EQ(ownedAfter["packs"].size(), 2u);  // the other pack and the shop's reward pack
  // Claiming 702 takes one of the two rewards an account starts with and leaves the other waiting.
  EXPECT_EQ(ownedAfter["rewards"].size(), 1u);
  ASSERT_EQ(ownedAfter["activecollectibles"].size(), 1u);
  EXPECT_EQ(ownedAfter["activecollectibles"][0]["collectibleId"], 501);
  // The route must give the same packs as the server's own copy, so the counts above hold for what
  // a client sees too.
  EXPECT_EQ(nlohmann::json::parse(Send("GET", "/api/v2/user/packs", ada)->body), ownedAfter["packs"]);
  EXPECT_EQ(State("bob"), start);
  // One account's segmentation hides one waiting reward from the catalogue.
  auto ids = nlohmann::json::parse(Get("/api/v1/contentids/active", bob)->body)["activeIds"]["rewards"];
  // Arrays compare element by element, so the order counts as well. Id 12 is absent, although the
  // tests below show it as one of the rewards that wait by default.
  EXPECT_EQ(ids, nlohmann::json::array({10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 49, 50, 61, 62, 63, 64, 65, 66, 67}));
}

TEST_F(Inventories, AReadyPlayerOwnsTheExtraPacksItsRecordNames) {
  // "join-inviter": two of the shop's reward pack beside the default three, new owned ids, Default.
  auto packs = State("join-inviter")["packs"];
  // Collects the owned ids of the packs with one base id: baseId says which pack it is, id which
  // owned copy.
  std::vector<std::int64_t> rewardPacks;
  for (const auto& pack : packs)
    if (pack["baseId"] == 13612) {
      EXPECT_EQ(pack["type"], 1);
      rewardPacks.push_back(pack["id"].get<std::int64_t>());
    }
  ASSERT_EQ(packs.size(), 5u);
  // Both sizes are asserted before the elements are read, since index 2 does not exist in a
  // shorter list.
  ASSERT_EQ(rewardPacks.size(), 3u) << "the default inventory's and its own two";
  EXPECT_EQ(rewardPacks[0], 603);
  // Extra packs get ids from 100000 up, clear of the data set's own low ones such as 603, and no
  // two may be the same.
  EXPECT_GE(rewardPacks[1], 100000);
  EXPECT_NE(rewardPacks[1], rewardPacks[2]);
  EXPECT_EQ(State("ready-player")["packs"].size(), 3u) << "the others keep the default inventory";
}

TEST_F(Inventories, TheReadyAndResetPlayersWaitForTheirOwnRewardsBesideTheDefaultOnes) {
  auto waiting = [&](const char* username) {
    std::vector<std::int64_t> ids;
    // The state is held in a variable because a loop over State(username)["rewards"] would walk
    // through a temporary that is already destroyed.
    const nlohmann::json state = State(username);
    for (const auto& reward : state["rewards"]) ids.push_back(reward["rewardId"].get<std::int64_t>());
    return ids;
  };
  // Vectors compare in order, so the default rewards 10 and 12 must come first and the player's
  // own after them.
  EXPECT_EQ(waiting("ready-player"), (std::vector<std::int64_t>{10, 12, 49, 63}))
      << "the tier reward, the invite reward, then its own two (the last its first invite milestone)";
  // Only the reset player waits for season-reset rewards, so only its start shows the sequence after the reset.
  EXPECT_EQ(waiting("reset-player"), (std::vector<std::int64_t>{10, 12, 11, 61, 62}));
  EXPECT_EQ(State("join-inviter")["rewards"].size(), 2u);
  std::vector<std::int64_t> invited;
  const nlohmann::json invitedState = State("join-other-tier");
  for (const auto& reward : invitedState["rewards"]) invited.push_back(reward["rewardId"].get<std::int64_t>());
  EXPECT_EQ(invited, (std::vector<std::int64_t>{10, 12, 67})) << "a second account waits for the register reward";
}

TEST_F(Inventories, UnknownIdsAreRefusedAndChangeNothing) {
  std::string ada = TokenOf("ada");
  auto start = State("ada");
  // Each row holds a single pair of path and body, hence request[0] in the loop.
  const std::pair<const char*, std::string> requests[][1] = {
      {{"/api/v2/user/consumables/999/apply", R"({"subjectId": 1})"}},
      {{"/api/v2/user/packs/999/open", ""}},
      {{"//api/v2/user/packs/pickoptions/999", ""}},
  };
  for (const auto& request : requests) {
    // Adds the path to any failure below, as the three requests share the same checks.
    SCOPED_TRACE(request[0].first);
    auto answer = Send("PUT", request[0].first, ada, request[0].second);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404);
  }
  // One unknown id refuses the whole list. The comparison with the start state below shows that
  // nothing in it was claimed.
  EXPECT_EQ(Send("POST", "/api/v2/user/rewards/claim", ada, "[701, 5]")->status, 404);
  EXPECT_EQ(Send("POST", "/api/v2/user/activecollectibles", ada, R"({"collectibleId": 7})")->status, 404);
  // The ticket is known but the body names no subject, so the answer is 400 for a bad request and
  // not 404.
  EXPECT_EQ(Send("PUT", "/api/v2/user/consumables/301/apply", ada, "{}")->status, 400);
  EXPECT_EQ(State("ada"), start);

  // Ada still owns consumables here, so the empty list shows that a scripted answer goes before
  // the inventory.
  server.Script("GET", "api/v2/user/consumables", {.body = "[]", .times = 1});
  EXPECT_EQ(Send("GET", "/api/v2/user/consumables", ada)->body, "[]");
  EXPECT_THROW(server.SetInventory("nobody", "{}"), Engine::ArgumentException);
}

}  // namespace
}  // namespace VNT::Tools::Testing
