#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

using Record = StandInFixture;

TEST_F(Record, KeepsMethodPathQueryBodyAndFormFieldsInOrder) {
  // One field for each decoding case: "+" becomes a space, "%C3%A9%26" becomes two UTF-8 bytes and
  // "&", "d" and "e=" both give an empty value, and "%zz" stays as sent because it is no hex
  // escape.
  const std::string body = "b=2&a=hello+world&c=%C3%A9%26&d&e=&bad=%zz";
  client->Post("/api/v1/thing?x=1&y=%20", body, "application/x-www-form-urlencoded; charset=utf-8");

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const RecordedRequest& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "api/v1/thing");
  EXPECT_EQ(request.query, "x=1&y=%20");
  EXPECT_EQ(request.body, body);
  EXPECT_EQ(request.form, (HeaderList{{"b", "2"}, {"a", "hello world"}, {"c", "\xC3\xA9&"}, {"d", ""}, {"e", ""},
                                      {"bad", "%zz"}}));
  EXPECT_EQ(request.Field("a"), "hello world");
  // Form field names compare with case, unlike header names.
  EXPECT_EQ(request.Field("A"), std::nullopt);
}

TEST_F(Record, JsonAndDeleteBodiesAreKeptAsBytesWithoutFormFields) {
  const std::string json = R"({"userName":"ewj441","n":[1,2]})";
  client->Put("/api/v1/thing", json, "application/json");
  client->Delete("/api/v1/thing/3", R"({"why":"gone"})", "application/json");
  client->Get("/api/v1/thing");

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].method, "PUT");
  EXPECT_EQ(requests[0].body, json);
  EXPECT_TRUE(requests[0].form.empty());
  EXPECT_EQ(requests[0].Header("content-type"), "application/json");
  EXPECT_EQ(requests[1].method, "DELETE");
  EXPECT_EQ(requests[1].path, "api/v1/thing/3");
  EXPECT_EQ(requests[1].body, R"({"why":"gone"})");
  EXPECT_EQ(requests[2].method, "GET");
  EXPECT_EQ(requests[2].body, "");
}

TEST_F(Record, HeadersAreKeptAsTheyArrivedWithDuplicatesAndSpelling) {
  // Raw bytes keep the order, spelling, repeated X-Dup and blanks under the test's control. The
  // record trims the blanks around a value: "  1.0.0 " is kept as "1.0.0" and "Bearer " as
  // "Bearer".
  RawExchange(server.Port(),
              "GET /api/v1/user?q HTTP/1.1\r\n"
              "Host: 127.0.0.1\r\n"
              "zeta: 1\r\n"
              "AppVersion:  1.0.0 \r\n"
              "X-Dup: a\r\n"
              "alpha: 2\r\n"
              "X-Dup: b\r\n"
              "Authorization: Bearer \r\n"
              "Connection: close\r\n\r\n");

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].query, "q");
  EXPECT_EQ(requests[0].headers, (HeaderList{{"Host", "127.0.0.1"},
                                             {"zeta", "1"},
                                             {"AppVersion", "1.0.0"},
                                             {"X-Dup", "a"},
                                             {"alpha", "2"},
                                             {"X-Dup", "b"},
                                             {"Authorization", "Bearer"},
                                             {"Connection", "close"}}));
  // The lookup ignores case and returns the first of the duplicates.
  EXPECT_EQ(requests[0].Header("x-dup"), "a");
  EXPECT_EQ(requests[0].Header("Missing"), std::nullopt);
}

TEST_F(Record, ChunkedBodyIsRecordedDechunked) {
  // Two chunks of 3 and 4 bytes, then the empty one that ends the body. Form fields must come from
  // the joined 7 bytes, since "&b=2" starts in the second chunk.
  RawExchange(server.Port(),
              "POST /api/v1/chunks HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
              "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n\r\n"
              "3\r\na=1\r\n4\r\n&b=2\r\n0\r\n\r\n");

  auto requests = server.RequestsTo("api/v1/chunks");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body, "a=1&b=2");
  EXPECT_EQ(requests[0].form, (HeaderList{{"a", "1"}, {"b", "2"}}));
}

TEST_F(Record, KeepsArrivalOrderFiltersByPathAndClears) {
  for (const char* path : {"/api/v1/a", "/api/v1/b", "/api/v1/a?page=2"}) client->Get(path);

  auto all = server.Requests();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].path, "api/v1/a");
  EXPECT_EQ(all[1].path, "api/v1/b");
  EXPECT_EQ(all[2].query, "page=2");
  // The filter compares the whole path without its query: "a" and "a?page=2" both count, a leading
  // slash makes no difference, and the mere prefix "api/v1" matches nothing.
  EXPECT_EQ(server.RequestsTo("api/v1/a").size(), 2u);
  EXPECT_EQ(server.RequestsTo("/api/v1/b").size(), 1u);
  EXPECT_TRUE(server.RequestsTo("api/v1").empty());

  server.ClearRecord();
  EXPECT_TRUE(server.Requests().empty());
  client->Get("/api/v1/c");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].path, "api/v1/c");
}

TEST_F(Record, WaitForRequestsSeesRequestsFromOtherThreads) {
  constexpr int kClients = 6;
  std::vector<std::thread> threads;
  for (int i = 0; i < kClients; ++i) {
    threads.emplace_back([this, i] { MakeClient()->Get("/api/v1/n/" + std::to_string(i)); });
  }

  EXPECT_TRUE(server.WaitForRequests(kClients, std::chrono::seconds(20)));
  for (auto& thread : threads) thread.join();
  // All six clients are done after the joins, so a seventh request cannot come and the wait has to
  // time out.
  EXPECT_FALSE(server.WaitForRequests(kClients + 1, std::chrono::milliseconds(20)));
  EXPECT_EQ(server.Requests().size(), static_cast<std::size_t>(kClients));
}

}  // namespace
}  // namespace VNT::Tools::Testing
