/*
 * Runs one sale as a single coroutine: the server's answer feeds a checked local credit, then the
 * entity type's remove handler, then the message. An exception at one step skips the steps after
 * it.
 */
#include "framework/economy/logic/SellActions.h"

#include <string>

#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/logic/MoneyChecks.h"

namespace Orvex::Economy {

Engine::Task<SellResult> EntitySellAction::GenerateOutputAsync(EntitySellInput input) { return Sell(_with, input); }

// Static, with its collaborators taken by value: the coroutine frame holds its own shared
// pointers, so a suspended sale does not depend on the action object still existing.
Engine::Task<SellResult> EntitySellAction::Sell(Collaborators with, EntitySellInput input) {
  SellResult result = co_await with.dataSource->SellAsync(input.ownedEntityId, input.entityTypeId);
  // A negative credit is a bad answer: refused before the balance or the owned list changes.
  const BalanceAssignInput credit{result.currencyId,
                                  CheckedCredit(result.price, "The sale of owned entity " + std::to_string(input.ownedEntityId))};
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
