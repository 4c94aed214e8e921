/*
 * Supplies small helpers for local notifications: a range-checked delivery delay, the device's
 * time in whole seconds, and localized title and body texts.
 */
#include "game/notifications/local/LocalNotificationRules.h"

#include <limits>
#include <span>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"

namespace VNT::Notifications {

std::int32_t DeliveryInSeconds(std::int64_t seconds) {
  // Checked before the cast, which would otherwise quietly change a value such as 2147483648, one
  // past the largest allowed.
  if (seconds < std::numeric_limits<std::int32_t>::min() || seconds > std::numeric_limits<std::int32_t>::max())
    throw Engine::OverflowException("A delivery of " + std::to_string(seconds) + " seconds is outside the 32-bit range.");
  return static_cast<std::int32_t>(seconds);
}

std::int64_t DeviceNowSeconds() {
  const std::int64_t micros = Engine::DeviceClock::UtcNow().UnixMicroseconds();
  const std::int64_t seconds = micros / Engine::DateTime::kMicrosecondsPerSecond;
  // Rounds down where division truncates toward zero: -1500000 microseconds give -1 with a
  // negative remainder, so the result is -2.
  return micros % Engine::DateTime::kMicrosecondsPerSecond < 0 ? seconds - 1 : seconds;
}

std::string Title(const LocalMobileNotificationDefinition& definition) {
  return definition.titleLocalization.IsEmpty() ? std::string() : definition.titleLocalization.GetLocalizedString();
}

std::string Body(const LocalMobileNotificationDefinition& definition) {
  return definition.bodyLocalization.IsEmpty() ? std::string() : definition.bodyLocalization.GetLocalizedString();
}

std::string Body(const LocalMobileNotificationDefinition& definition, std::initializer_list<Engine::FormatArg> arguments) {
  // Returns before the arguments are used, so an unset body gives an empty text, as in the
  // overload without arguments.
  if (definition.bodyLocalization.IsEmpty()) return {};
  return definition.bodyLocalization.GetLocalizedString(std::span<const Engine::FormatArg>(arguments.begin(), arguments.size()));
}

}  // namespace VNT::Notifications
