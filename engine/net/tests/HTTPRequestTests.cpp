/*
 * Sends HTTP requests to small local servers and checks what reached the server, the state each
 * request ended in and how often its callback ran. A test prepares a request, sends it and pumps
 * the engine, because outcomes wait in the main queue until a frame delivers them. Several tests
 * hold back that frame on purpose, to abort a request or stop the engine while an outcome is still
 * queued. Server handlers record into shared fields from their own threads, so those fields are
 * atomic or behind a mutex; callback results need neither, since callbacks run on the test thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/net/HTTPRequest.h"
#include "engine/net/tests/LoopbackServer.h"
#include "engine/testing/EngineHarness.h"

namespace {

using namespace std::chrono_literals;
namespace HTTPManager = Engine::HTTPManager;
using Engine::HTTPMethods;
using Engine::HTTPRequest;
using Engine::HTTPRequestStates;
using Engine::HTTPResponse;
using Engine::HTTPTransportException;
namespace MainThread = Engine::MainThread;
using Engine::Testing::EngineHarness;
using Engine::Testing::LoopbackServer;

// What the server saw of the last request to /echo.
struct Seen {
  std::string method;
  std::string body;
  std::string contentType;
  // Kept apart from contentType because a missing header and an empty one both read as an empty
  // string.
  bool hasContentType = false;
  std::vector<std::pair<std::string, std::string>> fields;  // decoded, in body order
};

// Splits a form body at each '&' and each pair at its first '='. For "a=1&b" the first pair ends
// at 3 and the second starts at 4; with no further '&' it ends at 5, and start becomes 6, which
// stops the loop. A pair without '=' gives its whole text as the name and an empty value.
// Duplicates stay, in body order.
std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  size_t start = 0;
  while (start < body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const size_t eq = pair.find('=');
    // Decoding comes after splitting, so an escaped %26 or %3D inside a value is not taken for a
    // separator. The flag also turns '+' into a space.
    fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                        eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
    start = end + 1;
  }
  return fields;
}

class HTTPRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server_.server();
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    // One handler serves every /echo route. It fills seen_ under the lock because it runs on a
    // server thread while the test reads from its own.
    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      seen_.method = req.method;
      seen_.body = req.body;
      seen_.hasContentType = req.has_header("Content-Type");
      seen_.contentType = req.get_header_value("Content-Type");
      seen_.fields = DecodeForm(req.body);
      res.set_content("echoed", "text/plain");
    };
    // cpp-httplib also sends HEAD requests to the GET handlers, so this route covers the HEAD case
    // as well.
    s.Get("/echo", echo);
    s.Post("/echo", echo);
    s.Put("/echo", echo);
    s.Patch("/echo", echo);
    s.Delete("/echo", echo);
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such thing", "text/plain");
    });
    s.Get("/headers", [](const httplib::Request&, httplib::Response& res) {
      // set_header adds a line instead of replacing one, so X-Dup goes out twice, in this order.
      res.set_header("X-Dup", "one");
      res.set_header("X-Dup", "two");
      res.set_header("X-Single", "only");
      res.set_content("", "text/plain");
    });
    s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    s.Get("/count", [this](const httplib::Request&, httplib::Response& res) {
      ++counted_;
      res.set_content("counted", "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Raised before waiting at the gate, so a test knows the request has arrived while the
      // answer is still held back.
      ++slowArrived_;
      server_.gate.Wait();
      res.set_content("late", "text/plain");
    });
    server_.Start();
    HTTPManager::Setup();
  }

  void TearDown() override {
    // The server stops first. The count can be read even in a test that has already destroyed its
    // engine, as it is asked of HTTPManager and not of the harness.
    server_.Stop();
    EXPECT_EQ(HTTPManager::ActiveRequestCount(), 0u);
  }

  std::shared_ptr<HTTPRequest> Make(const std::string& url, HTTPMethods method = HTTPMethods::Get) {
    return std::make_shared<HTTPRequest>(url, method);
  }

  // Sends and pumps the engine until the callback ran.
  void Run(const std::shared_ptr<HTTPRequest>& request) {
    // Replaces whatever callback the request had. The wait below ends as soon as callbacks_ is
    // above zero, so a test that runs several requests must set it to 0 before each one; otherwise
    // Run returns at once with the request unfinished.
    request->Callback = [this](HTTPRequest&, HTTPResponse*) { ++callbacks_; };
    request->Send();
    ASSERT_TRUE(engine_->PumpUntil([&] { return callbacks_ > 0; }, 5s));
  }

  // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
  Seen LastSeen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

  // A pointer, because the shutdown test destroys the engine while the fixture lives on.
  std::unique_ptr<EngineHarness> engine_ = std::make_unique<EngineHarness>();
  LoopbackServer server_;
  std::mutex mutex_;
  Seen seen_;
  std::atomic<int> counted_{0};
  std::atomic<int> slowArrived_{0};
  // A plain int is enough: callbacks run on the thread that pumps the engine, which is the test's
  // own.
  int callbacks_ = 0;
};

TEST_F(HTTPRequestTest, CompletionArrivesThroughTheMainQueue) {
  auto request = Make(server_.Url("/hello"));
  std::thread::id callbackThread;
  bool onMain = false;
  HTTPResponse* given = nullptr;
  request->Callback = [&](HTTPRequest& r, HTTPResponse* response) {
    callbackThread = std::this_thread::get_id();
    onMain = MainThread::IsCurrent();
    given = response;
    EXPECT_EQ(&r, request.get());
    ++callbacks_;
  };
  request->Send();
  // Send only queues the request. The state moves on when a frame runs the queued entries, not
  // when the transport makes progress.
  EXPECT_EQ(request->State(), HTTPRequestStates::Queued);

  // Without a frame the outcome waits in the main queue and the request is untouched.
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (MainThread::PendingCount() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(MainThread::PendingCount(), 2u);  // "processing", then the completion
  EXPECT_EQ(request->State(), HTTPRequestStates::Queued);
  EXPECT_EQ(callbacks_, 0);

  // A single frame runs both entries, so the request goes from Queued through Processing to
  // Finished within it and the callback runs once.
  engine_->RunFrames(1);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_TRUE(onMain);
  EXPECT_EQ(request->State(), HTTPRequestStates::Finished);
  ASSERT_NE(request->Response(), nullptr);
  // The callback receives the request's own response object, not a copy of it.
  EXPECT_EQ(given, request->Response());
  EXPECT_EQ(request->Response()->StatusCode, 200);
  EXPECT_EQ(request->Response()->Message, "OK");
  EXPECT_EQ(request->Response()->DataAsText(), "hello");
  EXPECT_FALSE(request->Response()->IsFromCache);
  EXPECT_EQ(request->Exception(), nullptr);
}

// Each case sends one request to /echo and compares what the server saw. Together they fix three
// rules: GET and HEAD send no body, fields become a form body that brings its own Content-Type,
// and raw data goes out unchanged with no type unless the caller sets one.
TEST_F(HTTPRequestTest, MethodsAndBodiesReachTheServer) {
  struct Case {
    const char* name;
    HTTPMethods method;
    std::function<void(HTTPRequest&)> prepare;
    std::string method_seen;
    std::string body;
    std::optional<std::string> contentType;  // none: no Content-Type header
  };
  // The ü makes this a check on bytes as well: raw data must not be escaped or converted on its
  // way.
  const std::string json = R"({"name":"Jürgen","count":3})";
  const std::vector<Case> cases = {
      {"GET", HTTPMethods::Get, [](HTTPRequest&) {}, "GET", "", std::nullopt},
      {"HEAD", HTTPMethods::Head, [](HTTPRequest& r) { r.AddField("not", "sent"); }, "HEAD", "", std::nullopt},
      {"POST without body", HTTPMethods::Post, [](HTTPRequest&) {}, "POST", "", std::nullopt},
      {"POST form", HTTPMethods::Post,
       [](HTTPRequest& r) {
         // ü is two bytes in UTF-8 and goes out as %C3%BC; the space becomes %20, not '+'.
         r.AddField("name", "Jürgen M");
         // The value's own '&', '=', '+' and '%' become %26, %3D, %2B and %25, so the server can't
         // mistake them for form syntax.
         r.AddField("odd", "a&b=c+d%");
         // An empty value still sends its name, as "empty=".
         r.AddField("empty", "");
       },
       "POST", "name=J%C3%BCrgen%20M&odd=a%26b%3Dc%2Bd%25&empty=", "application/x-www-form-urlencoded"},
      {"PUT JSON", HTTPMethods::Put,
       [&](HTTPRequest& r) {
         r.SetHeader("Content-Type", "application/json");
         r.RawData = json;
       },
       "PUT", json, "application/json"},
      {"PATCH raw without type", HTTPMethods::Patch, [&](HTTPRequest& r) { r.RawData = json; }, "PATCH", json,
       std::nullopt},
      {"DELETE with body", HTTPMethods::Delete,
       [&](HTTPRequest& r) {
         r.SetHeader("Content-Type", "application/json");
         r.RawData = json;
       },
       "DELETE", json, "application/json"},
      {"DELETE", HTTPMethods::Delete, [](HTTPRequest&) {}, "DELETE", "", std::nullopt},
      {"raw body wins over fields", HTTPMethods::Post,
       [](HTTPRequest& r) {
         // Once RawData is set the fields are dropped, not appended, and the form Content-Type
         // goes with them.
         r.AddField("ignored", "1");
         r.SetHeader("Content-Type", "text/plain");
         r.RawData = "raw";
       },
       "POST", "raw", "text/plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Run waits for the count to rise from zero, and the case before left it at 1.
    callbacks_ = 0;
    auto request = Make(server_.Url("/echo"), c.method);
    c.prepare(*request);
    Run(request);
    ASSERT_EQ(request->State(), HTTPRequestStates::Finished);
    EXPECT_EQ(request->Response()->StatusCode, 200);
    const Seen seen = LastSeen();
    EXPECT_EQ(seen.method, c.method_seen);
    EXPECT_EQ(seen.body, c.body);
    // Checked for absence too, because curl labels a posted body as a form unless told otherwise.
    EXPECT_EQ(seen.hasContentType, c.contentType.has_value());
    if (c.contentType) {
      EXPECT_EQ(seen.contentType, *c.contentType);
    }
  }

  // Form fields arrive decoded and in the order they were added.
  callbacks_ = 0;
  auto form = Make(server_.Url("/echo"), HTTPMethods::Post);
  form->AddField("z", "last name first");
  form->AddField("a", "ü&=");
  // The second "z" must stay a field of its own behind "a", which storing the fields in a map
  // would not give.
  form->AddField("z", "again");
  Run(form);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"z", "last name first"}, {"a", "ü&="}, {"z", "again"}};
  EXPECT_EQ(LastSeen().fields, expected);
}

// Looks at the raw bytes, since a parsing server would hide the order of headers, the case of
// their names and the exact request line.
TEST_F(HTTPRequestTest, RequestGoesOutAsWritten) {
  Engine::Testing::RawResponder peer("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
  auto request = Make(peer.Url("/path?q=1"), HTTPMethods::Post);
  request->AddHeader("X-First", "1");
  request->AddHeader("X-Second", "2");
  request->AddHeader("x-first", "again");
  request->SetHeader("X-FIRST", "replaced");  // takes the first one's place, drops the other
  // curl reads a header given as a name and a bare colon as an order to leave it out, so an empty
  // value needs special treatment to reach the wire.
  request->AddHeader("X-Empty", "");
  request->RawData = std::string(4096, 'b');  // large enough for curl to ask "Expect: 100-continue"
  Run(request);
  ASSERT_EQ(request->State(), HTTPRequestStates::Finished);
  EXPECT_EQ(request->Response()->StatusCode, 204);
  EXPECT_EQ(request->Headers(), (Engine::HeaderList{{"X-FIRST", "replaced"}, {"X-Second", "2"}, {"X-Empty", ""}}));

  const std::string wire = peer.Received();
  // rfind from position 0 can only match at the very start, so this is a prefix test.
  EXPECT_EQ(wire.rfind("POST /path?q=1 HTTP/1.1\r\n", 0), 0u) << wire;
  // The leading line break ties the match to the start of a header line, so the text can't be
  // found inside another value.
  const size_t first = wire.find("\r\nX-FIRST: replaced\r\n");
  const size_t second = wire.find("\r\nX-Second: 2\r\n");
  EXPECT_NE(first, std::string::npos) << wire;
  EXPECT_NE(second, std::string::npos) << wire;
  // The two checks for npos above are needed: npos is the largest size_t, so a missing second
  // header would satisfy this comparison.
  EXPECT_LT(first, second);
  EXPECT_EQ(wire.find("again"), std::string::npos);
  EXPECT_NE(wire.find("\r\nX-Empty:"), std::string::npos) << wire;
  // With that header the client would first wait for an interim answer, which this peer doesn't
  // send.
  EXPECT_EQ(wire.find("Expect:"), std::string::npos) << wire;
  EXPECT_EQ(wire.find("Content-Type:"), std::string::npos) << wire;
  // The body must follow the blank line directly and in full, all 4096 bytes.
  EXPECT_NE(wire.find("\r\n\r\n" + std::string(4096, 'b')), std::string::npos);
}

// Finished means that an answer came, not that it was a good one. A 404 has its response, body and
// no exception; callers ask IsSuccess or the status code.
TEST_F(HTTPRequestTest, AnyStatusFinishesWithTheResponseAttached) {
  auto missing = Make(server_.Url("/missing"));
  Run(missing);
  EXPECT_EQ(missing->State(), HTTPRequestStates::Finished);
  ASSERT_NE(missing->Response(), nullptr);
  EXPECT_EQ(missing->Response()->StatusCode, 404);
  EXPECT_EQ(missing->Response()->Message, "Not Found");
  EXPECT_EQ(missing->Response()->DataAsText(), "no such thing");
  EXPECT_FALSE(missing->Response()->IsSuccess());
  EXPECT_EQ(missing->Exception(), nullptr);

  // Redirects are answers too: not followed.
  callbacks_ = 0;
  auto redirect = Make(server_.Url("/redirect"));
  Run(redirect);
  EXPECT_EQ(redirect->State(), HTTPRequestStates::Finished);
  EXPECT_EQ(redirect->Response()->StatusCode, 302);
  // The header is looked up in lower case on purpose, as lookups ignore case.
  EXPECT_EQ(redirect->Response()->GetFirstHeaderValue("location"), "/hello");
}

TEST_F(HTTPRequestTest, ResponseHeadersKeepOrderAndDuplicatesAndIgnoreCase) {
  auto request = Make(server_.Url("/headers"));
  Run(request);
  // The reference points into the request, which has to stay alive while it is used.
  const HTTPResponse& response = *request->Response();
  EXPECT_EQ(response.GetHeaderValues("x-dup"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(response.GetFirstHeaderValue("X-DUP"), "one");
  EXPECT_EQ(response.GetFirstHeaderValue("x-single"), "only");
  // An absent header gives nullopt, which keeps it apart from a header sent with an empty value.
  EXPECT_EQ(response.GetFirstHeaderValue("X-Absent"), std::nullopt);
  EXPECT_TRUE(response.GetHeaderValues("X-Absent").empty());
  // Names as sent.
  bool found = false;
  // Lookups ignore case, but the stored names keep the spelling of the server, so this compares
  // exactly.
  for (const auto& [name, value] : response.Headers) found = found || name == "X-Single";
  EXPECT_TRUE(found);
}

TEST_F(HTTPRequestTest, OnlyTheFinalResponseBlockCounts) {
  // The answer holds two header blocks. The 100 block is interim, and its status and headers must
  // be gone once the 418 block arrives.
  Engine::Testing::RawResponder peer(
      "HTTP/1.1 100 Continue\r\nX-Interim: yes\r\n\r\n"
      "HTTP/1.1 418 I'm a teapot\r\nX-Final: yes\r\nX-Folded: first\r\n  second\r\nContent-Length: 2\r\n"
      "Connection: close\r\n\r\nok");
  auto request = Make(peer.Url("/"), HTTPMethods::Post);
  request->RawData = "x";
  Run(request);
  ASSERT_EQ(request->State(), HTTPRequestStates::Finished);
  const HTTPResponse& response = *request->Response();
  EXPECT_EQ(response.StatusCode, 418);
  EXPECT_EQ(response.Message, "I'm a teapot");
  EXPECT_EQ(response.Data, "ok");
  EXPECT_EQ(response.GetFirstHeaderValue("X-Interim"), std::nullopt);
  EXPECT_EQ(response.GetFirstHeaderValue("X-Final"), "yes");
  // A line that begins with white space continues the one before. The line break and the two
  // spaces shrink to one space.
  EXPECT_EQ(response.GetFirstHeaderValue("X-Folded"), "first second");
  // X-Final, X-Folded, Content-Length and Connection: the folded line adds no entry and X-Interim
  // is not among them.
  EXPECT_EQ(response.Headers.size(), 4u);
}

TEST_F(HTTPRequestTest, SendingTwiceSendsOnce) {
  auto request = Make(server_.Url("/count"));
  request->Send();
  // Run sets the callback after the first Send. That is early enough, because no frame has run
  // that could deliver the outcome.
  Run(request);  // its Send is the second
  // The third Send comes after the end: a finished request can't be used again.
  request->Send();
  // Extra frames give a stray second completion the chance to show itself before the counts are
  // checked.
  engine_->RunFrames(3);
  EXPECT_EQ(counted_.load(), 1);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(request->State(), HTTPRequestStates::Finished);
}

TEST_F(HTTPRequestTest, AbortEndsASlowTransferAsAborted) {
  auto request = Make(server_.Url("/slow"));
  std::vector<HTTPRequestStates> seen;
  HTTPResponse unset;  // a response the callback cannot give: it must write nullptr over it
  HTTPResponse* given = &unset;
  request->Callback = [&](HTTPRequest& r, HTTPResponse* response) {
    seen.push_back(r.State());
    given = response;
    ++callbacks_;
  };
  request->Send();
  // The transport marks the request processing before it goes out.
  ASSERT_TRUE(engine_->PumpUntil(
      [&] { return slowArrived_ > 0 && request->State() == HTTPRequestStates::Processing; }, 5s));

  // The state changes inside the call, while the callback waits for a frame. Code that aborts is
  // therefore not entered again by its own callback.
  request->Abort();
  EXPECT_EQ(request->State(), HTTPRequestStates::Aborted);
  EXPECT_EQ(callbacks_, 0);  // delivered through the main queue, not inside Abort
  ASSERT_TRUE(engine_->PumpUntil([&] { return callbacks_ > 0; }, 5s));
  server_.gate.Open();  // a late answer changes nothing
  engine_->PumpUntil([] { return false; }, 100ms);
  // A second Abort on an ended request must not queue a second callback; seen would then hold two
  // entries.
  request->Abort();
  engine_->RunFrames(2);

  EXPECT_EQ(seen, std::vector<HTTPRequestStates>{HTTPRequestStates::Aborted});
  EXPECT_EQ(given, nullptr);
  EXPECT_EQ(request->Response(), nullptr);
  EXPECT_EQ(request->State(), HTTPRequestStates::Aborted);
}

TEST_F(HTTPRequestTest, AbortWinsOverAnOutcomeStillInTheQueue) {
  auto request = Make(server_.Url("/hello"));
  std::vector<HTTPRequestStates> seen;
  request->Callback = [&](HTTPRequest& r, HTTPResponse*) { seen.push_back(r.State()); };
  request->Send();
  // Waits without pumping until the transfer is over and its outcome is queued, which is the
  // moment this test is about.
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (MainThread::PendingCount() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(MainThread::PendingCount(), 2u);

  // The successful outcome is already in the queue and will still run after this. It has to notice
  // that the request has ended and leave state, response and callback alone.
  request->Abort();
  engine_->RunFrames(3);
  EXPECT_EQ(seen, std::vector<HTTPRequestStates>{HTTPRequestStates::Aborted});
  EXPECT_EQ(request->State(), HTTPRequestStates::Aborted);
  EXPECT_EQ(request->Response(), nullptr);
}

TEST_F(HTTPRequestTest, AbortBeforeSendEndsWithoutATransfer) {
  auto request = Make(server_.Url("/count"));
  std::vector<HTTPRequestStates> seen;
  request->Callback = [&](HTTPRequest& r, HTTPResponse*) { seen.push_back(r.State()); };
  // Aborting a request that was not sent still ends it and still owes the caller one callback.
  request->Abort();
  EXPECT_EQ(request->State(), HTTPRequestStates::Aborted);
  request->Send();  // no longer initial: nothing
  engine_->PumpUntil([&] { return !seen.empty(); }, 5s);
  engine_->RunFrames(3);
  EXPECT_EQ(seen, std::vector<HTTPRequestStates>{HTTPRequestStates::Aborted});
  // The server's count shows that the later Send started no transfer.
  EXPECT_EQ(counted_.load(), 0);
}

TEST_F(HTTPRequestTest, AbortAfterTheCallbackDoesNothing) {
  auto request = Make(server_.Url("/hello"));
  Run(request);
  // Once the callback ran the outcome is final: the request stays Finished and keeps its response.
  request->Abort();
  engine_->RunFrames(3);
  EXPECT_EQ(request->State(), HTTPRequestStates::Finished);
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(request->Response()->DataAsText(), "hello");
}

TEST_F(HTTPRequestTest, TransferFailuresEndInTheirStates) {
  {
    SCOPED_TRACE("accepted but never answered");
    // The connection is made, so the connect time-out is met and only the 300 ms for the whole
    // request can end it.
    Engine::Testing::SilentListener silent;
    auto request = Make(silent.Url("/"));
    request->Timeout = 300ms;
    callbacks_ = 0;
    Run(request);
    EXPECT_EQ(request->State(), HTTPRequestStates::TimedOut);
    EXPECT_EQ(request->Response(), nullptr);
    // Stages that took place before the time-out are kept even though there is no response.
    EXPECT_FALSE(request->Timing().empty());
  }
  {
    SCOPED_TRACE("connection refused");
    auto request = Make("http://127.0.0.1:" + std::to_string(Engine::Testing::ClosedPort()) + "/");
    callbacks_ = 0;
    Run(request);
    EXPECT_EQ(request->State(), HTTPRequestStates::Error);
    EXPECT_EQ(request->Response(), nullptr);
    ASSERT_NE(request->Exception(), nullptr);
    try {
      std::rethrow_exception(request->Exception());
    } catch (const HTTPTransportException& e) {
      // The message has to name the host, so that a log line tells which connection failed.
      EXPECT_NE(e.Message().find("127.0.0.1"), std::string::npos) << e.Message();
      // Zero stands for no HTTP status, since the failure came before any answer.
      EXPECT_EQ(e.StatusCode, 0);
    } catch (...) {
      ADD_FAILURE() << "not a transport error";
    }
  }
  {
    SCOPED_TRACE("no connection within the connect time-out");
    // Here the connection itself can't be completed. The connect limit of 200 ms lies far below
    // the total of 5 s, so the state shows which of the two ran out.
    Engine::Testing::FullBacklogListener full;
    auto request = Make(full.Url("/"));
    request->ConnectTimeout = 200ms;
    request->Timeout = 5s;
    callbacks_ = 0;
    Run(request);
    EXPECT_EQ(request->State(), HTTPRequestStates::ConnectionTimedOut);
    EXPECT_EQ(request->Response(), nullptr);
  }
}

// The server reads a request that changes state and closes the connection without answering. On a
// reused connection curl used to send it once more on a new one, so a purchase or a grant reached
// the server twice without the caller knowing. Each such request goes on a connection of its own:
// it arrives once and ends as a network error. A GET on a reused connection that closes is still
// sent again and succeeds.
TEST_F(HTTPRequestTest, ARequestThatChangesStateIsNeverSentTwiceWhenItsConnectionCloses) {
  for (const HTTPMethods method : {HTTPMethods::Post, HTTPMethods::Put, HTTPMethods::Patch, HTTPMethods::Delete}) {
    const std::string name = Engine::MethodName(method);
    SCOPED_TRACE(name);
    // A new server for each method starts its counts at zero and has no idle connection left over
    // from the method before.
    Engine::Testing::ClosingAfterWriteServer server;
    callbacks_ = 0;
    auto warm = Make(server.Url("/warm"));
    Run(warm);  // leaves an idle kept-alive connection to reuse
    ASSERT_EQ(warm->State(), HTTPRequestStates::Finished);

    callbacks_ = 0;
    // A connection is idle and ready at this point, so the request has the chance to reuse it.
    // Without the warm-up the test would pass without trying anything.
    auto change = Make(server.Url("/api/v2/user/payment/buy"), method);
    change->SetHeader("Content-Type", "application/json");
    change->RawData = R"({"priceId":12})";
    Run(change);
    EXPECT_EQ(server.Arrived(name), 1);
    EXPECT_EQ(change->State(), HTTPRequestStates::Error);
    // The caller gets an error and no response, and has to decide for itself whether to send
    // again, because the server may have acted on the request.
    EXPECT_EQ(change->Response(), nullptr);
    EXPECT_NE(change->Exception(), nullptr);
  }

  Engine::Testing::ClosingAfterWriteServer server;
  callbacks_ = 0;
  auto warm = Make(server.Url("/warm"));
  Run(warm);
  callbacks_ = 0;
  auto read = Make(server.Url("/drop-once"));
  Run(read);
  ASSERT_EQ(read->State(), HTTPRequestStates::Finished);
  EXPECT_EQ(read->Response()->DataAsText(), "ok");
  EXPECT_EQ(server.Arrived("GET"), 3) << "the warm-up, the dropped read and its retry";
  EXPECT_EQ(server.Connections(), 2) << "the read first went on the warm-up's connection";
}

// The caller may drop its pointer right after Send. The callback captures no pointer to the
// request, as that would make the request own itself.
TEST_F(HTTPRequestTest, ARequestLivesUntilItsCallbackRan) {
  std::weak_ptr<HTTPRequest> weak;
  bool called = false;
  {
    auto request = Make(server_.Url("/hello"));
    request->Callback = [&](HTTPRequest& r, HTTPResponse* response) {
      called = response && response->DataAsText() == "hello" && r.State() == HTTPRequestStates::Finished;
    };
    request->Send();
    weak = request;
  }
  // No frame has run, so the pending work still holds the request although the test has let go.
  EXPECT_FALSE(weak.expired());
  // Waits for the release and not for the callback, so a reference kept after delivery would show
  // as a time-out.
  ASSERT_TRUE(engine_->PumpUntil([&] { return weak.expired(); }, 5s));
  EXPECT_TRUE(called);
}

TEST_F(HTTPRequestTest, EngineShutdownDropsCallbacksStillQueued) {
  std::weak_ptr<HTTPRequest> weak;
  bool called = false;
  {
    auto request = Make(server_.Url("/hello"));
    request->Callback = [&](HTTPRequest&, HTTPResponse*) { called = true; };
    request->Send();
    weak = request;
  }
  // The outcome must be queued before the engine goes, or the test would stop a running transfer
  // instead.
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (MainThread::PendingCount() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(MainThread::PendingCount(), 2u);
  // Destroying the engine throws the queued entries away without running them, and with them the
  // last references to the request.
  engine_.reset();
  EXPECT_FALSE(called);
  EXPECT_TRUE(weak.expired());
}

// std::exit runs static destructors but not those of the fixture, so the process ends while the
// server still holds the answer back. Should the callback run after all, the exit code is 3 and
// not 0.
TEST_F(HTTPRequestTest, ProcessExitWithATransferUnderWayIsClean) {
  // This style runs the test binary afresh for the child process. A plain fork would copy only the
  // calling thread and leave out the server and transport threads that are already running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code tells: leak detection or a hung transport thread would change it.
  EXPECT_EXIT(
      {
        auto request = Make(server_.Url("/slow"));
        request->Callback = [](HTTPRequest&, HTTPResponse*) { std::_Exit(3); };
        request->Send();
        engine_->PumpUntil([&] { return slowArrived_ > 0; }, 5s);
        request.reset();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(HTTPRequestTest, TimingNamesTheStagesInOrder) {
  auto request = Make(server_.Url("/hello"));
  Run(request);
  // The list is in the order the stages take place; a position in it serves as the rank of a
  // stage.
  const std::vector<std::string> known = {"DNS Lookup", "TCP Connection", "TLS Negotiation", "Waiting (TTFB)",
                                          "Receiving"};
  std::vector<std::string> names;
  size_t lastIndex = 0;
  for (const auto& event : request->Timing()) {
    const auto at = std::find(known.begin(), known.end(), event.name);
    ASSERT_NE(at, known.end()) << event.name;
    // Ranks may skip or repeat but not fall: 1, 3, 4 passes without a lookup or TLS, while 3
    // followed by 1 fails.
    EXPECT_GE(static_cast<size_t>(at - known.begin()), lastIndex);
    lastIndex = static_cast<size_t>(at - known.begin());
    EXPECT_GE(event.milliseconds, 0.0);
    names.push_back(event.name);
  }
  // Waiting for the first byte is part of any answered request, so this stage must be there
  // whichever others are left out.
  EXPECT_NE(std::find(names.begin(), names.end(), "Waiting (TTFB)"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "TLS Negotiation"), names.end());  // plain http
}

}  // namespace
