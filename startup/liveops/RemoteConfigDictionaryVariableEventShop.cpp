/*
 * Builds the default event shops from a table of currency ids and product ids. Range and Join put
 * together the id lists, EventShop wraps a list in a complete shop entry, and
 * CreateDefaultDictionary adds the entries in table order. The shops differ only in their key and
 * their products: they all start disabled and with the same deeplinks.
 */
#include "startup/liveops/RemoteConfigDictionaryVariableEventShop.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "startup/liveops/DefaultDictionaryEntries.h"

namespace VNT::LiveOps {

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

// Both ends are included, so Range(1508, 1521) gives 14 ids; a first above last gives none. The
// upper end must stay below INT32_MAX, or ++id would overflow before the loop could stop.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> ids;
  for (std::int32_t id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Keeps the order of the parts and does not drop duplicates.
std::vector<std::int32_t> Join(std::initializer_list<std::vector<std::int32_t>> parts) {
  std::vector<std::int32_t> ids;
  for (const auto& part : parts) ids.insert(ids.end(), part.begin(), part.end());
  return ids;
}

// An id's place in the list becomes its priority: in shop "16", 801 gets 0, 1293 gets 1 and 1604
// gets 14. The id is also the key, and Add refuses a repeated key, so a list must not name an id
// twice.
std::shared_ptr<Dictionary> EventShop(const std::vector<std::int32_t>& productIds) {
  auto products = std::make_shared<Dictionary>();
  std::int32_t position = 0;
  for (std::int32_t id : productIds) products->Add(std::to_string(id), Value(internal::EventProductEntry(position++)));
  auto deeplinks = internal::MakeDictionary({{"0", Value("vnt://quickgame")},
                                             {"1", Value("vnt://shop?location=multistep")},
                                             {"2", Value("vnt://shop?location=promotions")},
                                             {"3", Value("vnt://missions?collectionId=1")},
                                             {"4", Value("vnt://producttrack?currencyIdentifier=22")}});
  auto shop = internal::MakeDictionary({{"isEnabled", Value(false)},
                                        {"currency", Value(0)},
                                        {"startTimestamp", Value(0)},
                                        {"earnTimestamp", Value(0)},
                                        {"endTimestamp", Value(0)},
                                        {"name", Value("")},
                                        {"description", Value("")},
                                        {"promoImage", Value("")},
                                        {"products", Value(products)},
                                        {"deeplinks", Value(deeplinks)}});
  return internal::MakeDictionary({{"Shop", Value(shop)}});
}

}  // namespace

std::shared_ptr<Dictionary> RemoteConfigDictionaryVariableEventShop::CreateDefaultDictionary() {
  // Order matters inside these lists, because it sets the priorities: "31" deliberately or not
  // lists 1255 after 1405, and sorting it would renumber the products. An id may recur in
  // different shops, as 1605 does in "15" and "29", since each shop has its own products
  // dictionary.
  const std::pair<const char*, std::vector<std::int32_t>> events[] = {
      {"15", {1279, 1283, 1249, 1250, 1251, 1252, 1253, 1597, 1598, 1599, 1600, 1254, 1255, 1256, 1257, 1605}},
      {"16", Join({{801}, Range(1293, 1305), {1604}})},
      {"21", Range(1508, 1521)},
      {"29", Join({Range(1351, 1364), {1605}})},
      {"31", Join({{941, 1383}, Range(1400, 1405), {1399, 1395, 1255, 1257, 1604}})},
      {"37", Range(1680, 1689)},
  };
  auto dictionary = std::make_shared<Dictionary>();
  for (const auto& [currency, products] : events) dictionary->Add(currency, Value(EventShop(products)));
  return dictionary;
}

}  // namespace VNT::LiveOps
