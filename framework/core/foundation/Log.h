#pragma once
// Log: the framework's logger. A line names one channel and has a level; both are filtered by bit
// masks (all on by default). Lines are written to the engine's console as
//   <color=COLOUR><b>[CHANNEL]</b></color> - MESSAGE
// with the severity carried by the console call. Exceptions go to the console unfiltered.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace Orvex::Core {

enum class LogLevel : std::uint32_t { Error = 1, Warning = 2, Debug = 4, Trace = 8 };

enum class LogChannel : std::uint32_t {
  AI = 1u << 0,
  Analytics = 1u << 1,
  Animation = 1u << 2,
  Audio = 1u << 3,
  Build = 1u << 4,
  Data = 1u << 5,
  General = 1u << 6,
  Http = 1u << 7,
  IAP = 1u << 8,
  Logic = 1u << 9,
  Loading = 1u << 10,
  Math = 1u << 11,
  Networking = 1u << 12,
  PathFinding = 1u << 13,
  Platform = 1u << 14,
  Physics = 1u << 15,
  Rendering = 1u << 16,
  Simulation = 1u << 17,
  Tests = 1u << 18,
  UI = 1u << 19,
  MobileNotifications = 1u << 20,
  Assets = 1u << 21,
  Ads = 1u << 22,
  Editor = 1u << 23,
};

constexpr LogChannel operator|(LogChannel a, LogChannel b) {
  return static_cast<LogChannel>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr LogLevel operator|(LogLevel a, LogLevel b) {
  return static_cast<LogLevel>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

class Log {
 public:
  static void Trace(LogChannel channel, std::string_view message, const Engine::Object* target = nullptr);
  static void Debug(LogChannel channel, std::string_view message, const Engine::Object* target = nullptr);
  static void Warning(LogChannel channel, std::string_view message, const Engine::Object* target = nullptr);
  // Filtered by level only: an error is written whatever the channel mask.
  static void Error(LogChannel channel, std::string_view message, const Engine::Object* target = nullptr);
  static void Exception(std::exception_ptr exception, const Engine::Object* target = nullptr);

  static void SetChannels(LogChannel channels);
  static void SetLogLevel(LogLevel level);

  // The colour name of one channel ("magenta" for IAP); "white" for a combination of channels.
  static std::string_view ColorOf(LogChannel channel);
  // The channel's name; a combination is written as its names joined by "|".
  static std::string NameOf(LogChannel channel);
  static std::string BuildLogMessage(LogChannel channel, std::string_view message);

 private:
  static bool IsChannelActive(LogChannel channel);
  static bool IsLevelActive(LogLevel level);
};

}  // namespace Orvex::Core
