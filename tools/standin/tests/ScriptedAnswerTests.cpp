#include <chrono>
#include <ctime>
#include <stdexcept>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

using ScriptedAnswers = StandInFixture;

// Sends the GETs one after another and returns their statuses in that order. A request without an
// answer counts as -1, so it shows up in the comparison and no empty result is dereferenced.
std::vector<int> StatusesOf(httplib::Client& client, const std::string& path, int count) {
  std::vector<int> statuses;
  for (int i = 0; i < count; ++i) {
    auto result = client.Get(path);
    statuses.push_back(result ? result->status : -1);
  }
  return statuses;
}

TEST_F(ScriptedAnswers, AnswerCarriesItsStatusHeadersBodyAndContentType) {
  server.Script("GET", "api/v1/scripted",
                {.status = 201,
                 .headers = {{"X-One", "1"}, {"X-Two", "2"}},
                 .body = R"({"id":7})",
                 .contentType = "application/json; charset=utf-8"});

  auto result = client->Get("/api/v1/scripted");

  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 201);
  EXPECT_EQ(result->body, R"({"id":7})");
  EXPECT_EQ(result->get_header_value("X-One"), "1");
  EXPECT_EQ(result->get_header_value("X-Two"), "2");
  EXPECT_EQ(result->get_header_value("Content-Type"), "application/json; charset=utf-8");
}

TEST_F(ScriptedAnswers, QueuedAnswersApplyInOrderForTheirTimesThenFallBackToTheRoutes) {
  server.Script("GET", "api/v1/scripted", {.status = 401, .times = 1});
  server.Script("GET", "/api/v1/scripted", {.status = 200, .times = 2});  // a leading "/" is the same path

  // The first request uses up the 401, the next two use the 200 twice, and the fourth finds
  // neither script nor route. Both spellings of the path feed one queue.
  EXPECT_EQ(StatusesOf(*client, "/api/v1/scripted", 4), (std::vector<int>{401, 200, 200, 404}));
}

TEST_F(ScriptedAnswers, AnswerWithoutTimesAnswersEveryRequestAndHidesLaterOnes) {
  server.Script("GET", "api/v1/scripted", {.status = 500, .times = 1});
  server.Script("GET", "api/v1/scripted", {.status = 200});
  // Stays out of reach: the 200 queued before it has no limit, so it keeps answering once the
  // single 500 is spent.
  server.Script("GET", "api/v1/scripted", {.status = 418});

  EXPECT_EQ(StatusesOf(*client, "/api/v1/scripted", 4), (std::vector<int>{500, 200, 200, 200}));
}

TEST_F(ScriptedAnswers, AnswerForZeroTimesNeverAnswers) {
  // Zero is a real limit and differs from leaving times out, which means no limit.
  server.Script("GET", "api/v1/scripted", {.status = 500, .times = 0});

  EXPECT_EQ(StatusesOf(*client, "/api/v1/scripted", 2), (std::vector<int>{404, 404}));
}

TEST_F(ScriptedAnswers, ScriptShadowsABuiltInRouteOnlyForItsTimes) {
  server.Script("POST", "api/token", {.status = 503, .times = 1});
  // The client credentials are right but no username is given. The built-in route therefore gets
  // past its client check and refuses the grant, and its 400 is easily told from the scripted 503.
  std::string form = FormBody({{"grant_type", "password"}, {"client_id", kClientId}, {"client_secret", kClientSecret}});

  auto first = client->Post("/api/token", form, "application/x-www-form-urlencoded");
  auto second = client->Post("/api/token", form, "application/x-www-form-urlencoded");

  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->status, 503);
  EXPECT_EQ(second->status, 400);  // the built-in token route: no such account
  EXPECT_EQ(second->body, R"({"code":"authentication-invalidgrant"})");
}

TEST_F(ScriptedAnswers, QueryIsIgnoredUnlessTheAnswerNamesOne) {
  // The narrower answer has to be queued first. The one without a query fits "page=2" as well and
  // has no limit, so in front it would hide this one.
  server.Script("GET", "api/v1/items", {.body = "second page", .query = "page=2"});
  server.Script("GET", "api/v1/items", {.body = "any page"});

  auto second = client->Get("/api/v1/items?page=2");
  auto third = client->Get("/api/v1/items?page=3");
  auto none = client->Get("/api/v1/items");

  ASSERT_TRUE(second && third && none);
  EXPECT_EQ(second->body, "second page");
  EXPECT_EQ(third->body, "any page");
  EXPECT_EQ(none->body, "any page");
}

TEST_F(ScriptedAnswers, MethodIsPartOfTheRoute) {
  server.Script("get", "api/v1/scripted", {.body = "got"});  // methods compare in upper case

  auto get = client->Get("/api/v1/scripted");
  auto post = client->Post("/api/v1/scripted", "", "application/json");

  ASSERT_TRUE(get && post);
  EXPECT_EQ(get->body, "got");
  // The script was stored for GET, so a POST to the same path falls through to the 404, which has
  // an empty body.
  EXPECT_EQ(post->status, 404);
  EXPECT_EQ(post->body, "");
}

TEST_F(ScriptedAnswers, CallbackComputesTheAnswerForItsTimes) {
  // The callback gets the recorded request, so the answer can be built from its query and body.
  // The 1 after it is its number of times: the first POST gets "n=1|" and its own JSON back, the
  // second finds nothing left.
  server.Script(
      "POST", "api/v1/echo",
      [](const RecordedRequest& request) {
        return ScriptedAnswer{.status = 202, .body = request.query + "|" + request.body};
      },
      1);

  auto first = client->Post("/api/v1/echo?n=1", R"({"a":1})", "application/json");
  auto second = client->Post("/api/v1/echo?n=2", R"({"a":2})", "application/json");

  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->status, 202);
  EXPECT_EQ(first->body, R"(n=1|{"a":1})");
  EXPECT_EQ(second->status, 404);
}

TEST_F(ScriptedAnswers, CallbackThatThrowsAnswers500WithTheReason) {
  server.Script("GET", "api/v1/broken", [](const RecordedRequest&) -> ScriptedAnswer {
    // The exception's message becomes the body of the 500, so a broken callback explains itself to
    // the test that made the request.
    throw std::runtime_error("no such fixture");
  });

  auto result = client->Get("/api/v1/broken");

  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 500);
  EXPECT_EQ(result->body, "no such fixture");
}

TEST_F(ScriptedAnswers, RoutesAnswerWhenNoScriptDoesAndReplaceBuiltInOnes) {
  server.Route("GET", "api/v1/version", [](const RecordedRequest&) { return ScriptedAnswer{.body = R"({"version":3})"}; });
  // A route set for a method and path that the server already serves takes the place of the
  // built-in one: an empty form now gets 418 from here.
  server.Route("POST", "api/token", [](const RecordedRequest&) { return ScriptedAnswer{.status = 418}; });

  auto routed = client->Get("/api/v1/version");
  // Scripts come before routes even when they are added later. This one answers a single request
  // and would then leave the path to the route again.
  server.Script("GET", "api/v1/version", {.body = R"({"version":4})", .times = 1});
  auto scripted = client->Get("/api/v1/version");
  auto replaced = client->Post("/api/token", "", "application/x-www-form-urlencoded");

  ASSERT_TRUE(routed && scripted && replaced);
  EXPECT_EQ(routed->body, R"({"version":3})");
  EXPECT_EQ(scripted->body, R"({"version":4})");
  EXPECT_EQ(replaced->status, 418);
}

TEST_F(ScriptedAnswers, ClearScriptsLeavesOnlyTheRoutes) {
  server.Script("GET", "api/v1/scripted", {.body = "me"});
  server.ClearScripts();

  auto result = client->Get("/api/v1/scripted");

  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 404);
}

TEST_F(ScriptedAnswers, HeadAnswerHasTheLengthButNoBody) {
  server.Script("HEAD", "api/v1/scripted", {.body = "0123456789"});

  // Read as raw bytes to see both halves of the rule for HEAD: the header announces the 10 bytes
  // of the scripted body, yet nothing follows the head.
  RawReply reply = RawExchange(server.Port(), "HEAD /api/v1/scripted HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");

  EXPECT_NE(reply.Head().find("Content-Length: 10\r\n"), std::string::npos);
  EXPECT_EQ(reply.Body(), "");
}

// ---- the server clock ------------------------------------------------------------------------------

using ServerTime = StandInFixture;

TEST_F(ServerTime, EveryAnswerCarriesTheRealUnixSecondsByDefault) {
  server.Script("GET", "api/v1/scripted", ScriptedAnswer{});

  auto scripted = client->Get("/api/v1/scripted");
  auto unknown = client->Get("/api/v1/nothing");
  auto token = client->Post("/api/token", "", "application/x-www-form-urlencoded");

  // A scripted answer, an unknown path and a refused token request must each carry the header
  // exactly once. The list holds pointers because httplib::Result owns its response and cannot be
  // copied.
  for (const auto& result : {&scripted, &unknown, &token}) {
    ASSERT_TRUE(*result);
    ASSERT_EQ((*result)->get_header_value_count("servertime"), 1u);
    long long seconds = std::stoll((*result)->get_header_value("servertime"));
    // Two minutes of tolerance keep a slow run from failing while still catching a wrong clock.
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(std::time(nullptr)), 120.0);
  }
}

TEST_F(ServerTime, FixedOffsetAndSwitchedOffClocks) {
  server.Script("GET", "api/v1/scripted", ScriptedAnswer{});

  // Each setting replaces the one before: a fixed time, then real time plus 24 hours (86400
  // seconds), then no header at all, and with an offset of zero the real time again. The requests
  // are sent between the settings because each answer shows the clock of its moment.
  server.SetServerTime(1700000000);
  auto fixed = client->Get("/api/v1/scripted");
  server.SetServerTimeOffset(std::chrono::hours(24));
  auto shifted = client->Get("/api/v1/scripted");
  server.SetServerTime(std::nullopt);
  auto off = client->Get("/api/v1/scripted");
  server.SetServerTimeOffset(std::chrono::seconds(0));
  auto restored = client->Get("/api/v1/scripted");

  ASSERT_TRUE(fixed && shifted && off && restored);
  EXPECT_EQ(fixed->get_header_value("servertime"), "1700000000");
  EXPECT_NEAR(std::stod(shifted->get_header_value("servertime")), static_cast<double>(std::time(nullptr) + 86400), 120.0);
  EXPECT_FALSE(off->has_header("servertime"));
  EXPECT_NEAR(std::stod(restored->get_header_value("servertime")), static_cast<double>(std::time(nullptr)), 120.0);
}

// A clock set ahead from the start moves the data set's times with it: the generated league's
// preparation window, made when the server is, stands as far ahead as the server's own time.
TEST(ServerTimeFromTheStart, AClockOffsetMovesTheAnswersAndTheDataSetsTimesAlike) {
  constexpr std::int64_t kAhead = 3 * 86400;
  // Starts the server, signs in and takes both times from one answer, so that they belong to the
  // same moment. It throws on failure because gtest's ASSERT macros work only in functions that
  // return void, and this one returns a pair.
  auto read = [](StandInServer& server) {
    server.Start();
    server.AddAccount("ready-player", "pw");
    httplib::Client client("127.0.0.1", server.Port());
    const auto headers = BearerHeaders(PasswordGrantToken(client, "ready-player"));
    auto league = client.Get("/api/v1/leagues/12", headers);
    if (!league || league->status != 200) throw std::runtime_error("league 12 not read");
    return std::pair{std::stoll(league->get_header_value("servertime")),
                     nlohmann::json::parse(league->body)["startPreparationTimestamp"].get<std::int64_t>()};
  };
  StandInServer plain({.clientId = kClientId, .clientSecret = kClientSecret});
  StandInServer shifted({.clientId = kClientId, .clientSecret = kClientSecret, .clockOffset = std::chrono::seconds(kAhead)});
  const auto [plainNow, plainStart] = read(plain);
  const auto [shiftedNow, shiftedStart] = read(shifted);
  // Comparing the two servers with each other needs no knowledge of where the window starts. Both
  // differences must be near 3 * 86400 = 259200 seconds, and the tolerance covers the time that
  // passes between making and reading the servers.
  EXPECT_NEAR(static_cast<double>(shiftedNow - plainNow), static_cast<double>(kAhead), 120.0);
  EXPECT_NEAR(static_cast<double>(shiftedStart - plainStart), static_cast<double>(kAhead), 120.0);
}

TEST_F(ServerTime, ScriptedAnswerOverridesOrSuppressesTheHeader) {
  server.SetServerTime(1700000000);
  // The scripted value replaces the server's own instead of joining it, and it is sent as text, so
  // a test can hand the client a time that is no number.
  server.Script("GET", "api/v1/a", {.headers = {{"servertime", "soon"}}});
  server.Script("GET", "api/v1/b", {.sendServerTime = false});

  auto overridden = client->Get("/api/v1/a");
  auto suppressed = client->Get("/api/v1/b");

  ASSERT_TRUE(overridden && suppressed);
  EXPECT_EQ(overridden->get_header_value_count("servertime"), 1u);
  EXPECT_EQ(overridden->get_header_value("servertime"), "soon");
  EXPECT_FALSE(suppressed->has_header("servertime"));
}

// ---- misbehaviour ------------------------------------------------------------------------------

using HostileAnswers = StandInFixture;

TEST_F(HostileAnswers, NoAnswerClosesTheConnectionWithoutAByte) {
  server.Script("GET", "api/v1/scripted", {.noAnswer = true});

  // The raw exchange proves that not one byte was sent before the close. The client, given the
  // same treatment, reports a failed result instead of a status.
  RawReply reply = RawExchange(server.Port(), RawGet("/api/v1/scripted"));
  auto result = client->Get("/api/v1/scripted");

  EXPECT_TRUE(reply.closedByServer);
  EXPECT_EQ(reply.bytes, "");
  EXPECT_FALSE(result);
  // Requests are recorded even if they get no answer, so both attempts count.
  EXPECT_EQ(server.RequestsTo("api/v1/scripted").size(), 2u);
}

TEST_F(HostileAnswers, LargerContentLengthCutsTheAnswerOffMidBody) {
  server.Script("GET", "api/v1/scripted", {.headers = {{"Content-Length", "100"}}, .body = R"({"par)"});

  // A keep-alive request: the server must close the connection itself after the short body.
  RawReply reply = RawExchange(server.Port(), "GET /api/v1/scripted HTTP/1.1\r\nHost: x\r\n\r\n");
  auto result = client->Get("/api/v1/scripted");

  EXPECT_TRUE(reply.closedByServer);
  EXPECT_NE(reply.Head().find("Content-Length: 100\r\n"), std::string::npos);
  EXPECT_EQ(reply.Head().find("Content-Length: 6"), std::string::npos);
  EXPECT_EQ(reply.Body(), R"({"par)");
  // The client was promised 100 bytes and the connection ends long before, so it reports a
  // failure, while the raw exchange above still shows the part that was sent.
  EXPECT_FALSE(result);
}

TEST_F(HostileAnswers, DuplicateAndMalformedHeadersAreSentVerbatimInOrder) {
  server.Script("GET", "api/v1/scripted",
                {.headers = {{"servertime", "12"}, {"X-Dup", "a"}, {"servertime", "34"}, {"X-Dup", "b"}},
                 .rawHeaderLines = {"this line has no colon", "Bad Name : x", ": empty name"}});

  // Raw bytes again, because a client's parsed headers would not show the order or the lines that
  // are no proper headers. The expected text is one unbroken run: the scripted headers in their
  // order, duplicates included, followed directly by the raw lines.
  RawReply reply = RawExchange(server.Port(), RawGet("/api/v1/scripted"));

  EXPECT_TRUE(reply.closedByServer);
  EXPECT_NE(reply.Head().find("servertime: 12\r\nX-Dup: a\r\nservertime: 34\r\nX-Dup: b\r\n"
                              "this line has no colon\r\nBad Name : x\r\n: empty name\r\n"),
            std::string::npos)
      << reply.Head();
}

TEST_F(HostileAnswers, BodyBytesArriveAsScriptedEvenWhenNotUtf8OrCutShort) {
  // The length 3 is given because a string built from the bare literal would end at the zero byte
  // and hold just "a".
  const std::vector<std::string> bodies = {"\xff\xfe\x80 not utf-8", R"({"access_token":"ab)", std::string("a\0b", 3)};
  for (const auto& body : bodies) {
    // The scripts have no limit, so without this the first body would answer in every round.
    server.ClearScripts();
    server.Script("GET", "api/v1/scripted", {.body = body});

    auto result = client->Get("/api/v1/scripted");

    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, body);
  }
}

TEST_F(HostileAnswers, HugeBodyIsStreamedAsThePatternRepeated) {
  // The 3 extra bytes make the size no multiple of the pattern: 8388611 leaves a remainder of 1
  // when divided by 10, so the last repetition is cut off after its "0".
  constexpr std::size_t kBytes = 8u * 1024 * 1024 + 3;
  const std::string pattern = "0123456789";
  // With streamedBodyBytes set, body is the pattern to repeat and the number is the length of the
  // whole answer, which Content-Length must also state.
  server.Script("GET", "api/v1/huge", {.body = pattern, .streamedBodyBytes = kBytes});

  auto result = client->Get("/api/v1/huge");

  ASSERT_TRUE(result);
  ASSERT_EQ(result->body.size(), kBytes);
  EXPECT_EQ(result->get_header_value("Content-Length"), std::to_string(kBytes));
  std::size_t mismatches = 0;
  // Counts the differences and checks the sum once, so that a broken stream gives one failure and
  // not millions.
  for (std::size_t i = 0; i < kBytes; ++i) mismatches += result->body[i] != pattern[i % pattern.size()];
  EXPECT_EQ(mismatches, 0u);
}

// A server made with an answer delay answers everything that much later: routes, scripts (on top
// of their own delay) and refusals alike.
TEST(StandInAnswerDelay, EveryAnswerWaitsTheDelayOnTopOfItsOwn) {
  // The delay is an option of the server's construction, so this test makes its own server instead
  // of using the fixture's. Script and RequireAuth are called before Start and still hold once it
  // runs.
  StandInServer server({.clientId = kClientId, .clientSecret = kClientSecret, .answerDelay = std::chrono::milliseconds(40)});
  server.Script("GET", "scripted", {.body = "{}", .delay = std::chrono::milliseconds(30)});
  server.RequireAuth("guarded");
  server.Start();
  httplib::Client client("127.0.0.1", server.Port());
  struct Case {
    const char* path;
    int status;
    std::chrono::milliseconds atLeast;
  };
  // A path without a script waits the server's 40 ms, the scripted one waits 40 + 30 = 70 ms, and
  // the refusal waits 40 ms although no script or route is involved.
  for (const Case& c : {Case{"/country", 200, std::chrono::milliseconds(40)},
                        Case{"/scripted", 200, std::chrono::milliseconds(70)},
                        Case{"/guarded", 401, std::chrono::milliseconds(40)}}) {
    // A steady clock, so that a change of the system time cannot distort the measured wait.
    const auto start = std::chrono::steady_clock::now();
    auto answer = client.Get(c.path);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(answer) << c.path;
    EXPECT_EQ(answer->status, c.status) << c.path;
    // The server may start its clock as it takes the kept-alive connection, a moment before the
    // client's: a few milliseconds of slack, far below either delay alone.
    EXPECT_GE(took, c.atLeast - std::chrono::milliseconds(5)) << c.path;
  }
}

}  // namespace
}  // namespace VNT::Tools::Testing
