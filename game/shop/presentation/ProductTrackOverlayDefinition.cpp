/*
 * Decides whether a track offer is due by walking the remote variable's currencies in order and
 * stopping at the first that passes. ShouldShow filters by key and currency lists first, then by
 * the entry's shape and time window, and only then asks for balances and maps the track to look
 * for a purchasable product. The result has two parts: the returned flag and the `parameters`
 * entry set just before a true return. The services must have been handed over through Constructor
 * before ShouldShow runs.
 */
#include "game/shop/presentation/ProductTrackOverlayDefinition.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/async/WhenAll.h"
#include "engine/content/AssetReader.h"
#include "framework/core/foundation/IDictionaryExtensions.h"

namespace VNT::Shop {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
namespace Extensions = Orvex::Core::Extensions;
using Mode = Shop::ProductTrackViewModel::Mode;

namespace {
// Optional '-' and digits only, within 64 bits.
bool TryParseDecimal(std::string_view text, std::int64_t& value) {
  if (text.empty() || text == "-") return false;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12a",
  // where it stops after 12. A number past 64 bits, such as "9223372036854775808", comes back as
  // an error.
  return error == std::errc() && at == end;
}

// Each list element is an object with its own "identifier" field, not a bare number.
std::vector<Orvex::Economy::CurrencyIdentifier> ReadIdentifiers(const Engine::AssetReader& fields, const char* name) {
  std::vector<Orvex::Economy::CurrencyIdentifier> identifiers;
  for (const Engine::AssetReader& entry : fields.GetObjectList(name)) {
    Orvex::Economy::CurrencyIdentifier identifier;
    identifier.identifier = entry.GetLong("identifier");
    identifiers.push_back(identifier);
  }
  return identifiers;
}

bool Holds(const std::vector<Orvex::Economy::CurrencyIdentifier>& identifiers, std::int64_t id) {
  for (const auto& identifier : identifiers) {
    if (identifier.identifier == id) return true;
  }
  return false;
}
}  // namespace

// The services arrive through this ordinary method, which CollectInjectionMethods registers. A
// change to its parameter list must be made in the cast there as well.
void ProductTrackOverlayDefinition::Constructor(
    std::shared_ptr<Account::IUser> user, std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
    std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
    std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
    std::shared_ptr<Shop::IProductTrackViewModelMapper> productTrackViewModelMapper) {
  _user = std::move(user);
  _remoteConfigCollection = std::move(remoteConfigCollection);
  _serverDateTime = std::move(serverDateTime);
  _balanceGetAllAction = std::move(balanceGetAllAction);
  _balanceReplenishmentGetAllAction = std::move(balanceReplenishmentGetAllAction);
  _productTrackViewModelMapper = std::move(productTrackViewModelMapper);
}

// Adds to the base's methods instead of replacing them; without the base call, whatever
// OverlayDefinition registers would be left out.
void ProductTrackOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (ProductTrackOverlayDefinition::*)(
                  std::shared_ptr<Account::IUser>, std::shared_ptr<Orvex::Core::IRemoteConfigCollection>,
                  std::shared_ptr<Orvex::Core::IServerDateTime>, std::shared_ptr<Orvex::Economy::IBalanceGetAllAction>,
                  std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction>,
                  std::shared_ptr<Shop::IProductTrackViewModelMapper>)>(&ProductTrackOverlayDefinition::Constructor));
}

// The asset's field names are the members' names without the leading underscore, so renaming one
// side alone breaks the link.
void ProductTrackOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  OverlayDefinition::Deserialize(fields);
  _shouldIncludeCurrencyIdentifier = fields.GetBool("shouldIncludeCurrencyIdentifier");
  _includedCurrencyIdentifiers = ReadIdentifiers(fields, "includedCurrencyIdentifiers");
  _excludedCurrencyIdentifiers = ReadIdentifiers(fields, "excludedCurrencyIdentifiers");
  _requirePurchasableProduct = fields.GetBool("requirePurchasableProduct");
}

// The flag picks which list counts; the other is ignored. With the flag set, an empty included
// list lets no currency through; with it clear, an empty excluded list lets every currency
// through. For example, with the flag clear and 3 excluded, 3 is refused and 5 passes.
bool ProductTrackOverlayDefinition::IsCurrencyIncluded(std::int64_t currencyIdentifier) const {
  if (_shouldIncludeCurrencyIdentifier) return Holds(_includedCurrencyIdentifiers, currencyIdentifier);
  return !Holds(_excludedCurrencyIdentifiers, currencyIdentifier);
}

std::vector<std::int64_t> ProductTrackOverlayDefinition::GetKeysAsCurrencyIdentifiers(const Dictionary& data) const {
  std::vector<std::int64_t> currencies;
  for (const auto& [key, value] : data) {
    std::int64_t currency = 0;
    if (!TryParseDecimal(key, currency)) continue;  // names no currency
    if (IsCurrencyIncluded(currency)) currencies.push_back(currency);
  }
  return currencies;
}

bool ProductTrackOverlayDefinition::TryGetProductTrackConfig(std::int64_t currencyIdentifier, const Dictionary& data,
                                                             std::shared_ptr<Dictionary>& productTrackConfig) {
  // The number is written back to text for the lookup, so a key is found only in its plain form:
  // "007" was parsed as 7 and is looked up as "7".
  const Value* entry = Extensions::internal::FindInvariant(data, std::to_string(currencyIdentifier));
  // The kind is checked before the value is read as a dictionary, so another type means "no track"
  // here. `productTrackConfig` is left untouched on each false return.
  if (!entry || entry->Kind() != Orvex::Core::ValueKind::Dictionary) return false;
  const Value* config = Extensions::internal::FindInvariant(*entry->As<std::shared_ptr<Dictionary>>(), "ProductTrack");
  if (!config || config->Kind() != Orvex::Core::ValueKind::Dictionary) return false;
  productTrackConfig = config->As<std::shared_ptr<Dictionary>>();
  return true;
}

// With "startTimestamp" 100, "endTimestamp" 500 and a user created at 1000, UnlockByLogin gives
// (1100, 1500) and the other modes give (100, 500). A missing timestamp reads as 0 and a missing
// mode as UnlockAlways.
std::pair<std::int64_t, std::int64_t> ProductTrackOverlayDefinition::GetTimePeriod(const Dictionary& config,
                                                                                   std::int64_t createdTimestamp) {
  std::int64_t start = Extensions::GetLongValue(config, "startTimestamp", 0);
  std::int64_t end = Extensions::GetLongValue(config, "endTimestamp", 0);
  if (Extensions::GetEnumValue<Mode>(config, Mode::UnlockAlways) == Mode::UnlockByLogin) {
    // A window past the 64-bit range cannot be met: never active (as start and end 0).
    if (__builtin_add_overflow(start, createdTimestamp, &start) || __builtin_add_overflow(end, createdTimestamp, &end)) {
      return {0, 0};
    }
  }
  return {start, end};
}

// The start is inclusive and the end exclusive: for 1000 to 5000, a now of 1000 or 4999 is active
// and 5000 is not.
bool ProductTrackOverlayDefinition::IsProductTrackActive(const Dictionary& productTrackConfig, std::int64_t startTimestamp,
                                                         std::int64_t endTimestamp, std::int64_t now) {
  if (!Extensions::GetValue<bool>(productTrackConfig, "isEnabled", false)) return false;
  // "end minus now above 0", compared without the subtraction so no value can overflow it.
  return endTimestamp > now && now >= startTimestamp;
}

// The config is taken by value so that the coroutine keeps it alive across the wait. The mapper
// needs both lists, hence the joint wait. Null products are passed over, and a track that maps to
// null counts as having nothing to buy.
Engine::Task<bool> ProductTrackOverlayDefinition::HasPurchasableProductAsync(std::shared_ptr<Dictionary> productTrackConfig) {
  auto [balances, replenishments] =
      co_await Engine::WhenAll(_balanceGetAllAction->ProcessAsync(), _balanceReplenishmentGetAllAction->ProcessAsync());
  const Shop::ProductTrackViewModelPtr track =
      _productTrackViewModelMapper->MapSingle(productTrackConfig, balances, replenishments);
  if (!track) co_return false;
  for (const auto& product : track->productTrackProducts) {
    if (product && product->CanPurchase()) co_return true;
  }
  co_return false;
}

Engine::Task<bool> ProductTrackOverlayDefinition::ShouldShow() {
  const std::shared_ptr<Dictionary> data = _remoteConfigCollection->GetValue<std::shared_ptr<Dictionary>>(kVariableName);
  // A missing variable gives an empty list, so the loop below does not run and `data` is not read
  // through while null.
  const std::vector<std::int64_t> currencies = data ? GetKeysAsCurrencyIdentifiers(*data) : std::vector<std::int64_t>{};
  // Cleared before the checks, so a false result leaves no "CurrencyIdentifier" behind from an
  // earlier call.
  parameters->Clear();
  const auto& user = _user->current();
  // Copied before the first wait, so each track in this run is measured from the same creation
  // time. No user counts as created at 0.
  const std::int64_t created = user ? user->createdTimestamp : 0;
  for (const std::int64_t currency : currencies) {
    std::shared_ptr<Dictionary> config;
    if (!TryGetProductTrackConfig(currency, *data, config)) continue;
    const std::int64_t currencyId = Extensions::GetLongValue(*config, "currency", 0);
    const auto [start, end] = GetTimePeriod(*config, created);
    // The server time is read anew for each track, since the requests for an earlier one may have
    // taken a while.
    if (!IsProductTrackActive(*config, start, end, _serverDateTime->GetCurrentTimestamp())) continue;
    // Asked for every active track, also when not required.
    const bool purchasable = co_await HasPurchasableProductAsync(config);
    if (!_requirePurchasableProduct || purchasable) {
      parameters->Set("CurrencyIdentifier", Value(currencyId));
      co_return true;
    }
  }
  co_return false;
}

}  // namespace VNT::Shop
