#pragma once
// One account's money on the stand-in server, changed as the game server changes it: balances (one
// per currency, starting at the first settings record's `startAmount`), running refill cycles,
// purchases with game currency, sales of owned items and the payments recorded from the web shop.
//
//   GET  "api/v2/user/balances", "api/v2/user/balances/replenishments"
//   GET  "api/v2/user/balances/{balance}/replenishment"   the balance's cycle; 404 without one
//   PUT  "api/v2/user/balances/replenishments/{cycle}/claim"
//        whole elapsed cycles × per cycle, capped at the ceiling, added; the next cycle (a new id,
//        started where the claimed whole cycles end) or null when the balance reached the ceiling;
//        400 for a cycle that is not the balance's current one
//   POST "api/v2/user/payment/buy" {"priceId"}   the product of that price: debits it (400 when
//        short or unknown), grants the product's entities (currencies, type 8, credited by their
//        behaviour's "Value" property, 1 without one), answers the granted references
//   POST "api/v2/user/payment/sell" {"ownedEntityId","entityTypeId"}   removes the owned item,
//        credits its price, answers {"currencyId","price"}; 400 when the account has no such item
//   POST "api/v2/user/payment/playstore/process" {"transactionToken","productId",…}   a store
//        purchase of a "Product:IAP" product: grants its entities once per token and keeps them
//        under the token ("storeTokens"); a repeated token answers its original grants and grants
//        nothing more; 400 without a token or for a product not sold in the store
//   GET  "api/v1.5/user/payment/{payment id, escaped}/platform/{n}"   the payment; 404 unknown
//   GET  "api/v2/user/limitedproductpurchases"   the account's buys of products with a "limit"
//        ({"id","productId","createdTimestamp"}, the server time of the buy), oldest first
//
// A change of a refilling currency (cycle duration, ceiling and per-cycle amount above 0) starts a
// cycle when the amount falls below the ceiling and ends it when it reaches the ceiling, as the
// game server does. `maxAmount` above 0 caps every change.
//
// Not thread-safe: the server calls it under its lock.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/standin/Inventory.h"

namespace VNT::Tools::internal {

// The content lists the economy reads: currencies, their settings records, the products and the
// coin stacks (what a granted stack credits).
struct EconomyCatalogue {
  nlohmann::json currencies = nlohmann::json::array();
  nlohmann::json settings = nlohmann::json::array();
  nlohmann::json products = nlohmann::json::array();
  nlohmann::json coinStacks = nlohmann::json::array();
};

class Economy {
 public:
  // `start`, in the form of State(): "balances" and "replenishments" (made from the settings when
  // missing: a balance per currency at its `startAmount`, a cycle started at `now` for a refilling
  // one below its ceiling), "owned" ({"ownedEntityId","entityTypeId","entityId","currencyId",
  // "price"}), "storePayments" (StorePayment records; "userId" filled in with `userId`),
  // "limitedProductPurchases" (UserProductPurchase records), "storeTokens" (token → grants) and
  // "nextId", the first id balances and cycles are given.
  Economy(const nlohmann::json& start, const EconomyCatalogue* catalogue, std::int64_t userId, std::int64_t now);

  // The answer to an economy request, or none when (method, path) is not one. Grants of a purchase
  // go to `inventory`.
  std::optional<InventoryAnswer> Answer(const std::string& method, const std::string& path, const std::string& body,
                                        std::int64_t now, Inventory& inventory);

  nlohmann::json State() const;

  // Takes `amount` of the currency from its balance when the account holds one (a rename's token),
  // starting its refill cycle as any debit does.
  void Spend(std::int64_t currencyId, std::int64_t amount, std::int64_t now);
  // Adds `amount` to the currency's balance when the account holds one (a sold player card).
  void Credit(std::int64_t currencyId, std::int64_t amount, std::int64_t now);
  // Credits the coin stacks among `grants` (granted references: an opened pack's answer), each its
  // stack's size of its currency, as the game server does.
  void CreditCoinStacks(const nlohmann::json& grants, std::int64_t now);
  // Whether "owned" lists the item, which the sale then prices.
  bool Owns(std::int64_t ownedEntityId, std::int64_t entityTypeId) const;

 private:
  const nlohmann::json* SettingsOf(std::int64_t currencyId) const;
  nlohmann::json* BalanceOf(std::int64_t currencyId);
  nlohmann::json* CycleOf(std::int64_t balanceId);
  // Adds `delta` (capped), raises the highest amount, starts or ends the refill cycle.
  void Change(nlohmann::json& balance, std::int64_t delta, std::int64_t now);
  InventoryAnswer Claim(std::int64_t cycleId, std::int64_t now);
  InventoryAnswer Buy(const nlohmann::json& request, std::int64_t now, Inventory& inventory);
  InventoryAnswer Sell(const nlohmann::json& request, std::int64_t now);
  InventoryAnswer ProcessStorePurchase(const nlohmann::json& request, std::int64_t now, Inventory& inventory);
  // Grants the product's entities (currencies credited) and answers the granted references.
  nlohmann::json Grant(const nlohmann::json& product, std::int64_t now, Inventory& inventory);
  // A coin stack entity's size credited to its currency.
  void CreditCoinStack(const nlohmann::json& entity, std::int64_t now);
  InventoryAnswer Payment(const std::string& path) const;

  const EconomyCatalogue* catalogue_;
  nlohmann::json state_;
  std::int64_t nextId_ = 200000;
};

}  // namespace VNT::Tools::internal
