/*
 * Drives a PharloBusinessLayer with a hand-moved clock, a fake client and the engine's pause and
 * quit notifications, and checks what it asks its delegate to report. Setup starts the client and,
 * if there is a user, a session; from then on the layer times foreground stretches and matches. A
 * pause reports both times and stops the client, and the return either continues the session or
 * opens a new one, depending on the time away. Reports, log lines and client calls are recorded
 * separately, and tests clear them between steps so that each check sees one step only.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/services/analytics/PharloBusinessLayer.h"
#include "framework/services/analytics/tests/AnalyticsTestSupport.h"

namespace Orvex::Analytics {
namespace {

using Testing::E;
using Testing::I;
using Testing::Line;
using Testing::W;

// What the layer asked to report, as "init", "client_init", "match <id> <s> <s.ss>", "session <s>".
class RecordingDelegate : public IPharloBusinessLayerDelegate {
 public:
  void ReportInitEvent() override { reports.push_back("init"); }
  void ReportClientInitEvent() override { reports.push_back("client_init"); }
  // The id is kept out of the report text, so timings can be compared without knowing a generated
  // id. The format itself rounds to two decimals, so the text shows the second number only to that
  // precision: 7250 ms reads "match 7 7.25".
  void ReportMatchEvent(std::string matchId, std::int64_t seconds, double secondsWithDecimals) override {
    matchIds.push_back(matchId);
    char text[64];
    std::snprintf(text, sizeof text, "match %lld %.2f", static_cast<long long>(seconds), secondsWithDecimals);
    reports.push_back(text);
  }
  void ReportSessionEvent(std::int64_t seconds) override { reports.push_back("session " + std::to_string(seconds)); }

  std::vector<std::string> reports;
  std::vector<std::string> matchIds;
};

using Reports = std::vector<std::string>;

class PharloBusinessLayerTest : public Testing::AnalyticsFixture {
 protected:
  // Subscribes before any Setup, so the id of the very first session is caught as well.
  PharloBusinessLayerTest() {
    layer.NewSessionId.Add([this](std::string id) { sessionIds.push_back(std::move(id)); });
    layer.NewMatchId.Add([this](std::string id) { matchIds.push_back(std::move(id)); });
  }

  // The default user makes Setup open a session at once; an empty id sets the layer up without
  // one.
  void SetUpLayer(const std::string& userId = "42") {
    layer.Setup(std::make_shared<const Engine::Pharlo::EnvironmentProperties>("api", "sign"), reporter, userId);
  }
  // Leaves `sessionIds`, `matchIds` and the delegate's match ids alone, so tests count those from
  // their beginning and not from the last Clear.
  void Clear() {
    reporter->reports.clear();
    lines.clear();
    client->ClearRecords();
  }
  // Time passes only through this call, so durations are exact and no test has to wait.
  void Advance(std::int64_t milliseconds) { now += milliseconds; }
  static void Pause() { Engine::Application::NotifyPause(true); }
  static void Resume() { Engine::Application::NotifyPause(false); }

  // In milliseconds. Declared before `layer`, whose clock reads it, so it is initialized first.
  std::int64_t now = 1'000'000;
  PharloBusinessLayer layer{[this] { return now; }};
  std::shared_ptr<RecordingDelegate> reporter = std::make_shared<RecordingDelegate>();
  std::vector<std::string> sessionIds;
  std::vector<std::string> matchIds;
};

// ---- Setup and users --------------------------------------------------------------------------

TEST_F(PharloBusinessLayerTest, SetupStartsTheClientAndASessionForTheUser) {
  EXPECT_FALSE(layer.IsSetup());
  SetUpLayer("42");
  EXPECT_TRUE(layer.IsSetup());
  ASSERT_EQ(sessionIds.size(), 1u);
  // 36 characters are the text form of a GUID: 32 hexadecimal digits and four hyphens.
  EXPECT_EQ(sessionIds[0].size(), 36u);
  // The order counts: the user id is set before the client starts, and the session id follows once
  // it runs.
  EXPECT_EQ(client->Calls(), (std::vector<std::string>{"Setup", "UserId=42", "Start", "SessionId=" + sessionIds[0]}));
  EXPECT_EQ(client->Environment()->ApiKey, "api");
  EXPECT_EQ(reporter->reports, (Reports{"init", "client_init"}));
  EXPECT_TRUE(lines.empty());
}

TEST_F(PharloBusinessLayerTest, SetupWithoutUserStartsNoSessionUntilTheApplicationIsLaunched) {
  SetUpLayer("");
  EXPECT_EQ(client->Calls(), (std::vector<std::string>{"Setup", "Start"}));
  EXPECT_TRUE(reporter->reports.empty());

  Resume();  // neither stopwatch runs: a launch
  EXPECT_EQ(lines, (std::vector<Line>{I("Business Layer: coming into foreground"),
                                      I("Business Layer: Application was launched.")}));
  EXPECT_EQ(reporter->reports, (Reports{"init", "client_init"}));
  // The launch opens the session that Setup held back, although there is still no user id.
  EXPECT_EQ(sessionIds.size(), 1u);
}

TEST_F(PharloBusinessLayerTest, ASecondSetupWithAnotherUserEndsTheStretchAndStartsANewSession) {
  SetUpLayer("42");
  Advance(10'000);
  Clear();
  SetUpLayer("7");
  EXPECT_EQ(lines, (std::vector<Line>{W("Business Layer: Setup called when business layer was already setup. Will "
                                        "replace current setup with the given parameters")}));
  // The old user's 10,000 ms are reported before the new session's events, so they are not counted
  // for the new user.
  EXPECT_EQ(reporter->reports, (Reports{"session 10", "init", "client_init"}));
  ASSERT_EQ(sessionIds.size(), 2u);
  EXPECT_NE(sessionIds[1], sessionIds[0]);
  // There is no second Start, because the client has been running since the first Setup.
  EXPECT_EQ(client->Calls(), (std::vector<std::string>{"Setup", "UserId=7", "SessionId=" + sessionIds[1]}));
}

TEST_F(PharloBusinessLayerTest, ASecondSetupWithTheSameUserChangesNothing) {
  SetUpLayer("42");
  Clear();
  SetUpLayer("42");
  EXPECT_EQ(lines,
            (std::vector<Line>{W("Business Layer: Setup called when business layer was already setup. Will replace "
                                 "current setup with the given parameters"),
                               W("Business Layer: SetUserId was called but it does not change the current userId. "
                                 "Ignoring call")}));
  EXPECT_TRUE(reporter->reports.empty());
  // The client receives the environment again, but an unchanged user neither ends the stretch nor
  // opens a session.
  EXPECT_EQ(client->Calls(), std::vector<std::string>{"Setup"});
}

TEST_F(PharloBusinessLayerTest, SwitchingUserDuringAMatchWarnsAndReportsTheMatchSoFar) {
  SetUpLayer("42");
  layer.OnMatchStart(std::string("m-1"));
  Advance(4'000);
  Clear();
  SetUpLayer("7");
  // Index 0 holds the warning about the repeated Setup, which comes first.
  EXPECT_EQ(lines[1],
            W("Business Layer: Switching user while a match is running. A match will start in the new user."));
  // Match and stretch began at the same moment, so both report 4 seconds; the match comes first.
  EXPECT_EQ(reporter->reports, (Reports{"match 4 4.00", "session 4", "init", "client_init"}));
  // The match goes on in the new user's session.
  Advance(1'500);
  layer.OnMatchEnd();
  // The match stopwatch began again at the switch, so only the last 1500 ms count; 1.5 is a tie
  // and goes to the even 2.
  EXPECT_EQ(reporter->reports.back(), "match 2 1.50");
  // One match gives two reports under the same id, one for each user.
  EXPECT_EQ(reporter->matchIds, (std::vector<std::string>{"m-1", "m-1"}));
}

TEST_F(PharloBusinessLayerTest, CallsBeforeSetupAreIgnoredWithTheirWarnings) {
  layer.OnMatchStart();
  layer.OnMatchEnd();
  Pause();  // not heard before Setup
  Resume();
  EXPECT_EQ(lines, (std::vector<Line>{
                       W("Business Layer: OnMatchStart called when business layer was not setup. Ignoring call."),
                       W("Business Layer: OnMatchEnd called when business layer was not setup. Ignoring call.")}));
  EXPECT_TRUE(reporter->reports.empty());
  EXPECT_TRUE(client->Calls().empty());
}

// ---- Matches ------------------------------------------------------------------------------------

TEST_F(PharloBusinessLayerTest, OnMatchEndReportsWholeAndTwoDecimalSecondsRoundingHalvesToEven) {
  // Ties go to the even neighbour: 3500 ms is 3.5 s and gives 4, but 2500 ms is 2.5 s and gives 2.
  // The decimals follow the same rule, so 2.125 becomes 2.12. Both numbers are rounded from the
  // measured time: 61499 ms gives 61 and 61.50.
  const struct {
    std::int64_t milliseconds;
    const char* report;
  } cases[] = {
      {3'500, "match 4 3.50"}, {2'125, "match 2 2.12"}, {1'500, "match 2 1.50"},
      {2'500, "match 2 2.50"}, {0, "match 0 0.00"},     {61'499, "match 61 61.50"},
  };
  SetUpLayer();
  for (const auto& c : cases) {
    Clear();
    layer.OnMatchStart();
    Advance(c.milliseconds);
    layer.OnMatchEnd();
    EXPECT_EQ(reporter->reports, Reports{c.report}) << c.milliseconds;
    // The end must clear the id; a match still underway would make the next start an ignored one.
    EXPECT_FALSE(layer.CurrentMatchId().has_value());
  }
}

TEST_F(PharloBusinessLayerTest, TheMatchIdIsTheCallersOrANewGuid) {
  SetUpLayer();
  layer.OnMatchStart();
  ASSERT_EQ(matchIds.size(), 1u);
  EXPECT_EQ(matchIds[0].size(), 36u);
  // The generated id is the same in the NewMatchId event, in CurrentMatchId and, further down, in
  // the report.
  EXPECT_EQ(layer.CurrentMatchId(), matchIds[0]);
  layer.OnMatchEnd();
  layer.OnMatchStart(std::string("3f9c1a2e-0000-4000-8000-000000000001"));
  layer.OnMatchEnd();
  EXPECT_EQ(reporter->matchIds, (std::vector<std::string>{matchIds[0], "3f9c1a2e-0000-4000-8000-000000000001"}));
  EXPECT_EQ(lines,
            (std::vector<Line>{I("Business Layer: OnMatchStart called."), I("Business Layer: OnMatchEnd called."),
                               I("Business Layer: OnMatchStart called."), I("Business Layer: OnMatchEnd called.")}));
}

TEST_F(PharloBusinessLayerTest, ASecondStartIsIgnoredAndAnEndWithoutStartReportsNothing) {
  SetUpLayer();
  Clear();
  layer.OnMatchEnd();
  layer.OnMatchStart(std::string("first"));
  Advance(1'000);
  // The ignored start neither replaces the id nor restarts the stopwatch, so the end reports
  // "first" with 1000 + 1000 ms.
  layer.OnMatchStart(std::string("second"));
  Advance(1'000);
  layer.OnMatchEnd();
  EXPECT_EQ(lines, (std::vector<Line>{E("Business Layer: OnMatchEnd was called without a matching OnMatchStart call. "
                                        "No event will be reported."),
                                      I("Business Layer: OnMatchStart called."),
                                      W("Business Layer: OnMatchStart called when a match was already underway. "
                                        "Ignoring second call."),
                                      I("Business Layer: OnMatchEnd called.")}));
  EXPECT_EQ(reporter->reports, Reports{"match 2 2.00"});
  EXPECT_EQ(reporter->matchIds, std::vector<std::string>{"first"});
}

// ---- Stretches, background and sessions ------------------------------------------------------

TEST_F(PharloBusinessLayerTest, AStretchIsReportedInWholeSecondsHalvesToEven) {
  // 62500 ms is 62.5 s and 61500 ms is 61.5 s; both ties end at the even 62. Away from a tie the
  // nearest second wins, so 499 ms gives 0 and 1501 ms gives 2.
  const struct {
    std::int64_t milliseconds;
    const char* report;
  } cases[] = {{62'500, "session 62"}, {61'500, "session 62"}, {499, "session 0"}, {1'501, "session 2"}};
  SetUpLayer();
  for (const auto& c : cases) {
    Clear();
    Advance(c.milliseconds);
    Pause();
    EXPECT_EQ(reporter->reports, Reports{c.report}) << c.milliseconds;
    EXPECT_EQ(client->Calls(), std::vector<std::string>{"Stop"});
    // Without this return the next Pause would be a repeated one and would report nothing.
    Resume();  // back at once: a new stretch
  }
}

TEST_F(PharloBusinessLayerTest, BackWithinTheTimeoutIsANewStretchOfTheSameSessionLaterANewSession) {
  SetUpLayer();
  Advance(5'000);
  Pause();
  Clear();
  // Exactly 120,000 ms away still counts as the same session; the 120,001 ms further down are the
  // first value past the limit.
  Advance(120'000);
  Resume();
  EXPECT_TRUE(reporter->reports.empty());
  EXPECT_EQ(client->Calls(), std::vector<std::string>{"Start"});
  EXPECT_EQ(sessionIds.size(), 1u);

  // Time in the background is not counted: the next report says 3 seconds, not 123.
  Advance(3'000);
  Pause();
  EXPECT_EQ(reporter->reports, Reports{"session 3"});  // the stretch after the return
  Clear();
  Advance(120'001);
  Resume();
  ASSERT_EQ(sessionIds.size(), 2u);
  EXPECT_NE(sessionIds[1], sessionIds[0]);
  EXPECT_EQ(reporter->reports, (Reports{"init", "client_init"}));
  // The client is started again before it receives the new session id.
  EXPECT_EQ(client->Calls(), (std::vector<std::string>{"Start", "SessionId=" + sessionIds[1]}));
  EXPECT_EQ(lines, std::vector<Line>{I("Business Layer: coming into foreground")});
}

TEST_F(PharloBusinessLayerTest, BackgroundDuringAMatchReportsTheMatchSoFarThenTheStretch) {
  SetUpLayer();
  Advance(2'000);
  layer.OnMatchStart(std::string("m"));
  Advance(7'250);
  Clear();
  Pause();
  // The match ran for 7250 ms, the stretch for 2000 + 7250 = 9250 ms, which rounds to 9.
  EXPECT_EQ(reporter->reports, (Reports{"match 7 7.25", "session 9"}));
  // The pause reports the time so far but does not end the match, so its id has to stay.
  EXPECT_EQ(layer.CurrentMatchId(), std::optional<std::string>("m"));

  // Back within the timeout: the match stopwatch starts again, so the end reports the time since.
  Advance(60'000);
  Resume();
  Advance(1'000);
  Clear();
  layer.OnMatchEnd();
  EXPECT_EQ(reporter->reports, Reports{"match 1 1.00"});
}

TEST_F(PharloBusinessLayerTest, RepeatedNotificationsOnlyWarn) {
  SetUpLayer();
  Pause();
  Clear();
  Advance(1'000);
  Pause();
  EXPECT_EQ(lines, (std::vector<Line>{I("Business Layer: going away into background"),
                                      W("Business Layer: Application already triggered into background event, "
                                        "ignoring repeated OnApplicationIntoBackground.")}));
  EXPECT_TRUE(reporter->reports.empty());
  // A repeated pause still tells the client to stop; only the reports are left out.
  EXPECT_EQ(client->Calls(), std::vector<std::string>{"Stop"});

  Resume();
  Clear();
  Resume();
  EXPECT_EQ(lines, (std::vector<Line>{I("Business Layer: coming into foreground"),
                                      W("Business Layer: Application already triggered into foreground event, "
                                        "ignoring repeated OnApplicationIntoForeground.")}));
  EXPECT_TRUE(reporter->reports.empty());
}

TEST_F(PharloBusinessLayerTest, InfoLinesFollowTheLoggersSwitch) {
  // Turns off information lines only: those of the pause, the return and the first match start
  // vanish, while the warning about the second start stays.
  client->Logger().LogInfo(false);
  SetUpLayer();
  Pause();
  Resume();
  layer.OnMatchStart();
  layer.OnMatchStart();
  EXPECT_EQ(lines, std::vector<Line>{W("Business Layer: OnMatchStart called when a match was already underway. "
                                       "Ignoring second call.")});
}

TEST_F(PharloBusinessLayerTest, QuitIsHeardOnlyInsideTheEditor) {
  SetUpLayer();  // Android
  Advance(3'000);
  Clear();
  Engine::Application::quitting().Raise();
  EXPECT_TRUE(reporter->reports.empty());
  EXPECT_TRUE(client->Calls().empty());

  // The fixture's layer was set up on Android and stays silent after this switch too; had it heard
  // the quit, it would have added "session 7" for its 3000 + 4000 ms.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
  PharloBusinessLayer editorLayer{[this] { return now; }};
  editorLayer.Setup(nullptr, reporter, "9");
  Advance(4'000);
  Clear();
  Engine::Application::quitting().Raise();
  EXPECT_EQ(lines, std::vector<Line>{I("Business Layer: application quitting")});
  // Quitting closes the stretch as a pause does: it reports the seconds and stops the client.
  EXPECT_EQ(reporter->reports, Reports{"session 4"});
  EXPECT_EQ(client->Calls(), std::vector<std::string>{"Stop"});
}

TEST_F(PharloBusinessLayerTest, SetupTwiceKeepsOnePauseSubscription) {
  SetUpLayer("42");
  SetUpLayer("7");
  Advance(2'000);
  Clear();
  // A doubled subscription would show as a second Stop, since even a repeated pause stops the
  // client.
  Pause();
  EXPECT_EQ(reporter->reports, Reports{"session 2"});
  EXPECT_EQ(client->Calls(), std::vector<std::string>{"Stop"});
}

TEST_F(PharloBusinessLayerTest, ALayerThatIsGoneHearsNoMoreNotifications) {
  {
    // The inner scope destroys the layer before the notifications are raised. A subscription left
    // behind would call into a destroyed object. The fixture's own layer is not set up here, so it
    // hears nothing either.
    PharloBusinessLayer shortLived{[this] { return now; }};
    shortLived.Setup(nullptr, reporter, "5");
  }
  // Drops what the Setup of the short-lived layer recorded, so the checks see only the
  // notifications.
  Clear();
  Pause();
  Resume();
  EXPECT_TRUE(reporter->reports.empty());
  EXPECT_TRUE(client->Calls().empty());
}

}  // namespace
}  // namespace Orvex::Analytics
