/*
 * Covers the Pharlo logger's switches, the recording client fake and the holder of the current
 * client. Logger tests watch two outlets at once, the listener functions and the captured console,
 * since a line can reach one without the other. Client tests drive the fake and then compare its
 * records of draws, calls, events and transmissions. Each test makes its own logger or client;
 * only the holder is shared, and its test leaves it empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/platform/FakePharlo.h"
#include "engine/platform/Pharlo.h"
#include "engine/platform/PharloLogger.h"

namespace Engine {
namespace {

// ---- Logger ----------------------------------------------------------------------------------

struct LoggerCase {
  const char* label;
  bool logInfo;
  // Matters only for lines marked verbose, and only while info logging is on.
  bool showVerbose;
  bool verbose;
  // One expectation for both outlets: the listener and the console either both get the line or
  // both do not.
  bool heard;
};

TEST(PharloLoggerTest, InfoLinesFollowTheInfoAndVerboseSwitches) {
  const LoggerCase cases[] = {
      {"info on, plain line", true, false, false, true},
      {"info on, verbose line without verbose logs", true, false, true, false},
      {"info on, verbose line with verbose logs", true, true, true, true},
      {"info off, plain line", false, true, false, false},
      {"info off, verbose line", false, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Begins capturing before the logger exists, and is new for each case so lines from earlier
    // cases cannot count.
    ConsoleCapture console;
    PharloLogger logger;
    std::vector<std::string> heard;
    logger.OnLogInfoReceived = [&](const std::string& line) { heard.push_back(line); };
    logger.LogInfo(c.logInfo);
    logger.ShowVerboseLogs(c.showVerbose);
    logger.Info("hello", c.verbose);
    EXPECT_EQ(heard, c.heard ? std::vector<std::string>{"hello"} : std::vector<std::string>{});
    // The console text has a "Pharlo: " prefix; the listener gets the bare line.
    EXPECT_EQ(console.Texts(LogType::Log),
              c.heard ? std::vector<std::string>{"Pharlo: hello"} : std::vector<std::string>{});
  }
}

TEST(PharloLoggerTest, ErrorsAndWarningsGoToTheirLevelAndListenerUnlessSwitchedOff) {
  ConsoleCapture console;
  PharloLogger logger;
  std::vector<std::string> errors, warnings;
  logger.OnLogErrorReceived = [&](const std::string& line) { errors.push_back(line); };
  logger.OnLogWarningReceived = [&](const std::string& line) { warnings.push_back(line); };
  logger.Error("bad");
  logger.Warning("odd");
  EXPECT_EQ(errors, std::vector<std::string>{"bad"});
  EXPECT_EQ(warnings, std::vector<std::string>{"odd"});
  EXPECT_EQ(console.Texts(LogType::Error), std::vector<std::string>{"Pharlo: bad"});
  EXPECT_EQ(console.Texts(LogType::Warning), std::vector<std::string>{"Pharlo: odd"});

  // Without the engine switch only the listeners hear the line; with a level off nobody does.
  console.Clear();
  logger.LogToEngine(false);
  logger.Error("quiet");
  EXPECT_TRUE(console.Entries().empty());
  EXPECT_EQ(errors.back(), "quiet");

  PharloLogger silent(/*logErrors=*/false, /*logWarnings=*/false);
  bool heard = false;
  // One function serves both levels, so a single flag shows that neither was heard.
  silent.OnLogErrorReceived = silent.OnLogWarningReceived = [&](const std::string&) { heard = true; };
  silent.Error("x");
  silent.Warning("y");
  EXPECT_FALSE(heard);
  EXPECT_TRUE(console.Entries().empty());
}

// ---- The recording client -----------------------------------------------------------------

TEST(FakePharloTest, ShouldQueueIsTrueExactlyWhenTheSeededDrawIsBelowThePercentage) {
  FakePharlo client(/*seed=*/1234);
  int accepted = 0;
  for (int i = 0; i < 400; ++i) {
    const bool answer = client.ShouldQueue(37);
    // Each call must add one draw; checking this with ASSERT also ensures the list is not empty
    // when its last entry is read.
    ASSERT_EQ(client.Draws().size(), static_cast<size_t>(i + 1));
    const auto draw = client.Draws().back();
    ASSERT_GE(draw, 0);
    ASSERT_LE(draw, 99);
    // Draws run from 0 to 99, so 37 of the 100 values pass: a draw of 36 queues, a draw of 37 does
    // not.
    EXPECT_EQ(answer, draw < 37) << "draw " << draw;
    accepted += answer;
  }
  // Guards against a run in which every answer is the same, which would leave one side of the
  // comparison untried.
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, 400);

  // The same seed draws the same numbers.
  FakePharlo again(/*seed=*/1234);
  for (int i = 0; i < 400; ++i) again.ShouldQueue(37);
  EXPECT_EQ(again.Draws(), client.Draws());
}

TEST(FakePharloTest, ZeroNeverQueuesAndAHundredAlwaysDoesWithoutADraw) {
  FakePharlo client(/*seed=*/5);
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(client.ShouldQueue(0));
  // Drops whatever the calls with 0 recorded, so the empty list at the end speaks only for the
  // calls with 100.
  client.ClearRecords();
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(client.ShouldQueue(100));
  EXPECT_TRUE(client.Draws().empty());
}

TEST(FakePharloTest, RecordsCallsAndEventsInOrder) {
  FakePharlo client;
  auto keys = std::make_shared<const Pharlo::EnvironmentProperties>("api", "signing");
  client.Setup(keys);
  client.UserId("42");
  client.Start();
  client.SessionId("s-1");
  EXPECT_TRUE(client.Queue("init", "{}"));
  // Changes only the answer: the refused event is still recorded among the queued ones below.
  client.SetQueueAnswer(false);
  EXPECT_FALSE(client.Queue("session", "{\"session_length\":3}"));
  client.Stop();

  EXPECT_EQ(client.Calls(), (std::vector<std::string>{"Setup", "UserId=42", "Start", "SessionId=s-1", "Stop"}));
  EXPECT_EQ(client.Queued(), (std::vector<FakePharlo::Event>{{"init", "{}"}, {"session", "{\"session_length\":3}"}}));
  EXPECT_EQ(client.UserId(), "42");
  // Compares pointers, so the client must hold the same properties object and not an equal copy.
  EXPECT_EQ(client.Environment(), keys);
  // The value "signing" was passed to Setup, yet must not appear in any logged call; Setup is
  // logged by name alone.
  for (const auto& call : client.Calls()) EXPECT_EQ(call.find("signing"), std::string::npos) << call;
}

TEST(FakePharloTest, TransmissionsAreAnsweredAsScriptedOrWaitUntilAnswered) {
  FakePharlo client;
  std::vector<Pharlo::TransmitResponse> answers;
  auto record = [&](const Pharlo::TransmitResponse& response) { answers.push_back(response); };

  // The scripted response is used up by the next transmission, which is why the two that follow
  // have to wait.
  client.ScriptTransmitResponse({Pharlo::TransmitResponseError::None, "{\"ok\":true}"});
  client.TransmitWithResponse("init", "{}", record);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].Response, "{\"ok\":true}");

  client.TransmitWithResponse("match", "{\"duration\":1}", record);
  client.TransmitWithResponse("session", "{}", record);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(client.PendingTransmissionCount(), 2u);
  // One response answers every waiting transmission: one earlier answer plus two makes 3.
  client.AnswerPendingTransmissions({Pharlo::TransmitResponseError::FailedToTransmit, ""});
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[1].Error, Pharlo::TransmitResponseError::FailedToTransmit);
  EXPECT_EQ(client.PendingTransmissionCount(), 0u);
  // Transmissions are recorded when made, whether answered at once or later, so all three are
  // listed in order.
  EXPECT_EQ(client.Transmitted().size(), 3u);
  EXPECT_EQ(client.Transmitted()[1], (FakePharlo::Event{"match", "{\"duration\":1}"}));
}

TEST(PharloHolderTest, HoldsTheOneClientUntilReplaced) {
  auto client = std::make_shared<FakePharlo>();
  Pharlo::SetInstance(client);
  EXPECT_EQ(Pharlo::Instance(), client);
  // Empties the process-wide holder so that later tests do not find this client.
  Pharlo::SetInstance(nullptr);
  EXPECT_EQ(Pharlo::Instance(), nullptr);
}

}  // namespace
}  // namespace Engine
