#pragma once
// The market presentation's two registrators, each listed by vnt right after its counterpart of the
// market data module (VNTMarketRegistrators.h).
//
// VNTMarketPresentationDependencyRegistrator, in this order: the presenters of the search list, the
//   market tile, the active tab, the buy screen, the price-compare screen, the status dialog, the
//   expired tab, the sold tab, the status tile, the sell tab, the market's player filter and the
//   players module's filter tile (registered here and nowhere else), each per resolve; then the
//   three view-model mappers as singletons.
// VNTMarketPresentationScriptableActionHandlerRegistrator: after a sold check that found at least
//   one sold player (so after the market's PlayersSoldMessage), one High toast of "Market" /
//   "Market_Players_Sold" with {0} the number of players and {1} the credited amount; the toast's
//   id is a fresh one and it is not a show-once toast.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Market {

class VNTMarketPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTMarketPresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Market
