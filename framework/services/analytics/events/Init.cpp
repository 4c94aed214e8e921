#include "framework/services/analytics/events/Init.h"

#include "framework/services/analytics/PharloDefaults.h"

namespace Orvex::Analytics::PharloEvents {

namespace {

constexpr PharloFieldInfo kFields[] = {
    {"ConnectedAccounts", "connected_accounts", PharloFieldKind::List, true, true, 0},
    {"LoginType", "login_type", PharloFieldKind::Text, true, true, 50},
    {"Platform", "platform", PharloFieldKind::Text, true, true, 0},
};

}  // namespace

const PharloEventSchema& Init::Schema() {
  static const PharloEventSchema schema{"init", kFields, &Init::FillWithDefaults};
  return schema;
}

Init::Init() : PharloEvent(Schema()) {}

void Init::FillWithDefaults(std::shared_ptr<PharloEventData> data, std::function<void()> continuation) {
  if (!data->IsSet(kPlatform)) data->SetText(kPlatform, PharloDefaults::Platform());
  FillChecked(data, continuation);
}

}  // namespace Orvex::Analytics::PharloEvents
