#include "framework/services/analytics/events/PrivacyPolicyConsent.h"

namespace Orvex::Analytics::PharloEvents {

namespace {

constexpr PharloFieldInfo kFields[] = {
    {"ClickResult", "click_result", PharloFieldKind::Text, false, false, 50},
    {"Context", "context", PharloFieldKind::Text, true, true, 256},
    {"Step", "step", PharloFieldKind::Text, true, true, 50},
};

const PharloEventSchema kSchema{"privacy_policy_consent", kFields};

}  // namespace

PrivacyPolicyConsent::PrivacyPolicyConsent() : PharloEvent(kSchema) {}

}  // namespace Orvex::Analytics::PharloEvents
