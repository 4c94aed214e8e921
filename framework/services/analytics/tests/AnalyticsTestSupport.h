#pragma once
// The analytics tests' world: an engine (Android, the test's device facts), the recording client
// installed as the process-wide one, and every line its logger hears, in order.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/DeviceFacts.h"
#include "engine/platform/FakePharlo.h"
#include "engine/platform/PharloLogger.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Screen.h"

namespace Orvex::Analytics::Testing {

struct Line {
  enum class Level { Error, Warning, Info } level;
  std::string text;
  bool operator==(const Line&) const = default;
  friend void PrintTo(const Line& line, std::ostream* out) {
    static const char* kNames[] = {"E", "W", "I"};
    *out << kNames[static_cast<int>(line.level)] << ": " << line.text;
  }
};
inline Line E(std::string text) {
  return {Line::Level::Error, std::move(text)};
}
inline Line W(std::string text) {
  return {Line::Level::Warning, std::move(text)};
}
inline Line I(std::string text) {
  return {Line::Level::Info, std::move(text)};
}

class AnalyticsFixture : public ::testing::Test {
 protected:
  AnalyticsFixture() {
    Engine::DeviceFacts::Reset();
    Engine::Screen::Reset();
    auto& logger = client->Logger();
    logger.OnLogErrorReceived = [this](const std::string& line) { lines.push_back(E(line)); };
    logger.OnLogWarningReceived = [this](const std::string& line) { lines.push_back(W(line)); };
    logger.OnLogInfoReceived = [this](const std::string& line) { lines.push_back(I(line)); };
    Engine::Pharlo::SetInstance(client);
  }
  ~AnalyticsFixture() override {
    Engine::Pharlo::SetInstance(nullptr);
    Engine::DeviceFacts::Reset();
    Engine::Screen::Reset();
  }

  // The text of the only event queued so far.
  std::string OnlyQueued(const std::string& eventType) {
    EXPECT_EQ(client->Queued().size(), 1u);
    if (client->Queued().empty()) return "";
    EXPECT_EQ(client->Queued()[0].eventType, eventType);
    return client->Queued()[0].json;
  }

  Engine::ConsoleCapture console;  // keeps the logger's engine lines off the test output
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::FakePharlo> client = std::make_shared<Engine::FakePharlo>(/*seed=*/2024);
  std::vector<Line> lines;
};

}  // namespace Orvex::Analytics::Testing
