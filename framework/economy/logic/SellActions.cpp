#include "framework/economy/logic/SellActions.h"

#include "framework/economy/logic/EconomyMessages.h"

namespace Orvex::Economy {

Engine::Task<SellResult> EntitySellAction::GenerateOutputAsync(EntitySellInput input) { return Sell(_with, input); }

Engine::Task<SellResult> EntitySellAction::Sell(Collaborators with, EntitySellInput input) {
  SellResult result = co_await with.dataSource->SellAsync(input.ownedEntityId, input.entityTypeId);
  const BalanceAssignInput credit{result.currencyId, result.price};  // a named local across the wait
  co_await with.balances->ProcessAsync(credit);
  if (auto remove = with.removeHandlers->GetAction(input.entityTypeId)) co_await remove->ProcessAsync(input.ownedEntityId);

  EntitySoldMessage sold;
  sold.entityId = input.entityId;
  sold.ownedEntityId = input.ownedEntityId;
  sold.typeId = input.entityTypeId;
  sold.currencyId = result.currencyId;
  sold.price = result.price;
  with.messageBus->Publish(sold);
  co_return result;
}

}  // namespace Orvex::Economy
