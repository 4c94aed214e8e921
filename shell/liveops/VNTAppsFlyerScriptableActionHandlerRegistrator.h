#pragma once
// Reports revenue and registrations to the install-attribution service, as three listeners on the
// default bus kept for the whole run (the attribution listener does the rest of its traffic):
//
//   store purchase    "af_purchase": "af_currency" (ISO code), "af_revenue" (the localized price,
//                     invariant: "19.99" in any culture), "af_order_id" (the receipt's "orderId";
//                     left out for an empty receipt). A receipt that is no JSON object of texts, or
//                     has no "orderId", sends nothing (logged).
//   ad impression     ad revenue: network = the impression's network, mediation ApplovinMax, "USD",
//                     the revenue (0 without one); then "ad_unit", "placement", "country".
//   account created   (detached) registration method "guest", or the platform name of the first
//                     linked account ("Apple", "Google", "Facebook"); the customer user id in decimal
//                     first, then "af_complete_registration" {"af_registration_method"}. A failed
//                     linked-accounts call sends nothing (logged).
#include <optional>
#include <string>
#include <string_view>

#include "framework/actions/ScriptableAction.h"

namespace VNT::LiveOps {

class VNTAppsFlyerScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& registrator) override;
};

// The order id of a store receipt: none for an empty receipt; otherwise the receipt must be a JSON
// object whose values are all texts and that has "orderId" (Engine::Json::JsonException or
// KeyNotFoundException otherwise).
std::optional<std::string> ReadReceiptOrderId(std::string_view receipt);

}  // namespace VNT::LiveOps
