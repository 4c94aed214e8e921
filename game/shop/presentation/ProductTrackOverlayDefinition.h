#pragma once
// The product-track offer: due for the first currency of the remote variable "ProductTrack" whose
// track is included, active now and (when `_requirePurchasableProduct`) has a product the player
// can buy; "CurrencyIdentifier" is that track's own "currency" entry, not the variable's key.
//
//   "ProductTrack": { "<currency id in decimal>": { "ProductTrack": { "currency": 3, "isEnabled": true,
//                     "Mode": 1 | "UnlockByTime", "startTimestamp": 1000, "endTimestamp": 5000 } }, … }
//
// A track is active when "isEnabled" (default false), start <= server now < end; `UnlockByLogin`
// counts both from the user's creation. So start and end 0 is never active. Entries are read with
// the dictionary readers (the key as written, then lower-cased); an entry of the wrong type raises
// their error, which ends ShouldShow (the queue logs it and goes on).
//
// Mended: a key that is not a decimal number is passed over (it names no currency); a window
// whose shift by the creation time leaves the 64-bit range is never active.
// Main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/OverlayDefinition.h"
#include "game/shop/presentation/ProductTrackViewModel.h"

namespace VNT::Shop {

class ProductTrackOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  static constexpr const char* kVariableName = "ProductTrack";

  bool _shouldIncludeCurrencyIdentifier = false;
  std::vector<Orvex::Economy::CurrencyIdentifier> _includedCurrencyIdentifiers;
  std::vector<Orvex::Economy::CurrencyIdentifier> _excludedCurrencyIdentifiers;
  bool _requirePurchasableProduct = false;

  void Constructor(std::shared_ptr<Account::IUser> user, std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                   std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                   std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> balanceReplenishmentGetAllAction,
                   std::shared_ptr<Shop::IProductTrackViewModelMapper> productTrackViewModelMapper);
  Engine::Task<bool> ShouldShow() override;
  void Deserialize(const Engine::AssetReader& fields) override;

  // The keys of `data` in its order that are decimal numbers and pass IsCurrencyIncluded.
  std::vector<std::int64_t> GetKeysAsCurrencyIdentifiers(const Orvex::Core::Dictionary& data) const;
  bool IsCurrencyIncluded(std::int64_t currencyIdentifier) const;

  // The remote map's reading, free of services (the fuzz target drives these).
  static bool TryGetProductTrackConfig(std::int64_t currencyIdentifier, const Orvex::Core::Dictionary& data,
                                       std::shared_ptr<Orvex::Core::Dictionary>& productTrackConfig);
  // (start, end) in Unix seconds, shifted by `createdTimestamp` for UnlockByLogin.
  static std::pair<std::int64_t, std::int64_t> GetTimePeriod(const Orvex::Core::Dictionary& config,
                                                             std::int64_t createdTimestamp);
  static bool IsProductTrackActive(const Orvex::Core::Dictionary& productTrackConfig, std::int64_t startTimestamp,
                                   std::int64_t endTimestamp, std::int64_t now);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  Engine::Task<bool> HasPurchasableProductAsync(std::shared_ptr<Orvex::Core::Dictionary> productTrackConfig);

  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceReplenishmentGetAllAction> _balanceReplenishmentGetAllAction;
  std::shared_ptr<Shop::IProductTrackViewModelMapper> _productTrackViewModelMapper;
};

}  // namespace VNT::Shop
