#pragma once
// The "session" event: one stretch of play between coming to the foreground and leaving it.
//
// Setters, Fill and Serialize behave as PharloEvent.h describes. The fields, in their order (checked:
// Fill warns when it is unset; max: Fill warns above that many UTF-16 code units):
//   `SessionLength`              "session_length"               64-bit integer (seconds), checked
#include <cstdint>

#include "framework/services/analytics/PharloEvent.h"

namespace Orvex::Analytics::PharloEvents {

class Session : public PharloEvent {
 public:
  Session();

  std::int64_t SessionLength() const { return Get<std::int64_t>(kSessionLength); }
  void SessionLength(std::int64_t value) { SetValue(kSessionLength, value); }
  bool IsSessionLengthSet() const { return IsSet(kSessionLength); }

 private:
  enum Field : std::size_t { kSessionLength };
};

}  // namespace Orvex::Analytics::PharloEvents
