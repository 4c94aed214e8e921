/*
 * Pins the exact markup Log writes to the console, the entry type behind each severity, and how
 * the channel and level masks filter. A test logs through the static Log functions and then
 * compares what the fixture's capture recorded. The masks are static state shared by the whole
 * process, so a test may narrow them freely and the fixture's teardown opens them again.
 */
#include <gtest/gtest.h>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"

using namespace Orvex::Core;
using Engine::LogType;

namespace {
class LogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Sets all 32 bits, so each channel and level passes. Without this reset, a mask narrowed in
    // one test would silence the lines a later test expects.
    Log::SetChannels(static_cast<LogChannel>(0xFFFFFFFFu));
    Log::SetLogLevel(static_cast<LogLevel>(0xFFFFFFFFu));
  }
  Engine::ConsoleCapture capture;
};
}  // namespace

// Sets no mask itself: run first in the process it sees the masks Log starts with, and after
// another test the ones TearDown left.
TEST_F(LogTest, LineFormatAndEverySeverityWithTheInitialMasks) {
  Log::Trace(LogChannel::Http, "t");
  Log::Debug(LogChannel::UI, "d");
  Log::Warning(LogChannel::IAP, "w");
  Log::Error(LogChannel::Platform, "e");
  auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].text, "<color=green><b>[Http]</b></color> - t");
  EXPECT_EQ(entries[0].type, LogType::Log);
  EXPECT_EQ(entries[1].text, "<color=navy><b>[UI]</b></color> - d");
  EXPECT_EQ(entries[2].text, "<color=magenta><b>[IAP]</b></color> - w");
  EXPECT_EQ(entries[2].type, LogType::Warning);
  EXPECT_EQ(entries[3].text, "<color=silver><b>[Platform]</b></color> - e");
  EXPECT_EQ(entries[3].type, LogType::Error);
}

// The values are single bits in row order, so channels can be combined into a mask: Http is the
// eighth row, 1 << 7 = 128. Colours may repeat, as magenta does for Build and IAP.
TEST_F(LogTest, ChannelTable) {
  struct Row {
    LogChannel channel;
    const char* name;
    const char* colour;
    uint32_t value;
  };
  const Row rows[] = {
      {LogChannel::AI, "AI", "aqua", 1},
      {LogChannel::Analytics, "Analytics", "blue", 2},
      {LogChannel::Animation, "Animation", "brown", 4},
      {LogChannel::Audio, "Audio", "darkblue", 8},
      {LogChannel::Build, "Build", "magenta", 16},
      {LogChannel::Data, "Data", "yellow", 32},
      {LogChannel::General, "General", "silver", 64},
      {LogChannel::Http, "Http", "green", 128},
      {LogChannel::IAP, "IAP", "magenta", 256},
      {LogChannel::Logic, "Logic", "lime", 512},
      {LogChannel::Loading, "Loading", "maroon", 1024},
      {LogChannel::Math, "Math", "orange", 2048},
      {LogChannel::Networking, "Networking", "pink", 4096},
      {LogChannel::PathFinding, "PathFinding", "red", 8192},
      {LogChannel::Platform, "Platform", "silver", 16384},
      {LogChannel::Physics, "Physics", "teal", 32768},
      {LogChannel::Rendering, "Rendering", "yellow", 65536},
      {LogChannel::Simulation, "Simulation", "blue", 131072},
      {LogChannel::Tests, "Tests", "white", 262144},
      {LogChannel::UI, "UI", "navy", 524288},
      {LogChannel::MobileNotifications, "MobileNotifications", "blue", 1048576},
      {LogChannel::Assets, "Assets", "green", 2097152},
      {LogChannel::Ads, "Ads", "olive", 4194304},
      {LogChannel::Editor, "Editor", "gray", 8388608},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(static_cast<uint32_t>(row.channel), row.value) << row.name;
    EXPECT_EQ(Log::BuildLogMessage(row.channel, "m"),
              std::string("<color=") + row.colour + "><b>[" + row.name + "]</b></color> - m");
  }
}

TEST_F(LogTest, MasksFilterByChannelAndLevelButErrorsIgnoreTheChannelAndExceptionsEverything) {
  Log::SetChannels(LogChannel::UI);
  Log::Warning(LogChannel::Http, "hidden");
  Log::Error(LogChannel::Http, "shown");
  Log::Warning(LogChannel::UI, "ui");
  EXPECT_EQ(capture.Texts(LogType::Warning), std::vector<std::string>{"<color=navy><b>[UI]</b></color> - ui"});
  EXPECT_EQ(capture.Texts(LogType::Error).size(), 1u);
  // Drops the lines of the channel part, so the emptiness check below speaks for the level mask
  // alone.
  capture.Clear();

  Log::SetChannels(static_cast<LogChannel>(0xFFFFFFFFu));
  Log::SetLogLevel(LogLevel::Error);
  Log::Warning(LogChannel::UI, "w");
  Log::Debug(LogChannel::UI, "d");
  Log::Trace(LogChannel::UI, "t");
  EXPECT_TRUE(capture.Entries().empty());

  // No level bit is set here, yet the exception must still be written.
  Log::SetLogLevel(static_cast<LogLevel>(0));
  Log::Exception(std::make_exception_ptr(Engine::InvalidOperationException("x")));
  EXPECT_EQ(capture.Texts(LogType::Exception).size(), 1u);
}

TEST_F(LogTest, CombinedChannelsNeedEveryChannelOnAndWriteAllNames) {
  Log::SetChannels(LogChannel::UI);
  // One shared bit is not enough: UI | Http is 524288 + 128, and masking it with UI leaves 524288,
  // which is not the whole request.
  Log::Debug(LogChannel::UI | LogChannel::Http, "both");
  EXPECT_TRUE(capture.Entries().empty());
  Log::SetChannels(LogChannel::UI | LogChannel::Http);
  Log::Debug(LogChannel::UI | LogChannel::Http, "both");
  // Names follow ascending bit order, Http (128) before UI (524288), not the order in the call,
  // and the combined header is white instead of either channel's own colour.
  EXPECT_EQ(capture.Texts(LogType::Log), std::vector<std::string>{"<color=white><b>[Http|UI]</b></color> - both"});
}
