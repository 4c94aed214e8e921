#pragma once
// Playing a pending fixture: the server plays the match when a bought match ticket is applied to it.
//
//   IFixtureSimulateByCurrencyAction  the mode's ticket product bought with currency, its first
//   IFixtureSimulateByVideoAction     granted consumable (entity type 15) applied to the fixture,
//                                     then the played match read back (below); no consumable among
//                                     the grants fails with InvalidOperationException before any
//                                     apply (the purchase is not undone)
//   FixtureTicketUserConsumableApplyHandler  (type 6) the same refresh after a ticket applied by
//                                     any path, its mode the consumable's value
//
// The refresh, K = "Franchise/{f}/Match/{mode}": L = recent matches (amount 30, cached); K, the
// season, "UserReward" and the pending list deleted in that order; the newest match M read anew
// (amount 1) and put at the front of L unless L holds its id. The handler then stores L whole
// under K (365 days), reads the season and the pending list and publishes SeasonUpdatedMessage.
// The play action reads the season first and stores the first wins + draws + losses entries of L;
// with no season (none or id 0) it stores L whole and publishes nothing. Either answers M.
//
// A ticket of type 6 thus runs the handler's refresh inside the apply and the action's after it:
// two SeasonUpdatedMessages per match. A failing apply touches no key; no recent match after it
// fails the play with the keys already deleted. Nothing is caught; plays are not serialised.
// Main thread; the coroutines hold what they use by value.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/logic/ProductActions.h"
#include "game/modes/data/ISeasonModeDataSources.h"
#include "game/modes/logic/FixtureActions.h"
#include "game/modes/logic/SeasonActions.h"

namespace VNT::Modes {

struct FixtureSimulateByCurrencyInput {
  std::int64_t userId = 0;  // carried, not used
  std::int64_t franchiseId = 0;
  MatchMode matchMode = MatchMode::Unknown;
  std::int64_t fixtureId = 0;
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
};

struct FixtureSimulateByVideoInput {
  std::int64_t userId = 0;  // carried, not used
  std::int64_t franchiseId = 0;
  MatchMode matchMode = MatchMode::Unknown;
  std::int64_t fixtureId = 0;
  std::int64_t productId = 0;
  std::int64_t priceId = 0;
  std::string placement;
};

class IFixtureSimulateByCurrencyAction : public virtual IScriptableActionInputOutput<FixtureSimulateByCurrencyInput, MatchPtr> {};
class IFixtureSimulateByVideoAction : public virtual IScriptableActionInputOutput<FixtureSimulateByVideoInput, MatchPtr> {};
class IFixtureTicketUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};

// What a play and the ticket handler refresh with.
struct FixturePlayCollaborators {
  std::shared_ptr<IMatchDataSource> matchDataSource;
  std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> userConsumableApplyByIdAction;
  std::shared_ptr<ISeasonGetAction> seasonGetAction;
  std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction;
  std::shared_ptr<Orvex::Core::ICache> cache;
  std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
};

namespace internal {
Engine::Task<MatchPtr> ApplyConsumableForMatch(FixturePlayCollaborators with, std::int64_t consumableId, std::int64_t franchiseId,
                                               MatchMode matchMode, std::int64_t fixtureId);
// The id of the first granted consumable (entity type 15); InvalidOperationException when none.
std::int64_t FirstGrantedConsumableId(const Orvex::Content::UserEntityReferenceList& grants);
}  // namespace internal

template <class TInput>
class FixturePlayActionBase : public ScriptableActionInputOutput<TInput, MatchPtr> {
 protected:
  FixturePlayActionBase(std::shared_ptr<IMatchDataSource> matchDataSource,
                        std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> userConsumableApplyByIdAction,
                        std::shared_ptr<ISeasonGetAction> seasonGetAction, std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                        std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _play{std::move(matchDataSource), std::move(userConsumableApplyByIdAction), std::move(seasonGetAction),
              std::move(fixtureGetPendingAction), std::move(cache), std::move(messageBus)} {}

  Engine::Task<MatchPtr> ApplyConsumableForMatch(std::int64_t consumableId, std::int64_t franchiseId, MatchMode matchMode,
                                                 std::int64_t fixtureId) {
    return internal::ApplyConsumableForMatch(_play, consumableId, franchiseId, matchMode, fixtureId);
  }

  FixturePlayCollaborators _play;
};

class FixtureSimulateByCurrencyAction final : public FixturePlayActionBase<FixtureSimulateByCurrencyInput>,
                                              public IFixtureSimulateByCurrencyAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMatchDataSource, Orvex::Content::IUserConsumableApplyByIdAction, ISeasonGetAction,
                                         IFixtureGetPendingAction, Orvex::Core::ICache, Orvex::Core::IMessageBus,
                                         Orvex::Economy::IProductVirtualPurchaseAction>;
  FixtureSimulateByCurrencyAction(std::shared_ptr<IMatchDataSource> matchDataSource,
                                  std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> userConsumableApplyByIdAction,
                                  std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                  std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction, std::shared_ptr<Orvex::Core::ICache> cache,
                                  std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction)
      : FixturePlayActionBase(std::move(matchDataSource), std::move(userConsumableApplyByIdAction), std::move(seasonGetAction),
                              std::move(fixtureGetPendingAction), std::move(cache), std::move(messageBus)),
        _productVirtualPurchaseAction(std::move(productVirtualPurchaseAction)) {}

 protected:
  Engine::Task<MatchPtr> GenerateOutputAsync(FixtureSimulateByCurrencyInput input) override;

 private:
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _productVirtualPurchaseAction;
};

class FixtureSimulateByVideoAction final : public FixturePlayActionBase<FixtureSimulateByVideoInput>, public IFixtureSimulateByVideoAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMatchDataSource, Orvex::Content::IUserConsumableApplyByIdAction, ISeasonGetAction,
                                         IFixtureGetPendingAction, Orvex::Core::ICache, Orvex::Core::IMessageBus,
                                         Orvex::Economy::IProductVideoPurchaseAction>;
  FixtureSimulateByVideoAction(std::shared_ptr<IMatchDataSource> matchDataSource,
                               std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> userConsumableApplyByIdAction,
                               std::shared_ptr<ISeasonGetAction> seasonGetAction,
                               std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction, std::shared_ptr<Orvex::Core::ICache> cache,
                               std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                               std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> productVideoPurchaseAction)
      : FixturePlayActionBase(std::move(matchDataSource), std::move(userConsumableApplyByIdAction), std::move(seasonGetAction),
                              std::move(fixtureGetPendingAction), std::move(cache), std::move(messageBus)),
        _productVideoPurchaseAction(std::move(productVideoPurchaseAction)) {}

 protected:
  Engine::Task<MatchPtr> GenerateOutputAsync(FixtureSimulateByVideoInput input) override;

 private:
  std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> _productVideoPurchaseAction;
};

class FixtureTicketUserConsumableApplyHandler final
    : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>,
      public IFixtureTicketUserConsumableApplyHandler {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::ICache, ISeasonGetAction, IFixtureGetPendingAction, IMatchDataSource, Orvex::Core::IMessageBus>;
  FixtureTicketUserConsumableApplyHandler(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                          std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                                          std::shared_ptr<IMatchDataSource> matchDataSource,
                                          std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _with{std::move(matchDataSource), nullptr, std::move(seasonGetAction), std::move(fixtureGetPendingAction), std::move(cache),
              std::move(messageBus)} {}

 protected:
  // A handler input without a consumable changes nothing.
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput input) override;

 private:
  FixturePlayCollaborators _with;
};

}  // namespace VNT::Modes
