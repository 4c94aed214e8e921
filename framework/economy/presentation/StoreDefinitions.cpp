/*
 * Reads store assets into definitions and answers lookups on them: which store fits a tag or a
 * moment, which special period is running, which style fits a colour name, and what address opens
 * the external shop. Deserialize fills the fields first and the lookups then scan them in stored
 * order, mostly returning the first match. References to products and currencies are kept as ids
 * while reading, whereas sections and the fallback style are loaded on the spot. A reference to an
 * asset of the wrong type throws a FormatException that names the asset being read.
 */
#include "framework/economy/presentation/StoreDefinitions.h"

#include <algorithm>

#include "engine/content/AssetReader.h"
#include "engine/text/TextComparer.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Economy {

namespace {
// An element is either a key to a registered asset or an object written in place. The cast also
// gives null when Load returns null, so that case throws the same exception.
template <class T>
std::shared_ptr<T> ByKeyOrInline(const Engine::AssetReader& fields, const Engine::AssetElement& element) {
  if (element.key) {
    auto asset = std::dynamic_pointer_cast<T>(Core::ConfigAssetRegistry::Load(*element.key));
    if (!asset)
      throw Engine::FormatException("Asset " + fields.Origin() + ": '" + *element.key + "' is no " + Engine::ShortTypeName<T>() +
                                    ".");
    return asset;
  }
  // Each inline element gets an object of its own. Without a key, element.object must be set, as
  // it is dereferenced unchecked.
  auto asset = std::make_shared<T>();
  asset->Deserialize(*element.object);
  return asset;
}
}  // namespace

// Percent-encodes byte by byte, so a multi-byte UTF-8 character becomes several escapes: a space
// gives %20, and the two bytes C3 A9 give %C3%A9.
std::string EscapeDataString(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The bytes must be unsigned: where char is signed, one above 0x7F would be negative and the
  // shift below would index before kHex.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first, then low: '/' is 0x2F, so indexes 2 and 15 give "2F".
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

void StoreStyleDefinition::Deserialize(const Engine::AssetReader& fields) {
  colorName = fields.GetString("colorName");
  backgroundSprite = Content::ReadSprite(fields, "backgroundSprite");
}

// Being disabled outweighs the window, and the timestamps count only when the product is marked
// temporary. With a window of 100 to 200, 200 is still active and 201 is not.
bool StoreProductDefinition::IsActive(std::int64_t currentTimestamp) const {
  if (!isEnabled) return false;
  if (isTemporarilyAvailable) return startTimestamp <= currentTimestamp && currentTimestamp <= endTimestamp;
  return true;
}

void StoreSectionDefinition::Deserialize(const Engine::AssetReader& fields) {
  tag = fields.GetString("tag");
  order = fields.GetInt("order");
  isEnabled = fields.GetBool("isEnabled");
  containerTemplate = fields.GetString("containerTemplate");
  productTemplates = fields.GetStringList("productTemplates");
  metadata = Content::ReadMetadata(fields, "metadata");
  // Cleared so that reading the same object again replaces the products instead of appending to
  // them.
  products.clear();
  for (const auto& entry : fields.GetObjectList("products")) {
    Data data;
    // Stores the id alone; the product is looked up later through the identifier. Entries stay in
    // the listed order, and `order` is carried along without sorting here.
    data.identifier.identifier = entry.GetLong("product");
    data.isEnabled = entry.GetBool("isEnabled");
    data.order = entry.GetInt("order");
    products.push_back(data);
  }
}

// Finds the special period that applies now, measured against the end of the store's window. The
// output is reset first, so it is null whenever the result is false, including when the store has
// periods but no window.
bool StoreDefinition::TryGetActiveSpecialPeriod(std::int64_t currentTimestamp,
                                                std::shared_ptr<StoreSpecialPeriodMetadata>& specialPeriod) const {
  specialPeriod = nullptr;
  std::shared_ptr<IsTemporarilyAvailableStoreMetadata> window;
  std::vector<std::shared_ptr<StoreSpecialPeriodMetadata>> periods;
  // The window may be listed after the periods, so periods are only gathered here and tested once
  // the loop has ended. The first window entry counts.
  for (const auto& entry : metadata.entries()) {
    if (!window)
      if (auto found = std::dynamic_pointer_cast<IsTemporarilyAvailableStoreMetadata>(entry)) window = found;
    if (auto period = std::dynamic_pointer_cast<StoreSpecialPeriodMetadata>(entry)) periods.push_back(period);
  }
  if (!window) return false;
  // Shortest first, so the narrowest period that covers the moment wins. Durations 72, 24 and 24
  // become 24, 24 and 72, with the two equal ones kept in metadata order.
  std::stable_sort(periods.begin(), periods.end(), [](const auto& a, const auto& b) {
    return a->spendingPeriodDuration < b->spendingPeriodDuration;
  });
  for (const auto& period : periods) {
    if (period->IsInSpendingPeriod(currentTimestamp, window->endTimestamp)) {
      specialPeriod = period;
      return true;
    }
  }
  return false;
}

void StoreDefinition::Deserialize(const Engine::AssetReader& fields) {
  tag = fields.GetString("tag");
  isEnabled = fields.GetBool("isEnabled");
  hasPrimaryCurrency = fields.GetBool("hasPrimaryCurrency");
  currency.identifier = fields.GetLong("currency");
  metadata = Content::ReadMetadata(fields, "metadata");
  sections.clear();
  // Sections keep the listed order, and keyed and inline ones may be mixed.
  for (const auto& element : fields.GetElements("sections")) sections.push_back(ByKeyOrInline<StoreSectionDefinition>(fields, element));
}

// The first store in the list wins when tags differ only in case, such as "Shop" and "shop". The
// invariant culture keeps the match independent of the device's language. No match gives null.
StoreDefinitionPtr StoreDefinitionCollection::GetByTag(const std::string& tag) {
  // A collator serves one thread at a time: one per thread.
  thread_local const Engine::TextComparer ignoringCase(Engine::Culture::Invariant(), Engine::CompareOptions::IgnoreCase);
  for (const auto& store : _items)
    if (store && ignoringCase.Equals(store->tag, tag)) return store;
  return nullptr;
}

StoreDefinitionPtr StoreDefinitionCollection::GetActiveWithPrimaryCurrency(std::int64_t timestamp) {
  for (const auto& store : _items) {
    if (!store || !store->isEnabled) continue;
    for (const auto& entry : store->metadata.entries())
      if (auto window = std::dynamic_pointer_cast<IsTemporarilyAvailableStoreMetadata>(entry)) {
        if (window->IsActive(timestamp)) return store;
        // A store is judged by its first window entry alone; later ones are not looked at, and a
        // store without a window is passed over.
        break;
      }
  }
  return nullptr;
}

// Compared exactly, case included, unlike store tags. An unknown name gives the fallback, which is
// null when the asset names none.
StoreStyleDefinitionPtr StoreStyleDefinitionCollection::GetByName(const std::string& colorName) {
  for (const auto& style : _items)
    if (style && style->colorName == colorName) return style;
  return _fallbackDefinition;
}

void StoreStyleDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  Core::CollectionConfigAssetBase<StoreStyleDefinition>::Deserialize(fields);
  const std::string fallback = fields.GetString("fallbackDefinition");
  // Reset before loading, so a reread asset that names no fallback does not keep the earlier one,
  // and a failed load leaves null behind.
  _fallbackDefinition = nullptr;
  if (!fallback.empty()) {
    _fallbackDefinition = std::dynamic_pointer_cast<StoreStyleDefinition>(Core::ConfigAssetRegistry::Load(fallback));
    if (!_fallbackDefinition)
      throw Engine::FormatException("Asset " + fields.Origin() + ": '" + fallback + "' is no StoreStyleDefinition.");
  }
}

// Builds the query in a fixed order and leaves out an empty SKU or a product id of 0. User 7 with
// SKU "a&b" and product 0 gives user_id=7&sku=a%26b&redirect_url= and then the escaped redirect.
// The "?" is added here, so the base URL must not carry a query of its own.
std::string OrvexEconomyStoreConfiguration::GetExternalShopUrl(std::int64_t userId, std::int64_t productId,
                                                               const std::string& sku) const {
  // Without a deeplink the redirect is empty, and redirect_url is still sent, with no value.
  const std::string redirect = externalStoreRedirectDeeplink ? externalStoreRedirectDeeplink->url : std::string();
  std::string query = "user_id=" + std::to_string(userId);
  // Escaped as the redirect is: the SKU is data, never more query keys.
  if (!sku.empty()) query += "&sku=" + EscapeDataString(sku);
  if (productId != 0) query += "&product_id=" + std::to_string(productId);
  query += "&redirect_url=" + EscapeDataString(redirect);
  return productionExternalStoreBaseUrl + "?" + query;
}

void OrvexEconomyStoreConfiguration::Deserialize(const Engine::AssetReader& fields) {
  stagingExternalStoreBaseUrl = fields.GetString("stagingExternalStoreBaseUrl");
  productionExternalStoreBaseUrl = fields.GetString("productionExternalStoreBaseUrl");
  // An asset without the field ends up with no deeplink, even if an earlier read had set one.
  externalStoreRedirectDeeplink = nullptr;
  if (fields.Has("externalStoreRedirectDeeplink")) {
    const Engine::AssetReader link = fields.GetObject("externalStoreRedirectDeeplink");
    externalStoreRedirectDeeplink = std::make_shared<Presentation::DeeplinkDefinition>();
    externalStoreRedirectDeeplink->url = link.GetString("url");
  }
}

}  // namespace Orvex::Economy
