#pragma once
// How the client treats one type of push message from the game's servers: the in-game prompt of
// a received message, the deep link of an opened one, and the client data the type refreshes. The
// assets are configuration; which type each carries is too (one class may serve several types).
//
//   GetDeeplinkData()            extra route parameters of the type's deep link
//   HandleDataChangesAsync(p)    the refresh the type needs, with the message's pairs as p
//
// Push data is outside input: its pairs travel only as route parameters and refresh input, read as
// text. Injection (Constructor) keeps the bus; each class takes its own collaborators the same way.
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/core/foundation/Value.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"

namespace Orvex::Core {
class ICache;
}
namespace Orvex::Presentation {
class DeeplinkDefinition;
}
namespace Orvex::Content {
class IUserRewardGetAllAction;
}
namespace VNT::Account {
class IUser;
}
namespace VNT::Market {
class IMarketPlayerSoldAction;
}

namespace VNT::Notifications {

class RemoteMobileNotificationDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  enum class MessageType : int32_t {
    PlayerSold = 1,
    MatchSimulated = 2,
    ByeWeek = 3,
    LeagueStarted = 4,
    FriendRequestAccepted = 5,
    QuickGameReset = 6,
    FriendlyDuelPlayed = 7,
    FriendOnline = 8,
    FacebookFriendForceAdd = 9,
    FriendInLeagueQueue = 10,
  };
  enum class VisualizationType : int32_t { Toast = 0, Alert = 1 };

  // The type's name ("FriendOnline"); the number in decimal for a value outside the list.
  static std::string NameOf(MessageType type);

  Engine::LocalizedString titleLocalizedString;
  Engine::LocalizedString bodyLocalizedString;
  MessageType messageType = MessageType::PlayerSold;
  bool shouldShowInGame = false;
  VisualizationType visualizationType = VisualizationType::Toast;
  bool hasDeeplink = false;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> deeplink;
  bool forceRestart = false;

  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus);
  // The designer fields under their names (local/NotificationAssetTypes.cpp): the texts as
  // {"table", "key"}, the deep link by asset key; a type or visualization outside its enumeration
  // is a FormatException naming the asset.
  void Deserialize(const Engine::AssetReader& fields) override;

  virtual Orvex::Core::StringDictionary GetDeeplinkData() { return Orvex::Core::StringDictionary(); }
  virtual Engine::Task<void> HandleDataChangesAsync(std::shared_ptr<Orvex::Core::Dictionary> parameters);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

class FriendInLeagueQueueRemoteMobileNotificationDefinition final : public RemoteMobileNotificationDefinition {};
class FriendlyDuelPlayedRemoteMobileNotificationDefinition final : public RemoteMobileNotificationDefinition {};
class FriendOnlineRemoteMobileNotificationDefinition final : public RemoteMobileNotificationDefinition {};
class SimulatedMobileNotificationDefinition final : public RemoteMobileNotificationDefinition {};

// Drops the current user's friend list and both request lists from the cache, so the next reads
// go to the server, then announces FriendRequestAcceptedMessage. Without a current user only the
// request lists are dropped.
class FriendRequestAcceptedRemoteMobileNotificationDefinition final : public RemoteMobileNotificationDefinition {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Account::IUser> user);
  Orvex::Core::StringDictionary GetDeeplinkData() override;
  Engine::Task<void> HandleDataChangesAsync(std::shared_ptr<Orvex::Core::Dictionary> parameters) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<Account::IUser> _user;
};

// Runs the sold-listing detection with the configured currency and the fee setting's value (0 when
// the setting is not there), only when the message carries "PlayerSold". The line listing the
// pairs is at debug level: they are the server's data, of no use in a release log.
class MarketPlayerSoldRemoteMobileNotificationDefinition final : public RemoteMobileNotificationDefinition {
 public:
  Orvex::Content::SettingIdentifier _transferFee;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;

  void Constructor(std::shared_ptr<Market::IMarketPlayerSoldAction> action);
  // Adds "_transferFee" (the setting's name) and "_currencyIdentifier" (the currency's id).
  void Deserialize(const Engine::AssetReader& fields) override;
  Orvex::Core::StringDictionary GetDeeplinkData() override;
  Engine::Task<void> HandleDataChangesAsync(std::shared_ptr<Orvex::Core::Dictionary> parameters) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Market::IMarketPlayerSoldAction> _marketPlayerSoldAction;
};

// Drops the cached user rewards, reads them again and announces UserRewardGrantedMessage.
class QuickGameResetMobileNotificationDefinition final : public RemoteMobileNotificationDefinition {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> action);
  Engine::Task<void> HandleDataChangesAsync(std::shared_ptr<Orvex::Core::Dictionary> parameters) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _userRewardGetAllAction;
};

// The definitions in designer order.
//   Initialize()                    injects every definition in list order
//   GetByMessageTypeFromData(data)  none for no data; the type is the decimal number under
//                                   "MessageType" (0, matching none, when absent); the first
//                                   definition of that type, or none. A value that is not a
//                                   decimal 32-bit number is a FormatException.
class RemoteMobileNotificationCollection : public Orvex::Core::CollectionConfigAssetBase<RemoteMobileNotificationDefinition> {
 public:
  void Initialize();
  std::shared_ptr<RemoteMobileNotificationDefinition> GetByMessageTypeFromData(const Orvex::Core::StringDictionary* data) const;
  void Add(std::shared_ptr<RemoteMobileNotificationDefinition> definition) { _items.push_back(std::move(definition)); }

  // The number of a "MessageType" text; FormatException unless it is decimal digits (an optional
  // sign) within 32 bits.
  static int32_t ParseMessageType(std::string_view text);
};

}  // namespace VNT::Notifications
