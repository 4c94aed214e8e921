/*
 * Turns session-layer requests and bus messages into analytics events, each filled in locally and
 * queued as its last step, so a failure while filling one leaves nothing half-sent. Control
 * arrives by two paths: the session layer calls a delegate that forwards to the listener, and the
 * bus calls the message handlers directly. The start-up steps build on each other: will start
 * picks the environment keys, did start resolves the collections the purchase handlers read, and
 * loading the user hands keys, delegate and user id to the session layer. The flag set by the
 * account-created message decides whether consent and external-id events are sent.
 */
#include "shell/liveops/PharloApplicationStateListener.h"

#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"
#include "engine/platform/PharloLogger.h"
#include "framework/content/entities/EntityReference.h"
#include "game/content/VNTEntityType.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/Value.h"
#include "framework/services/analytics/EnvironmentsDefinition.h"
#include "framework/services/analytics/PharloBusinessLayer.h"
#include "framework/services/analytics/events/ClientInit.h"
#include "framework/services/analytics/events/ClientInitExtended.h"
#include "framework/services/analytics/events/ExternalIdUpdate.h"
#include "framework/services/analytics/events/InAppPurchase.h"
#include "framework/services/analytics/events/Init.h"
#include "framework/services/analytics/events/Match.h"
#include "framework/services/analytics/events/PrivacyPolicyConsent.h"
#include "framework/services/analytics/events/Session.h"
#include "framework/services/analytics/events/VirtualCurrencyPurchase.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"

namespace VNT::LiveOps {

namespace PharloEvents = Orvex::Analytics::PharloEvents;
using Orvex::Authentication::AuthenticationPlatform;

namespace {

// The session layer holds its delegate for good; this one holds the listener weakly, so a
// destroyed listener is simply no longer asked.
class Delegate final : public Orvex::Analytics::IPharloBusinessLayerDelegate {
 public:
  explicit Delegate(PharloApplicationStateListener* listener) : _listener(listener) {}
  void ReportInitEvent() override {
    if (auto self = _listener.Lock()) self->ReportInitEvent();
  }
  void ReportClientInitEvent() override {
    if (auto self = _listener.Lock()) self->ReportClientInitEvent();
  }
  void ReportMatchEvent(std::string matchId, std::int64_t duration, double withDecimals) override {
    if (auto self = _listener.Lock()) self->ReportMatchEvent(std::move(matchId), duration, withDecimals);
  }
  void ReportSessionEvent(std::int64_t duration) override {
    if (auto self = _listener.Lock()) self->ReportSessionEvent(duration);
  }

 private:
  Engine::WeakGuard<PharloApplicationStateListener> _listener;
};

}  // namespace

PharloApplicationStateListener::PharloApplicationStateListener() = default;

// A bus listener's failure would otherwise pass out of the publisher's Publish (the purchase or
// link that announced it); it is logged and the event is not sent.
template <class F>
void PharloApplicationStateListener::ReportFailure(F&& report) {
  try {
    report();
  } catch (...) {
    Orvex::Core::Log::Exception(std::current_exception());
  }
}

// A throw from here ends differently by caller: in InitEvent it fails the detached task before
// "init" is queued, while in the connection handler ReportFailure catches and logs it.
std::string PharloApplicationStateListener::GetExternalConnectionName(AuthenticationPlatform platform) {
  switch (platform) {
    case AuthenticationPlatform::Apple: return "apple";
    case AuthenticationPlatform::Google: return "google_gamer";
    case AuthenticationPlatform::Facebook: return "facebook";
    default: break;
  }
  throw Engine::ArgumentOutOfRangeException("platform", std::to_string(static_cast<std::int32_t>(platform)));
}

void PharloApplicationStateListener::OnApplicationWillStart() {
  BaseUserApplicationStateListener::OnApplicationWillStart();
  auto environments = environmentsDefinition ? environmentsDefinition : Orvex::Analytics::EnvironmentsDefinition::instance();
  // Stays null when no environments definition is found; that null is later passed on to Setup as
  // it is.
  environmentProperties = environments ? environments->GetEnvironmentProperties("production") : nullptr;
  if (auto client = Engine::Pharlo::Instance()) {
    client->Logger().ShowVerboseLogs(false);
    client->Logger().LogInfo(false);
  }
}

void PharloApplicationStateListener::OnApplicationDidStart() {
  BaseUserApplicationStateListener::OnApplicationDidStart();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The purchase handlers use both collections without checking them, so this step has to run
  // before a purchase message arrives. The franchise is checked where it is read.
  currencyDefinitionCollection = container.Resolve<Orvex::Economy::ICurrencyViewModelCollection>();
  productViewModelCollection = container.Resolve<Orvex::Economy::IProductViewModelCollection>();
  franchise = container.Resolve<Account::IFranchise>();
}

void PharloApplicationStateListener::OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) {
  BaseUserApplicationStateListener::OnApplicationDidLoadUser(user);
  // The delegate is made once and reused if a user is loaded again, so Setup gets the same object
  // each time. A missing user is reported as id "0".
  if (!_delegate) _delegate = std::make_shared<Delegate>(this);
  auto& layer = businessLayer ? *businessLayer : Orvex::Analytics::PharloBusinessLayer::Instance();
  layer.Setup(environmentProperties, _delegate, std::to_string(user ? user->id : 0));
}

void PharloApplicationStateListener::ReportInitEvent() {
  InitEvent().Forget();
  if (didCreateUser) {
    PharloEvents::PrivacyPolicyConsent consent;
    consent.Step("click");
    consent.Context("login_menu");
    consent.Queue();
  }
}

// Static on purpose of lifetime: the coroutine touches no listener member, so it can finish after
// the await even if the listener has been destroyed meanwhile.
Engine::Task<void> PharloApplicationStateListener::InitEvent() {
  auto action = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Authentication::IExternalConnectionGetAllAction>();
  Orvex::Authentication::ExternalConnectionList connections = co_await action->ProcessAsync();
  Orvex::Analytics::PharloValueList names;
  // A null list and an empty one both leave the names empty and so end in the "guest" branch.
  if (connections)
    for (const auto& connection : *connections) names.emplace_back(GetExternalConnectionName(connection.platformId));
  PharloEvents::Init init;
  if (names.empty()) {
    init.ConnectedAccounts(Orvex::Analytics::PharloValueList{std::string("guest")});
    init.LoginType("guest");
  } else {
    // The first name is copied before the list is moved away; reading it afterwards would look
    // into a moved-from list. With Google linked first and Apple second, the accounts are
    // "google_gamer" and "apple", and the login type is "google_gamer".
    std::string first = *names.front();
    init.ConnectedAccounts(std::move(names));
    init.LoginType(std::move(first));
  }
  init.Queue();
}

void PharloApplicationStateListener::ReportClientInitEvent() {
  PharloEvents::ClientInit().Queue();
  PharloEvents::ClientInitExtended().Queue();
}

// The unnamed last argument, the duration with decimals, is not used; the event carries whole
// seconds only.
void PharloApplicationStateListener::ReportMatchEvent(std::string matchId, std::int64_t durationInSeconds, double) {
  PharloEvents::Match match;
  match.MatchId(std::move(matchId));
  match.Duration(durationInSeconds);
  match.GameMode("QuickMatch");
  const auto& current = franchise ? franchise->current() : nullptr;
  // The tier is the current franchise's points as decimal text, so 120 points give "120"; without
  // a franchise or a current entry it is "0".
  match.GameTier(std::to_string(current ? current->tierPoints : 0));
  match.GameType("Normal");
  match.OpponentIsBot("FALSE");
  match.Queue();
}

void PharloApplicationStateListener::ReportSessionEvent(std::int64_t durationInSeconds) {
  PharloEvents::Session session;
  session.SessionLength(durationInSeconds);
  session.Queue();
}

void PharloApplicationStateListener::OnMessage(const Account::UserCreatedMessage&) { didCreateUser = true; }

void PharloApplicationStateListener::OnMessage(const Orvex::Authentication::ExternalConnectionCreatedMessage& message) {
  // The flag is set by the account-created message, so a link announced before that message, or in
  // a run of an existing account, sends nothing.
  if (!didCreateUser) return;
  ReportFailure([&] {
    PharloEvents::ExternalIdUpdate update;
    update.Id(message.externalAccountId);
    update.Type(GetExternalConnectionName(message.authenticationPlatform));
    update.Queue();
  });
}

void PharloApplicationStateListener::OnMessage(const Orvex::Economy::ProductVirtualPurchasedMessage& message) {
  ReportFailure([&] { ReportVirtualPurchase(message); });
}

void PharloApplicationStateListener::ReportVirtualPurchase(const Orvex::Economy::ProductVirtualPurchasedMessage& message) {
  auto product = productViewModelCollection->GetByIdentifier(message.productId);
  // The throw is caught by ReportFailure in the calling handler, so an unknown product costs only
  // this event and the publisher carries on.
  if (!product) throw Engine::KeyNotFoundException("No product " + std::to_string(message.productId) + ".");
  const auto& price = product->GetPriceById(message.priceId);
  const std::int64_t currencyId = price.currency ? price.currency->id : 0;
  auto currency = currencyDefinitionCollection->GetByIdentifier(currencyId);
  PharloEvents::VirtualCurrencyPurchase purchase;
  purchase.CurrencyAmount(static_cast<double>(price.amount));
  // Despite the field's name this is the currency's id in decimal: currency 3 is sent as "3". When
  // the collection does not know the currency, the id from the price is used, and a price without
  // a currency falls back to 0.
  purchase.CurrencyName(std::to_string(currency ? currency->id : currencyId));
  Orvex::Content::EntityReferenceViewModelPtr first;
  // Only the first entity of the product counts, both for the family and for the quick-match test
  // below; a product without entities gets an empty family.
  if (product->entities && !product->entities->empty()) first = product->entities->front();
  purchase.ProductFamily(first ? first->ToString() : std::string());
  purchase.ProductId(std::to_string(message.productId));
  purchase.Queue();
  if (first && first->typeId == static_cast<std::int32_t>(Orvex::Content::VNTEntityType::QuickMatch)) {
    auto& layer = businessLayer ? *businessLayer : Orvex::Analytics::PharloBusinessLayer::Instance();
    // Start and end are called back to back because the purchase itself stands for the match,
    // which therefore has no measured length. This comes after Queue, so the purchase event is
    // already on the queue.
    layer.OnMatchStart();
    layer.OnMatchEnd();
  }
}

void PharloApplicationStateListener::OnMessage(const Orvex::Economy::ProductIAPPurchasedMessage& message) {
  auto product = productViewModelCollection->GetByIdentifier(message.productId);
  PharloEvents::InAppPurchase purchase;
  const auto& store = message.purchasedProduct;
  // Without store data the event id, currency and local price are left unset, and the purchase
  // value further down becomes 0.0. With a price of 4.99 the same number goes out twice, once as
  // text and once as a number.
  if (store) {
    purchase.InAppPurchaseEventId(store->transactionID);
    purchase.LocalCurrency(store->metadata.isoCurrencyCode);
    purchase.LocalPrice(Orvex::Core::Value(store->metadata.localizedPrice).ToString());
  }
  std::string family;
  // Unlike a virtual purchase, an unknown product does not stop this event: the family is simply
  // left empty and the product id still comes from the message.
  if (product && product->entities && !product->entities->empty() && product->entities->front())
    family = Orvex::Core::EnumName(static_cast<Orvex::Content::VNTEntityType>(product->entities->front()->typeId));
  purchase.ProductFamily(std::move(family));
  purchase.ProductId(std::to_string(message.productId));
  purchase.PurchaseValue(store ? store->metadata.localizedPrice : 0.0);
  purchase.TransactionId(message.transactionId);
  // Signature and receipt are set independently, each only when the message has one, so an empty
  // text is never sent in their place.
  if (!message.signature.empty()) purchase.SignedReceipt(message.signature);
  if (!message.receipt.empty()) purchase.Receipt(message.receipt);
  purchase.Queue();
}

}  // namespace VNT::LiveOps
