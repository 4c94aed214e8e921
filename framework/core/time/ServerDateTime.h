#pragma once
// The server-corrected clock, the schedules evaluated on it, and the timestamp ticker's contract.
//
// The client never trusts the device clock for game time. `ServerDateTime` is the device clock plus an
// offset in whole seconds that follows the game server: every live response carries the server's Unix
// seconds, published as `ServerTimestampUpdateMessage`, and `UpdateServerTimeOffset(clock, message)`
// turns that into the offset (positive when the server is ahead). Until the first response the clock is
// the device clock; the offset is replaced by each message, never smoothed, never stored.
//
//   const int64_t now = ServerDateTime::CurrentTimestamp();
//   if (clock->IsScheduleActive("0 0 * * 1", "0 6 * * 1", 0)) ...   // Mondays 00:00-06:00 UTC
//
// Schedules are five-field cron expressions (engine/time/Cron.h) read in UTC against server UTC now.
// Each call parses its expression anew and fails with the evaluator's FormatException when it rejects
// it. All results are Unix seconds. Lists look one calendar year ahead or back and never include now.
//
// Threading: main thread only. The offset is a plain field; the process has one instance
// (`ServerDateTime::Instance()`), which the container hands out as IServerDateTime too.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/Singleton.h"

namespace Orvex::Core {

class IServerDateTime {
 public:
  virtual ~IServerDateTime() = default;

  // Device local now plus the offset, kind Local.
  virtual Engine::DateTime GetNow() const = 0;
  // Device UTC now plus the offset (server UTC now), kind Utc.
  virtual Engine::DateTime GetUtcNow() const = 0;
  // Whole Unix seconds of server UTC now.
  virtual int64_t GetCurrentTimestamp() const = 0;
  virtual void UpdateServerTimeOffset(int64_t offset) = 0;

  // A daily moment given as seconds after midnight UTC (clamped to 0..86400, where 86400 is the next
  // midnight): today's when it is still ahead of server UTC now, otherwise tomorrow's.
  virtual int64_t GetNextOccurrenceFromUtc0Offset(int32_t offsetInSeconds) const = 0;
  // The first occurrence after now; InvalidOperationException when the schedule never occurs again.
  virtual int64_t GetNextOccurrenceFromCrontab(const std::string& crontab) const = 0;
  // Every occurrence after now and before now plus one calendar year, oldest first.
  virtual std::vector<int64_t> GetNextOccurrencesFromCrontab(const std::string& crontab) const = 0;
  // The latest occurrence within the past calendar year; InvalidOperationException when there is none.
  virtual int64_t GetPreviousOccurrenceFromCrontab(const std::string& crontab) const = 0;
  // Every occurrence after now minus one calendar year and before now, newest first.
  virtual std::vector<int64_t> GetPreviousOccurrencesFromCrontab(const std::string& crontab) const = 0;
  // The running or next window of a recurring event, (start, end). While a window runs (the next end
  // comes no later than the next start) the start is the previous start plus `lastStartTimestampOffset`.
  // Fails whenever the start schedule has no occurrence in the past year.
  virtual std::pair<int64_t, int64_t> GetTimestampRange(const std::string& startSchedule,
                                                        const std::string& endSchedule,
                                                        int64_t lastStartTimestampOffset) const = 0;
  // Whether start <= now <= end for GetTimestampRange's window; both ends count.
  virtual bool IsScheduleActive(const std::string& startSchedule, const std::string& endSchedule,
                                int64_t lastStartTimestampOffset) const = 0;
};

class ServerDateTime : public IServerDateTime, public Singleton<ServerDateTime> {
 public:
  Engine::DateTime GetNow() const override;
  Engine::DateTime GetUtcNow() const override;
  int64_t GetCurrentTimestamp() const override;
  void UpdateServerTimeOffset(int64_t offset) override;
  int64_t GetNextOccurrenceFromUtc0Offset(int32_t offsetInSeconds) const override;
  int64_t GetNextOccurrenceFromCrontab(const std::string& crontab) const override;
  std::vector<int64_t> GetNextOccurrencesFromCrontab(const std::string& crontab) const override;
  int64_t GetPreviousOccurrenceFromCrontab(const std::string& crontab) const override;
  std::vector<int64_t> GetPreviousOccurrencesFromCrontab(const std::string& crontab) const override;
  std::pair<int64_t, int64_t> GetTimestampRange(const std::string& startSchedule, const std::string& endSchedule,
                                                int64_t lastStartTimestampOffset) const override;
  bool IsScheduleActive(const std::string& startSchedule, const std::string& endSchedule,
                        int64_t lastStartTimestampOffset) const override;

  // The single instance's GetNow, GetUtcNow and GetCurrentTimestamp, for code without the interface.
  static Engine::DateTime Now();
  static Engine::DateTime UtcNow();
  static int64_t CurrentTimestamp();

 private:
  int64_t _offset = 0;
};

// The server's time as read from the "servertime" header of a live response, in Unix seconds.
struct ServerTimestampUpdateMessage : IMessage {
  int64_t serverTimestamp = 0;
};

// Sets `clock`'s offset to the message's server seconds minus the device's current Unix seconds.
void UpdateServerTimeOffset(IServerDateTime& clock, const ServerTimestampUpdateMessage& message);

class DateTimeExtension {
 public:
  DateTimeExtension() = delete;

  static constexpr Engine::DateTime Epoch = Engine::DateTime::FromUnixMicroseconds(0, Engine::DateTimeKind::Utc);

  // Whole seconds (milliseconds) from Epoch to `value`, truncated toward zero. The reading is taken
  // as UTC whatever its kind, so a local value is off by the device's offset.
  static constexpr int64_t ConvertToTimestamp(Engine::DateTime value) {
    return (value.UnixMicroseconds() - Epoch.UnixMicroseconds()) / Engine::DateTime::kMicrosecondsPerSecond;
  }
  static constexpr int64_t ConvertToTimestampInMilliseconds(Engine::DateTime value) {
    return (value.UnixMicroseconds() - Epoch.UnixMicroseconds()) / 1000;
  }
};

// ---- Timestamp ticker (implemented by the start-up module) ----

enum class TimestampTickerUpdateMode { Always = 0, MainMenu = 1 };

class ITimestampTickListener {
 public:
  virtual ~ITimestampTickListener() = default;
  // The server timestamp (as GetCurrentTimestamp), once each time it changes.
  virtual void Tick(int64_t timestamp) = 0;
};

class ITimestampTicker {
 public:
  virtual ~ITimestampTicker() = default;
  // `Always` listeners tick on every change, `MainMenu` ones only while the main menu runs. The ticker
  // holds its listeners.
  virtual void AddListener(TimestampTickerUpdateMode updateMode, std::shared_ptr<ITimestampTickListener> listener) = 0;
  // Unregisters `listener` under both modes.
  virtual void RemoveListener(const std::shared_ptr<ITimestampTickListener>& listener) = 0;
};

}  // namespace Orvex::Core
