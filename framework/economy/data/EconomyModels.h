/*
 * Defines plain records with public fields, which the JSON adapters at the end fill from server
 * objects and the rest of the economy code passes around as shared pointers in lists. Equality
 * carries meaning and differs by type: balances and products compare by id, currency settings by
 * currency and refill cycles by balance, while the other records compare every field. The lookup
 * helpers find a balance by its currency and a cycle by its balance, which is how the three kinds
 * of record are joined.
 */
#pragma once
// The economy's server records: currencies and their rules, the player's balances and running refill
// cycles, products with their prices, the answer to a sale and a payment made outside the app store.
// Lists are shared with the one cache (`ContentList`), so a balance changed in place is the cached one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/content/core/ContentList.h"
#include "framework/content/core/ITaggable.h"
#include "framework/content/entities/EntityReference.h"

namespace Orvex::Economy {

using Content::ContentList;
using Content::TagList;

struct Currency {
  std::int64_t id = 0;
  std::string name;
  TagList tags;
  // Compares name and tags too, so two currencies with the same id but different tags are unequal.
  bool operator==(const Currency& other) const = default;
};
using CurrencyList = ContentList<Currency>;

// The rules of one currency; several records may exist for one currency and segmentation picks one.
struct CurrencySettings {
  // Names this kind of content when the loaded records are passed to segmentation.
  static constexpr const char* contentKey = "currencysettings";

  // Identifies the record itself and is what segmentation is given to tell records apart; lookups
  // for a balance go by currencyId instead.
  std::int64_t id = 0;
  std::int64_t currencyId = 0;
  std::int64_t startAmount = 0;
  std::int32_t replenishmentCycleDuration = 0;  // seconds; 0: changes never touch a cycle
  std::int64_t replenishmentPerCycle = 0;
  std::int64_t replenishmentMaximum = 0;        // refill ceiling; 0: changes never touch a cycle
  // Narrower than the 64-bit balance amounts, so it has to be widened before it is compared with
  // one. With a cap of 100, a balance of 90 that gains 30 ends at 100.
  std::int32_t maxAmount = 0;                   // hard cap; 0 or less: none
  std::int32_t scheduleOffset = 0;

  // Every field 0: no cap and no refill, for a currency without settings.
  static const std::shared_ptr<const CurrencySettings>& empty();

  // Two records for one currency are equal even when their caps or refill rules differ, so this
  // cannot tell whether the settings changed.
  bool operator==(const CurrencySettings& other) const { return currencyId == other.currencyId; }
};
using CurrencySettingsPtr = std::shared_ptr<const CurrencySettings>;
using CurrencySettingsList = ContentList<CurrencySettings>;

struct Balance {
  std::int64_t id = 0;
  // The key by which a change finds its balance; if two balances shared a currency, the first in
  // the list would be used.
  std::int64_t currencyId = 0;
  std::int64_t amount = 0;
  // The highest amount reached, measured after the cap. With amount 50 and highest 80, a gain of
  // 20 leaves 80, while a gain of 40 raises it to 90.
  std::int64_t highestAmount = 0;

  Balance() = default;
  // Makes a balance with both amounts 0. In the initialisers the name outside the brackets is the
  // member and the one inside is the parameter.
  Balance(std::int64_t id, std::int64_t currencyId) : id(id), currencyId(currencyId) {}
  // A snapshot taken before a change still equals the changed balance; compare the amounts to see
  // a difference.
  bool operator==(const Balance& other) const { return id == other.id; }
};
using BalancePtr = std::shared_ptr<Balance>;
using BalanceList = ContentList<Balance>;

struct BalanceReplenishment {
  std::int64_t id = 0;  // what the claim names
  // Refers to Balance::id, not to a currency; cycles are found and removed by it.
  std::int64_t balanceId = 0;
  std::int64_t cycleStartTimestamp = 0;
  // Storing a cycle replaces the cached cycle of the same balance.
  bool operator==(const BalanceReplenishment& other) const { return balanceId == other.balanceId; }
};
using BalanceReplenishmentPtr = std::shared_ptr<BalanceReplenishment>;
using BalanceReplenishmentList = ContentList<BalanceReplenishment>;

struct BalanceCollection {
  // Gives the first match as a mutable shared record, or null for a null list or no match. Copy it
  // first if the old amounts are still needed.
  static BalancePtr GetByCurrencyId(const BalanceList& balances, std::int64_t currencyId);
};
struct BalanceReplenishmentCollection {
  // Null means that no cycle in the list belongs to this balance.
  static BalanceReplenishmentPtr GetByBalanceId(const BalanceReplenishmentList& cycles, std::int64_t balanceId);
};

struct Product {
  struct Price {
    std::int64_t id = 0;
    std::int64_t currencyId = 0;
    std::int64_t amount = 0;
    bool operator==(const Price& other) const = default;
  };
  // Compared as text with a product's tags, so the spelling and case have to match the server
  // content.
  static constexpr const char* iapTag = "Product:IAP";

  std::int64_t id = 0;
  std::int64_t mainId = 0;  // 0 or the product's own id: no main product
  std::string name;
  TagList tags;
  std::vector<Price> prices;
  std::vector<Content::EntityReferencePtr> entities;
  std::optional<std::int32_t> limit;  // absent: no limit; 0 is a limit of zero purchases
  std::string startSchedule;
  std::string endSchedule;

  // A product with id 7 has a main product when mainId is 3, but not when it is 0 or 7.
  bool HasMainProduct() const { return mainId != 0 && mainId != id; }
  // The first price of that id, or none.
  const Price* FindPrice(std::int64_t priceId) const;
  // Ignores prices, limit and schedules, so a refetched product with new prices equals the old
  // one.
  bool operator==(const Product& other) const { return id == other.id; }
};
using ProductPtr = std::shared_ptr<Product>;
using ProductList = ContentList<Product>;

struct SellResult {
  std::int64_t currencyId = 0;
  std::int64_t price = 0;
  bool operator==(const SellResult& other) const = default;
};

struct StorePayment {
  // The numbers are the ones the server sends, and the adapter casts them directly, so existing
  // values must not be renumbered.
  enum class Platform : std::int32_t { None = 0, Apple = 1, GooglePlay = 2, Web = 3 };

  std::int64_t id = 0;
  std::string paymentId;
  Platform platformId = Platform::None;
  std::int64_t userId = 0;
  std::int64_t productId = 0;
  std::int64_t createdTimestamp = 0;
  bool operator==(const StorePayment& other) const = default;
};
using StorePaymentPtr = std::shared_ptr<StorePayment>;

}  // namespace Orvex::Economy

// The JSON names are spelled out here, separately from the members: renaming a member leaves the
// format alone, and a new field stays at its default until it gets a line of its own.
template <>
struct Engine::Json::Adapter<Orvex::Economy::Currency> {
  static void Read(ObjectReader& object, Orvex::Economy::Currency& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("tags", out.tags);
  }
};
// Lists hold shared pointers, so the element type needs an adapter of its own beside the one for
// the plain record.
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Economy::Currency>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Economy::Currency> {};
template <>
struct Engine::Json::Adapter<Orvex::Economy::CurrencySettings> {
  static void Read(ObjectReader& object, Orvex::Economy::CurrencySettings& out) {
    object.Read("id", out.id);
    object.Read("currencyId", out.currencyId);
    object.Read("startAmount", out.startAmount);
    object.Read("replenishmentCycleDuration", out.replenishmentCycleDuration);
    object.Read("replenishmentPerCycle", out.replenishmentPerCycle);
    object.Read("replenishmentMaximum", out.replenishmentMaximum);
    object.Read("maxAmount", out.maxAmount);
    object.Read("scheduleOffset", out.scheduleOffset);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Economy::CurrencySettings>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Economy::CurrencySettings> {};
template <>
struct Engine::Json::Adapter<Orvex::Economy::Balance> {
  static void Read(ObjectReader& object, Orvex::Economy::Balance& out) {
    object.Read("id", out.id);
    object.Read("currencyId", out.currencyId);
    object.Read("amount", out.amount);
    object.Read("highestAmount", out.highestAmount);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Economy::Balance>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Economy::Balance> {};
template <>
struct Engine::Json::Adapter<Orvex::Economy::BalanceReplenishment> {
  static void Read(ObjectReader& object, Orvex::Economy::BalanceReplenishment& out) {
    object.Read("id", out.id);
    object.Read("balanceId", out.balanceId);
    object.Read("cycleStartTimestamp", out.cycleStartTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Economy::BalanceReplenishment>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Economy::BalanceReplenishment> {};
// Prices are held by value in their product, so this type has no shared-pointer adapter.
template <>
struct Engine::Json::Adapter<Orvex::Economy::Product::Price> {
  static void Read(ObjectReader& object, Orvex::Economy::Product::Price& out) {
    object.Read("id", out.id);
    object.Read("currencyId", out.currencyId);
    object.Read("amount", out.amount);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Economy::Product> {
  static void Read(ObjectReader& object, Orvex::Economy::Product& out) {
    object.Read("id", out.id);
    object.Read("mainId", out.mainId);
    object.Read("name", out.name);
    object.Read("tags", out.tags);
    object.Read("prices", out.prices);
    object.Read("entities", out.entities);
    // The optional itself is handed over, because a limit of 0 and no limit mean different things.
    object.Read("limit", out.limit);
    object.Read("startSchedule", out.startSchedule);
    object.Read("endSchedule", out.endSchedule);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Economy::Product>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Economy::Product> {};
template <>
struct Engine::Json::Adapter<Orvex::Economy::SellResult> {
  static void Read(ObjectReader& object, Orvex::Economy::SellResult& out) {
    object.Read("currencyId", out.currencyId);
    object.Read("price", out.price);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Economy::StorePayment> {
  static void Read(ObjectReader& object, Orvex::Economy::StorePayment& out) {
    // Read as a plain number first and converted at the end; the starting 0 corresponds to None.
    std::int32_t platform = 0;
    object.Read("id", out.id);
    object.Read("paymentId", out.paymentId);
    object.Read("platformId", platform);
    object.Read("userId", out.userId);
    object.Read("productId", out.productId);
    object.Read("createdTimestamp", out.createdTimestamp);
    // The cast checks nothing: a platform number of 7 is kept as a value without a name, so a
    // switch over the platform needs a path for unknown values.
    out.platformId = static_cast<Orvex::Economy::StorePayment::Platform>(platform);
  }
};
