#include "engine/platform/CleverTapInbox.h"

namespace Engine {

std::optional<DateTime> CleverTapInboxMessage::DateUtcDate() const {
  // The calendar ends in 9999; a later time cannot be a date.
  constexpr std::int64_t kLastSecond = DateTime::kMaxMicroseconds / DateTime::kMicrosecondsPerSecond;
  if (Date <= 0 || Date > kLastSecond) return std::nullopt;
  return DateTime::FromUnixSeconds(Date, DateTimeKind::Utc);
}

}  // namespace Engine
