/*
 * Builds API messages and an exception by hand and checks what they hold. The requests are created
 * and filled but never sent, so the expected values come from the request's own fields or from
 * what stands for no answer. No server or engine loop is needed.
 */
#include <gtest/gtest.h>

#include "framework/core/api/ApiExceptions.h"
#include "framework/core/api/ApiMessages.h"

using namespace Orvex::Core;

TEST(ApiMessages, CompletedMessageOfARequestWithoutResponse) {
  auto request = std::make_shared<Engine::HTTPRequest>("https://api.example.org/api/v1/user", Engine::HTTPMethods::Post);
  request->Tag = "tag";
  request->RawData = "{\"a\":1}";
  ApiRequestCompletedMessage message(*request);
  EXPECT_EQ(message.id, "tag");
  EXPECT_EQ(message.path, "https://api.example.org/api/v1/user");
  EXPECT_EQ(message.methodType, Engine::HTTPMethods::Post);
  EXPECT_EQ(message.responseCode, 0);
  EXPECT_EQ(message.bytesIn, 0);
  // The body {"a":1} is seven bytes long, and it is counted although no response came back.
  EXPECT_EQ(message.bytesOut, 7);
  EXPECT_EQ(message.durationInMilliseconds, 0);
  EXPECT_FALSE(message.headers.has_value());
  EXPECT_TRUE(message.response.empty());
}

TEST(ApiMessages, StartedMessageRedactsSecretsAndKeepsTheRest) {
  auto request = std::make_shared<Engine::HTTPRequest>("https://api.example.org/api/token", Engine::HTTPMethods::Post);
  request->AddHeader("AppVersion", "1.2");
  request->AddHeader("Authorization", "Bearer secret-token");
  // The lower-case name is redacted too, and the message keeps its spelling.
  request->AddHeader("cookie", "session=abc");
  request->AddField("username", "coach");
  request->AddField("password", "hunter2");
  request->AddField("client_secret", "s3cret");
  auto m = ApiRequestStartedMessage::For(*request);
  EXPECT_EQ(m.method, "POST");
  ASSERT_TRUE(m.body.has_value());
  // Only the values are replaced, so the message still tells which fields were sent.
  EXPECT_EQ(*m.body, (TextMap{{"username", "coach"}, {"password", "[redacted]"}, {"client_secret", "[redacted]"}}));
  EXPECT_EQ(m.headers,
            (HeaderValues{{"AppVersion", {"1.2"}}, {"Authorization", {"[redacted]"}}, {"cookie", {"[redacted]"}}}));
}

TEST(ApiMessages, BadConnectionIsARecord) {
  BadConnectionMessage a(BadConnectionMessage::Reason::TimedOut, "https://x/");
  EXPECT_EQ(a, BadConnectionMessage(BadConnectionMessage::Reason::TimedOut, "https://x/"));
  // The path is the same, so the reason alone must make two messages unequal.
  EXPECT_FALSE(a == BadConnectionMessage(BadConnectionMessage::Reason::Error, "https://x/"));
  EXPECT_EQ(a.ToString(), "BadConnectionMessage { reason = TimedOut, path = https://x/ }");
  ApiValidationException noCode(std::nullopt);
  EXPECT_FALSE(noCode.errorCode().has_value());
}
