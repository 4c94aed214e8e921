/*
 * Drives the event shop screen from remote configuration. A load reads the entry of the tracked
 * currency, builds a model with filtered products and the indexes of usable links, and hands both
 * to the view before the picture is fetched. The free functions hold the parsing and selection
 * rules and touch no presenter state. The load keeps the entry in `_config`, where a later button
 * press reads its link, so presses depend on an earlier load. Buying runs apart from this, through
 * the purchase action. Closing the screen and following a link are published as routing messages.
 */
#include "game/shop/presentation/EventShopPresenter.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <functional>
#include <utility>

#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/services/memory/RefSprite.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"

namespace VNT::Shop {

namespace {

using Orvex::Core::Dictionary;
using Orvex::Economy::ProductViewModelPtr;
namespace Extensions = Orvex::Core::Extensions;

bool StartsWithIgnoreCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool TryParseId(std::string_view text, std::int64_t& id) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // from_chars stops at the first character that is no digit, so the end is compared too: "12a"
  // reads as 12 but is refused. "-5" passes, while a leading space, a plus sign or a number beyond
  // 64 bits fails.
  return error == std::errc() && end == text.data() + text.size();
}

// With now at 100, an end of 99 has expired, 100 still runs and 0 means no end. A product without
// a definition or promotion metadata counts as not expired.
bool IsExpiredPromotion(const ProductViewModelPtr& product, std::int64_t now) {
  if (!product || !product->definition) return false;
  const auto promotion = product->definition->metadata.GetMetadata<ProductDefinitionPromotionMetadata>();
  return promotion && promotion->endTimestamp >= 1 && promotion->endTimestamp < now;
}

}  // namespace

// ---- Mapper -------------------------------------------------------------------------------------

std::shared_ptr<EventShopViewModel> EventShopViewModelMapper::MapSingle(std::int64_t endTimeStamp, std::int64_t earnTimestamp,
                                                                        const std::vector<std::int64_t>& productKeys) {
  auto model = std::make_shared<EventShopViewModel>();
  model->endTimestamp = endTimeStamp;
  model->earnTimestamp = earnTimestamp;
  model->products.reserve(productKeys.size());
  // Every key gets its slot, null when there is no collection, so order and length follow the
  // keys. FilterProducts drops the null slots later.
  for (const auto id : productKeys) model->products.push_back(_products ? _products->GetByIdentifier(id) : nullptr);
  return model;
}

std::vector<std::shared_ptr<EventShopViewModel>> EventShopViewModelMapper::MapMany(const std::vector<std::int64_t>& endTimestamps,
                                                                                   const std::vector<std::int64_t>& earnTimestamps,
                                                                                   const std::vector<std::int64_t>& productIds) {
  std::vector<std::shared_ptr<EventShopViewModel>> models;
  // The shorter list sets the number of models: three ends and two earn times give two. Each model
  // receives the whole of `productIds`, which is not divided among them.
  const std::size_t count = std::min(endTimestamps.size(), earnTimestamps.size());
  models.reserve(count);
  for (std::size_t i = 0; i < count; ++i) models.push_back(MapSingle(endTimestamps[i], earnTimestamps[i], productIds));
  return models;
}

// ---- Pure steps ---------------------------------------------------------------------------------

namespace EventShop {

std::shared_ptr<Dictionary> FindShopEntry(const Dictionary* events, std::int64_t currencyId) {
  if (!events) return nullptr;
  const std::string key = std::to_string(currencyId);
  // An absent event ends here as null. An entry that is there but has the wrong type is left to
  // throw in the typed read below.
  if (!events->Find(key)) return nullptr;
  const auto event = Extensions::GetValue<std::shared_ptr<Dictionary>>(*events, key);
  if (!event) return nullptr;
  return Extensions::GetValue<std::shared_ptr<Dictionary>>(*event, "Shop");
}

std::vector<std::int64_t> ProductKeys(const Dictionary& shop) {
  std::vector<std::int64_t> ids;
  const auto products = Extensions::GetValue<std::shared_ptr<Dictionary>>(shop, "products");
  if (!products) return ids;
  // The order met here is kept by the mapper and later settles ties between equal priorities.
  for (const auto& [key, value] : *products) {
    std::int64_t id = 0;
    if (TryParseId(key, id)) {
      ids.push_back(id);
    } else {
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "Event shop product key is no id: \"" + key + "\"");
    }
  }
  return ids;
}

std::vector<ProductViewModelPtr> FilterProducts(const std::vector<ProductViewModelPtr>& products, const Dictionary* configuration,
                                                std::int64_t now) {
  struct Entry {
    ProductViewModelPtr product;
    std::int32_t priority;
  };
  std::vector<Entry> kept;
  if (!configuration) return {};
  for (const auto& product : products) {
    if (!product) continue;
    // The id is turned back into text for the lookup, so the settings are found under the plain
    // decimal form of the id.
    const auto entry = Extensions::GetValue<std::shared_ptr<Dictionary>>(*configuration, std::to_string(product->id));
    if (!entry || !Extensions::GetValue<bool>(*entry, "isEnabled", false)) continue;
    if (IsExpiredPromotion(product, now)) continue;
    kept.push_back({product, Extensions::GetIntValue(*entry, "priority", 0)});
  }
  // The sort must be stable to keep equal priorities in their incoming order: A, B, C, D with
  // priorities 2, 0, 2, 0 come out as B, D, A, C.
  std::stable_sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
  std::vector<ProductViewModelPtr> result;
  result.reserve(kept.size());
  for (auto& entry : kept) result.push_back(std::move(entry.product));
  return result;
}

std::vector<std::string> Deeplinks(const Dictionary& shop) {
  std::vector<std::string> links;
  const auto deeplinks = Extensions::GetValue<std::shared_ptr<Dictionary>>(shop, "deeplinks");
  if (!deeplinks) return links;
  // Empty texts are kept because the position in this list is the index of the shortcut button.
  // Dropping one would shift the links after it.
  for (const auto& [key, value] : *deeplinks) links.emplace_back(value.StringView());
  return links;
}

bool IsFollowableLink(const std::string& url) {
  return StartsWithIgnoreCase(url, "vnt://") || StartsWithIgnoreCase(url, "https://");
}

}  // namespace EventShop

// ---- Presenter ----------------------------------------------------------------------------------

EventShopPresenter::EventShopPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                       std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                                       std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
                                       std::shared_ptr<Account::IFranchise> franchise,
                                       std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> remoteTextureDataSource,
                                       std::shared_ptr<IEventShopViewModelMapper> mapper,
                                       std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
    : Presenter(std::move(messageBus)),
      _remoteConfigCollection(std::move(remoteConfigCollection)),
      _productVirtualPurchaseAction(std::move(productVirtualPurchaseAction)),
      _franchise(std::move(franchise)),
      _remoteTextureDataSource(std::move(remoteTextureDataSource)),
      _mapper(std::move(mapper)),
      _serverDateTime(std::move(serverDateTime)) {}

void EventShopPresenter::RequestClose() {
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder captures nothing, so it does not depend on this presenter still being there when
  // the router runs it.
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IEventShopView>(true); };
  _messageBus->Publish(message);
}

std::shared_ptr<Dictionary> EventShopPresenter::ReadShopEntry() {
  const auto events = _remoteConfigCollection->GetValue<std::shared_ptr<Dictionary>>("Event");
  auto shop = EventShop::FindShopEntry(events.get(), _trackedCurrencyId);
  if (!shop) RequestClose();
  return shop;
}

Engine::Task<void> EventShopPresenter::LoadDataAsync(std::int64_t currencyId) {
  // Must be set before ReadShopEntry, which takes the currency from this field.
  _trackedCurrencyId = currencyId;
  std::string promoImage;
  try {
    // Kept beyond the load for HandleDeeplink. When no event is found this becomes null, and later
    // presses do nothing.
    _config = ReadShopEntry();
    if (!_config) co_return;
    const std::int64_t end = Extensions::GetLongValue(*_config, "endTimestamp", 0);
    const std::int64_t earn = Extensions::GetLongValue(*_config, "earnTimestamp", 0);
    const std::int64_t now = _serverDateTime->GetCurrentTimestamp();
    // An end equal to now still loads; with now at 500, an end of 499 asks to close.
    if (end != 0 && end < now) {
      RequestClose();
      co_return;
    }
    auto model = _mapper->MapSingle(end, earn, EventShop::ProductKeys(*_config));
    // The same dictionary gave the product ids above; here its values supply the enabled flags and
    // priorities.
    const auto configuration = Extensions::GetValue<std::shared_ptr<Dictionary>>(*_config, "products");
    model->products = EventShop::FilterProducts(model->products, configuration.get(), now);
    const auto links = EventShop::Deeplinks(*_config);
    std::vector<std::int32_t> active;
    for (std::size_t i = 0; i < links.size(); ++i) {
      if (links[i].empty()) continue;
      if (!EventShop::IsFollowableLink(links[i])) {
        Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI,
                                  "Event shop link " + std::to_string(i) + " is neither vnt:// nor https://, its button is hidden: \"" +
                                      links[i] + "\"");
        continue;
      }
      active.push_back(static_cast<std::int32_t>(i));
    }
    promoImage = Extensions::GetValue<std::string>(*_config, "promoImage", std::string());
    // Both view calls lie inside the try, so an exception thrown by the view is also reported as a
    // failed load. The view is asked for anew before each call, as it may have been unbound.
    if (auto view = _view()) view->DidLoadData(model);
    if (auto view = _view()) view->SetActiveDeeplinks(std::move(active), static_cast<std::int32_t>(links.size()));
  } catch (...) {
    // An entry of the wrong type: nothing half-shown, the failure is logged and reaches the view.
    Orvex::Core::Log::Exception(std::current_exception());
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  std::shared_ptr<Orvex::Services::RefSprite> reference;
  // The picture has its own try and comes last: the products have already reached the view, and a
  // failed fetch is logged without calling DidFailToLoadData.
  try {
    reference = co_await _remoteTextureDataSource->GetSpriteReferenceAsync(promoImage);
  } catch (...) {
    Orvex::Core::Log::Exception(std::current_exception());
    co_return;
  }
  // The view is fetched after the wait because it may have changed or gone in the meantime.
  if (auto view = _view()) view->SetEventSprite(reference ? reference->RefObject() : nullptr);
}

Engine::Task<void> EventShopPresenter::BuyProductVirtualAsync(ProductViewModelPtr product, std::int64_t priceId, EventShopContext) {
  const auto franchise = _franchise ? _franchise->current() : nullptr;
  // A missing franchise or product goes in as id 0. Nothing is refused here, so the outcome rests
  // with the purchase action.
  const Orvex::Economy::ProductVirtualPurchaseInput input{franchise ? franchise->id : 0, product ? product->id : 0, priceId};
  auto purchase = _productVirtualPurchaseAction->ProcessAsync(input);
  std::function<void(const Orvex::Content::UserEntityReferenceList&)> onBought =
      [this, product](const Orvex::Content::UserEntityReferenceList& grants) {
        // A purchase that ends without an exception but grants nothing is still reported as
        // failed. Otherwise the reward request is published before the view hears of the success.
        if (!grants || grants->empty()) {
          if (auto view = _view()) view->DidFailToBuyProduct(product);
          return;
        }
        Progression::RoutingRewardRequestMessage request;
        request.entityReferences = grants;
        _messageBus->Publish(request);
        if (auto view = _view()) view->DidBuyProduct(product);
      };
  // The exception is not examined or logged here: the view learns which product failed, but not
  // why.
  Orvex::Presentation::FailureCallback onFailed = [this, product](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToBuyProduct(product);
  };
  co_await ExecuteAsync(purchase, onBought, onFailed);
}

void EventShopPresenter::HandleDeeplink(std::int32_t index) {
  if (!_config || index < 0) return;
  std::vector<std::string> links;
  try {
    // Reads the stored entry with the same function as the load, so an index means the same link
    // in both places. A wrong type can throw here too and ends the press quietly after logging.
    links = EventShop::Deeplinks(*_config);
  } catch (...) {
    Orvex::Core::Log::Exception(std::current_exception());
    return;
  }
  if (static_cast<std::size_t>(index) >= links.size()) return;
  std::string url = links[static_cast<std::size_t>(index)];
  // Tested again because the index comes from the caller and may name a link whose button was left
  // inactive.
  if (!EventShop::IsFollowableLink(url)) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "Event shop link not followed: \"" + url + "\"");
    return;
  }
  Orvex::Presentation::RoutingRequestMessage message;
  // The address is moved into the builder, which may run after this method has returned. One chain
  // removes the shop and then routes to the link.
  message.builder = [url = std::move(url)](Orvex::Presentation::IRouter& router) {
    router.Remove<IEventShopView>(true).Force().Route(url);
  };
  _messageBus->Publish(message);
}

}  // namespace VNT::Shop
