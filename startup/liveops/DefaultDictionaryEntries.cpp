/*
 * Builds the product entry variants through one function, ProductEntry, so their common keys,
 * defaults and key order stay the same. The functions outside the anonymous namespace only choose
 * the form, the flag and the streak id.
 */
#include "startup/liveops/DefaultDictionaryEntries.h"

#include <optional>

namespace VNT::LiveOps::internal {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

// Makes a new dictionary at each call, so ProductEntry can go on adding keys without changing an
// earlier entry.
std::shared_ptr<Dictionary> MakeDictionary(std::initializer_list<Dictionary::Entry> entries) {
  return std::make_shared<Dictionary>(entries);
}

namespace {

// Selects the last key of an entry: "promotionUrl" for Shop, "description" for Event.
enum class Form { Shop, Event };

std::shared_ptr<Dictionary> ProductEntry(Form form, bool isEnabled, std::int32_t priority,
                                         std::optional<std::int32_t> productStreakId) {
  auto entry = MakeDictionary({{"isEnabled", Value(isEnabled)},
                               {"priority", Value(priority)},
                               {"isBestBuy", Value(false)},
                               {"discountType", Value(0)},
                               {"isMostPopular", Value(false)},
                               {"hasMinimumRatingGuarantee", Value(false)},
                               {"startTimestamp", Value(0)},
                               {"endTimestamp", Value(0)},
                               {"maxAvailableAmount", Value(0)},
                               {"baseId", Value(0)}});
  // Tests whether an id was given, not whether it is nonzero: an id of 0 still adds the key. It is
  // added at this point so that it falls between "baseId" and "color".
  if (productStreakId) entry->Add("productStreakId", Value(*productStreakId));
  entry->Add("color", Value(""));
  entry->Add("remoteTextureUrl", Value(""));
  if (form == Form::Shop) {
    entry->Add("promotionUrl", Value(""));
  } else {
    entry->Add("description", Value("product"));
  }
  return entry;
}

}  // namespace

std::shared_ptr<Dictionary> ShopProductEntry(bool isEnabled, std::int32_t priority) {
  return ProductEntry(Form::Shop, isEnabled, priority, std::nullopt);
}

std::shared_ptr<Dictionary> ProductTrackShopProductEntry(bool isEnabled, std::int32_t priority,
                                                         std::int32_t productStreakId) {
  return ProductEntry(Form::Shop, isEnabled, priority, productStreakId);
}

std::shared_ptr<Dictionary> EventProductEntry(std::int32_t priority) {
  return ProductEntry(Form::Event, true, priority, std::nullopt);
}

}  // namespace VNT::LiveOps::internal
