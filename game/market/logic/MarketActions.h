#pragma once
// The market's ten actions, each a singleton behind its interface, working through the cached
// sources (MarketCachedDataSources.h); the messages come from the handlers attached at start-up
// (MarketMessages.h), except the dismissal's, which that action publishes itself.
//
//   IMarketPlayerBuyAction                (franchise, listing, price, currency): buys the listing, the card
//                                         joins the franchise's owned cards, the balance of the currency
//                                         drops by the price given (not the server's); (card, price). A
//                                         price outside 0..2^31-1 (a listing's price is 32-bit) is a
//                                         FormatException before anything is sent. A buy whose outcome
//                                         is unknown (Orvex::Core::IsOutcomeUnknown) reads the balances
//                                         and the owned cards from the server again, announces what
//                                         changed, then fails with the transport error; it is never
//                                         sent again by itself (a second buy of a sold listing is 404).
//                                         An answer without the card (a JSON null, an empty body) is a
//                                         bad answer, not an unknown one: a FormatException, with nothing
//                                         assigned, charged, read again or announced
//   IMarketPlayerCountGetAction           the statistics (cached a minute)
//   IMarketPlayerCreateAction             (owned card, price): a new listing; refused quietly (no request,
//                                         no listing, no error) by MarketPlayerMaximumPlayersReachedValidator;
//                                         an answer without the listing is a FormatException (nothing
//                                         cached or announced), never taken for that refusal
//   IMarketPlayerDeleteAction             withdraws (listing, card) pairs; the cached own listings named,
//                                         in cached order. A listing gone at the server (404) runs the sold
//                                         detection with currency 1 and "TransferFeePercentage" (0 without),
//                                         then fails with that same NotFoundException
//   IMarketPlayerGetAllByFilterAction     the search, as a new array
//   IMarketPlayerGetAllByFranchiseAction  the own listings (cached), as a new array
//   IMarketPlayerRelistAllAction          relists the ids; an answer without the listings (not an empty
//                                         array) is a FormatException, the cached listings kept
//   IMarketPlayerResultDismissAllAction   the results as an array; deletes them, MarketPlayerDeletedMessage
//                                         with their cards (empty when there were none)
//   IMarketPlayerResultGetAllAction       the results (cached five minutes), as a new array
//   IMarketPlayerSoldAction               the sold detection (MarketPlayerSoldAction.h)
//
// A list the source gave none of stays none. Partial effects stay: a buy the server made whose
// later steps failed leaves the card sold at the server and the caches behind.
//
// Missing inputs: the validator counts no own listings as none and refuses, with a log line, when
// the maximum setting is missing; a withdrawal with no own listings cached outputs an empty list; a
// withdrawal meeting 404 without a currency 1 logs and fails with the NotFoundException at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionGroup.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/logic/BalanceActions.h"
#include "game/market/data/MarketDataSources.h"
#include "game/market/logic/MarketPlayerSoldAction.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"

namespace VNT::Market {

namespace Actions = Orvex::Actions;

struct MarketPlayerBuyInput {
  std::int64_t franchiseId = 0;
  std::int64_t marketPlayerId = 0;
  std::int64_t price = 0;
  std::int64_t currencyId = 0;
};
struct MarketPlayerBuyOutput {
  Players::UserPlayerPtr userPlayer;
  std::int64_t price = 0;
};

struct MarketPlayerCreateInput {
  std::int64_t playerId = 0;
  std::int64_t price = 0;
};

struct MarketPlayerGetAllByFilterInput {
  Players::PlayerFilter filter;
  std::int32_t limit = 0;
};

using MarketPlayerDeleteInput = std::vector<MarketPlayerIdPair>;

class IMarketPlayerBuyAction : public virtual Actions::IScriptableActionInputOutput<MarketPlayerBuyInput, MarketPlayerBuyOutput> {};
class IMarketPlayerCountGetAction : public virtual Actions::IScriptableActionOutput<MarketStatisticsPtr> {};
class IMarketPlayerCreateAction : public virtual Actions::IScriptableActionInputOutput<MarketPlayerCreateInput, MarketPlayerPtr> {};
class IMarketPlayerDeleteAction : public virtual Actions::IScriptableActionInputOutput<MarketPlayerDeleteInput, MarketPlayerList> {};
class IMarketPlayerGetAllByFilterAction
    : public virtual Actions::IScriptableActionInputOutput<MarketPlayerGetAllByFilterInput, MarketPlayerList> {};
class IMarketPlayerGetAllByFranchiseAction : public virtual Actions::IScriptableActionOutput<MarketPlayerList> {};
class IMarketPlayerRelistAllAction : public virtual Actions::IScriptableActionInputOutput<std::vector<std::int64_t>, MarketPlayerList> {};
class IMarketPlayerResultDismissAllAction : public virtual Actions::IScriptableActionOutput<MarketPlayerResultList> {};
class IMarketPlayerResultGetAllAction : public virtual Actions::IScriptableActionOutput<MarketPlayerResultList> {};

class MarketPlayerBuyAction final : public Actions::ScriptableActionInputOutput<MarketPlayerBuyInput, MarketPlayerBuyOutput>,
                                    public IMarketPlayerBuyAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerDataSource, Players::IAssignPlayerAction, Orvex::Economy::IBalanceAssignAction,
                                         Orvex::Core::ICache, Orvex::Economy::IBalanceGetAllAction, Players::IUserPlayerGetAllAction,
                                         Orvex::Core::IMessageBus>;
  MarketPlayerBuyAction(std::shared_ptr<IMarketPlayerDataSource> dataSource, std::shared_ptr<Players::IAssignPlayerAction> assign,
                        std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balance, std::shared_ptr<Orvex::Core::ICache> cache,
                        std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balances,
                        std::shared_ptr<Players::IUserPlayerGetAllAction> cards, std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _with{std::move(dataSource), std::move(assign), std::move(balance), std::move(cache),
              std::move(balances), std::move(cards),      std::move(messageBus)} {}

 protected:
  Engine::Task<MarketPlayerBuyOutput> GenerateOutputAsync(MarketPlayerBuyInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<IMarketPlayerDataSource> dataSource;
    std::shared_ptr<Players::IAssignPlayerAction> assign;
    std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balance;
    std::shared_ptr<Orvex::Core::ICache> cache;
    std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balances;
    std::shared_ptr<Players::IUserPlayerGetAllAction> cards;
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
  };
  static Engine::Task<MarketPlayerBuyOutput> Buy(Collaborators with, MarketPlayerBuyInput input);
  static Engine::Task<void> ReadStateAgain(Collaborators with);
  Collaborators _with;
};

class MarketPlayerCountGetAction final : public Actions::ScriptableActionOutput<MarketStatisticsPtr>, public IMarketPlayerCountGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketStatisticsDataSource>;
  explicit MarketPlayerCountGetAction(std::shared_ptr<IMarketStatisticsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MarketStatisticsPtr> GenerateOutputAsync() override { return _dataSource->GetAsync(); }

 private:
  std::shared_ptr<IMarketStatisticsDataSource> _dataSource;
};

class MarketPlayerCreateAction final : public Actions::ScriptableActionInputOutput<MarketPlayerCreateInput, MarketPlayerPtr>,
                                       public IMarketPlayerCreateAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerDataSource>;
  explicit MarketPlayerCreateAction(std::shared_ptr<IMarketPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MarketPlayerPtr> GenerateOutputAsync(MarketPlayerCreateInput input) override;

 private:
  std::shared_ptr<IMarketPlayerDataSource> _dataSource;
};

class MarketPlayerDeleteAction final : public Actions::ScriptableActionInputOutput<MarketPlayerDeleteInput, MarketPlayerList>,
                                       public IMarketPlayerDeleteAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerDataSource, IMarketPlayerSoldAction, Orvex::Content::IBaseSettingGetAllAction,
                                         Orvex::Economy::ICurrencyGetAllAction>;
  MarketPlayerDeleteAction(std::shared_ptr<IMarketPlayerDataSource> dataSource, std::shared_ptr<IMarketPlayerSoldAction> sold,
                           std::shared_ptr<Orvex::Content::IBaseSettingGetAllAction> settings,
                           std::shared_ptr<Orvex::Economy::ICurrencyGetAllAction> currencies)
      : _with{std::move(dataSource), std::move(sold), std::move(settings), std::move(currencies)} {}

 protected:
  Engine::Task<MarketPlayerList> GenerateOutputAsync(MarketPlayerDeleteInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<IMarketPlayerDataSource> dataSource;
    std::shared_ptr<IMarketPlayerSoldAction> sold;
    std::shared_ptr<Orvex::Content::IBaseSettingGetAllAction> settings;
    std::shared_ptr<Orvex::Economy::ICurrencyGetAllAction> currencies;
  };
  static Engine::Task<MarketPlayerList> Withdraw(Collaborators with, MarketPlayerDeleteInput input);
  static Engine::Task<void> DetectSold(Collaborators with);
  Collaborators _with;
};

class MarketPlayerGetAllByFilterAction final
    : public Actions::ScriptableActionInputOutput<MarketPlayerGetAllByFilterInput, MarketPlayerList>,
      public IMarketPlayerGetAllByFilterAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerDataSource>;
  explicit MarketPlayerGetAllByFilterAction(std::shared_ptr<IMarketPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MarketPlayerList> GenerateOutputAsync(MarketPlayerGetAllByFilterInput input) override;

 private:
  std::shared_ptr<IMarketPlayerDataSource> _dataSource;
};

class MarketPlayerGetAllByFranchiseAction final : public Actions::ScriptableActionOutput<MarketPlayerList>,
                                                  public IMarketPlayerGetAllByFranchiseAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerDataSource>;
  explicit MarketPlayerGetAllByFranchiseAction(std::shared_ptr<IMarketPlayerDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MarketPlayerList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IMarketPlayerDataSource> _dataSource;
};

class MarketPlayerRelistAllAction final : public Actions::ScriptableActionInputOutput<std::vector<std::int64_t>, MarketPlayerList>,
                                          public IMarketPlayerRelistAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerDataSource>;
  explicit MarketPlayerRelistAllAction(std::shared_ptr<IMarketPlayerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MarketPlayerList> GenerateOutputAsync(std::vector<std::int64_t> ids) override;

 private:
  std::shared_ptr<IMarketPlayerDataSource> _dataSource;
};

class MarketPlayerResultDismissAllAction final : public Actions::ScriptableActionOutput<MarketPlayerResultList>,
                                                 public IMarketPlayerResultDismissAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerResultDataSource, Orvex::Core::IMessageBus>;
  MarketPlayerResultDismissAllAction(std::shared_ptr<IMarketPlayerResultDataSource> dataSource,
                                     std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _dataSource(std::move(dataSource)), _messageBus(std::move(messageBus)) {}

 protected:
  Engine::Task<MarketPlayerResultList> GenerateOutputAsync() override;

 private:
  static Engine::Task<MarketPlayerResultList> Dismiss(std::shared_ptr<IMarketPlayerResultDataSource> dataSource,
                                                      std::shared_ptr<Orvex::Core::IMessageBus> messageBus);
  std::shared_ptr<IMarketPlayerResultDataSource> _dataSource;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

class MarketPlayerResultGetAllAction final : public Actions::ScriptableActionOutput<MarketPlayerResultList>,
                                             public IMarketPlayerResultGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerResultDataSource>;
  explicit MarketPlayerResultGetAllAction(std::shared_ptr<IMarketPlayerResultDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MarketPlayerResultList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IMarketPlayerResultDataSource> _dataSource;
};

// The create action's validator: passes while the own listings (active and expired together) are
// fewer than "MaximumMarketPlayerAmount". Its input is not read.
class MarketPlayerMaximumPlayersReachedValidator final : public Actions::IScriptableActionValidator<MarketPlayerCreateInput> {
 public:
  using Dependencies = Orvex::Core::Deps<IMarketPlayerGetAllByFranchiseAction, Orvex::Content::IBaseSettingGetAction>;
  MarketPlayerMaximumPlayersReachedValidator(std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> ownListings,
                                             std::shared_ptr<Orvex::Content::IBaseSettingGetAction> setting)
      : _ownListings(std::move(ownListings)), _setting(std::move(setting)) {}

  Engine::Task<bool> ValidateAsync(MarketPlayerCreateInput input) override;

 private:
  static Engine::Task<bool> Validate(std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> ownListings,
                                     std::shared_ptr<Orvex::Content::IBaseSettingGetAction> setting);
  std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> _ownListings;
  std::shared_ptr<Orvex::Content::IBaseSettingGetAction> _setting;
};

// The load screen's market step: the own listings, the statistics and the results, together.
class IMarketPreloadGroup : public virtual Orvex::Actions::IScriptableActionGroupVoid {};
class MarketPreloadGroupAction final : public Orvex::Actions::ScriptableActionGroupVoid, public IMarketPreloadGroup {
 public:
  ~MarketPreloadGroupAction() override;
};

}  // namespace VNT::Market
