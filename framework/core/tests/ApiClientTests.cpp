/*
 * Runs ApiClient against a scripted local server and checks three things: how the returned task
 * ends, which requests the server recorded, and what was announced on the message bus. The fixture
 * starts the server, subscribes a MessageLog and builds the client; a test then scripts answers
 * per method and path, starts a call and lets Run drive the engine until its task is done. The
 * later tests use the request factory directly, without the client. Counts and line orders are
 * compared exactly, so the records are cleared wherever earlier traffic would blur them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/content/CredentialStore.h"
#include "engine/json/Adapter.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/tests/ApiTestSupport.h"
#include "tools/standin/StandInServer.h"

using namespace Orvex::Core;
using Engine::Task;
using VNT::Tools::ScriptedAnswer;

using Orvex::Core::Testing::Record;
using RecordPtr = std::shared_ptr<Record>;

namespace {

// Everything the client announces, in order.
class MessageLog : public ISubscriber<ApiRequestStartedMessage>,
                   public ISubscriber<ApiRequestCompletedMessage>,
                   public ISubscriber<BadConnectionMessage>,
                   public ISubscriber<ApiExcludedVersionMessage>,
                   public ISubscriber<ApiMaintenanceModeMessage>,
                   public ISubscriber<ApiTokenSuspensionMessage>,
                   public ISubscriber<ApiTokenUpdatedMessage>,
                   public ISubscriber<ServerTimestampUpdateMessage> {
 public:
  // One short text per announcement, in order of arrival. Server times go to serverTimes alone, so
  // an exact comparison of lines does not depend on them.
  std::vector<std::string> lines;
  std::vector<ApiRequestStartedMessage> started;
  std::vector<ApiRequestCompletedMessage> completed;
  std::vector<BadConnectionMessage> badConnections;
  std::vector<TokenSuspension> suspensions;
  std::vector<std::int64_t> serverTimes;

  void OnMessage(const ApiRequestStartedMessage& m) override {
    started.push_back(m);
    lines.push_back("started " + m.method + " " + PathOf(m.path));
  }
  void OnMessage(const ApiRequestCompletedMessage& m) override {
    completed.push_back(m);
    lines.push_back("completed " + PathOf(m.path) + " " + std::to_string(m.responseCode));
  }
  void OnMessage(const BadConnectionMessage& m) override {
    badConnections.push_back(m);
    lines.push_back("bad connection");
  }
  void OnMessage(const ApiExcludedVersionMessage&) override { lines.push_back("excluded version"); }
  void OnMessage(const ApiMaintenanceModeMessage&) override { lines.push_back("maintenance"); }
  void OnMessage(const ApiTokenSuspensionMessage& m) override {
    suspensions.push_back(m.tokenSuspension);
    lines.push_back("suspension");
  }
  void OnMessage(const ApiTokenUpdatedMessage&) override { lines.push_back("token updated"); }
  void OnMessage(const ServerTimestampUpdateMessage& m) override { serverTimes.push_back(m.serverTimestamp); }
  // Compares whole lines: a "completed" line matches only with its path and status code.
  bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

 private:
  static std::string PathOf(const std::string& address) { return Engine::Uri::Parse(address).pathAndQuery; }
};

// gtest builds a new fixture for each test, so the server, bus, log and client start afresh. The
// members are destroyed in reverse order, which lets the engine outlive everything that runs on
// it.
class ApiClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    server.AddAccount("coach", "pw");
    // Subscribed before the client exists, so nothing the client announces is missed.
    bus->Subscribe(log);
    client = MakeClient(server.BaseUrl());
  }

  // A further client made here shares the fixture's bus, so its messages land in the same log.
  std::shared_ptr<ApiClient> MakeClient(const std::string& baseUrl) { return Testing::MakeTestApiClient(baseUrl, bus); }

  template <class T>
  Task<T> Run(Task<T> task) {
    // Gives back the finished task, not its value, so a test can look at its state before Result()
    // throws. Copies of a task share one state: after Run(a), a itself shows the outcome.
    return Testing::AwaitTask(engine, std::move(task));
  }

  // Signs in with the password grant so requests carry a valid bearer.
  void SignIn() {
    auto token = Run(client->AuthenticateAsync("coach", "pw"));
    ASSERT_TRUE(token.IsCompletedSuccessfully());
    ASSERT_TRUE(token.Result().has_value());
    // Clears what the sign-in left in lines, started and the server's record, so a later count of
    // one token request means one refresh. The log's other lists keep their entries.
    log->lines.clear();
    log->started.clear();
    server.ClearRecord();
  }

  template <class E>
  static std::string CodeOf(const Task<RecordPtr>& task) {
    try {
      task.Result();
    } catch (const ApiValidationException& e) {
      return e.errorCode().value_or("<none>");
    } catch (...) {
    }
    return "<no api error>";
  }

  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<MessageBus> bus = std::make_shared<MessageBus>();
  std::shared_ptr<MessageLog> log = std::make_shared<MessageLog>();
  std::shared_ptr<ApiClient> client;
};

template <class E>
bool Fails(const Task<RecordPtr>& task) {
  // True only for E or a type derived from it. A task that succeeded and one that failed with
  // something else both give false.
  try {
    task.Result();
  } catch (const E&) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace

// ---- Status policy ------------------------------------------------------------------------------

TEST_F(ApiClientTest, StatusPolicyForGet) {
  // NewObject is a non-null record holding the default value 0, NoValue a null pointer. The last
  // four are exceptions thrown by Result().
  enum class Outcome { Value, NewObject, NoValue, Validation, Transport, NotFound, DecodeError };
  struct Case {
    const char* name;
    ScriptedAnswer answer;
    // Handed to GetAsync. The two 404 rows differ only in this flag: false gives a null record,
    // true gives NotFoundException.
    bool throwOnNotFound;
    Outcome outcome;
    const char* code;     // ApiValidationException code
    const char* message;  // a bus line that must appear, or ""
  };
  const Case cases[] = {
      {"200 with body", {200, {}, R"({"value": 5})"}, false, Outcome::Value, "", ""},
      {"200 empty", {200, {}, ""}, false, Outcome::NewObject, "", ""},
      // Only an empty 200 makes a new object; an empty 204 or 304 has no value.
      {"204 empty", {204, {}, ""}, false, Outcome::NoValue, "", ""},
      {"304", {304, {}, "", ""}, false, Outcome::NoValue, "", ""},
      {"400 code", {400, {}, R"({"code": "user-nametaken"})"}, false, Outcome::Validation, "user-nametaken", ""},
      {"400 errors", {400, {}, R"({"errors": {"name": ["first", "second"]}})"}, false, Outcome::Validation, "first", ""},
      {"400 plain", {400, {}, "oops", "text/plain"}, false, Outcome::Validation, "oops", ""},
      {"400 empty", {400, {}, ""}, false, Outcome::Validation, "", ""},
      {"400 excluded", {400, {}, R"({"code": "authentication-excludedappversion"})"}, false, Outcome::Transport, "",
       "excluded version"},
      // A refused token is refreshed first; signed out, the refresh grant itself is refused.
      {"403 then refresh refused", {403, {}, R"({"code": "forbidden-thing"})"}, false, Outcome::Validation,
       "api-generic", ""},
      {"404", {404, {}, ""}, false, Outcome::NoValue, "", ""},
      {"404 asked", {404, {}, ""}, true, Outcome::NotFound, "", ""},
      {"500", {500, {}, "boom", "text/plain"}, false, Outcome::Validation, "api-generic", ""},
      {"503", {503, {}, ""}, false, Outcome::Transport, "", "maintenance"},
      {"418", {418, {}, ""}, false, Outcome::Transport, "", ""},
      {"no answer", {.noAnswer = true}, false, Outcome::Transport, "", "bad connection"},
      {"200 not decodable", {200, {}, R"({"value": "five"})"}, false, Outcome::DecodeError, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one path, so the previous row's script has to go before this one is added.
    server.ClearScripts();
    server.Script("GET", "api/v1/thing", c.answer);
    // Log and console start empty for each row; otherwise the front() and back() checks and the
    // count of one error would see earlier rows.
    log->lines.clear();
    Engine::ConsoleCapture console;
    auto task = Run(client->GetAsync<RecordPtr>("api/v1/thing", c.throwOnNotFound));
    switch (c.outcome) {
      case Outcome::Value: ASSERT_NE(task.Result(), nullptr); EXPECT_EQ(task.Result()->value, 5); break;
      case Outcome::NewObject: ASSERT_NE(task.Result(), nullptr); EXPECT_EQ(task.Result()->value, 0); break;
      case Outcome::NoValue: EXPECT_EQ(task.Result(), nullptr); break;
      case Outcome::Validation: EXPECT_EQ(CodeOf<ApiValidationException>(task), c.code); break;
      case Outcome::Transport: EXPECT_TRUE(Fails<Engine::HTTPTransportException>(task)); break;
      case Outcome::NotFound: EXPECT_TRUE(Fails<NotFoundException>(task)); break;
      case Outcome::DecodeError:
        EXPECT_TRUE(Fails<Engine::FormatException>(task));
        // An assertion rather than an expectation, because the next line indexes the first error.
        ASSERT_EQ(console.Texts(Engine::LogType::Error).size(), 1u);
        EXPECT_EQ(console.Texts(Engine::LogType::Error)[0].find("five"), std::string::npos);  // no body in logs
        break;
    }
    // An empty message means that nothing is checked, not that the bus stayed quiet.
    if (*c.message) {
      EXPECT_TRUE(log->Has(c.message));
    }
    // Every request ends with its completed message.
    ASSERT_FALSE(log->lines.empty());
    // First and last line belong to the outer request even in the 403 row, where the refresh
    // announces its own start and end in between.
    EXPECT_EQ(log->lines.front(), "started GET /api/v1/thing");
    // rfind at position 0 is a starts-with test. The status code after the path is left open,
    // since it differs by row.
    EXPECT_EQ(log->lines.back().rfind("completed /api/v1/thing", 0), 0u);
  }
}

TEST_F(ApiClientTest, ARecordOrNoneIsNoneForANullOrEmptyAnswerWhereARecordIsNew) {
  struct Case {
    const char* name;
    ScriptedAnswer answer;
    bool record;  // RecordOrNone holds one; a plain record answer always does
    std::int32_t value;
  };
  // These rows separate "no record" from "a record of defaults". Blanks around null still count as
  // null, and an empty 200, which makes a new object in the plain form, is none here.
  const Case cases[] = {
      {"200 with body", {200, {}, R"({"value": 5})"}, true, 5},
      {"200 null", {200, {}, "null"}, false, 0},
      {"200 null with blanks", {200, {}, " null\n"}, false, 0},
      {"200 empty", {200, {}, ""}, false, 0},
      {"204 empty", {204, {}, ""}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearScripts();
    server.Script("POST", "api/v1/thing", c.answer);
    // The same answer is scripted for both methods: POST reads it as RecordOrNone, GET as a plain
    // record.
    server.Script("GET", "api/v1/thing", c.answer);
    auto orNone = Run(client->PostAsync<RecordOrNone<Record>>("api/v1/thing"));
    ASSERT_EQ(orNone.Result().record != nullptr, c.record);
    if (c.record) {
      EXPECT_EQ(orNone.Result().record->value, c.value);
    }
    // The plain form keeps its rule: a null or an empty 200 makes a new record.
    if (c.answer.status == 200) {
      // The 204 row is left out because the plain form has no record there, as the status policy
      // test shows.
      auto plain = Run(client->GetAsync<RecordPtr>("api/v1/thing"));
      ASSERT_NE(plain.Result(), nullptr);
      EXPECT_EQ(plain.Result()->value, c.value);
    }
  }
  server.ClearScripts();
  // A body that cannot be decoded is an error in this form too and must not pass for "none".
  server.Script("GET", "api/v1/thing", {200, {}, R"({"value": "five"})"});
  Engine::ConsoleCapture console;
  EXPECT_THROW((void)Run(client->GetAsync<RecordOrNone<Record>>("api/v1/thing")).Result(), Engine::FormatException);
}

TEST_F(ApiClientTest, NotFoundPerMethod) {
  server.Script("POST", "api/v1/x", {404});
  server.Script("PUT", "api/v1/x", {404});
  server.Script("DELETE", "api/v1/x", {404});
  // One body serves the POST, the PUT and the second DELETE.
  nlohmann::ordered_json body = {{"a", 1}};
  // POST and PUT throw on a 404 without being asked, unlike GET, which answers null unless
  // throwOnNotFound is set.
  EXPECT_TRUE(Fails<NotFoundException>(Run(client->PostAsync<RecordPtr>("api/v1/x", &body))));
  EXPECT_TRUE(Fails<NotFoundException>(Run(client->PutAsync<RecordPtr>("api/v1/x", &body))));
  auto plainDelete = Run(client->DeleteAsync("api/v1/x"));
  EXPECT_THROW(plainDelete.Result(), NotFoundException);
  // The two DELETE forms differ on a 404: without a body the task fails with NotFoundException,
  // with a body it answers false.
  EXPECT_FALSE(Run(client->DeleteAsync("api/v1/x", body)).Result());
}

TEST_F(ApiClientTest, SuccessfulDeleteIsTrueAlsoWithoutBody) {
  server.Script("DELETE", "api/v1/a", {204, {}, ""});
  // "{}" is no JSON boolean, so the true expected below has to come from the status, not from
  // decoding the body.
  server.Script("DELETE", "api/v1/b", {200, {}, "{}"});
  EXPECT_TRUE(Run(client->DeleteAsync("api/v1/a")).Result());
  EXPECT_TRUE(Run(client->DeleteAsync("api/v1/b")).Result());
}

TEST_F(ApiClientTest, ServerTimeHeaderBecomesAMessageAndANonNumberIsIgnored) {
  // The 1 limits a script to a single answer, so the first GET gets the number and the second gets
  // "soon".
  server.Script("GET", "api/v1/t", {200, {{"servertime", "1700000000"}}, "{}", "application/json", {}, false, 1, false, {}, false});
  server.Script("GET", "api/v1/t", {200, {{"servertime", "soon"}}, "{}", "application/json", {}, false, 1, false, {}, false});
  Run(client->GetAsync<RecordPtr>("api/v1/t"));
  auto second = Run(client->GetAsync<RecordPtr>("api/v1/t"));
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  // Comparing the whole list shows both halves: the number was announced once, and "soon" added
  // nothing while its request still succeeded.
  EXPECT_EQ(log->serverTimes, std::vector<std::int64_t>{1700000000});
}

// ---- Refresh and resend -------------------------------------------------------------------------

TEST_F(ApiClientTest, RefusedRequestRefreshesOnceAndResendsTheSameBodyWithTheNewBearer) {
  SignIn();
  // Kept as text now, because the refresh replaces the client's current token.
  const std::string oldBearer = "Bearer " + client->CurrentToken().accessToken;
  // Refuses once. The resent request falls through to the 200 scripted next.
  server.Script("POST", "api/v1/lineup", {401, {}, "", "", {}, false, 1});
  server.Script("POST", "api/v1/lineup", {200, {}, R"({"value": 9})"});
  nlohmann::ordered_json body = {{"slot", 3}, {"player", 77}};
  auto task = Run(client->PostAsync<RecordPtr>("api/v1/lineup", &body));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result()->value, 9);
  auto posts = server.RequestsTo("api/v1/lineup");
  ASSERT_EQ(posts.size(), 2u);
  // The resend carries the same bytes, key order included: slot stays ahead of player.
  EXPECT_EQ(posts[0].body, posts[1].body);
  EXPECT_EQ(posts[1].Header("Content-Type"), "application/json");
  EXPECT_EQ(posts[0].Header("Authorization"), oldBearer);
  EXPECT_EQ(posts[1].Header("Authorization"), "Bearer " + client->CurrentToken().accessToken);
  EXPECT_NE(posts[0].Header("Authorization"), posts[1].Header("Authorization"));
  // SignIn emptied the record, so the one token request counted here is the refresh.
  EXPECT_EQ(server.RequestsTo("api/token").size(), 1u);
  // Refresh and resend run inside the refused request, so its own "completed ... 401" is the last
  // line, after the 200 of the resend. "token updated" comes before the token request completes.
  EXPECT_EQ(log->lines, (std::vector<std::string>{
                            "started POST /api/v1/lineup", "started POST /api/token", "token updated",
                            "completed /api/token 200", "started POST /api/v1/lineup", "completed /api/v1/lineup 200",
                            "completed /api/v1/lineup 401"}));
}

TEST_F(ApiClientTest, RefusedTwiceIsUnauthorizedAfterExactlyOneRefresh) {
  SignIn();
  // Without a count the script keeps answering, so it refuses the original request and the resend
  // alike.
  server.Script("GET", "api/v1/me", {403, {}, ""});
  auto task = Run(client->GetAsync<RecordPtr>("api/v1/me"));
  EXPECT_TRUE(Fails<Engine::UnauthorizedAccessException>(task));
  // The second refusal must end the call. One grant and two sends show that it starts no further
  // refresh.
  EXPECT_EQ(server.RequestsTo("api/token").size(), 1u);
  EXPECT_EQ(server.RequestsTo("api/v1/me").size(), 2u);
}

TEST_F(ApiClientTest, RequestsRefusedTogetherShareOneRefresh) {
  SignIn();
  server.Script("GET", "api/v1/a", {401, {}, "", "", {}, false, 1});
  server.Script("GET", "api/v1/a", {200, {}, R"({"value": 1})"});
  server.Script("GET", "api/v1/b", {401, {}, "", "", {}, false, 1});
  server.Script("GET", "api/v1/b", {200, {}, R"({"value": 2})"});
  // Both calls start before either is awaited, so the two refusals overlap. Run one after the
  // other, each would bring a refresh of its own.
  auto a = client->GetAsync<RecordPtr>("api/v1/a");
  auto b = client->GetAsync<RecordPtr>("api/v1/b");
  Run(a);
  Run(b);
  ASSERT_TRUE(a.IsCompletedSuccessfully());
  ASSERT_TRUE(b.IsCompletedSuccessfully());
  // 1 + 2 = 3 only if both resends got their own answers.
  EXPECT_EQ(a.Result()->value + b.Result()->value, 3);
  // The server rotates refresh tokens: a second grant with the old one would have been refused.
  EXPECT_EQ(server.RequestsTo("api/token").size(), 1u);
}

// ---- Sign-in and tokens -------------------------------------------------------------------------

// The pair is written off the main thread: a sign-in completes only once it is in the file, and a
// pair that cannot be stored fails the sign-in.
TEST_F(ApiClientTest, ASignInIsDoneOnlyOnceItsPairIsStoredAndFailsWhenItCannotBe) {
  const std::string file = engine.PersistentPath() + "/credentials.store";
  auto token = Run(client->AuthenticateAsync("coach", "pw"));
  ASSERT_TRUE(token.IsCompletedSuccessfully());
  ASSERT_TRUE(token.Result().has_value());
  {
    // A second store opened on the same file shows that the pair is on disk and not just in
    // memory. The block closes it before the file is removed.
    Engine::CredentialStore onDisk(file);
    EXPECT_EQ(onDisk.Get("com.quorvane.accesstoken.127.0.0.1"), token.Result()->accessToken);
    EXPECT_EQ(onDisk.Get("com.quorvane.refreshtoken.127.0.0.1"), token.Result()->refreshToken);
  }
  EXPECT_TRUE(log->Has("token updated"));

  // A folder where the file was makes the store's rename fail.
  std::filesystem::remove(file);
  std::filesystem::create_directories(std::filesystem::path(file) / "blocker");
  auto refused = Run(client->ReAuthenticateAsync());
  // The task has to end, but as a failure, so this asks for IsCompleted and leaves the exception
  // to Result().
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_THROW(refused.Result(), Engine::StorageException);
  // The store in memory still holds the first refresh token: the write that failed did not replace
  // it.
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.refreshtoken.127.0.0.1"), token.Result()->refreshToken);
  // The folder has a child, and a plain remove refuses a folder that is not empty.
  std::filesystem::remove_all(file);
}

TEST_F(ApiClientTest, GrantsSendTheirFormFieldsInOrderAndStoreTheTokenPerHost) {
  EXPECT_FALSE(client->IsAuthenticated());
  auto token = Run(client->AuthenticateAsync("coach", "pw"));
  ASSERT_TRUE(token.Result().has_value());
  EXPECT_TRUE(client->IsAuthenticated());
  // The record is not cleared in this test: index 0 is the password grant, index 1 the refresh.
  auto grant = server.RequestsTo("api/token").at(0);
  std::vector<std::string> names;
  for (const auto& [name, value] : grant.form) names.push_back(name);
  // The list is compared whole, so an added, missing or reordered field fails the test.
  EXPECT_EQ(names, (std::vector<std::string>{"username", "password", "grant_type", "client_id", "client_secret"}));
  EXPECT_EQ(grant.Field("grant_type"), "password");
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.accesstoken.127.0.0.1"), token.Result()->accessToken);
  EXPECT_EQ(Engine::ProtectedCredentials::Get("com.quorvane.refreshtoken.127.0.0.1"), token.Result()->refreshToken);

  auto refreshed = Run(client->ReAuthenticateAsync());
  ASSERT_TRUE(refreshed.Result().has_value());
  auto refresh = server.RequestsTo("api/token").at(1);
  names.clear();
  for (const auto& [name, value] : refresh.form) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"refresh_token", "grant_type", "client_id", "client_secret"}));
  // The refresh sends the token from the first pair, which the answer then replaces.
  EXPECT_EQ(refresh.Field("refresh_token"), token.Result()->refreshToken);

  // A client built later for the same host starts signed in.
  EXPECT_EQ(MakeClient(server.BaseUrl())->CurrentToken(), *refreshed.Result());
}

TEST_F(ApiClientTest, RegistrationBodyAndItsToken) {
  auto token = Run(client->RegisterAsync());
  ASSERT_TRUE(token.IsCompletedSuccessfully());
  ASSERT_TRUE(token.Result().has_value());
  // Compared as text, so key order and the absence of blanks count too.
  EXPECT_EQ(server.RequestsTo("api/register").at(0).body,
            R"({"userName":"ewj441","clientId":"vnt-test","clientSecret":"test-secret"})");
  // Registration alone signs the client in; no separate grant is called for.
  EXPECT_TRUE(client->IsAuthenticated());
}

TEST_F(ApiClientTest, SignInRefusalsAtTheTokenEndpoint) {
  SignIn();
  // A copy of the signed-in token. Neither the suspension nor the excluded version may change it.
  const OAuthToken before = client->CurrentToken();
  server.SuspendAccount("coach", R"({"code":"authentication-userissuspended","startTimestamp":10,"endTimestamp":0,
    "suspensionTypeKey":"cheating","claims":[{"id":1,"userId":42,"type":"user","value":"42","createdTimestamp":5}]})");
  auto suspended = Run(client->AuthenticateAsync("coach", "pw"));
  // A suspension is no failure of the task: it completes without a token, and the details go out
  // on the bus.
  ASSERT_TRUE(suspended.IsCompletedSuccessfully());
  EXPECT_FALSE(suspended.Result().has_value());  // no token: not signed in
  ASSERT_EQ(log->suspensions.size(), 1u);
  EXPECT_EQ(log->suspensions[0].suspensionTypeKey, "cheating");
  EXPECT_EQ(log->suspensions[0].GetUserId(), 42);
  EXPECT_EQ(client->CurrentToken(), before);

  auto wrongPassword = Run(client->AuthenticateAsync("nobody", "x"));
  // An unknown account does fail the task, unlike the suspension above and the excluded version
  // below.
  EXPECT_THROW(wrongPassword.Result(), ApiValidationException);

  // Excludes the version this test itself reports, so the next sign-in meets that refusal. SignIn
  // emptied the lines, so "excluded version" can only have been logged after it.
  server.SetExcludedAppVersion(Engine::Application::version());
  auto excluded = Run(client->AuthenticateAsync("coach", "pw"));
  ASSERT_TRUE(excluded.IsCompletedSuccessfully());
  EXPECT_FALSE(excluded.Result().has_value());
  EXPECT_TRUE(log->Has("excluded version"));
  EXPECT_EQ(client->CurrentToken(), before);
}

TEST_F(ApiClientTest, SecretsNeverTravelInRequestMessages) {
  Run(client->AuthenticateAsync("coach", "pw"));
  ASSERT_FALSE(log->started.empty());
  // The grant is the first request of this test. SignIn is not used here, because it would clear
  // the entry being examined.
  const auto& grant = log->started[0];
  ASSERT_TRUE(grant.body.has_value());
  for (const auto& [name, value] : *grant.body) {
    if (name == "password" || name == "client_secret") {
      EXPECT_EQ(value, "[redacted]") << name;
    }
  }
  server.Script("GET", "api/v1/anything", {200, {{"Set-Cookie", "session=abc123; HttpOnly"}}, "{}"});
  Run(client->GetAsync<RecordPtr>("api/v1/anything"));
  // back() is the GET just made, which carries the bearer from the sign-in.
  for (const auto& [name, values] : log->started.back().headers) {
    if (name == "Authorization") {
      EXPECT_EQ(values, std::vector<std::string>{"[redacted]"});
    }
  }
  // The session cookie a server sets is a secret as well.
  ASSERT_FALSE(log->completed.empty());
  ASSERT_TRUE(log->completed.back().headers.has_value());
  // Guards against a loop that finds nothing: the header's name has to stay in the message, with
  // only its value replaced.
  bool sawCookie = false;
  for (const auto& [name, values] : *log->completed.back().headers) {
    if (name != "Set-Cookie") continue;
    sawCookie = true;
    EXPECT_EQ(values, std::vector<std::string>{"[redacted]"});
  }
  EXPECT_TRUE(sawCookie);
}

TEST_F(ApiClientTest, APathThatMakesNoAddressFailsTheTaskNotTheCall) {
  Task<RecordPtr> task;
  // The blank and the line break keep the path from forming an address. The call still returns
  // normally.
  EXPECT_NO_THROW(task = client->GetAsync<RecordPtr>("api/v1/x y\n"));
  // Checked without Run: the task has already failed when the call returns.
  EXPECT_TRUE(task.IsFaulted());
}

TEST_F(ApiClientTest, EndpointsMustBeHttpsExceptOnLoopback) {
  // The address is checked while the client is being built, so the refusal comes before any
  // request exists.
  EXPECT_THROW(MakeClient("http://api.example.org/"), Engine::ArgumentException);
  EXPECT_NO_THROW(MakeClient("https://api.example.org"));
  EXPECT_NO_THROW(MakeClient("http://localhost:8080"));
}

TEST_F(ApiClientTest, ChangingTheBaseAddressDropsTheAuthorizationHeader) {
  SignIn();
  // The new address equals the old one, so it is the call itself that drops the header, not a
  // difference in host.
  client->ChangeBaseURL(server.BaseUrl());
  Run(client->GetAsync<RecordPtr>("api/v1/me"));
  EXPECT_FALSE(server.RequestsTo("api/v1/me").at(0).Header("Authorization").has_value());
}

// ---- Request factory ----------------------------------------------------------------------------

TEST_F(ApiClientTest, RequestFactoryJoinsAddressesAndBuildsBodies) {
  ApiRequestFactory factory;
  const std::string base = "https://api.example.org/";
  // The base ends in a slash and the path begins with one; the result has a single slash there,
  // and the query is left as it is.
  EXPECT_EQ(factory.CreateRequest(base, "/api/v1/x?a=1&b=2", Engine::HTTPMethods::Get, nullptr)->GetUri().text,
            "https://api.example.org/api/v1/x?a=1&b=2");
  // Just one slash is dropped at the join, so "//x" keeps a double slash.
  EXPECT_EQ(factory.CreateRequest(base, "//x", Engine::HTTPMethods::Get, nullptr)->GetUri().text,
            "https://api.example.org//x");
  EXPECT_THROW(factory.CreateRequest("", "api/v1/x", Engine::HTTPMethods::Get, nullptr), Engine::FormatException);

  // Null data and empty data differ. Null gives neither a body nor a Content-Type, while empty
  // bytes give no body but still name the type.
  auto noData = factory.CreateJsonRequest(base, "x", Engine::HTTPMethods::Post, nullptr, nullptr);
  EXPECT_FALSE(noData->RawData.has_value());
  for (const auto& [name, value] : noData->Headers()) EXPECT_NE(name, "Content-Type");
  auto noBytes = factory.CreateJsonRequest(base, "x", Engine::HTTPMethods::Post, nullptr, JsonBytes{});
  EXPECT_FALSE(noBytes->RawData.has_value());
  EXPECT_EQ(noBytes->Headers().at(0), (std::pair<std::string, std::string>{"Content-Type", "application/json"}));
  TextMap headers{{"AppVersion", "1.0"}, {"os", "1"}};
  auto tagged = factory.CreateRequest(base, "x", Engine::HTTPMethods::Get, &headers);
  EXPECT_EQ(tagged->Headers(), (Engine::HeaderList{{"AppVersion", "1.0"}, {"os", "1"}}));
  // The tag has a fixed length, and two requests to the same address still get different ones.
  EXPECT_EQ(tagged->Tag.size(), 36u);
  EXPECT_NE(tagged->Tag, factory.CreateRequest(base, "x", Engine::HTTPMethods::Get, nullptr)->Tag);
}

TEST_F(ApiClientTest, AwaitingMapsFinalStates) {
  ApiRequestFactory factory;
  server.Script("GET", "missing", {404, {}, R"({"why":"gone"})"});
  auto request = factory.CreateRequest(server.BaseUrl(), "missing", Engine::HTTPMethods::Get, nullptr);
  // At this level a 404 is an exception with its status code; the null answer for a missing record
  // belongs to the client above.
  auto failed = Run(factory.GetAsStringAsync(request));
  try {
    failed.Result();
    // Reached only if Result() did not throw.
    FAIL();
  } catch (const Engine::HTTPTransportException& e) {
    EXPECT_EQ(e.Message(), "Request finished Successfully, but the server sent an error.");
    EXPECT_EQ(e.StatusCode, 404);
  }
  ASSERT_NE(request->Response(), nullptr);  // still readable
  EXPECT_EQ(request->Response()->DataAsText(), R"({"why":"gone"})");

  // The delay keeps both requests under way long enough to be stopped.
  server.Script("GET", "slow", {200, {}, "{}", "application/json", std::chrono::milliseconds(2000)});
  Engine::CancellationTokenSource cancel;
  auto slow = factory.CreateRequest(server.BaseUrl(), "slow", Engine::HTTPMethods::Get, nullptr);
  auto aborted = factory.GetAsStringAsync(slow);
  auto withToken = HttpRequestTaskExtensions::GetStringAsync(
      factory.CreateRequest(server.BaseUrl(), "slow", Engine::HTTPMethods::Get, nullptr), cancel.Token());
  // Two ways to stop a request: aborting it directly and cancelling the token given to the call.
  // Both must end the task as cancelled, not as failed.
  slow->Abort();
  cancel.Cancel();
  Run(aborted);
  Run(withToken);
  EXPECT_TRUE(aborted.IsCanceled());
  EXPECT_TRUE(withToken.IsCanceled());

  // Awaiting a request that is under way does not send it again.
  server.ClearRecord();
  auto once = factory.CreateRequest(server.BaseUrl(), "once", Engine::HTTPMethods::Get, nullptr);
  // The first task is dropped on purpose. The second call gets the same request object and has to
  // join the send already begun. No answer is scripted, since only the number of requests matters.
  factory.GetAsStringAsync(once);
  auto again = Run(factory.GetAsStringAsync(once));
  EXPECT_EQ(server.RequestsTo("once").size(), 1u);
}
