#pragma once
// What every game notification type shares in its Create: the delivery as seconds from now, the
// device clock's now, and the definition's texts in the current language.
//
//   DeliveryInSeconds(end + lead - now)   64-bit seconds as the 32-bit value a request carries;
//                                         OverflowException outside that range (the run fails)
//   Title(d) / Body(d)                    unformatted; Body(d, {args}) fills the numbered placeholders
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/text/FormatArg.h"
#include "game/notifications/logic/LocalMobileNotificationDefinition.h"

namespace VNT::Notifications {

std::int32_t DeliveryInSeconds(std::int64_t seconds);
// The device clock's UTC now in whole Unix seconds.
std::int64_t DeviceNowSeconds();
std::string Title(const LocalMobileNotificationDefinition& definition);
std::string Body(const LocalMobileNotificationDefinition& definition);
std::string Body(const LocalMobileNotificationDefinition& definition, std::initializer_list<Engine::FormatArg> arguments);

}  // namespace VNT::Notifications
