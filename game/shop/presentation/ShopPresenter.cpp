/*
 * Turns remote configuration, the owned packs and the store's state into calls on the shop view,
 * and turns purchases into reward messages. A load runs from LoadDataAsync through LoadOnceAsync
 * to ShowLoaded, where the free functions above the class code build the sections without touching
 * the view. The virtual, video and store purchases share ReceiveEntities and FailToBuy as their
 * two endings, while the outside purchase ends at the browser. Two flags join loads to
 * configuration messages. ShowRewards stores the entity reference that OpenPackAsync later
 * publishes, so rewards have to be loaded before a pack is opened.
 */
#include "game/shop/presentation/ShopPresenter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "engine/core/ExternalBrowser.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/StoreDefinitions.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"

namespace VNT::Shop {

namespace {

using Orvex::Core::Dictionary;
using Orvex::Economy::ProductViewModelPtr;
namespace Extensions = Orvex::Core::Extensions;

// Keys must match exactly, and "free_multistep" is not spelled like its enum name. The size is
// written out by hand: raising it without adding a row leaves an empty name paired with value 0,
// which is Free.
constexpr std::array<std::pair<std::string_view, ShopLocation>, 10> kSectionKeys{{
    {"free", ShopLocation::Free},
    {"rewards", ShopLocation::Rewards},
    {"packs", ShopLocation::Packs},
    {"premiumpacks", ShopLocation::PremiumPacks},
    {"goldbars", ShopLocation::GoldBars},
    {"energy", ShopLocation::Energy},
    {"promotions", ShopLocation::Promotions},
    {"free_multistep", ShopLocation::Multistep},
    {"consumables", ShopLocation::Consumables},
    {"externalshop", ShopLocation::ExternalShop},
}};

// One order entry: a whole decimal 32-bit integer with white space around it, else none.
bool TryParseOrder(std::string_view piece, std::int32_t& order) {
  // std::from_chars skips no leading white space and the whole piece must be consumed, so both
  // ends are trimmed first.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && blank(piece.back())) piece.remove_suffix(1);
  // std::from_chars reads a minus sign but rejects a plus, so "+5" becomes "5" here.
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  // Reached for a blank piece or a lone "+"; both count as no order.
  if (piece.empty()) return false;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), order);
  // Both tests are needed: "12a" parses without error but stops at the "a", and "3000000000" is
  // consumed whole but overflows 32 bits. In the "12a" case `order` already holds 12 although the
  // result is false, so callers must not read it after a failure.
  return error == std::errc() && end == piece.data() + piece.size();
}

// Empty pieces are kept, because a piece's position is what ties it to a key: "3,,1" gives "3", ""
// and "1", and an empty text gives one empty piece. The pieces are views into `text`, which must
// outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return pieces;
}

// The end moment itself still counts as running: with an end of 100 the product is kept at 100 and
// dropped at 101. An end of 0 or less means no end, and a product without a definition or
// promotion metadata never expires.
bool IsExpiredPromotion(const ProductViewModelPtr& product, std::int64_t now) {
  if (!product->definition) return false;
  const auto promotion = product->definition->metadata.GetMetadata<ProductDefinitionPromotionMetadata>();
  return promotion && promotion->endTimestamp >= 1 && promotion->endTimestamp < now;
}

// Joins one section's configured entries to the known products, then filters and sorts them. The
// configuration decides what is sold and in which order; a product with no entry here is not
// shown.
std::vector<ProductViewModelPtr> BuildProducts(const Dictionary& section,
                                               const Orvex::Economy::IProductViewModelCollection& collection,
                                               std::int64_t now) {
  struct Entry {
    ProductViewModelPtr product;
    std::int32_t priority;
  };
  std::vector<Entry> entries;
  const auto products = Extensions::GetValue<std::shared_ptr<Dictionary>>(section, "products");
  if (!products) return {};
  for (const auto& [key, value] : *products) {
    const auto entry = value.As<std::shared_ptr<Dictionary>>();
    // A missing "isEnabled" counts as false, so an entry has to opt in explicitly.
    if (!entry || !Extensions::GetValue<bool>(*entry, "isEnabled", false)) continue;
    const std::int32_t priority = Extensions::GetIntValue(*entry, "priority", 0);
    ProductViewModelPtr found;
    // The ids are compared as text, so a key "007" does not find product 7. A key that is not a
    // number simply matches nothing instead of raising an error.
    for (const auto& product : collection.ViewModels())
      if (product && std::to_string(product->id) == key) {
        found = product;
        break;
      }
    if (!found || IsExpiredPromotion(found, now)) continue;
    entries.push_back({std::move(found), priority});
  }
  // The sort has to be stable, since entries equal in priority and schedule keep their order in
  // the dictionary.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    const std::string& left = a.product->settings.startSchedule;
    const std::string& right = b.product->settings.startSchedule;
    // With one schedule missing, the entry that has one goes first. With both missing the result
    // is false both ways round, which makes them equal as std::stable_sort requires.
    if (left.empty() || right.empty()) return !left.empty() && right.empty();
    // This compares characters, not times, so it puts the latest start first only when the
    // schedule format sorts like time.
    return left > right;
  });
  std::vector<ProductViewModelPtr> result;
  result.reserve(entries.size());
  for (auto& entry : entries) result.push_back(std::move(entry.product));
  return result;
}

}  // namespace

// BuildShopSections reads this list too, so a section added here is left out of the screen while
// the store is disconnected.
const std::vector<ShopLocation> ShopPresenter::sectionsRequiringStoreConnection{ShopLocation::Promotions,
                                                                                ShopLocation::GoldBars};

ShopLocation ShopLocationOfKey(const std::string& key) {
  for (const auto& [name, location] : kSectionKeys)
    if (name == key) return location;
  return ShopLocation::Unset;
}

// For example, if the dictionary yields "energy", "foo", "packs" and the order text is "2,9,1",
// energy gets 2, the unknown "foo" uses up the 9 and packs gets 1, so packs is shown before
// energy. A null `shop` gives no sections.
std::vector<ShopSection> BuildShopSections(const Dictionary* shop, const std::string& sectionOrder, bool isConnectedToStore,
                                           const Orvex::Economy::IProductViewModelCollection& products, std::int64_t now) {
  std::vector<ShopSection> sections;
  if (!shop) return sections;
  const auto pieces = SplitAtCommas(sectionOrder);
  const auto& requiringStore = ShopPresenter::sectionsRequiringStoreConnection;
  std::size_t index = 0;
  for (const auto& [key, value] : *shop) {
    // Counted before any `continue`, so skipped keys still use up their place in the order list.
    // Counting only the shown sections would shift all later orders whenever the store is
    // disconnected.
    const std::size_t i = index++;
    const ShopLocation location = ShopLocationOfKey(key);
    if (location == ShopLocation::Unset) continue;
    if (!isConnectedToStore && std::find(requiringStore.begin(), requiringStore.end(), location) != requiringStore.end())
      continue;
    ShopSection section;
    section.location = location;
    if (const auto settings = value.As<std::shared_ptr<Dictionary>>();
        settings && Extensions::GetValue<bool>(*settings, "isEnabled", false))
      section.products = BuildProducts(*settings, products, now);
    // The index test comes first because the list may be shorter than the dictionary.
    section.hasOrder = i < pieces.size() && TryParseOrder(pieces[i], section.order);
    if (!section.hasOrder) {
      // A failed parse may have left a partial number behind, such as 12 from "12a".
      section.order = 0;
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI,
                                "\"ShopSection.Order\" has no integer for shop section \"" + key + "\" (entry " +
                                    std::to_string(i) + "); it is shown after the others.");
    }
    sections.push_back(std::move(section));
  }
  // Orders 5, none, 2, 5 come out as 2, 5, 5, none. Two sections without an order compare as
  // equal, so the stable sort leaves them in key order.
  std::stable_sort(sections.begin(), sections.end(), [](const ShopSection& a, const ShopSection& b) {
    if (a.hasOrder != b.hasOrder) return a.hasOrder;
    return a.hasOrder && a.order < b.order;
  });
  return sections;
}

// The parameters stand in the same order as the header's Dependencies list; change both together.
// The bus goes to the base class, the rest is kept here.
ShopPresenter::ShopPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                             std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
                             std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> productWatchVideoAction,
                             std::shared_ptr<Orvex::Economy::IStorePaymentAllowedByCountryAction> storePaymentAllowedByCountryAction,
                             std::shared_ptr<Orvex::Economy::IStoreProvider> storeProvider,
                             std::shared_ptr<Orvex::Economy::IProductViewModelCollection> productViewModelCollection,
                             std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencyViewModelCollection,
                             std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                             std::shared_ptr<Orvex::Content::IUserPackGetAllAction> userPackGetAllAction,
                             std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)),
      _productVirtualPurchaseAction(std::move(productVirtualPurchaseAction)),
      _productWatchVideoAction(std::move(productWatchVideoAction)),
      _storePaymentAllowedByCountryAction(std::move(storePaymentAllowedByCountryAction)),
      _storeProvider(std::move(storeProvider)),
      _productViewModelCollection(std::move(productViewModelCollection)),
      _currencyViewModelCollection(std::move(currencyViewModelCollection)),
      _remoteConfigCollection(std::move(remoteConfigCollection)),
      _userPackGetAllAction(std::move(userPackGetAllAction)),
      _user(std::move(user)),
      _franchise(std::move(franchise)) {}

// Read afresh on each call, so a change of user is picked up without reloading the presenter. The
// id is 0 when there is no current user.
std::int64_t ShopPresenter::UserId() const {
  const auto& user = _user ? _user->current() : nullptr;
  return user ? user->id : 0;
}

std::string ShopPresenter::CountryCode() const {
  const auto& user = _user ? _user->current() : nullptr;
  return user ? user->countryCode : std::string();
}

std::int64_t ShopPresenter::FranchiseId() const {
  const auto& franchise = _franchise ? _franchise->current() : nullptr;
  return franchise ? franchise->id : 0;
}

// A caller arriving during a load returns at once, without waiting for that load to finish. Only a
// configuration message sets the pending flag, so only that leads to another round of the loop.
Engine::Task<void> ShopPresenter::LoadDataAsync(ShopLocation) {
  if (_isReloading) co_return;
  // Held in the coroutine frame until the loop ends, because the code after each await still
  // writes members.
  const auto keepAlive = Self();
  for (;;) {
    _isReloading = true;
    bool loaded = false;
    std::exception_ptr error;
    try {
      loaded = co_await LoadOnceAsync();
    } catch (...) {
      error = std::current_exception();
    }
    // Cleared before the rethrow as well as before the normal return. Were it left set, every
    // later load would return at the first line and configuration changes would only mark
    // themselves pending.
    _isReloading = false;
    if (error) std::rethrow_exception(error);
    // After a failed load the pending flag stays set, and the next load that succeeds is then
    // followed by one more.
    if (!loaded || !_hasPendingReload) co_return;
    // Reset before the next round, so that several changes during one load cost a single reload,
    // while a change during that reload is noted again.
    _hasPendingReload = false;
  }
}

// Gives true only when ShowLoaded ran to its end; a failure has been reported to the view by then.
Engine::Task<bool> ShopPresenter::LoadOnceAsync() {
  const std::int64_t userId = UserId();
  try {
    _isConnectedToStore = co_await _storeProvider->InitializeIfNeededAsync(userId);
  } catch (...) {
    Orvex::Core::Log::Exception(std::current_exception());
  }
  // Both tasks are created before either is awaited, and ExecuteAsync below waits for the pair.
  auto packs = _userPackGetAllAction->ProcessAsync();
  auto allowed = _storePaymentAllowedByCountryAction->ProcessAsync(
      Orvex::Economy::StorePaymentCountryInput{CountryCode(), Orvex::Economy::StorePayment::Platform::Web});
  bool loaded = false;
  // `loaded` is captured by reference and lives in this coroutine's frame, so the callback must
  // not be kept beyond the awaited ExecuteAsync.
  std::function<void(const Orvex::Content::UserPackList&, const bool&)> onLoaded =
      [this, &loaded](const Orvex::Content::UserPackList& owned, const bool& isWebPaymentAllowed) {
        ShowLoaded(owned, isWebPaymentAllowed);
        loaded = true;
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(packs, allowed, onLoaded, onFailed);
  co_return loaded;
}

void ShopPresenter::ShowLoaded(const Orvex::Content::UserPackList& packs, bool isWebPaymentAllowed) {
  const auto shop = _remoteConfigCollection->GetValue<std::shared_ptr<Dictionary>>("Shop");
  const auto order = _remoteConfigCollection->GetValue<std::string>("ShopSection.Order");
  auto sections = BuildShopSections(shop.get(), order, _isConnectedToStore, *_productViewModelCollection,
                                    Orvex::Core::ServerDateTime::CurrentTimestamp());
  // Removed after sorting and numbering, so the other sections keep the orders they were given.
  if (!isWebPaymentAllowed)
    std::erase_if(sections, [](const ShopSection& section) { return section.location == ShopLocation::ExternalShop; });
  auto view = _view();
  if (view) view->PrepareForReuse();
  for (auto& section : sections)
    if (view) view->DidLoadProducts(section.location, std::move(section.products), section.order);
  ShowRewards(packs);
  // The view is asked for again, as the calls above may have led to its being unbound.
  if ((view = _view())) {
    view->DidLoadData();
    view->SetIsStoreConnected(_isConnectedToStore);
  }
}

// Gathers all owned reward packs into one reward entry. With owned packs 7 and 9 of the reward
// kind, the entry carries both ids and the stored reference names 7, the first in the list.
void ShopPresenter::ShowRewards(const Orvex::Content::UserPackList& packs) {
  if (!packs) return;
  std::vector<std::int64_t> ids;
  for (const auto& pack : *packs)
    if (pack && pack->baseId == kRewardPackId) ids.push_back(pack->id);
  if (ids.empty()) return;
  auto entity = std::make_shared<Orvex::Content::EntityReference>();
  entity->id = kRewardPackId;
  entity->typeId = 1;  // a pack
  auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
  // This has to be read before `ids` is moved into the entry below.
  reference->id = ids.front();
  reference->entity = std::move(entity);
  _rewardEntityReference = std::move(reference);
  std::vector<ShopReward> rewards;
  rewards.emplace_back(_productViewModelCollection->GetByIdentifier(kRewardProductId), std::move(ids));
  if (auto view = _view()) view->DidLoadRewards(std::move(rewards));
}

// Shared ending of the virtual, video and store purchases. A purchase that completes without an
// error but grants nothing is shown as a failure, and no reward message goes out.
void ShopPresenter::ReceiveEntities(const ProductViewModelPtr& product, const Orvex::Content::UserEntityReferenceList& grants) {
  if (!grants || grants->empty()) {
    if (auto view = _view()) view->DidFailToBuyProduct(product);
    return;
  }
  Progression::RoutingRewardRequestMessage request;
  request.entityReferences = grants;
  _messageBus->Publish(request);
  if (auto view = _view()) view->DidBuyProduct(product);
}

// The callback owns its copy of the product, so it stays valid after the caller's parameter is
// gone. It ignores the exception and tells the view only which product failed.
Orvex::Presentation::FailureCallback ShopPresenter::FailToBuy(ProductViewModelPtr product) {
  return [this, product = std::move(product)](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToBuyProduct(product);
  };
}

Engine::Task<void> ShopPresenter::BuyProductVirtualAsync(ProductViewModelPtr product, std::int64_t priceId, ShopContext) {
  const Orvex::Economy::ProductVirtualPurchaseInput input{FranchiseId(), product ? product->id : 0, priceId};
  auto purchase = _productVirtualPurchaseAction->ProcessAsync(input);
  std::function<void(const Orvex::Content::UserEntityReferenceList&)> onBought =
      [this, product](const Orvex::Content::UserEntityReferenceList& grants) { ReceiveEntities(product, grants); };
  co_await ExecuteAsync(purchase, onBought, FailToBuy(product));
}

// Unlike the other purchases, this one needs a lookup first, as the action wants the placement
// found on the price's currency.
Engine::Task<void> ShopPresenter::WatchVideoProductAsync(ProductViewModelPtr product, std::int64_t priceId, ShopContext) {
  Orvex::Economy::ProductVideoPurchaseInput input{FranchiseId(), product ? product->id : 0, priceId, {}};
  Engine::Task<Orvex::Content::UserEntityReferenceList> purchase;
  try {
    // The placement is that of the named price's currency, as the currency collection holds it.
    const auto& price = product->GetPriceById(priceId);
    const auto currency = _currencyViewModelCollection->GetByIdentifier(price.currency ? price.currency->id : 0);
    if (!currency || !currency->definition)
      throw Engine::InvalidOperationException("The video price " + std::to_string(priceId) + " has no currency definition.");
    input.placement = currency->definition->placement;
    purchase = _productWatchVideoAction->ProcessAsync(input);
  } catch (...) {
    // A lookup error becomes an already failed task, so it takes the same path through
    // ExecuteAsync and FailToBuy as a purchase that fails later.
    purchase = Engine::Task<Orvex::Content::UserEntityReferenceList>::FromException(std::current_exception());
  }
  std::function<void(const Orvex::Content::UserEntityReferenceList&)> onBought =
      [this, product](const Orvex::Content::UserEntityReferenceList& grants) { ReceiveEntities(product, grants); };
  co_await ExecuteAsync(purchase, onBought, FailToBuy(product));
}

// No price id is passed on; the store provider gets the product id alone.
Engine::Task<void> ShopPresenter::BuyProductIAPAsync(ProductViewModelPtr product, ShopContext) {
  auto purchase = _storeProvider->InitiatePurchaseAsync(product ? product->id : 0);
  std::function<void(const Orvex::Content::UserEntityReferenceList&)> onBought =
      [this, product](const Orvex::Content::UserEntityReferenceList& grants) { ReceiveEntities(product, grants); };
  co_await ExecuteAsync(purchase, onBought, FailToBuy(product));
}

// The country check is made again at the tap rather than taken from the last load. No grants are
// handled here, since the method's work ends once the browser is asked to open the page.
Engine::Task<void> ShopPresenter::BuyProductExternalPurchaseAsync(ProductViewModelPtr product, ShopContext) {
  auto allowed = _storePaymentAllowedByCountryAction->ProcessAsync(
      Orvex::Economy::StorePaymentCountryInput{CountryCode(), Orvex::Economy::StorePayment::Platform::Web});
  std::function<void(const bool&)> onChecked = [this, product](const bool& isAllowed) {
    // A refusal is an answer, not a failure: the player gets a toast, and neither
    // external-purchase callback of the view is called.
    if (!isAllowed) {
      Orvex::Presentation::DisplayToastMessage toast;
      toast.id = "ShopPresenter_ExternalPurchaseNotAllowed";
      toast.builder = [](Orvex::Presentation::IToastView& view) {
        view.SetText(Engine::LocalizedString("Shop", "External_Purchase_Toast_NotAllowed"), {});
      };
      _messageBus->Publish(toast);
      return;
    }
    if (auto view = _view()) view->DidOpenExternalPurchase(product);
    const auto configuration = Orvex::Economy::OrvexEconomyStoreConfiguration::instance();
    if (!configuration) throw Engine::InvalidOperationException("The web shop's configuration is missing.");
    // The browser opens https addresses only; it never carries the game server's headers.
    Engine::ExternalBrowser::OpenURL(
        configuration->GetExternalShopUrl(UserId(), product ? product->id : 0, product ? product->webSku : std::string()));
  };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToOpenExternalPurchase();
  };
  co_await ExecuteAsync(allowed, onChecked, onFailed);
}

// Nothing is awaited despite the name; the message and both view calls are done on return.
void ShopPresenter::OpenPackAsync(ShopRewardPack pack) {
  // The reference of the last load decides which owned pack is opened, not the pair's id.
  Progression::RoutingRewardRequestMessage request;
  request.entityReferences = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  request.entityReferences->push_back(_rewardEntityReference);
  _messageBus->Publish(request);
  if (auto view = _view()) {
    // The pair is handed back as it came, first to take the unopened pack away and then to show it
    // opened.
    view->DidRemoveUnopenedPack(pack);
    view->DidOpenPack(pack);
  }
}

void ShopPresenter::OpenExternalShop() {
  const auto configuration = Orvex::Economy::OrvexEconomyStoreConfiguration::instance();
  // Logged rather than thrown, since this call does not run under ExecuteAsync and has no failure
  // callback.
  if (!configuration) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "The web shop's configuration is missing.");
    return;
  }
  Engine::ExternalBrowser::OpenURL(configuration->GetExternalShopUrl(UserId()));
}

// With no view bound the request is dropped, not kept for a later one.
void ShopPresenter::OnMessage(const DeepLinkToStoreMessage& message) {
  if (auto view = _view()) view->ScrollToLocation(message.location);
}

// During a load this only leaves a mark, which LoadDataAsync reads once that load has succeeded.
// Otherwise it starts a load that nobody awaits; the location passed is ignored there.
void ShopPresenter::OnMessage(const Orvex::Core::RemoteConfigChangedMessage&) {
  if (_isReloading) {
    _hasPendingReload = true;
    return;
  }
  LoadDataAsync(ShopLocation::Unset).Forget();
}

}  // namespace VNT::Shop
