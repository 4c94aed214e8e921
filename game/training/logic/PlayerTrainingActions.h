/*
 * Declares each action as an interface plus one final class that receives its collaborators as
 * shared pointers. The classes build on one another through the interfaces: boost and reduce wrap
 * the purchase-and-apply action, which finds its timer through the by-type action, which filters
 * the result of the get-all action, which reads the timer data source. Start and claim talk to the
 * session data source directly, and delete edits the cache without either data source. Callers
 * fill an input struct and await the output; GenerateOutputAsync is the step each class supplies.
 */
#pragma once
// The training actions. None has validators; the handlers attached at start-up run after each.
//
//   IPlayerTrainingSessionGetAllAction      the cached sessions as a new array, or none
//   ITimerGetAllAction                      the cached timers (all types) as a new array, or none
//   ITimerGetByTypeAction                   the timers of the given types, in order, or none
//   IPlayerTrainingSessionStartAction       starts a session on the server (caches updated); publishes nothing
//   IPlayerTrainingSessionClaimAction       claims sessions; PlayerTrainingClaimedMessage per result, then
//                                           UserPlayerModifiedMessage per result (`currentFocus` is not read)
//   IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction
//                                           checks the session's Training timer, buys through the given
//                                           transaction, applies the first owned consumable of the granted
//                                           content to the timer; the seconds removed (0: no timer list,
//                                           nothing bought)
//   IPlayerTrainingSessionBoostAction       the same, bought with in-game currency
//   IPlayerTrainingSessionReduceAction      the same, bought by watching a rewarded video
//   IPlayerTrainingSessionDeleteAction      forgets a player's session and its timers locally (no
//                                           request, expiries kept); the removed session, or none
//
// Failures of the purchase and apply: no timer for the session fails before buying; a purchase that
// grants nothing or a grant not among the owned consumables fails after buying (the grant stays owned).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/logic/ProductActions.h"
#include "game/training/data/PlayerTrainingDataSources.h"

namespace VNT::Training {

namespace Actions = Orvex::Actions;

using PlayerTrainingSessionArray = std::shared_ptr<std::vector<PlayerTrainingSessionPtr>>;
using TimerArray = std::shared_ptr<std::vector<TimerPtr>>;

// A timer is kept if its type equals any of the listed ones. An empty list matches nothing; it
// does not mean all types.
struct TimerGetByTypeInput {
  std::int64_t franchiseId = 0;
  std::vector<Timer::Type> types;
};

// All four values are handed to the data source unchanged; the action does not check them.
struct PlayerTrainingSessionStartInput {
  std::int64_t franchiseId = 0;
  std::int64_t playerId = 0;
  std::int64_t baseTrainingId = 0;
  std::int32_t slot = 0;
};
// The session and its timer come from the same server answer. Both are null when there was no
// answer.
struct PlayerTrainingSessionStartOutput {
  PlayerTrainingSessionPtr training;
  TimerPtr timer;
};

// One entry per session to claim; the id is what is sent to the server.
struct PlayerTrainingClaimSession {
  std::int64_t playerTrainingId = 0;
  std::int32_t currentFocus = 0;
};
// One request covers all the listed sessions, so their results arrive together and are announced
// together.
struct PlayerTrainingSessionClaimInput {
  std::int64_t franchiseId = 0;
  std::vector<PlayerTrainingClaimSession> sessions;
};
using PlayerTrainingSessionClaimOutput = SharedPlayerTrainingResultList;

// Starts a purchase and yields what it granted (none: nothing).
using PlayerTrainingTransactionFactory = std::function<Engine::Task<Orvex::Content::UserEntityReferenceList>()>;
// The factory is called at most once, and only after the session's timer has been found. An empty
// factory is reported with an ArgumentNullException at that point, before anything is bought.
struct PlayerTrainingSessionPurchaseItemAndApplyToTimerInput {
  std::int64_t franchiseId = 0;
  std::int64_t playerTrainingId = 0;
  std::int64_t productId = 0;
  PlayerTrainingTransactionFactory transactionFactory;
};
// Splits on its way: the franchise and training ids select the timer, while the franchise, product
// and price ids describe the purchase. The price id travels only inside the transaction factory.
struct PlayerTrainingSessionBoostInput {
  std::int64_t franchiseId = 0;
  std::int64_t playerTrainingId = 0;
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
};
// The same split as for a boost, with the placement added; it is passed on to the video purchase
// as given.
struct PlayerTrainingSessionReduceInput {
  std::int64_t franchiseId = 0;
  std::int64_t playerTrainingId = 0;
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
  std::string placement;
};

// The interfaces inherit virtually, so a class that reaches the same input/output contract by more
// than one path holds a single copy of it. Dropping the keyword could make conversions to that
// base ambiguous.
class IPlayerTrainingSessionGetAllAction : public virtual Actions::IScriptableActionInputOutput<std::int64_t, PlayerTrainingSessionArray> {};
class ITimerGetAllAction : public virtual Actions::IScriptableActionInputOutput<std::int64_t, TimerArray> {};
class ITimerGetByTypeAction : public virtual Actions::IScriptableActionInputOutput<TimerGetByTypeInput, TimerArray> {};
class IPlayerTrainingSessionStartAction
    : public virtual Actions::IScriptableActionInputOutput<PlayerTrainingSessionStartInput, PlayerTrainingSessionStartOutput> {};
class IPlayerTrainingSessionClaimAction
    : public virtual Actions::IScriptableActionInputOutput<PlayerTrainingSessionClaimInput, PlayerTrainingSessionClaimOutput> {};
// Boost and reduce depend on this interface and not on the class, so another way of paying needs
// only a new factory and no second copy of the timer and consumable lookup.
class IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction
    : public virtual Actions::IScriptableActionInputOutput<PlayerTrainingSessionPurchaseItemAndApplyToTimerInput, std::int64_t> {};
class IPlayerTrainingSessionBoostAction
    : public virtual Actions::IScriptableActionInputOutput<PlayerTrainingSessionBoostInput, std::int64_t> {};
class IPlayerTrainingSessionReduceAction
    : public virtual Actions::IScriptableActionInputOutput<PlayerTrainingSessionReduceInput, std::int64_t> {};
class IPlayerTrainingSessionDeleteAction
    : public virtual Actions::IScriptableActionInputOutput<std::int64_t, PlayerTrainingSessionPtr> {};

// Each call gives its caller a separate vector, so one screen's reordering cannot disturb
// another's.
class PlayerTrainingSessionGetAllAction final
    : public Actions::ScriptableActionInputOutput<std::int64_t, PlayerTrainingSessionArray>,
      public IPlayerTrainingSessionGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingSessionDataSource>;
  explicit PlayerTrainingSessionGetAllAction(std::shared_ptr<IPlayerTrainingSessionDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  // Starts the read and passes its task to a helper coroutine that copies the list once it
  // arrives.
  Engine::Task<PlayerTrainingSessionArray> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<IPlayerTrainingSessionDataSource> _dataSource;
};

// Applies no type filter; code that wants one kind of timer goes through the by-type action built
// on this one.
class TimerGetAllAction final : public Actions::ScriptableActionInputOutput<std::int64_t, TimerArray>, public ITimerGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<ITimerDataSource>;
  explicit TimerGetAllAction(std::shared_ptr<ITimerDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<TimerArray> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<ITimerDataSource> _dataSource;
};

// Depends on the get-all action rather than the data source, so each call also passes through that
// action's own processing.
class TimerGetByTypeAction final : public Actions::ScriptableActionInputOutput<TimerGetByTypeInput, TimerArray>,
                                   public ITimerGetByTypeAction {
 public:
  using Dependencies = Orvex::Core::Deps<ITimerGetAllAction>;
  explicit TimerGetByTypeAction(std::shared_ptr<ITimerGetAllAction> getAll) : _getAll(std::move(getAll)) {}

 protected:
  Engine::Task<TimerArray> GenerateOutputAsync(TimerGetByTypeInput input) override;

 private:
  // Static, with its arguments by value. A member coroutine would reach _getAll through this,
  // which may be gone when the awaited read resumes; the frame's own copies last until it ends.
  // The other static helpers in these classes follow the same rule.
  static Engine::Task<TimerArray> Filter(std::shared_ptr<ITimerGetAllAction> getAll, TimerGetByTypeInput input);
  std::shared_ptr<ITimerGetAllAction> _getAll;
};

// Only reshapes the server's answer into the output struct. Callers that need to react to a new
// session do so from the returned output.
class PlayerTrainingSessionStartAction final
    : public Actions::ScriptableActionInputOutput<PlayerTrainingSessionStartInput, PlayerTrainingSessionStartOutput>,
      public IPlayerTrainingSessionStartAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingSessionDataSource>;
  explicit PlayerTrainingSessionStartAction(std::shared_ptr<IPlayerTrainingSessionDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<PlayerTrainingSessionStartOutput> GenerateOutputAsync(PlayerTrainingSessionStartInput input) override;

 private:
  // Gets its own reference to the data source, which keeps it alive while the request is pending.
  static Engine::Task<PlayerTrainingSessionStartOutput> Start(std::shared_ptr<IPlayerTrainingSessionDataSource> dataSource,
                                                              PlayerTrainingSessionStartInput input);
  std::shared_ptr<IPlayerTrainingSessionDataSource> _dataSource;
};

// The dependency list and the constructor parameters are in the same order, as in the other
// classes here.
class PlayerTrainingSessionClaimAction final
    : public Actions::ScriptableActionInputOutput<PlayerTrainingSessionClaimInput, PlayerTrainingSessionClaimOutput>,
      public IPlayerTrainingSessionClaimAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingSessionDataSource, Orvex::Core::IMessageBus>;
  PlayerTrainingSessionClaimAction(std::shared_ptr<IPlayerTrainingSessionDataSource> dataSource,
                                   std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _dataSource(std::move(dataSource)), _messageBus(std::move(messageBus)) {}

 protected:
  Engine::Task<PlayerTrainingSessionClaimOutput> GenerateOutputAsync(PlayerTrainingSessionClaimInput input) override;

 private:
  // Takes the bus by value as well, because it publishes after the await, when the action itself
  // may already be released.
  static Engine::Task<PlayerTrainingSessionClaimOutput> Claim(std::shared_ptr<IPlayerTrainingSessionDataSource> dataSource,
                                                              std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                              PlayerTrainingSessionClaimInput input);
  std::shared_ptr<IPlayerTrainingSessionDataSource> _dataSource;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

// The only class here that both buys and applies. Its steps are not a transaction: a failure after
// the purchase does not undo it.
class PlayerTrainingSessionPurchaseItemAndApplyToTimerAction final
    : public Actions::ScriptableActionInputOutput<PlayerTrainingSessionPurchaseItemAndApplyToTimerInput, std::int64_t>,
      public IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IUserConsumableGetAllAction, ITimerGetByTypeAction,
                                         Orvex::Content::IUserConsumableApplyByIdAction>;
  PlayerTrainingSessionPurchaseItemAndApplyToTimerAction(std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> consumables,
                                                         std::shared_ptr<ITimerGetByTypeAction> timers,
                                                         std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> apply)
      : _with{std::move(consumables), std::move(timers), std::move(apply)} {}

 protected:
  Engine::Task<std::int64_t> GenerateOutputAsync(PlayerTrainingSessionPurchaseItemAndApplyToTimerInput input) override;

 private:
  // Bundled so that the coroutine can take all three by one copy. The constructor fills the struct
  // by position, so the member order must match its initialiser list.
  struct Collaborators {
    std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> consumables;
    std::shared_ptr<ITimerGetByTypeAction> timers;
    std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> apply;
  };
  // The copy of the collaborators matters most here, as the coroutine is suspended up to four
  // times: for the timers, the purchase, the owned consumables and the apply.
  static Engine::Task<std::int64_t> PurchaseAndApply(Collaborators with, PlayerTrainingSessionPurchaseItemAndApplyToTimerInput input);
  Collaborators _with;
};

// Does no lookup and no applying itself. It turns its input into a factory for the virtual
// purchase and returns the result of the shared action unchanged, exceptions included.
class PlayerTrainingSessionBoostAction final : public Actions::ScriptableActionInputOutput<PlayerTrainingSessionBoostInput, std::int64_t>,
                                               public IPlayerTrainingSessionBoostAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction, Orvex::Economy::IProductVirtualPurchaseAction>;
  PlayerTrainingSessionBoostAction(std::shared_ptr<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction> purchaseAndApply,
                                   std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> purchase)
      : _purchaseAndApply(std::move(purchaseAndApply)), _purchase(std::move(purchase)) {}

 protected:
  Engine::Task<std::int64_t> GenerateOutputAsync(PlayerTrainingSessionBoostInput input) override;

 private:
  std::shared_ptr<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction> _purchaseAndApply;
  // Copied into the factory, so the purchase action outlives this object if the purchase starts
  // later.
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _purchase;
};

// Differs from the boost only in the purchase action it wraps and in the placement it hands over.
class PlayerTrainingSessionReduceAction final
    : public Actions::ScriptableActionInputOutput<PlayerTrainingSessionReduceInput, std::int64_t>,
      public IPlayerTrainingSessionReduceAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction, Orvex::Economy::IProductVideoPurchaseAction>;
  PlayerTrainingSessionReduceAction(std::shared_ptr<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction> purchaseAndApply,
                                    std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> purchase)
      : _purchaseAndApply(std::move(purchaseAndApply)), _purchase(std::move(purchase)) {}

 protected:
  Engine::Task<std::int64_t> GenerateOutputAsync(PlayerTrainingSessionReduceInput input) override;

 private:
  std::shared_ptr<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction> _purchaseAndApply;
  // Shared with the factory for the same reason as in the boost action.
  std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> _purchase;
};

// Looks the session up by player id, not by session id, and removes only the first match. Null is
// returned both when no sessions are cached and when the player has none, and in both cases the
// cache stays untouched.
class PlayerTrainingSessionDeleteAction final : public Actions::ScriptableActionInputOutput<std::int64_t, PlayerTrainingSessionPtr>,
                                                public IPlayerTrainingSessionDeleteAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache>;
  explicit PlayerTrainingSessionDeleteAction(std::shared_ptr<Orvex::Core::ICache> cache) : _cache(std::move(cache)) {}

 protected:
  // Not a coroutine: the whole edit is done by the time the call returns, and the task it yields
  // is already complete.
  Engine::Task<PlayerTrainingSessionPtr> GenerateOutputAsync(std::int64_t playerId) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

}  // namespace VNT::Training
