#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/StandInControl.h"
#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

// The scripted answer lets api/v1/user be read without a token, so its status shows only whether
// maintenance is on (503) or off (200).
class ControlRoute : public StandInFixture {
 protected:
  ControlRoute() { server.Script("GET", "api/v1/user", {.body = "me"}); }

  // Gives -1 when no reply came at all, which cannot be mistaken for an HTTP status.
  int UserStatus() {
    auto result = client->Get("/api/v1/user");
    return result ? result->status : -1;
  }
};

// The reads sit between the two commands: the first has to see maintenance, the second its end.
TEST_F(ControlRoute, TheKeyedSwitchTurnsMaintenanceOnAndOffAndIsNeverRecorded) {
  auto on = TellStandIn(server.Port(), server.ControlKey(), "maintenance on");
  const int during = UserStatus();
  // Told while in maintenance: the control routes are not refused with 503.
  auto off = TellStandIn(server.Port(), server.ControlKey(), "maintenance off");
  const int after = UserStatus();

  EXPECT_TRUE(on.ok) << on.line;
  EXPECT_EQ(on.line, "maintenance on");
  EXPECT_TRUE(off.ok) << off.line;
  EXPECT_EQ(off.line, "maintenance off");
  EXPECT_EQ(during, 503);
  EXPECT_EQ(after, 200);
  // The read refused with 503 is recorded as well, so the two are `during` and `after`; the two
  // commands are missing from the list.
  EXPECT_EQ(server.Requests().size(), 2u) << "only the client's two reads are recorded";
}

// Sends the requests by hand instead of through TellStandIn, so that key, method, path and body
// can be varied separately. Each case has one thing wrong and the rest right, which ties the
// status to that one thing. The key cases cover a wrong key of the same length, one a character
// too long and one a character too short.
TEST_F(ControlRoute, RefusesWhatItDoesNotKnowAndChangesNothing) {
  struct Case {
    const char* what;
    const char* method;
    const char* path;
    std::string key;
    const char* body;
    int status;
  };
  const std::string key = server.ControlKey();
  const Case cases[] = {
      {"no key", "PUT", "/standin/control/maintenance", "", "on", 403},
      {"a wrong key", "PUT", "/standin/control/maintenance", std::string(key.size(), '0'), "on", 403},
      {"the key and more", "PUT", "/standin/control/maintenance", key + "0", "on", 403},
      {"the key cut short", "PUT", "/standin/control/maintenance", key.substr(1), "on", 403},
      {"another mode", "PUT", "/standin/control/weather", key, "on", 404},
      {"another method", "POST", "/standin/control/maintenance", key, "on", 404},
      {"another value", "PUT", "/standin/control/maintenance", key, "yes", 400},
      {"an empty value", "PUT", "/standin/control/maintenance", key, "", 400},
  };
  for (const auto& c : cases) {
    httplib::Headers headers;
    // The case without a key sends no header at all, not a header with an empty value.
    if (!c.key.empty()) headers.emplace("StandIn-Control-Key", c.key);
    auto result = std::string(c.method) == "PUT" ? client->Put(c.path, headers, c.body, "text/plain")
                                                 : client->Post(c.path, headers, c.body, "text/plain");
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(result->status, c.status) << c.what;
    // Asked after each case, not once at the end, so a case that did switch maintenance on is
    // named in the failure.
    EXPECT_EQ(UserStatus(), 200) << c.what << ": maintenance must stay off";
  }
}

// Checks the exact text a harness gets to see. With one or three words the line holds no status,
// only the expected form of a command. Two words are passed on, and the line then carries the
// server's status, followed by its reason for the value it refused.
TEST_F(ControlRoute, TheHarnessSideNamesWhatWentWrong) {
  struct Case {
    const char* words;
    bool rightKey;
    const char* line;
  };
  const Case cases[] = {
      {"maintenance", true, "the stand-in is told a mode and its value (maintenance on), not 'maintenance'"},
      {"maintenance on now", true, "the stand-in is told a mode and its value (maintenance on), not 'maintenance on now'"},
      {"maintenance maybe", true, "the stand-in refused 'maintenance maybe' with 400: maintenance is on or off"},
      {"weather sunny", true, "the stand-in refused 'weather sunny' with 404"},
      {"maintenance on", false, "the stand-in refused 'maintenance on' with 403"},
  };
  for (const auto& c : cases) {
    auto told = TellStandIn(server.Port(), c.rightKey ? server.ControlKey() : "not-the-key", c.words);
    EXPECT_FALSE(told.ok) << c.words;
    EXPECT_EQ(told.line, c.line) << c.words;
  }
  EXPECT_EQ(UserStatus(), 200);
  // No server can be reached on port 0; that too has to come back as a failed result.
  EXPECT_FALSE(TellStandIn(0, server.ControlKey(), "maintenance on").ok);
}

// "accept NAME": that player accepts what signed-in players asked of it, as its own accept would,
// so the next reads of both sides show the friendship; nothing else is accepted.
class AcceptControl : public StandInFixture {};

TEST_F(AcceptControl, BefriendsTheSignedInSenderOnceAndRefusesWhatIsNotPending) {
  // Gives the data set's player a password so that it can sign in. This matters for the accept
  // below, which takes only requests sent by a signed-in player.
  server.AddAccount("ready-player", "pw");
  const auto headers = BearerHeaders(PasswordGrantToken(*client, "ready-player"));
  // A failed read gives a null JSON value, which has no members and size 0, so the checks below
  // fail or see an empty list instead of dereferencing a missing reply.
  auto read = [&](const std::string& path) {
    auto reply = client->Get(path, headers);
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body) : nlohmann::json();
  };
  const auto user = read("/api/v1/user");
  ASSERT_TRUE(user.contains("id"));
  const std::string friendsPath = "/api/v1/users/" + std::to_string(user["id"].get<std::int64_t>()) + "/friends";
  // Reads the list from the server at each call, so `before`, `after` and the last comparison are
  // three separate states.
  auto names = [&] {
    std::vector<std::string> found;
    for (const auto& f : read(friendsPath)) found.push_back(f["user"]["name"].get<std::string>());
    return found;
  };
  // Taken before the accept, because the test expects exactly one friend more and not a fixed
  // number.
  const auto before = names();
  ASSERT_EQ(read("/api/v1/user/friends/sentrequests").size(), 1u) << "the data set's request to rival-fay";

  const auto accepted = TellStandIn(server.Port(), server.ControlKey(), "accept rival-fay");
  EXPECT_TRUE(accepted.ok) << accepted.line;
  EXPECT_EQ(accepted.line, "rival-fay accepted 1 request");
  auto after = names();
  // The accepted request has to appear as one new friend and also leave the list of sent requests.
  EXPECT_EQ(after.size(), before.size() + 1);
  EXPECT_NE(std::find(after.begin(), after.end(), "Fay Lindqvist"), after.end());
  EXPECT_TRUE(read("/api/v1/user/friends/sentrequests").empty());

  // The first case repeats the accept that worked above: its request is used up, so there is
  // nothing left to accept.
  const struct {
    const char* words;
    const char* line;
  } refused[] = {
      {"accept rival-fay", "the stand-in refused 'accept rival-fay' with 400: rival-fay has no pending request from a signed-in player"},
      // rival-dee's request to the ready player: its sender never signed in.
      {"accept ready-player", "the stand-in refused 'accept ready-player' with 400: ready-player has no pending request from a signed-in player"},
      {"accept nobody", "the stand-in refused 'accept nobody' with 400: no player nobody"},
  };
  for (const auto& c : refused) {
    const auto told = TellStandIn(server.Port(), server.ControlKey(), c.words);
    EXPECT_FALSE(told.ok) << c.words;
    EXPECT_EQ(told.line, c.line);
  }
  // Compares the whole list, order included, and not just its length.
  EXPECT_EQ(names(), after) << "a refused accept changes nothing";
  // Shows that the refused "accept ready-player" left the requests sent to that player pending.
  EXPECT_EQ(read("/api/v1/user/friends/receivedrequests").size(), 2u) << "rival-dee's and rival-eli's stay";
}

// "tier-levels-from N": the content's tier ladder read numbered from N, its points and order as
// the data set holds them; a level it cannot take leaves the numbering as it was.
class TierLevelsControl : public StandInFixture {};

// Walks through a renumbering, a set of refused levels and the way back, each judged by reading
// the ladder again as a signed-in player.
TEST_F(TierLevelsControl, RenumbersTheLadderFromTheGivenLevelUntilToldTheDataSetsTop) {
  server.AddAccount("ready-player", "pw");
  const auto headers = BearerHeaders(PasswordGrantToken(*client, "ready-player"));
  // (level, minPoints) of every tier, in the ladder's order.
  auto ladder = [&] {
    std::vector<std::pair<std::int64_t, std::int64_t>> tiers;
    auto reply = client->Get("/api/v1/content/tiers", headers);
    // A failed read gives an empty ladder, which equals neither expected one and so fails the
    // comparison.
    if (!reply || reply->status != 200) return tiers;
    for (const auto& tier : nlohmann::json::parse(reply->body))
      tiers.emplace_back(tier["level"].get<std::int64_t>(), tier["minPoints"].get<std::int64_t>());
    return tiers;
  };
  using Ladder = std::vector<std::pair<std::int64_t, std::int64_t>>;
  // Level 1 is the top tier and needs the most points; the level numbers fall as the points rise.
  const Ladder stored{{5, 0}, {4, 100}, {3, 300}, {2, 700}, {1, 1500}};
  ASSERT_EQ(ladder(), stored) << "the data set's ladder";

  const auto from10 = TellStandIn(server.Port(), server.ControlKey(), "tier-levels-from 10");
  EXPECT_TRUE(from10.ok) << from10.line;
  EXPECT_EQ(from10.line, "tier-levels-from 10");
  // The given level goes to the top tier and the others keep their distance from it, so each level
  // grows by 9: 1 becomes 10 and 5 becomes 14. Points and order stay the same.
  const Ladder renumbered{{14, 0}, {13, 100}, {12, 300}, {11, 700}, {10, 1500}};
  EXPECT_EQ(ladder(), renumbered);

  // Covers the values just outside both ends of the range from 1 to 1000, a word, and a number
  // with a letter after it, which must not be read as 9.
  const struct {
    const char* words;
    const char* line;
  } refused[] = {
      {"tier-levels-from 0", "the stand-in refused 'tier-levels-from 0' with 400: tier-levels-from takes a level from 1 to 1000"},
      {"tier-levels-from 1001", "the stand-in refused 'tier-levels-from 1001' with 400: tier-levels-from takes a level from 1 to 1000"},
      {"tier-levels-from ten", "the stand-in refused 'tier-levels-from ten' with 400: tier-levels-from takes a level from 1 to 1000"},
      {"tier-levels-from 9x", "the stand-in refused 'tier-levels-from 9x' with 400: tier-levels-from takes a level from 1 to 1000"},
  };
  for (const auto& c : refused) {
    const auto told = TellStandIn(server.Port(), server.ControlKey(), c.words);
    EXPECT_FALSE(told.ok) << c.words;
    EXPECT_EQ(told.line, c.line);
    // Compared with the renumbered ladder, not the stored one: a refusal has to keep the numbering
    // in force and not reset it.
    EXPECT_EQ(ladder(), renumbered) << c.words << " changed the numbering";
  }

  // The data set's top level is 1, so numbering from 1 gives the stored ladder back.
  EXPECT_TRUE(TellStandIn(server.Port(), server.ControlKey(), "tier-levels-from 1").ok);
  EXPECT_EQ(ladder(), stored);
}

// "hold PATH" keeps that path's answers from the client, performed, until "release PATH": a
// journey's second tap lands while the first call is surely in flight, however busy the machine.
TEST_F(ControlRoute, AHeldPathsAnswersWaitForTheirReleaseAndNothingElseWaits) {
  // A second scripted path that is not held, to show that holding one path does not delay another.
  server.Script("GET", "api/v1/version", {.body = "1"});
  // Sent with a leading slash but reported without it; the commands below leave the slash out and
  // mean the same path.
  const auto hold = TellStandIn(server.Port(), server.ControlKey(), "hold /api/v1/user");
  ASSERT_TRUE(hold.ok) << hold.line;
  EXPECT_EQ(hold.line, "hold api/v1/user");
  // The held request gets a client of its own, which leaves the fixture's client free for the
  // other reads.
  auto heldClient = MakeClient();
  // The async policy is needed: a deferred task would run only at get(), and the wait below would
  // find no request.
  auto held = std::async(std::launch::async, [&] {
    auto result = heldClient->Get("/api/v1/user");
    return result ? result->status : -1;
  });
  // A request is recorded on arrival although its answer is held, so this returns once the call is
  // in flight. The 30 seconds are only an upper limit for a slow machine.
  ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(30)));
  auto other = client->Get("/api/v1/version");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 200) << "another path is answered at once";
  // A wait of zero seconds only asks for the state and does not block.
  EXPECT_NE(held.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "answered while held";

  // A path can be held once and released only while held. For "/" nothing is left once the slash
  // is taken off, so there is no path to hold.
  const struct {
    const char* words;
    const char* line;
  } refused[] = {
      {"hold api/v1/user", "the stand-in refused 'hold api/v1/user' with 400: api/v1/user is held already"},
      {"release api/v1/version", "the stand-in refused 'release api/v1/version' with 400: api/v1/version is not held"},
      {"hold /", "the stand-in refused 'hold /' with 400: hold needs a path"},
  };
  for (const auto& c : refused) {
    const auto told = TellStandIn(server.Port(), server.ControlKey(), c.words);
    EXPECT_FALSE(told.ok) << c.words;
    EXPECT_EQ(told.line, c.line);
  }

  // Has to come before held.get(), which would otherwise wait for an answer that is still being
  // kept back. The line counts the answers let go, here the one request.
  const auto release = TellStandIn(server.Port(), server.ControlKey(), "release api/v1/user");
  EXPECT_TRUE(release.ok) << release.line;
  EXPECT_EQ(release.line, "released 1 answer of api/v1/user");
  EXPECT_EQ(held.get(), 200);
  EXPECT_EQ(UserStatus(), 200) << "released, the path is answered at once again";
  // The first release ended the hold, so a second finds nothing to release.
  EXPECT_EQ(TellStandIn(server.Port(), server.ControlKey(), "release api/v1/user").line,
            "the stand-in refused 'release api/v1/user' with 400: api/v1/user is not held");
}

// Stopping must not wait for a release that will not come: the waiting client has to lose its
// connection without receiving an answer.
TEST_F(ControlRoute, AServerStoppingWithAHeldAnswerClosesItsConnection) {
  ASSERT_TRUE(TellStandIn(server.Port(), server.ControlKey(), "hold api/v1/user").ok);
  auto held = std::async(std::launch::async, [&] { return static_cast<bool>(client->Get("/api/v1/user")); });
  // Without this wait the server could stop before the request arrived, and the failed call would
  // say nothing about held answers.
  ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(30)));
  server.Stop();
  EXPECT_FALSE(held.get()) << "the held request got an answer from a stopped server";
}

// Neither server is started, so the key has to exist from construction on. It is 32 characters
// long, and two servers with the same options still get different keys.
TEST(ControlRouteKey, EachServerHasItsOwn) {
  StandInServer first({.clientId = kClientId, .clientSecret = kClientSecret});
  StandInServer second({.clientId = kClientId, .clientSecret = kClientSecret});
  EXPECT_EQ(first.ControlKey().size(), 32u);
  EXPECT_NE(first.ControlKey(), second.ControlKey());
}

}  // namespace
}  // namespace VNT::Tools::Testing
