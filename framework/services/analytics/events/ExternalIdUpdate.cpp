#include "framework/services/analytics/events/ExternalIdUpdate.h"

namespace Orvex::Analytics::PharloEvents {

namespace {

constexpr PharloFieldInfo kFields[] = {
    {"Id", "id", PharloFieldKind::Text, true, true, 256},
    {"Type", "type", PharloFieldKind::Text, true, true, 50},
};

const PharloEventSchema kSchema{"external_id_update", kFields};

}  // namespace

ExternalIdUpdate::ExternalIdUpdate() : PharloEvent(kSchema) {}

}  // namespace Orvex::Analytics::PharloEvents
