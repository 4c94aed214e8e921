/*
 * Follows the analytics event records from their setters to the client. A setter accepts, refuses
 * or ignores a value and keeps a flag for it; Fill then warns about missing or over-long fields
 * without holding the event back, and Serialize writes just the flagged fields. Queue, MaybeQueue
 * and TransmitWithResponse pass the result to the fake client, whose records the tests read.
 * Problems come out as log lines, so many tests compare `lines` exactly, including their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/analytics/PharloDefaults.h"
#include "framework/services/analytics/PharloJson.h"
#include "framework/services/analytics/events/ClientInitExtended.h"
#include "framework/services/analytics/events/ExternalIdUpdate.h"
#include "framework/services/analytics/events/InAppPurchase.h"
#include "framework/services/analytics/events/Init.h"
#include "framework/services/analytics/events/Match.h"
#include "framework/services/analytics/events/PrivacyPolicyConsent.h"
#include "framework/services/analytics/events/Session.h"
#include "framework/services/analytics/events/VirtualCurrencyPurchase.h"
#include "framework/services/analytics/tests/AnalyticsTestSupport.h"

namespace Orvex::Analytics {
namespace {

using namespace PharloEvents;
using Testing::E;
using Testing::Line;
using Testing::W;

// Log lines name a field as its setter is spelled, here Id, and not by its JSON key "id".
const std::string kIdNull =
    "Field 'Id' is required, it cannot be set as null. 'null' values are omitted from transmission";
const std::string kIdEmpty =
    "Field 'Id' is required, it cannot be set as empty string. Empty string values are omitted from transmission";

class PharloEventTest : public Testing::AnalyticsFixture {};

// ---- Setters ----------------------------------------------------------------------------------

struct SetterCase {
  const char* label;
  // Runs inside the loop, after `lines` is cleared, so the log lines it causes belong to its own
  // case.
  std::function<std::string()> run;  // sets, then answers Serialize()
  std::string serialized;
  // The complete expected log in order; an empty list means that the calls must stay silent.
  std::vector<Line> lines;
};

// Three kinds of field behave differently. A required text or list refuses null and empty with an
// error, an optional text ignores them silently, and booleans and numbers take whatever they are
// given. A refused or ignored value leaves both the old value and the flag as they were.
TEST_F(PharloEventTest, SettersRefuseOrAcceptByTheFieldsKind) {
  const SetterCase cases[] = {
      {"required text set to null keeps the old value",
       [] {
         ExternalIdUpdate e;
         e.Id("apple-1");
         e.Id(std::nullopt);
         return e.Serialize();
       },
       R"("id":"apple-1")",
       {E(kIdNull)}},
      {"required text set empty keeps the old value",
       [] {
         ExternalIdUpdate e;
         e.Id("apple-1");
         e.Id("");
         return e.Serialize();
       },
       R"("id":"apple-1")",
       {E(kIdEmpty)}},
      {"required text refused while unset stays unset",
       [] {
         // Serialize gives an empty text here, so the flag is appended to show that neither
         // refusal set the field.
         ExternalIdUpdate e;
         e.Id(std::nullopt);
         e.Id("");
         return e.Serialize() + (e.IsIdSet() ? "|set" : "|unset");
       },
       "|unset",
       {E(kIdNull), E(kIdEmpty)}},
      {"a second accepted value overwrites with a warning",
       [] {
         Match m;
         m.GameMode("QuickMatch");
         m.GameMode("WeekendLeague");
         return m.Serialize();
       },
       R"("game_mode":"WeekendLeague")",
       {W("Field 'GameMode' was already set, overwriting")}},
      {"optional text set empty or null: nothing, no line",
       [] {
         ClientInitExtended c;
         c.NotificationId("");
         c.NotificationId(std::nullopt);
         return c.Serialize() + (c.IsNotificationIdSet() ? "|set" : "|unset");
       },
       "|unset",
       {}},
      {"optional text keeps its value when set empty afterwards",
       [] {
         // The ignored empty text does not count as a second set, so there is no overwrite warning
         // either.
         ClientInitExtended c;
         c.NotificationId("n-1");
         c.NotificationId("");
         return c.Serialize();
       },
       R"("notification_id":"n-1")",
       {}},
      {"values are always accepted, a second one warns",
       [] {
         // False and 0 are real values, not absent ones: the first set raises the flag, and
         // SessionLength(0) is written as 0.
         ClientInitExtended c;
         c.NotificationsEnabled(false);
         c.NotificationsEnabled(true);
         Session s;
         s.SessionLength(0);
         return c.Serialize() + "|" + s.Serialize();
       },
       R"("notifications_enabled":true|"session_length":0)",
       {W("Field 'NotificationsEnabled' was already set, overwriting")}},
      {"the required list refuses null and empty",
       [] {
         // The two refusals set nothing, so the accepted list that follows brings no overwrite
         // warning.
         Init i;
         i.ConnectedAccounts(std::nullopt);
         i.ConnectedAccounts(PharloValueList{});
         i.ConnectedAccounts(PharloValueList{"google"});
         i.ConnectedAccounts(std::nullopt);
         return i.Serialize();
       },
       R"("connected_accounts":["google"])",
       {E("Field 'ConnectedAccounts' is required, it cannot be set as null. 'null' values are omitted from "
          "transmission"),
        E("Field 'ConnectedAccounts' is required, it cannot be set as empty List. Empty list values are omitted from "
          "transmission"),
        E("Field 'ConnectedAccounts' is required, it cannot be set as null. 'null' values are omitted from "
          "transmission")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    lines.clear();
    EXPECT_EQ(c.run(), c.serialized);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(PharloEventTest, ANewRecordHoldsNoValueAndNoFlag) {
  // Getters answer a default while a field is unset, so a value alone does not tell whether it was
  // set; only the flag does, and it decides what is sent.
  InAppPurchase purchase;
  EXPECT_EQ(purchase.LocalCurrency(), "");
  EXPECT_FALSE(purchase.IsLocalCurrencySet());
  EXPECT_EQ(purchase.PurchaseValue(), 0.0);
  EXPECT_FALSE(purchase.IsPurchaseValueSet());
  Init init;
  EXPECT_TRUE(init.ConnectedAccounts().empty());
  purchase.PurchaseValue(0.0);  // the default value, set: now sent
  EXPECT_TRUE(purchase.IsPurchaseValueSet());
  EXPECT_EQ(purchase.Serialize(), R"("purchase_value":0)");
}

// ---- Fill -------------------------------------------------------------------------------------

TEST_F(PharloEventTest, InitWithoutLoginTypeWarnsAndIsQueuedWithThePlatform) {
  Init init;
  init.ConnectedAccounts(PharloValueList{"apple"});
  // The missing LoginType is simply left out of the JSON. The platform was not set by the caller,
  // so it is filled in on the way to the queue from the running platform.
  init.Queue();
  EXPECT_EQ(lines, std::vector<Line>{W("Field 'LoginType' is required but wasn't set")});
  EXPECT_EQ(OnlyQueued("init"), R"({"connected_accounts":["apple"],"platform":"android"})");
}

TEST_F(PharloEventTest, InitKeepsAPlatformTheCallerSet) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  Init init;
  // The caller's value wins over the running platform, and since filling leaves it untouched there
  // is no overwrite warning.
  init.Platform("custom");
  init.LoginType("guest");
  init.ConnectedAccounts(PharloValueList{"guest"});
  init.Queue();
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(OnlyQueued("init"), R"({"connected_accounts":["guest"],"login_type":"guest","platform":"custom"})");
}

TEST_F(PharloEventTest, AnOverLongTextWarnsAndIsSentWhole) {
  // One unit over the limit of 50. The limit only brings a warning; the text is not cut.
  const std::string type51(51, 't');
  ExternalIdUpdate update;
  update.Id("x");
  update.Type(type51);
  update.Queue();
  EXPECT_EQ(lines, std::vector<Line>{W("Field 'Type' is too big, maximum size is 50")});
  EXPECT_EQ(OnlyQueued("external_id_update"), "{\"id\":\"x\",\"type\":\"" + type51 + "\"}");

  lines.clear();
  ExternalIdUpdate atLimit;
  atLimit.Id("x");
  // Exactly 50 is still allowed, so the limit is inclusive.
  atLimit.Type(std::string(50, 't'));
  // Fill accepts a null continuation when only its checks are wanted.
  atLimit.Fill(nullptr);
  EXPECT_TRUE(lines.empty());
}

TEST_F(PharloEventTest, LengthsAreCountedInUtf16CodeUnits) {
  struct Case {
    const char* label;
    std::string currency;
    bool tooBig;
  };
  // The limit of LocalCurrency is 10 units, whatever the byte count: ten euro signs take 30 bytes
  // but 10 units and pass, five footballs take 20 bytes and 10 units and pass, and a sixth makes
  // 12 units and warns.
  std::string euros10, balls5, balls6;
  for (int i = 0; i < 10; ++i) euros10 += "\u20ac";    // 3 bytes, one unit each
  for (int i = 0; i < 5; ++i) balls5 += "\U0001F3C8";  // 4 bytes, two units each
  balls6 = balls5 + "\U0001F3C8";
  const Case cases[] = {
      {"ten ASCII letters", "ABCDEFGHIJ", false},
      {"eleven ASCII letters", "ABCDEFGHIJK", true},
      {"ten euro signs (30 bytes)", euros10, false},
      {"five footballs: ten units", balls5, false},
      {"six footballs: twelve units", balls6, true},
      {"ten ill-formed bytes count one each", std::string(10, '\xff'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    lines.clear();
    // A new record for each case, as setting the currency again would log an overwrite warning.
    InAppPurchase purchase;
    purchase.LocalCurrency(c.currency);
    purchase.Fill(nullptr);
    // Searches the list rather than comparing it, because the unset required fields of the
    // purchase warn as well.
    const bool warned =
        std::find(lines.begin(), lines.end(), W("Field 'LocalCurrency' is too big, maximum size is 10")) != lines.end();
    EXPECT_EQ(warned, c.tooBig);
  }
}

TEST_F(PharloEventTest, FillChecksEachFieldInOrderRequiredFirstThenLength) {
  ExternalIdUpdate update;
  // One over the limit of 256, while Type stays unset, so that one Fill meets both kinds of
  // problem.
  update.Id(std::string(257, 'i'));
  bool continued = false;
  // The continuation runs despite the warnings, and before Fill returns, as the flag is checked
  // straight afterwards.
  update.Fill([&] { continued = true; });
  EXPECT_TRUE(continued);
  EXPECT_EQ(lines, (std::vector<Line>{W("Field 'Id' is too big, maximum size is 256"),
                                      W("Field 'Type' is required but wasn't set")}));

  lines.clear();
  InAppPurchase purchase;
  purchase.Receipt(std::string(5001, 'r'));
  purchase.Fill(nullptr);
  // The lines follow the field order, not the kind of problem: Receipt's length warning is last
  // because Receipt is the last of these fields.
  EXPECT_EQ(lines, (std::vector<Line>{W("Field 'InAppPurchaseEventId' is required but wasn't set"),
                                      W("Field 'LocalCurrency' is required but wasn't set"),
                                      W("Field 'LocalPrice' is required but wasn't set"),
                                      W("Field 'ProductFamily' is required but wasn't set"),
                                      W("Field 'ProductId' is required but wasn't set"),
                                      W("Field 'PurchaseValue' is required but wasn't set"),
                                      W("Field 'Receipt' is too big, maximum size is 5000")}));

  lines.clear();
  PrivacyPolicyConsent consent;  // the optional ClickResult is never asked for
  consent.Fill(nullptr);
  EXPECT_EQ(lines, (std::vector<Line>{W("Field 'Context' is required but wasn't set"),
                                      W("Field 'Step' is required but wasn't set")}));
}

// ---- Serialize ----------------------------------------------------------------------------------

struct SerializeCase {
  const char* label;
  // Has no list of lines beside it, unlike SetterCase, because no case here may log anything.
  std::function<std::string()> serialize;
  std::string expected;
};

std::string MatchWithText(std::string text) {
  Match m;
  m.GameMode(std::move(text));
  return m.Serialize();
}

// Shows the number format inside one member: 1e14 is written out in digits while 1e15 becomes
// 1E+15, and 0.0001 is written out while 1.5e-7 becomes 1.5E-07, with at least two exponent
// digits.
std::string PurchaseWithAmount(double amount) {
  VirtualCurrencyPurchase p;
  p.CurrencyAmount(amount);
  return p.Serialize();
}

TEST_F(PharloEventTest, SerializeWritesTheSetFieldsInFieldOrder) {
  // The expected texts have no braces, since Serialize gives only the members; the braces appear
  // once an event is queued or transmitted.
  const SerializeCase cases[] = {
      {"a virtual currency purchase",
       [] {
         VirtualCurrencyPurchase p;
         p.ProductId("701");  // set out of order: written in the field order
         p.ProductFamily("shop");
         p.CurrencyName("coins");
         p.CurrencyAmount(250);
         return p.Serialize();
       },
       R"("currency_amount":250,"currency_name":"coins","product_family":"shop","product_id":"701")"},
      {"a match with only its required fields",
       [] {
         Match m;
         // This field is a text, so "false" is written in quotes, unlike the booleans further
         // down.
         m.OpponentIsBot("false");
         m.GameType("league");
         m.GameTier("gold");
         m.GameMode("QuickMatch");
         m.Duration(95);
         return m.Serialize();
       },
       R"("duration":95,"game_mode":"QuickMatch","game_tier":"gold","game_type":"league","opponent_is_bot":"false")"},
      {"an empty record", [] { return Session().Serialize(); }, ""},
      {"0.1", [] { return PurchaseWithAmount(0.1); }, R"("currency_amount":0.1)"},
      {"the shortest text that reads back", [] { return PurchaseWithAmount(1.0 / 3); },
       R"("currency_amount":0.3333333333333333)"},
      {"a negative fraction", [] { return PurchaseWithAmount(-2.75); }, R"("currency_amount":-2.75)"},
      {"1e14 written out", [] { return PurchaseWithAmount(1e14); }, R"("currency_amount":100000000000000)"},
      {"1e15 in exponent form", [] { return PurchaseWithAmount(1e15); }, R"("currency_amount":1E+15)"},
      {"0.0001 written out", [] { return PurchaseWithAmount(0.0001); }, R"("currency_amount":0.0001)"},
      {"1.5e-7 in exponent form", [] { return PurchaseWithAmount(1.5e-7); }, R"("currency_amount":1.5E-07)"},
      {"a tab", [] { return MatchWithText("a\tb"); }, R"("game_mode":"a\tb")"},
      {"a backslash", [] { return MatchWithText("a\\b"); }, R"("game_mode":"a\\b")"},
      {"quote, line feed, e acute", [] { return MatchWithText("\"\n\u00e9"); }, R"("game_mode":"\"\n\u00e9")"},
      {"backspace, form feed, carriage return", [] { return MatchWithText("\b\f\r"); }, R"("game_mode":"\b\f\r")"},
      {"other control characters", [] { return MatchWithText(std::string("\x01\x1f", 2)); },
       R"("game_mode":"\u0001\u001f")"},
      {"U+007F", [] { return MatchWithText("\x7f"); }, R"("game_mode":"\u007f")"},
      {"printable ASCII as it is", [] { return MatchWithText(" ~/<>'"); }, R"("game_mode":" ~/<>'")"},
      {"U+1F3C8 as its two surrogates", [] { return MatchWithText("\U0001F3C8"); }, R"("game_mode":"\ud83c\udfc8")"},
      {"an ill-formed byte as U+FFFD",
       [] {
         // The literal is split because a hexadecimal escape takes every hexadecimal digit that
         // follows: "\xffb" would be read as a single escape.
         return MatchWithText(
             "a\xff"
             "b");
       },
       R"("game_mode":"a\ufffdb")"},
      {"an encoded surrogate as U+FFFD per byte run", [] { return MatchWithText("\xed\xa0\x80"); },
       R"("game_mode":"\ufffd\ufffd\ufffd")"},
      {"booleans and integers",
       [] {
         ClientInitExtended c;
         c.NotificationsEnabled(false);
         Session s;
         // This is 2^53 + 1, which a double cannot hold; it would become 9007199254740992. The
         // exact digits show that integers are not passed through floating point.
         s.SessionLength(9007199254740993);
         return c.Serialize() + "|" + s.Serialize();
       },
       R"("notifications_enabled":false|"session_length":9007199254740993)"},
      {"a list with a missing value",
       [] {
         Init i;
         // A missing value inside a list is kept as null, whereas null for the whole list is
         // refused by the setter.
         i.ConnectedAccounts(PharloValueList{"apple", std::nullopt, "a\"b"});
         return i.Serialize();
       },
       R"("connected_accounts":["apple",null,"a\"b"])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.serialize(), c.expected);
  }
  EXPECT_TRUE(lines.empty());
}

TEST_F(PharloEventTest, PharloJsonWritesSingleValues) {
  EXPECT_EQ(PharloJson::Serialize("x"), "\"x\"");  // a literal is a text, not a boolean
  EXPECT_EQ(PharloJson::Serialize(std::optional<std::string>()), "null");
  EXPECT_EQ(PharloJson::Serialize(true), "true");
  EXPECT_EQ(PharloJson::Serialize(std::int32_t{-7}), "-7");
  EXPECT_EQ(PharloJson::Serialize(PharloValueList{}), "[]");
  // Negative zero keeps its sign, so it does not read the same as 0.
  EXPECT_EQ(PharloJson::Serialize(-0.0), "-0");
}

// Uses no fixture, so no engine is started for it, which the check of Platform() near the end
// depends on.
TEST(PharloDefaultsTest, PlatformNamesOfTheRunningPlatform) {
  using Engine::RuntimePlatform;
  // A platform without a name gives "?" instead of failing: LinuxEditor does so although
  // LinuxPlayer has a name, and so does a number outside the listed values.
  const struct {
    RuntimePlatform platform;
    const char* name;
  } cases[] = {
      {RuntimePlatform::OSXEditor, "osx_editor"},
      {RuntimePlatform::OSXPlayer, "osx"},
      {RuntimePlatform::WindowsPlayer, "windows"},
      {RuntimePlatform::WindowsEditor, "windows_editor"},
      {RuntimePlatform::IPhonePlayer, "ios"},
      {RuntimePlatform::Android, "android"},
      {RuntimePlatform::LinuxPlayer, "linux"},
      {RuntimePlatform::LinuxEditor, "?"},
      {RuntimePlatform::WebGLPlayer, "webgl"},
      {RuntimePlatform::WSAPlayerX86, "win32"},
      {RuntimePlatform::WSAPlayerX64, "win64"},
      {RuntimePlatform::WSAPlayerARM, "win_arm"},
      {RuntimePlatform::PS4, "ps4"},
      {RuntimePlatform::XboxOne, "xbox_one"},
      {RuntimePlatform::tvOS, "tvos"},
      {static_cast<RuntimePlatform>(99), "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(PharloDefaults::PlatformName(c.platform), c.name) << c.name;
  EXPECT_EQ(PharloDefaults::Platform(), "?") << "no engine runs";
  EXPECT_EQ(PharloDefaults::ClientModuleVersion(), "1.4.2.0-headless");
}

// ---- Queueing -----------------------------------------------------------------------------------

TEST_F(PharloEventTest, AnEmptyRecordIsQueuedAsEmptyObject) {
  Session session;
  // Even with nothing set the event is sent; the missing required field only brings a warning.
  session.Queue();
  EXPECT_EQ(OnlyQueued("session"), "{}");
  EXPECT_EQ(lines, std::vector<Line>{W("Field 'SessionLength' is required but wasn't set")});
}

TEST_F(PharloEventTest, ARecordQueuedTwiceIsSentTwice) {
  Session session;
  session.SessionLength(62);
  // Queueing does not use the record up: its fields stay set, so the second call sends the same
  // content again.
  session.Queue();
  session.Queue();
  EXPECT_EQ(client->Queued(), (std::vector<Engine::FakePharlo::Event>{{"session", R"({"session_length":62})"},
                                                                      {"session", R"({"session_length":62})"}}));
}

TEST_F(PharloEventTest, MaybeQueueAsksTheClientForEachCall) {
  Session session;
  session.SessionLength(1);
  // A chance of 0 must not send even once; 50 calls make a wrong comparison with the draw likely
  // to show.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(session.MaybeQueue(0));
  EXPECT_TRUE(client->Queued().empty());

  EXPECT_TRUE(session.MaybeQueue(100));
  EXPECT_EQ(client->Queued().size(), 1u);

  // The event queued above would otherwise be counted with the 200 calls that follow.
  client->ClearRecords();
  int answeredTrue = 0;
  // Adds 1 for each call that answered true.
  for (int i = 0; i < 200; ++i) answeredTrue += session.MaybeQueue(37);
  int below = 0;
  // Compares with the draws the client really made instead of an expected share, so the test does
  // not depend on luck. An event goes out when its draw is below the chance: with 37, a draw of 36
  // sends and 37 does not.
  for (auto draw : client->Draws()) below += draw < 37;
  EXPECT_EQ(client->Draws().size(), 200u);
  EXPECT_EQ(answeredTrue, below);
  EXPECT_EQ(client->Queued().size(), static_cast<size_t>(below));
}

TEST_F(PharloEventTest, TransmitWithResponseSendsTheFilledEventAndHandsBackTheAnswer) {
  // The answer has to be scripted before the transmission that will receive it.
  client->ScriptTransmitResponse({Engine::Pharlo::TransmitResponseError::InvalidRequest, "{\"error\":\"x\"}"});
  ExternalIdUpdate update;
  update.Id("p-1");
  update.Type("googleplaygames");
  std::vector<Engine::Pharlo::TransmitResponse> answers;
  update.TransmitWithResponse([&](const Engine::Pharlo::TransmitResponse& r) { answers.push_back(r); });
  ASSERT_EQ(client->Transmitted().size(), 1u);
  EXPECT_EQ(client->Transmitted()[0],
            (Engine::FakePharlo::Event{"external_id_update", R"({"id":"p-1","type":"googleplaygames"})"}));
  // The callback has already run when TransmitWithResponse returns, and it is handed the error
  // like any other answer.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].Error, Engine::Pharlo::TransmitResponseError::InvalidRequest);
  // An event answered with an error is not put into the queue as a fallback.
  EXPECT_TRUE(client->Queued().empty());
}

TEST_F(PharloEventTest, ACopyHasItsOwnFields) {
  Match original;
  original.GameMode("QuickMatch");
  // Copying takes over values and flags, after which the two records are independent, so setting
  // the copy again leaves the original's text alone.
  Match copy = original;
  copy.GameMode("Duel");
  EXPECT_EQ(original.GameMode(), "QuickMatch");
  EXPECT_EQ(copy.GameMode(), "Duel");
  original = copy;
  // Set after the assignment, so the flag must appear in `copy` alone.
  copy.GameTier("gold");
  EXPECT_FALSE(original.IsGameTierSet());
}

TEST_F(PharloEventTest, WithoutAClientNothingIsSentAndNothingFails) {
  // Removes only the global instance; the fixture still holds `client`, so its records can be read
  // at the end.
  Engine::Pharlo::SetInstance(nullptr);
  Match match;
  // Null for this required field logs an error when there is a client; without one `lines` stays
  // empty.
  match.GameMode(std::nullopt);
  match.Queue();
  // Even a chance of 100 answers false, because there is no client to take the event.
  EXPECT_FALSE(match.MaybeQueue(100));
  // A null callback is accepted here as well.
  match.TransmitWithResponse(nullptr);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(client->Queued().empty());
}

}  // namespace
}  // namespace Orvex::Analytics
