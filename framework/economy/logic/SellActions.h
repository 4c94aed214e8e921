#pragma once
// Selling an owned thing back to the server for currency (the quick sell of a player card).
//
//   const EntitySellInput input{.entityId = cardId, .ownedEntityId = ownedId, .entityTypeId = 3};
//   co_await sell->ProcessAsync(input);   // named: gcc 12 mishandles braced temporaries across co_await
//
// Each step awaited: the server sells (POST "api/v2/user/payment/sell") and answers the currency
// and the price it credited; the balance is credited locally with exactly that (capped as every
// assignment is); the remove handler the owning feature put into `EntityRemoveHandlerTable` under
// the entity type drops the thing from local state (a type without one is skipped); then
// `EntitySoldMessage` is published, so its listeners no longer find the sold thing. A refused
// request changes and announces nothing; a failing credit or removal fails the sale with the steps
// before it done and no message.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/logic/BalanceActions.h"

namespace Orvex::Economy {

// Removes one owned thing (by its owned id) from the client's local state; one per entity type.
class IEntityRemoveHandler : public virtual Actions::IScriptableActionInputVoid<std::int64_t> {};
using EntityRemoveHandlerTable = Actions::IActionFactory<IEntityRemoveHandler>;

struct EntitySellInput {
  std::int64_t entityId = 0;       // the content id of what is sold
  std::int64_t ownedEntityId = 0;  // the player's own instance
  std::int32_t entityTypeId = 0;
};

class IEntitySellAction : public virtual Actions::IScriptableActionInputOutput<EntitySellInput, SellResult> {};

class EntitySellAction : public Actions::ScriptableActionInputOutput<EntitySellInput, SellResult>, public IEntitySellAction {
 public:
  using Dependencies = Core::Deps<IPaymentDataSource, IBalanceAssignAction, EntityRemoveHandlerTable, Core::IMessageBus>;
  EntitySellAction(std::shared_ptr<IPaymentDataSource> dataSource, std::shared_ptr<IBalanceAssignAction> balanceAssignAction,
                   std::shared_ptr<EntityRemoveHandlerTable> removeHandlers, std::shared_ptr<Core::IMessageBus> messageBus)
      : _with{std::move(dataSource), std::move(balanceAssignAction), std::move(removeHandlers), std::move(messageBus)} {}

 protected:
  Engine::Task<SellResult> GenerateOutputAsync(EntitySellInput input) override;

 private:
  struct Collaborators {
    std::shared_ptr<IPaymentDataSource> dataSource;
    std::shared_ptr<IBalanceAssignAction> balances;
    std::shared_ptr<EntityRemoveHandlerTable> removeHandlers;
    std::shared_ptr<Core::IMessageBus> messageBus;
  };
  static Engine::Task<SellResult> Sell(Collaborators with, EntitySellInput input);

  Collaborators _with;
};

}  // namespace Orvex::Economy
