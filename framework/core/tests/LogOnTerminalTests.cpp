#include <gtest/gtest.h>

#include <string>

#include "engine/base/ConsoleRender.h"
#include "framework/core/foundation/Log.h"

using namespace Orvex::Core;

// Every channel's header is markup the console understands: on a terminal it is coloured and bold,
// elsewhere it is the bare "[NAME] - message". A colour the console does not know would leave the
// tags on screen.
TEST(LogOnTerminal, EveryChannelsHeaderIsRenderedAndStripped) {
  for (int bit = 0; bit < 24; ++bit) {
    const auto channel = static_cast<LogChannel>(1u << bit);
    const std::string line = Log::BuildLogMessage(channel, "m");
    SCOPED_TRACE(line);
    const std::string plain = "[" + Log::NameOf(channel) + "] - m";
    EXPECT_EQ(Engine::RenderConsoleText(line, Engine::ConsoleStyle::Plain), plain);
    const std::string ansi = Engine::RenderConsoleText(line, Engine::ConsoleStyle::Ansi);
    EXPECT_EQ(ansi.rfind("\x1b[38;2;", 0), 0u) << "starts with the channel's colour";
    EXPECT_NE(ansi.find("\x1b[1m[" + Log::NameOf(channel) + "]\x1b[22m\x1b[39m - m"), std::string::npos);
    EXPECT_TRUE(ansi.ends_with("\x1b[0m"));
  }
}
