#pragma once
// The sold-listing detection. The client finds its sales itself: every cached own listing the
// server no longer lists counts as sold. A run, (currency, fee percentage) → (cards sold, amount):
//
//   1. "MarketPlayerResult" leaves the cache (the next read of the results asks the server);
//   2. the cached own listings ("MarketPlayer", none: empty) are kept as the snapshot;
//   3. "MarketPlayer" leaves the cache and the own listings are read again (from the server, stored
//      for 365 days);
//   4. the sold listings: those of the snapshot whose id the fresh answer lacks, in snapshot order;
//   5. the sum of their prices; beyond the 32-bit range the run fails with OverflowException here,
//      before any further edit;
//   6. the sold listings leave the cached own listings (expiry kept);
//   7. the cached owned cards ("UserPlayer") whose id is a sold listing's card leave it (expiry
//      kept): the cards sold, in the cached order. A sold card not cached is credited, not reported;
//      a sold listing without a card is credited and matches no card;
//   8. amount = round-half-even(double(float(100 − fee) / 100f × float(sum))), credited through
//      IBalanceAssignAction on every run, also when it is 0.
//
// The handlers then publish PlayersSoldMessage. Each sale is found once: the fresh answer is the
// next run's snapshot, and a listing never cached is never found.
//
// A server that answers no list (404) sells nothing: the snapshot goes back under "MarketPlayer",
// nothing is removed and 0 is credited (rather than every cached listing counting as sold, its card
// dropped and its price credited). A failed read (step 3) reaches the caller with both keys gone and
// nothing else changed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/logic/BalanceActions.h"
#include "game/market/data/MarketDataSources.h"

namespace VNT::Market {

struct MarketPlayerSoldInput {
  std::int64_t currencyId = 0;
  std::int64_t feePercentage = 0;
};
struct MarketPlayerSoldOutput {
  std::vector<Players::UserPlayerPtr> players;
  std::int32_t amount = 0;
};

class IMarketPlayerSoldAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<MarketPlayerSoldInput, MarketPlayerSoldOutput> {};

class MarketPlayerSoldAction final : public Orvex::Actions::ScriptableActionInputOutput<MarketPlayerSoldInput, MarketPlayerSoldOutput>,
                                     public IMarketPlayerSoldAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerDataSource, Orvex::Economy::IBalanceAssignAction, Orvex::Core::ICache>;
  MarketPlayerSoldAction(std::shared_ptr<IMarketPlayerDataSource> dataSource, std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balance,
                         std::shared_ptr<Orvex::Core::ICache> cache)
      : _with{std::move(dataSource), std::move(balance), std::move(cache)} {}

  // The credit for `sum` with `feePercentage` kept (step 8); OverflowException outside 32 bits.
  static std::int32_t Amount(std::int64_t feePercentage, std::int64_t sum);

 protected:
  Engine::Task<MarketPlayerSoldOutput> GenerateOutputAsync(MarketPlayerSoldInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<IMarketPlayerDataSource> dataSource;
    std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balance;
    std::shared_ptr<Orvex::Core::ICache> cache;
  };
  static Engine::Task<MarketPlayerSoldOutput> Detect(Collaborators with, MarketPlayerSoldInput input);
  Collaborators _with;
};

}  // namespace VNT::Market
