/*
 * Filters log calls by two process-wide bit masks, then formats the survivors into one coloured
 * line for the engine console. The masks are tested before the line is built, so a suppressed
 * message costs no string work. Both masks are atomics read with relaxed order: a change made
 * while other threads log is picked up without a lock, but orders no other data.
 */
#include "framework/core/foundation/Log.h"

#include <array>
#include <atomic>

#include "engine/base/Console.h"

namespace Orvex::Core {

namespace {

struct ChannelInfo {
  std::string_view name;
  std::string_view colour;
};

// Indexed by bit position.
constexpr std::array<ChannelInfo, 24> kChannels{{
    {"AI", "aqua"},          {"Analytics", "blue"},  {"Animation", "brown"},   {"Audio", "darkblue"},
    {"Build", "magenta"},    {"Data", "yellow"},     {"General", "silver"},    {"Http", "green"},
    {"IAP", "magenta"},      {"Logic", "lime"},      {"Loading", "maroon"},    {"Math", "orange"},
    {"Networking", "pink"},  {"PathFinding", "red"}, {"Platform", "silver"},   {"Physics", "teal"},
    {"Rendering", "yellow"}, {"Simulation", "blue"}, {"Tests", "white"},       {"UI", "navy"},
    {"MobileNotifications", "blue"}, {"Assets", "green"}, {"Ads", "olive"},    {"Editor", "gray"},
}};

std::atomic<std::uint32_t> g_channels{0xFFFFFFFFu};
std::atomic<std::uint32_t> g_level{0xFFFFFFFFu};

// Position of the only set bit, or -1 for none or several: 8 gives 3, while 12 & 11 leaves 8 and
// gives -1. Zero is excluded first because __builtin_ctz(0) is undefined.
int SingleBit(std::uint32_t value) {
  if (value == 0 || (value & (value - 1)) != 0) return -1;
  return __builtin_ctz(value);
}

}  // namespace

std::string_view Log::ColorOf(LogChannel channel) {
  int bit = SingleBit(static_cast<std::uint32_t>(channel));
  // The upper bound matters for bits 24 to 31, which have no table entry.
  return bit >= 0 && bit < static_cast<int>(kChannels.size()) ? kChannels[bit].colour : "white";
}

std::string Log::NameOf(LogChannel channel) {
  const auto bits = static_cast<std::uint32_t>(channel);
  std::string out;
  // Names come out in bit order, whatever order the channels were combined in: Audio | AI gives
  // "AI|Audio". Without a known bit the result is empty.
  for (size_t bit = 0; bit < kChannels.size(); ++bit) {
    if (!(bits & (1u << bit))) continue;
    if (!out.empty()) out += '|';
    out += kChannels[bit].name;
  }
  return out;
}

std::string Log::BuildLogMessage(LogChannel channel, std::string_view message) {
  std::string line = "<color=";
  line += ColorOf(channel);
  line += "><b>[";
  line += NameOf(channel);
  line += "]</b></color> - ";
  line += message;
  return line;
}

bool Log::IsChannelActive(LogChannel channel) {
  // Passes only when every requested bit is enabled: with just AI (1) on, AI | Audio (9) leaves 8
  // and is dropped.
  return (static_cast<std::uint32_t>(channel) & ~g_channels.load(std::memory_order_relaxed)) == 0;
}

bool Log::IsLevelActive(LogLevel level) {
  return (static_cast<std::uint32_t>(level) & ~g_level.load(std::memory_order_relaxed)) == 0;
}

void Log::Trace(LogChannel channel, std::string_view message, const Engine::Object* target) {
  if (IsLevelActive(LogLevel::Trace) && IsChannelActive(channel)) Engine::Console::Log(BuildLogMessage(channel, message), target);
}

void Log::Debug(LogChannel channel, std::string_view message, const Engine::Object* target) {
  if (IsLevelActive(LogLevel::Debug) && IsChannelActive(channel)) Engine::Console::Log(BuildLogMessage(channel, message), target);
}

void Log::Warning(LogChannel channel, std::string_view message, const Engine::Object* target) {
  if (IsLevelActive(LogLevel::Warning) && IsChannelActive(channel))
    Engine::Console::LogWarning(BuildLogMessage(channel, message), target);
}

void Log::Error(LogChannel channel, std::string_view message, const Engine::Object* target) {
  if (IsLevelActive(LogLevel::Error)) Engine::Console::LogError(BuildLogMessage(channel, message), target);
}

void Log::Exception(std::exception_ptr exception, const Engine::Object* target) {
  Engine::Console::LogException(std::move(exception), target);
}

void Log::SetChannels(LogChannel channels) { g_channels = static_cast<std::uint32_t>(channels); }
// Replaces the whole mask and is no threshold: Warning alone stores 2, which also silences Error
// (1). Combine levels with | to keep several.
void Log::SetLogLevel(LogLevel level) { g_level = static_cast<std::uint32_t>(level); }

}  // namespace Orvex::Core
