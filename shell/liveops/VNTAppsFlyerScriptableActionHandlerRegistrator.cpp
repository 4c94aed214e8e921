/*
 * Forwards three kinds of bus message to the attribution service. Each handler looks up the
 * installed service for itself and sends nothing when there is none. Purchases and ad impressions
 * are handled within the call, while a new account starts a detached task that first has to wait
 * for the linked accounts.
 */
#include "shell/liveops/VNTAppsFlyerScriptableActionHandlerRegistrator.h"

#include "startup/account/logic/AccountMessages.h"
#include "engine/base/Exceptions.h"
#include "engine/json/Document.h"
#include "engine/platform/AppsFlyer.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"

namespace VNT::LiveOps {

namespace {

void OnStorePurchase(const Orvex::Economy::ProductIAPPurchasedMessage& message) {
  auto service = Engine::AppsFlyer().Installed();
  if (!service) return;
  try {
    Engine::AppsFlyerSdk::Values values;
    const auto& product = message.purchasedProduct;
    values.emplace_back("af_currency", product ? product->metadata.isoCurrencyCode : std::string());
    values.emplace_back("af_revenue", Orvex::Core::Value(product ? product->metadata.localizedPrice : 0.0).ToString());
    // An empty receipt only leaves this value out. A malformed one throws here, before SendEvent,
    // so the whole purchase event is dropped and logged.
    if (auto orderId = ReadReceiptOrderId(message.receipt)) values.emplace_back("af_order_id", std::move(*orderId));
    service->SendEvent("af_purchase", std::move(values));
  } catch (...) {
    // A listener's failure would otherwise end the purchase's own delivery.
    Orvex::Core::Log::Exception(std::current_exception());
  }
}

void OnAdImpression(const Orvex::Ads::VideoAdImpressionMessage& message) {
  auto service = Engine::AppsFlyer().Installed();
  if (!service) return;
  Engine::AppsFlyerSdk::AFAdRevenueData data;
  data.monetizationNetwork = message.adNetwork;
  data.mediationNetwork = Engine::AppsFlyerSdk::MediationNetwork::ApplovinMax;
  data.currencyIso4217Code = "USD";
  data.eventRevenue = message.revenue.value_or(0.0);
  service->LogAdRevenue(std::move(data), {{"ad_unit", message.adUnit}, {"placement", message.placement}, {"country", message.country}});
}

// The user is taken by value so that the coroutine keeps its own copy across the await, when the
// message that carried it may be gone.
Engine::Task<void> OnUserCreatedAsync(Account::UserPtr user) {
  std::string method = "guest";
  auto action = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Authentication::IExternalConnectionGetAllAction>();
  Orvex::Authentication::ExternalConnectionList connections = co_await action->ProcessAsync();
  if (connections && !connections->empty()) method = Orvex::Authentication::ToString(connections->front().platformId);
  // The service is looked up after the await, so the check reflects its state at the moment of
  // sending.
  auto service = Engine::AppsFlyer().Installed();
  if (!service) co_return;
  // The id is set before the event is sent, so that the registration goes out with the customer id
  // already in place.
  service->SetCustomerUserId(std::to_string(user ? user->id : 0));
  service->SendEvent("af_complete_registration", {{"af_registration_method", method}});
}

}  // namespace

std::optional<std::string> ReadReceiptOrderId(std::string_view receipt) {
  if (receipt.empty()) return std::nullopt;
  const Engine::Json::Document document = Engine::Json::Parse(receipt);
  const Engine::Json::Value root = document.Root();
  if (!root.IsObject()) throw Engine::Json::JsonException("The receipt is no JSON object.");
  std::optional<std::string> orderId;
  // The loop does not stop at "orderId", so a later value that is not text still rejects the
  // receipt. For {"orderId":"A1","productId":"p"} the result is "A1"; if the name occurs twice,
  // the first one wins.
  for (const Engine::Json::Member member : root.Members()) {
    const std::string_view text = member.value.GetString();  // every value must be a text
    // Copied into an own string because the view belongs to the parsed document, which ends with
    // this function.
    if (member.name == "orderId" && !orderId) orderId = std::string(text);
  }
  if (!orderId) throw Engine::KeyNotFoundException("The receipt has no \"orderId\".");
  return orderId;
}

void VNTAppsFlyerScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  Orvex::Actions::CreateScriptableEventListener<Orvex::Economy::ProductIAPPurchasedMessage>(this, OnStorePurchase);
  Orvex::Actions::CreateScriptableEventListener<Orvex::Ads::VideoAdImpressionMessage>(this, OnAdImpression);
  Orvex::Actions::CreateScriptableEventListener<Account::UserCreatedMessage>(
      this, [](const Account::UserCreatedMessage& message) { OnUserCreatedAsync(message.user).Forget(); });
}

}  // namespace VNT::LiveOps
