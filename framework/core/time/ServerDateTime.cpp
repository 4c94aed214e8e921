/*
 * Adds a stored offset in seconds to the device clock and evaluates daily and cron schedules
 * against the result. The members read the time through GetNow or GetUtcNow, which add _offset
 * afresh, so a new offset takes effect at the next call. The cron methods round now to whole
 * seconds for the evaluator, and GetTimestampRange combines three of their results into the window
 * that IsScheduleActive tests.
 */
#include "framework/core/time/ServerDateTime.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/time/Cron.h"

namespace Orvex::Core {

namespace {

using Engine::DateTime;

constexpr int64_t kMicrosecondsPerSecond = DateTime::kMicrosecondsPerSecond;

// The evaluator works on whole seconds while now has microseconds. Occurrences fall on whole minutes,
// so "after t" is "after floor(t)" and "before t" is "before ceil(t)".
int64_t FloorSeconds(DateTime value) {
  const int64_t us = value.UnixMicroseconds();
  // Integer division truncates toward zero, so times before 1970 need the correction: -1
  // microsecond divides to 0 and becomes second -1.
  return us / kMicrosecondsPerSecond - (us % kMicrosecondsPerSecond < 0 ? 1 : 0);
}

int64_t CeilSeconds(DateTime value) {
  const int64_t us = value.UnixMicroseconds();
  // Only a positive remainder rounds up, 10.5 s giving 11; for negative values truncation has
  // already rounded up.
  return us / kMicrosecondsPerSecond + (us % kMicrosecondsPerSecond > 0 ? 1 : 0);
}

}  // namespace

DateTime ServerDateTime::GetNow() const {
  return Engine::DeviceClock::Now().AddSeconds(_offset);
}

DateTime ServerDateTime::GetUtcNow() const {
  return Engine::DeviceClock::UtcNow().AddSeconds(_offset);
}

int64_t ServerDateTime::GetCurrentTimestamp() const {
  // Takes the UTC reading because ConvertToTimestamp ignores the kind, and a local one would shift
  // the result.
  return DateTimeExtension::ConvertToTimestamp(GetUtcNow());
}

void ServerDateTime::UpdateServerTimeOffset(int64_t offset) {
  _offset = offset;
}

int64_t ServerDateTime::GetNextOccurrenceFromUtc0Offset(int32_t offsetInSeconds) const {
  const DateTime now = GetUtcNow();
  DateTime next = now.Date().AddSeconds(std::clamp<int32_t>(offsetInSeconds, 0, 86400));
  // Equality counts as passed: offset 21600 at exactly 06:00 UTC gives tomorrow's 06:00.
  if (next <= now) next = next.AddDays(1);
  return DateTimeExtension::ConvertToTimestamp(next);
}

int64_t ServerDateTime::GetNextOccurrenceFromCrontab(const std::string& crontab) const {
  const auto schedule = Engine::CronExpression::Parse(crontab);
  const auto next = schedule.GetNextOccurrence(FloorSeconds(GetUtcNow()));
  if (!next) throw Engine::InvalidOperationException("The schedule \"" + crontab + "\" has no next occurrence.");
  return *next;
}

std::vector<int64_t> ServerDateTime::GetNextOccurrencesFromCrontab(const std::string& crontab) const {
  const auto schedule = Engine::CronExpression::Parse(crontab);
  const DateTime now = GetUtcNow();
  return schedule.GetOccurrences(FloorSeconds(now), CeilSeconds(now.AddYears(1)));
}

int64_t ServerDateTime::GetPreviousOccurrenceFromCrontab(const std::string& crontab) const {
  const auto schedule = Engine::CronExpression::Parse(crontab);
  const DateTime now = GetUtcNow();
  // The upper bound goes first here, the reverse of GetOccurrencesDescending.
  const auto previous = schedule.GetPreviousOccurrence(CeilSeconds(now), FloorSeconds(now.AddYears(-1)));
  if (!previous) throw Engine::InvalidOperationException("Sequence contains no elements");
  return *previous;
}

std::vector<int64_t> ServerDateTime::GetPreviousOccurrencesFromCrontab(const std::string& crontab) const {
  const auto schedule = Engine::CronExpression::Parse(crontab);
  const DateTime now = GetUtcNow();
  return schedule.GetOccurrencesDescending(FloorSeconds(now.AddYears(-1)), CeilSeconds(now));
}

std::pair<int64_t, int64_t> ServerDateTime::GetTimestampRange(const std::string& startSchedule,
                                                              const std::string& endSchedule,
                                                              int64_t lastStartTimestampOffset) const {
  // The previous start comes first so that a start schedule without one fails in every case.
  const int64_t previousStart = GetPreviousOccurrenceFromCrontab(startSchedule);
  const int64_t nextEnd = GetNextOccurrenceFromCrontab(endSchedule);
  const int64_t nextStart = GetNextOccurrenceFromCrontab(startSchedule);
  // With starts on Mondays at 00:00 and ends at 06:00, Tuesday finds the next start before the
  // next end and returns the coming window. On Monday at 03:00 the next end comes first, so a
  // window is running and its start is the previous one.
  if (nextStart < nextEnd) return {nextStart, nextEnd};
  // Wraps as 64-bit arithmetic does rather than overflowing into undefined behaviour.
  return {static_cast<int64_t>(static_cast<uint64_t>(previousStart) + static_cast<uint64_t>(lastStartTimestampOffset)),
          nextEnd};
}

bool ServerDateTime::IsScheduleActive(const std::string& startSchedule, const std::string& endSchedule,
                                      int64_t lastStartTimestampOffset) const {
  const auto [start, end] = GetTimestampRange(startSchedule, endSchedule, lastStartTimestampOffset);
  // A coming window fails the test because its start is still ahead. A positive
  // lastStartTimestampOffset delays a running one: 3600 on a 00:00 start keeps it inactive until
  // 01:00.
  const int64_t now = GetCurrentTimestamp();
  return start <= now && now <= end;
}

DateTime ServerDateTime::Now() {
  return Instance()->GetNow();
}

DateTime ServerDateTime::UtcNow() {
  return Instance()->GetUtcNow();
}

int64_t ServerDateTime::CurrentTimestamp() {
  return Instance()->GetCurrentTimestamp();
}

void UpdateServerTimeOffset(IServerDateTime& clock, const ServerTimestampUpdateMessage& message) {
  // Measured on the bare device clock, since the corrected one already contains the old offset.
  // With the server at 1000 and the device at 940, the offset becomes 60.
  const int64_t deviceSeconds = DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
  // Two's-complement wrap instead of undefined behaviour for a nonsensical header value; a clock that far
  // off fails on its next read with ArgumentOutOfRangeException.
  clock.UpdateServerTimeOffset(
      static_cast<int64_t>(static_cast<uint64_t>(message.serverTimestamp) - static_cast<uint64_t>(deviceSeconds)));
}

}  // namespace Orvex::Core
