/*
 * Keeps one account's money as JSON in state_ and answers the requests that read or alter it.
 * Answer picks a handler from method and path; the handlers look up their records in the catalogue
 * or in state_ and alter amounts through Change, which applies the cap, raises the highest amount
 * and keeps the refill cycles in step. The constructor gives state_ each list the handlers use, so
 * they read them without asking whether they exist. Balances, cycles and limited purchases draw
 * their ids from one counter, nextId_, which State writes out with the rest so that another
 * Economy can carry on from it.
 */
#include "tools/standin/Economy.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace VNT::Tools::internal {

namespace {

// The status is 200 even for a JSON null, whose body is then the text null; Claim answers so when
// no further cycle runs.
InventoryAnswer Json(const nlohmann::json& body) { return {200, body.dump()}; }
InventoryAnswer Code(int status, const char* code) { return {status, nlohmann::json{{"code", code}}.dump()}; }

// Reads leniently: a record that is no object, a missing member, a string or a fraction all give
// 0. A caller therefore can't tell a missing number from a real 0, which is why limits and
// durations treat 0 as "none".
std::int64_t NumberOf(const nlohmann::json& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::optional<std::int64_t> Decimal(std::string_view digits) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text has to be the number: "12a" stops before its end and a value beyond 64 bits
  // reports an error, so both give none. A leading minus is accepted.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The decimal id between `prefix` and `suffix` of `path`, or none.
std::optional<std::int64_t> IdIn(std::string_view path, std::string_view prefix, std::string_view suffix) {
  // The length test comes first because prefix and suffix may overlap.
  // "api/v2/user/balances/replenishment" has 34 characters and matches both the 21 of its prefix
  // and the 14 of its suffix by sharing a slash; the subtraction below would then wrap around.
  if (path.size() <= prefix.size() + suffix.size() || !path.starts_with(prefix) || !path.ends_with(suffix)) return std::nullopt;
  return Decimal(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
}

std::string Unescape(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both hex digits have to be there and valid, or the percent sign is kept as it stands: "%41"
    // becomes "A", while "%4" and "%zz" stay unchanged. A plus sign is not turned into a space.
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A currency grant's amount: its behaviour's "Value" property (id 15), 1 without one.
std::int64_t GrantedAmount(const nlohmann::json& entity) {
  const nlohmann::json* behaviour = entity.contains("behaviour") ? &entity["behaviour"] : nullptr;
  if (behaviour && behaviour->is_object() && behaviour->contains("properties") && (*behaviour)["properties"].is_array()) {
    for (const auto& property : (*behaviour)["properties"]) {
      if (NumberOf(property, "propertyId") != 15 || !property.contains("value")) continue;
      const auto& value = property["value"];
      if (value.is_string()) {
        // A string "250" grants 250. One that is no whole number is passed over, and the search
        // goes on to later properties before falling back to 1.
        if (auto amount = Decimal(value.get<std::string>())) return *amount;
      } else if (value.is_number_integer()) {
        return value.get<std::int64_t>();
      }
    }
  }
  return 1;
}

}  // namespace

Economy::Economy(const nlohmann::json& start, const EconomyCatalogue* catalogue, std::int64_t userId, std::int64_t now)
    : catalogue_(catalogue) {
  // Has to come before the balances are made below, as they already take ids from this counter.
  if (start.contains("nextId") && start["nextId"].is_number_integer()) nextId_ = start["nextId"].get<std::int64_t>();
  // A missing or malformed list becomes an empty array, so that later loops, and the const lookups
  // in Payment, find the key present.
  for (const char* list : {"owned", "storePayments", "limitedProductPurchases"})
    state_[list] = start.contains(list) && start[list].is_array() ? start[list] : nlohmann::json::array();
  state_["storeTokens"] = start.contains("storeTokens") && start["storeTokens"].is_object() ? start["storeTokens"] : nlohmann::json::object();
  for (auto& payment : state_["storePayments"])
    if (payment.is_object()) payment["userId"] = userId;
  // A start with balances is taken as it is: the catalogue's start amounts are not applied, and a
  // currency without a balance in it gets none. If its cycles are missing, a refilling balance
  // gets one at its next Change.
  if (start.contains("balances") && start["balances"].is_array()) {
    state_["balances"] = start["balances"];
    state_["replenishments"] =
        start.contains("replenishments") && start["replenishments"].is_array() ? start["replenishments"] : nlohmann::json::array();
    return;
  }
  state_["balances"] = nlohmann::json::array();
  state_["replenishments"] = nlohmann::json::array();
  for (const auto& currency : catalogue_->currencies) {
    const std::int64_t currencyId = NumberOf(currency, "id");
    const nlohmann::json* settings = SettingsOf(currencyId);
    const std::int64_t amount = settings ? NumberOf(*settings, "startAmount") : 0;
    state_["balances"].push_back({{"id", nextId_++}, {"currencyId", currencyId}, {"amount", amount}, {"highestAmount", amount}});
    // A change of 0 alters nothing but applies the cap and starts the refill cycle of a currency
    // that begins below its ceiling. Change adds to the replenishments and not to the balances, so
    // the reference to the last balance stays valid.
    Change(state_["balances"].back(), 0, now);
  }
}

nlohmann::json Economy::State() const {
  // Works on a copy, so the counter is added to the result without becoming part of state_.
  nlohmann::json state = state_;
  state["nextId"] = nextId_;
  return state;
}

// The first record of the currency wins; null means the currency has neither cap nor refill.
const nlohmann::json* Economy::SettingsOf(std::int64_t currencyId) const {
  for (const auto& settings : catalogue_->settings)
    if (NumberOf(settings, "currencyId") == currencyId) return &settings;
  return nullptr;
}

// The pointer leads into the array inside state_. After construction no balance is added or
// removed, so it may be held across a Change.
nlohmann::json* Economy::BalanceOf(std::int64_t currencyId) {
  for (auto& balance : state_["balances"])
    if (NumberOf(balance, "currencyId") == currencyId) return &balance;
  return nullptr;
}

// Unlike a balance pointer, this one must not be kept across a Change, which may add or erase
// cycles and so move the elements.
nlohmann::json* Economy::CycleOf(std::int64_t balanceId) {
  for (auto& cycle : state_["replenishments"])
    if (NumberOf(cycle, "balanceId") == balanceId) return &cycle;
  return nullptr;
}

void Economy::Spend(std::int64_t currencyId, std::int64_t amount, std::int64_t now) {
  if (nlohmann::json* balance = BalanceOf(currencyId)) Change(*balance, -amount, now);
}

void Economy::Credit(std::int64_t currencyId, std::int64_t amount, std::int64_t now) {
  if (nlohmann::json* balance = BalanceOf(currencyId)) Change(*balance, amount, now);
}

bool Economy::Owns(std::int64_t ownedEntityId, std::int64_t entityTypeId) const {
  if (!state_.contains("owned")) return false;
  for (const auto& entry : state_["owned"])
    if (NumberOf(entry, "ownedEntityId") == ownedEntityId && NumberOf(entry, "entityTypeId") == entityTypeId) return true;
  return false;
}

void Economy::Change(nlohmann::json& balance, std::int64_t delta, std::int64_t now) {
  const nlohmann::json* settings = SettingsOf(NumberOf(balance, "currencyId"));
  std::int64_t amount = NumberOf(balance, "amount") + delta;
  const std::int64_t cap = settings ? NumberOf(*settings, "maxAmount") : 0;
  // The cap applies after the addition: 950 plus 100 under a cap of 1000 gives 1000, and the
  // surplus is lost. A cap of 0 or none leaves the amount alone.
  if (cap > 0) amount = std::min(amount, cap);
  balance["amount"] = amount;
  if (amount > NumberOf(balance, "highestAmount")) balance["highestAmount"] = amount;

  if (!settings || NumberOf(*settings, "replenishmentCycleDuration") <= 0 || NumberOf(*settings, "replenishmentPerCycle") <= 0)
    return;
  const std::int64_t ceiling = NumberOf(*settings, "replenishmentMaximum");
  if (ceiling <= 0) return;
  const std::int64_t balanceId = NumberOf(balance, "id");
  auto& cycles = state_["replenishments"];
  // With a ceiling of 5, going from 5 to 4 starts a cycle, going on to 3 leaves that cycle and its
  // start time alone, and returning to 5 removes it. Restarting it on each debit would throw away
  // the time already waited.
  if (amount >= ceiling) {
    cycles.erase(std::remove_if(cycles.begin(), cycles.end(),
                                [&](const nlohmann::json& cycle) { return NumberOf(cycle, "balanceId") == balanceId; }),
                 cycles.end());
  } else if (!CycleOf(balanceId)) {
    cycles.push_back({{"id", nextId_++}, {"balanceId", balanceId}, {"cycleStartTimestamp", now}});
  }
}

InventoryAnswer Economy::Claim(std::int64_t cycleId, std::int64_t now) {
  auto& cycles = state_["replenishments"];
  auto cycle = std::find_if(cycles.begin(), cycles.end(), [&](const nlohmann::json& c) { return NumberOf(c, "id") == cycleId; });
  if (cycle == cycles.end()) return Code(400, "replenishment-notcurrent");
  const std::int64_t balanceId = NumberOf(*cycle, "balanceId");
  nlohmann::json* balance = nullptr;
  for (auto& candidate : state_["balances"])
    if (NumberOf(candidate, "id") == balanceId) balance = &candidate;
  if (!balance) return Code(400, "replenishment-notcurrent");
  const nlohmann::json* settings = SettingsOf(NumberOf(*balance, "currencyId"));
  const std::int64_t duration = settings ? NumberOf(*settings, "replenishmentCycleDuration") : 0;
  const std::int64_t perCycle = settings ? NumberOf(*settings, "replenishmentPerCycle") : 0;
  const std::int64_t ceiling = settings ? NumberOf(*settings, "replenishmentMaximum") : 0;
  const std::int64_t start = NumberOf(*cycle, "cycleStartTimestamp");
  // With start 1000, duration 300 and now 1700, two whole cycles have passed. At 1 per cycle, a
  // ceiling of 5 and an amount of 2, there is room for 3 and the refill is 2. A clock at or before
  // the start counts as no cycle.
  const std::int64_t whole = duration > 0 && now > start ? (now - start) / duration : 0;
  const std::int64_t room = std::max<std::int64_t>(0, ceiling - NumberOf(*balance, "amount"));
  const std::int64_t refill = std::min(whole * perCycle, room);

  // The claimed cycle ends here; the next one starts where its whole cycles end.
  cycles.erase(cycle);
  // The claimed cycle has to be gone by now, since Change starts a new one only where none is
  // running. If the refill reaches the ceiling it starts none, and the answer is null.
  Change(*balance, refill, now);
  nlohmann::json* next = CycleOf(balanceId);
  // Change started the new cycle at `now`. Moving its start back to the end of the whole cycles
  // keeps the remainder: in the example above it becomes 1600, so 100 seconds already count.
  if (!next) return Json(nullptr);
  (*next)["id"] = nextId_++;
  (*next)["cycleStartTimestamp"] = start + whole * duration;
  return Json(*next);
}

InventoryAnswer Economy::Buy(const nlohmann::json& request, std::int64_t now, Inventory& inventory) {
  if (!request.is_object() || !request.contains("priceId") || !request["priceId"].is_number_integer())
    return Code(400, "payment-invalidprice");
  const std::int64_t priceId = request["priceId"].get<std::int64_t>();
  const nlohmann::json* product = nullptr;
  const nlohmann::json* price = nullptr;
  for (const auto& candidate : catalogue_->products) {
    if (!candidate.is_object() || !candidate.contains("prices") || !candidate["prices"].is_array()) continue;
    for (const auto& p : candidate["prices"])
      if (NumberOf(p, "id") == priceId) {
        product = &candidate;
        price = &p;
        break;
      }
    if (product) break;
  }
  if (!product) return Code(400, "payment-invalidprice");
  nlohmann::json* balance = BalanceOf(NumberOf(*price, "currencyId"));
  const std::int64_t cost = NumberOf(*price, "amount");
  // Checked before anything is altered, so a refused purchase leaves the state as it was.
  if (!balance || NumberOf(*balance, "amount") < cost) return Code(400, "payment-insufficientfunds");

  Change(*balance, -cost, now);
  // A product with a limit is a limited product: its buys are listed with the server time.
  if (product->contains("limit") && (*product)["limit"].is_number_integer())
    state_["limitedProductPurchases"].push_back(
        {{"id", nextId_++}, {"productId", NumberOf(*product, "id")}, {"createdTimestamp", now}});
  return Json(Grant(*product, now, inventory));
}

nlohmann::json Economy::Grant(const nlohmann::json& product, std::int64_t now, Inventory& inventory) {
  nlohmann::json grants = nlohmann::json::array();
  if (product.contains("entities") && product["entities"].is_array()) {
    for (const auto& entity : product["entities"]) {
      // A currency is credited here and, like every other entity, also handed to the inventory,
      // whose answer supplies the reference the client sees.
      if (NumberOf(entity, "typeId") == 8) {
        if (nlohmann::json* credited = BalanceOf(NumberOf(entity, "id"))) Change(*credited, GrantedAmount(entity), now);
      } else if (NumberOf(entity, "typeId") == 2) {
        CreditCoinStack(entity, now);
      }
      grants.push_back(inventory.Grant(entity));
    }
  }
  return grants;
}

// A coin stack is its currency's amount, credited as the game server does (the client mirrors it
// from the stack's content).
void Economy::CreditCoinStack(const nlohmann::json& entity, std::int64_t now) {
  for (const auto& stack : catalogue_->coinStacks)
    if (NumberOf(stack, "id") == NumberOf(entity, "id")) {
      if (nlohmann::json* credited = BalanceOf(NumberOf(stack, "currencyId"))) Change(*credited, NumberOf(stack, "stackSize"), now);
      return;
    }
}

void Economy::CreditCoinStacks(const nlohmann::json& grants, std::int64_t now) {
  if (!grants.is_array()) return;
  for (const auto& reference : grants) {
    if (!reference.is_object() || !reference.contains("entity")) continue;
    const nlohmann::json& entity = reference["entity"];
    if (entity.is_object() && NumberOf(entity, "typeId") == 2) CreditCoinStack(entity, now);
  }
}

InventoryAnswer Economy::ProcessStorePurchase(const nlohmann::json& request, std::int64_t now, Inventory& inventory) {
  if (!request.is_object() || !request.contains("transactionToken") || !request["transactionToken"].is_string() ||
      request["transactionToken"].get<std::string>().empty())
    return Code(400, "payment-invalidreceipt");
  const std::string token = request["transactionToken"].get<std::string>();
  // A token is granted once; asked again, its original grants are the answer.
  auto& tokens = state_["storeTokens"];
  // Looked up before the product, so a repeated token gets its stored answer whatever product id
  // comes with it.
  if (tokens.contains(token)) return Json(tokens[token]);
  const std::int64_t productId = NumberOf(request, "productId");
  for (const auto& product : catalogue_->products) {
    if (NumberOf(product, "id") != productId || !product.contains("tags") || !product["tags"].is_array()) continue;
    for (const auto& tag : product["tags"])
      if (tag == "Product:IAP") {
        // The token is stored only along with its grants. A request refused for its product leaves
        // the token unused, and it can be sent again.
        tokens[token] = Grant(product, now, inventory);
        return Json(tokens[token]);
      }
  }
  return Code(400, "payment-invalidproduct");
}

InventoryAnswer Economy::Sell(const nlohmann::json& request, std::int64_t now) {
  const std::int64_t ownedId = NumberOf(request, "ownedEntityId");
  const std::int64_t typeId = NumberOf(request, "entityTypeId");
  auto& owned = state_["owned"];
  auto item = std::find_if(owned.begin(), owned.end(), [&](const nlohmann::json& entry) {
    return NumberOf(entry, "ownedEntityId") == ownedId && NumberOf(entry, "entityTypeId") == typeId;
  });
  if (item == owned.end()) return Code(400, "payment-itemnotfound");
  // Both values are copied first, because erasing the entry invalidates the iterator.
  const std::int64_t currencyId = NumberOf(*item, "currencyId"), price = NumberOf(*item, "price");
  owned.erase(item);
  if (nlohmann::json* balance = BalanceOf(currencyId)) Change(*balance, price, now);
  return Json({{"currencyId", currencyId}, {"price", price}});
}

InventoryAnswer Economy::Payment(const std::string& path) const {
  constexpr std::string_view prefix = "api/v1.5/user/payment/", platform = "/platform/";
  // Relies on Answer having matched the prefix already.
  std::string_view rest = std::string_view(path).substr(prefix.size());
  // The last "/platform/" divides the path, so a payment id may contain that text itself.
  // Unescaping comes after the split, so that an escaped slash in the id can't be mistaken for a
  // separator.
  std::size_t at = rest.rfind(platform);
  if (at == std::string_view::npos) return {404, ""};
  auto number = Decimal(rest.substr(at + platform.size()));
  const std::string paymentId = Unescape(rest.substr(0, at));
  if (!number) return {404, ""};
  for (const auto& payment : state_["storePayments"])
    if (payment.value("paymentId", std::string()) == paymentId && NumberOf(payment, "platformId") == *number) return Json(payment);
  return {404, ""};
}

std::optional<InventoryAnswer> Economy::Answer(const std::string& method, const std::string& path, const std::string& body,
                                               std::int64_t now, Inventory& inventory) {
  if (method == "GET") {
    if (path == "api/v2/user/balances") return Json(state_["balances"]);
    if (path == "api/v2/user/balances/replenishments") return Json(state_["replenishments"]);
    // The list path above can't land here, as it ends in "replenishments" and not in the singular.
    if (auto balanceId = IdIn(path, "api/v2/user/balances/", "/replenishment")) {
      if (nlohmann::json* cycle = CycleOf(*balanceId)) return Json(*cycle);
      return InventoryAnswer{404, ""};
    }
    if (path.starts_with("api/v1.5/user/payment/")) return Payment(path);
    if (path == "api/v2/user/limitedproductpurchases") return Json(state_["limitedProductPurchases"]);
    return std::nullopt;
  }
  if (method == "PUT") {
    if (auto cycleId = IdIn(path, "api/v2/user/balances/replenishments/", "/claim")) return Claim(*cycleId, now);
    return std::nullopt;
  }
  if (method == "POST" && (path == "api/v2/user/payment/buy" || path == "api/v2/user/payment/sell")) {
    // Parsing without exceptions turns malformed text into a discarded value, which is no object;
    // Buy then answers 400 like for any other body without a price.
    const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
    return path.ends_with("buy") ? Buy(request, now, inventory) : Sell(request, now);
  }
  if (method == "POST" && path == "api/v2/user/payment/playstore/process")
    return ProcessStorePurchase(nlohmann::json::parse(body, nullptr, false), now, inventory);
  return std::nullopt;
}

}  // namespace VNT::Tools::internal
