/*
 * Turns two remote dictionaries into a flat list of (product id, entry) pairs, then writes an
 * entry onto a product's metadata. GatherProductOverrides walks events first and shop sections
 * second, appending to one shared vector, with failures turned into log lines. ParsePromotionData
 * and ParseVisualData are separate steps for a caller holding the matching product and a non-null
 * entry. Both reach the metadata through the product's definition and throw when there is none, so
 * that check has to come before relying on them.
 */
#include "shell/liveops/CleverTapProductOverrides.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ProductDefinitionVisualDataMetadata.h"

namespace VNT::LiveOps {

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Core::ValueKind;
namespace Extensions = Orvex::Core::Extensions;

// The value as a string-keyed dictionary; a null or any other kind is a cast failure.
const Dictionary& AsDictionary(const Value& value) {
  if (value.Kind() != ValueKind::Dictionary) {
    Orvex::Core::internal::ThrowInvalidCast(value.Type(), Engine::TypeOf<Dictionary>());
  }
  // The reference points into the dictionary the value holds, so the enclosing tree has to stay
  // alive and unchanged while a caller walks it.
  return *value.As<std::shared_ptr<Dictionary>>();
}

// A product key as a 64-bit id under the platform's integer rules.
std::int64_t ParseProductId(const std::string& key) {
  std::int64_t id = 0;
  using Extensions::internal::Conversion;
  // Out-of-range and malformed keys raise different exceptions: "9223372036854775808", one past
  // INT64_MAX, is an overflow, while "abc" is a format failure. Either one ends the walk that
  // called this.
  switch (Extensions::internal::TryParseInteger(key, INT64_MIN, INT64_MAX, id)) {
    case Conversion::Ok:
      return id;
    case Conversion::Overflow:
      throw Engine::OverflowException("Value was either too large or too small for an Int64.");
    default:
      throw Engine::FormatException("The input string '" + key + "' was not in a correct format.");
  }
}

// A product entry: a dictionary, or none for a null entry; anything else is a cast failure.
std::shared_ptr<Dictionary> ProductData(const Value& value) {
  // A null entry still yields a pair, with `data` empty, so whoever consumes the list must test
  // `data` before dereferencing it.
  if (value.IsNull()) return nullptr;
  return value.As<std::shared_ptr<Dictionary>>();
}

void AddProducts(const Dictionary& products, std::vector<ProductOverride>& overrides) {
  // The pair is built before it is appended, so a bad key or entry adds nothing itself and leaves
  // the earlier pairs in place. Ids are not deduplicated: a product listed in both an event and a
  // section appears twice, the event's pair first.
  for (const auto& [key, value] : products) overrides.push_back({ParseProductId(key), ProductData(value)});
}

// An exception_ptr can be inspected only by rethrowing it. It must not be null; the callers pass
// std::current_exception() from inside a catch block, which meets that.
std::string TextOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

void LogParseFailure(const char* prefix, const std::exception_ptr& failure) {
  // The original failure travels along as the second argument, so the prefixed text does not
  // replace it.
  Orvex::Core::Log::Exception(std::make_exception_ptr(Engine::Exception(prefix + TextOf(failure), failure)));
}

void GatherEventShops(const Dictionary& events, std::vector<ProductOverride>& overrides) {
  for (const auto& [currency, value] : events) {
    const Dictionary& shop = AsDictionary(AsDictionary(value).At("Shop"));
    const Value* products = shop.Find("products");
    // The event shops are walked only up to the first one that sells nothing.
    if (!products) return;
    AddProducts(AsDictionary(*products), overrides);
  }
}

void GatherShopSections(const Dictionary& shop, std::vector<ProductOverride>& overrides) {
  for (const auto& [name, value] : shop) {
    // A section without "products" is skipped and the walk goes on, unlike the event walk, which
    // stops there.
    const Value* products = AsDictionary(value).Find("products");
    if (products) AddProducts(AsDictionary(*products), overrides);
  }
}

// The metadata belongs to the definition, not to the view model, so view models sharing a
// definition would see the same changes.
Orvex::Core::OrvexMetadataCollection& MetadataOf(Orvex::Economy::ProductViewModel& product) {
  if (!product.definition) {
    throw Engine::InvalidOperationException("Product " + std::to_string(product.id) + " has no definition.");
  }
  return product.definition->metadata;
}

constexpr std::array<std::string_view, 11> kPromotionKeys = {
    "isBestBuy",     "productTrackId",     "isTimesTheValue", "isDiscounted", "isMostPopular", "hasMinimumRatingGuarantee",
    "startTimestamp", "endTimestamp", "maxAvailableAmount", "promotionUrl", "baseId"};

constexpr std::int64_t kOpenEnd = 2147483647;

// A non-empty text under exactly `key`, else none.
const Value* NonEmptyText(const Dictionary& data, std::string_view key) {
  // The kind is tested before the text is read, so a number or null under the key counts as absent
  // instead of failing. The returned pointer is borrowed from `data`.
  const Value* value = data.Find(key);
  return value && value->Kind() == ValueKind::String && !value->StringView().empty() ? value : nullptr;
}

}  // namespace

std::vector<ProductOverride> GatherProductOverrides(const std::shared_ptr<Dictionary>& events,
                                                    const std::shared_ptr<Dictionary>& shop) {
  std::vector<ProductOverride> overrides;
  // Events and shop have separate try blocks so that a malformed event cannot keep the shop
  // sections from being gathered.
  try {
    if (events) GatherEventShops(*events, overrides);
  } catch (...) {
    LogParseFailure("Failed to parse clevertap data: ", std::current_exception());
  }
  try {
    if (shop) GatherShopSections(*shop, overrides);
  } catch (...) {
    LogParseFailure("Failed to parse leanplum data: ", std::current_exception());
  }
  return overrides;
}

void ParsePromotionData(Orvex::Economy::ProductViewModel& product, const Dictionary& data,
                        Orvex::Economy::IProductViewModelCollection& products, Orvex::Core::IPlayerPrefWrapper& prefs) {
  // This sits outside the try block: a missing definition reaches the caller as an exception,
  // whereas failures while reading fields are logged below.
  auto metadata = MetadataOf(product).GetOrCreateMetadata<Shop::ProductDefinitionPromotionMetadata>();
  bool any = false;
  // Presence decides, not the value: {"isBestBuy": false} passes and resets fields such as the
  // timestamps and promotionUrl to their defaults.
  for (std::string_view key : kPromotionKeys) any = any || data.ContainsKey(key);
  if (!any) return;
  try {
    metadata->isBestBuy = Extensions::GetValue<bool>(data, "isBestBuy", false);
    metadata->discountType = static_cast<Shop::DiscountType>(Extensions::GetIntValue(data, "discountType", 0));
    metadata->isMostPopular = Extensions::GetValue<bool>(data, "isMostPopular", false);
    metadata->hasMinimumRatingGuarantee = Extensions::GetValue<bool>(data, "hasMinimumRatingGuarantee", false);
    metadata->startTimestamp = Extensions::GetLongValue(data, "startTimestamp", 0);
    metadata->endTimestamp = Extensions::GetLongValue(data, "endTimestamp", 0);
    // A limit the player already used up in this promotion is stored under id and start, side by side.
    const std::string limitKey = std::to_string(product.id) + std::to_string(metadata->startTimestamp);
    // A stored limit wins even when it is 0. With id 42 and start 1700000000 the key is
    // "421700000000", so a new start time looks under a new key and begins again from the remote
    // amount. startTimestamp must therefore be set before the key is built.
    metadata->maxAvailableAmount =
        prefs.HasKey(limitKey) ? prefs.GetInt(limitKey) : Extensions::GetIntValue(data, "maxAvailableAmount", 0);
    metadata->promotionUrl = Extensions::GetValue<std::string>(data, "promotionUrl", "");
    const std::int32_t productStreakId = Extensions::GetIntValue(data, "productStreakId", 0);
    if (productStreakId > 0) metadata->productTrackId = productStreakId;
    // Must run before the window test below. Start 1700000000 with end 0 becomes a window ending
    // at kOpenEnd and counts as a promotion; left at 0 it would count as no window.
    if (metadata->startTimestamp > 0 && metadata->endTimestamp == 0) metadata->endTimestamp = kOpenEnd;
    const std::int64_t baseId = Extensions::GetLongValue(data, "baseId", 0);
    metadata->originalProduct = baseId >= 1 ? products.GetByIdentifier(baseId) : nullptr;
    // The original is held weakly, so an absent base id and a lookup that yields nothing both read
    // as expired here.
    const bool hasOriginal = !metadata->originalProduct.expired();
    const bool noWindow = metadata->startTimestamp <= 0 || metadata->endTimestamp <= 0;
    const bool plain = noWindow && !hasOriginal && !metadata->isBestBuy && !metadata->isMostPopular &&
                       !metadata->hasMinimumRatingGuarantee && metadata->maxAvailableAmount <= 0 &&
                       metadata->discountType == Shop::DiscountType::None;
    // An entry with no other promotion trait still counts when it carries a promotionUrl; any
    // single trait is enough without one.
    metadata->hasPromotion = plain ? !metadata->promotionUrl.empty() : true;
  } catch (...) {
    // Fields may be half written at this point, so the flag is cleared to keep them from being
    // presented as a promotion.
    metadata->hasPromotion = false;
    Orvex::Core::Log::Exception(std::current_exception());
  }
}

void ParseVisualData(Orvex::Economy::ProductViewModel& product, const Dictionary& data,
                     Orvex::Economy::StoreStyleDefinitionCollection* styles) {
  auto metadata = MetadataOf(product).GetOrCreateMetadata<Shop::ProductDefinitionVisualDataMetadata>();
  if (const Value* url = NonEmptyText(data, "remoteTextureUrl")) metadata->remoteTextureUrl = std::string(url->StringView());
  if (const Value* color = NonEmptyText(data, "color")) {
    // Without a style collection the previous colorDefinition stays as it was.
    if (styles) metadata->colorDefinition = styles->GetByName(std::string(color->StringView()));
  }
}

}  // namespace VNT::LiveOps
