#pragma once
// The market module's two registrators, both listed by vnt at their places (right before the market
// presentation's).
//
// VNTMarketDependencyRegistrator (needs IApiClient and ICache): the listing, result and statistics
// sources, each its cached form around the server one, as the singletons of their interfaces (the
// server forms are never registered alone); then the ten actions as singletons built on first
// resolve: create, delete, buy, by filter, by franchise, relist, count, dismiss results, results,
// sold (the view-model mappers are the presentation registrator's). IMarketPreloadGroup is the game-level registrator's (MarketModule.h).
//
// VNTMarketScriptableActionHandlerRegistrator, in this order, each handler after a completed run:
//   create   validator MarketPlayerMaximumPlayersReachedValidator, then UserPlayerLocationChangedMessage
//            [(the listing's card, Collection)], then MarketPlayerCreatedMessage
//   delete   UserPlayerLocationChangedMessage [(card, Market)] per withdrawn listing, then
//            MarketPlayerDeletedMessage with their cards, both in output order
//   buy      MarketPlayerBoughtMessage (card, price)
//   relist   MarketPlayersRelistedMessage
//   sold     PlayersSoldMessage (cards, amount)
// The count, filter, own-listings and results actions get none; the dismissal publishes its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Market {

class VNTMarketDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTMarketScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Market
