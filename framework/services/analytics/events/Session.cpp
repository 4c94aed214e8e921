#include "framework/services/analytics/events/Session.h"

namespace Orvex::Analytics::PharloEvents {

namespace {

constexpr PharloFieldInfo kFields[] = {
    {"SessionLength", "session_length", PharloFieldKind::Int64, false, true, 0},
};

const PharloEventSchema kSchema{"session", kFields};

}  // namespace

Session::Session() : PharloEvent(kSchema) {}

}  // namespace Orvex::Analytics::PharloEvents
