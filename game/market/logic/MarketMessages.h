#pragma once
// What the rest of the game hears of the market. Plain messages, delivered synchronously; all but
// one come from the handlers the module's handler registrator attaches (only after a run that
// completed and passed its validators):
//
//   MarketPlayerBoughtMessage     after a buy: the bought card and the price paid
//   MarketPlayerCreatedMessage    after a listing was made: the new listing
//   MarketPlayerDeletedMessage    after a withdrawal (the withdrawn listings' cards) and after the
//                                 results were dismissed (their cards; the dismiss action itself)
//   MarketPlayersRelistedMessage  after a relist: the relisted listings
//   PlayersSoldMessage            after the sold detection: the cards sold and the amount credited
#include <cstdint>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "game/market/data/MarketRecords.h"

namespace VNT::Market {

struct MarketPlayerBoughtMessage : Orvex::Core::IMessage {
  Players::UserPlayerPtr userPlayer;
  std::int64_t price = 0;
};

struct MarketPlayerCreatedMessage : Orvex::Core::IMessage {
  MarketPlayerPtr marketPlayer;
};

struct MarketPlayerDeletedMessage : Orvex::Core::IMessage {
  std::vector<Players::UserPlayerPtr> players;
};

struct MarketPlayersRelistedMessage : Orvex::Core::IMessage {
  MarketPlayerList marketPlayers;
};

struct PlayersSoldMessage : Orvex::Core::IMessage {
  std::vector<Players::UserPlayerPtr> players;
  std::int32_t amount = 0;
};

}  // namespace VNT::Market
