/*
 * Tests how the terms answer is stored and announced, how the country code is looked up, and what
 * ParseCountryCode accepts. The terms test reads prefs for the stored value and recorder for the
 * messages sent. The lookup tests point countrySettings at a local server, choose its answer and
 * run the action to its end. A lookup that goes wrong must still complete, with "ZZ" as its value.
 */
#include <gtest/gtest.h>

#include "engine/net/HTTPRequest.h"
#include "framework/services/authentication/logic/AcceptTermsAndPrivacyAction.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"
#include "framework/services/authentication/tests/AuthenticationTestSupport.h"

namespace Orvex::Authentication {
namespace {

using Testing::AuthenticationFixture;

class TermsTest : public AuthenticationFixture {};

TEST_F(TermsTest, TheAnswerIsStoredAndOnlyAnAcceptanceIsAnnounced) {
  auto action = Resolve<IAcceptTermsAndPrivacyAction>();
  EXPECT_FALSE(prefs.HasKey(kTermsAndPrivacyConsentKey)) << "absent on a fresh install";
  auto accepted = action->ProcessAsync(true);
  ASSERT_TRUE(accepted.IsCompletedSuccessfully()) << "complete at once";
  EXPECT_TRUE(accepted.Result());
  // The fallback of -1 keeps a missing key apart from a stored refusal, which is 0.
  EXPECT_EQ(prefs.GetInt(kTermsAndPrivacyConsentKey, -1), 1);
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"TermsAndPrivacyAccepted"});

  auto declined = action->ProcessAsync(false);
  ASSERT_TRUE(declined.IsCompletedSuccessfully());
  EXPECT_FALSE(declined.Result());
  EXPECT_EQ(prefs.GetInt(kTermsAndPrivacyConsentKey, -1), 0);
  // The recorder still holds the message from the first call, so a count of 1 means the refusal
  // added none.
  EXPECT_EQ(recorder->heard.size(), 1u) << "a refusal is no acceptance";
}

class CountryCodeTest : public AuthenticationFixture {
 protected:
  void SetUp() override {
    countrySettings->_serviceAddress = server.BaseUrl();
    // One second is short enough for the answer delayed by 2500 ms to run into the timeout.
    countrySettings->_timeoutSeconds = 1;
  }
  std::string Country() {
    auto task = Await(Resolve<ICountryCodeGetAction>()->ProcessAsync());
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << "the lookup never fails";
    // The empty string equals neither "ZZ" nor a country code, so the caller's comparison fails as
    // well.
    return task.IsCompletedSuccessfully() ? task.Result() : "";
  }
};

TEST_F(CountryCodeTest, AnswersAreTrimmedAndLowerCasedAndAnythingElseIsZZ) {
  struct Case {
    VNT::Tools::ScriptedAnswer answer;
    const char* code;
  };
  // The 500 answer carries a valid "us", which shows that the status counts before the body. "<a"
  // has the right length but a wrong character, while "d e" shows that only outer blanks are
  // trimmed.
  const std::vector<Case> cases = {
      {{.body = "DE\r\n", .contentType = "text/plain"}, "de"},
      {{.body = " fr ", .contentType = "text/plain"}, "fr"},
      {{.status = 500, .body = "us"}, "ZZ"},
      {{.status = 404}, "ZZ"},
      {{.body = ""}, "ZZ"},
      {{.body = "USA"}, "ZZ"},
      {{.body = "u\xC3\xA9"}, "ZZ"},
      {{.body = "<a"}, "ZZ"},
      {{.body = "d e"}, "ZZ"},
      {{.noAnswer = true}, "ZZ"},
      {{.body = "us", .delay = std::chrono::milliseconds(2500)}, "ZZ"},
  };
  for (const auto& c : cases) {
    // Drops the previous case's answer but not the request log, which the count after the loop
    // relies on.
    server.ClearScripts();
    server.Script("GET", "country", c.answer);
    EXPECT_EQ(Country(), c.code) << "answer: " << c.answer.body << " status " << c.answer.status;
  }
  // One request per run, nothing cached (the transport may retry a connection closed unanswered).
  EXPECT_GE(server.RequestsTo("country").size(), cases.size());
  auto first = server.RequestsTo("country")[0];
  EXPECT_FALSE(first.Header("Authorization")) << "none of the game server's headers";
  EXPECT_FALSE(first.Header("AppVersion"));
  EXPECT_TRUE(first.body.empty());
}

TEST_F(CountryCodeTest, TheStandInAnswersUs) { EXPECT_EQ(Country(), "us"); }

TEST_F(CountryCodeTest, WithoutAUsableAddressNoRequestIsMade) {
  for (const char* address : {"", "http://geo.invalid", "ftp://127.0.0.1/", "not an address"}) {
    countrySettings->_serviceAddress = address;
    EXPECT_EQ(Country(), "ZZ") << address;
  }
  // The server would not see a request sent to another host, so the count of active requests is
  // checked too.
  EXPECT_EQ(Engine::HTTPManager::ActiveRequestCount(), 0u);
  EXPECT_TRUE(server.Requests().empty());

  // Nothing listening at a loopback address.
  VNT::Tools::StandInServer closed{{"c", "s"}};
  // Starting the server yields a real address, and stopping it leaves that address without a
  // listener. This comes after the checks for no requests because this address is a usable one.
  closed.Start();
  countrySettings->_serviceAddress = closed.BaseUrl();
  closed.Stop();
  EXPECT_EQ(Country(), "ZZ");
}

TEST(CountryCodeParseTest, OnlyTwoAsciiLettersPass) {
  EXPECT_EQ(ParseCountryCode("US\n"), "us");
  EXPECT_EQ(ParseCountryCode("\t gb \r\n"), "gb");
  for (const char* bad : {"", " ", "u", "usa", "u1", "..", "\xC4\xB0s", "u s"})
    EXPECT_FALSE(ParseCountryCode(bad)) << bad;
}

}  // namespace
}  // namespace Orvex::Authentication
