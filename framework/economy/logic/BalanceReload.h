#pragma once
// Reads the balances from the server again in place of the cached ones, after a change whose
// outcome the client cannot know (Orvex::Core::IsOutcomeUnknown): guessing would lose or double
// money. Every balance whose amount differs from the one cached before (or that was not cached) is
// announced with BalanceChangedMessage (before: the copy of the old one, or the new one when there
// was none; after: the cached new one). A failed read leaves "Balance" uncached, so the next read
// asks the server again.
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/logic/BalanceActions.h"

namespace Orvex::Economy {

Engine::Task<void> ReloadBalancesAsync(std::shared_ptr<Core::ICache> cache, std::shared_ptr<IBalanceGetAllAction> balances,
                                       std::shared_ptr<Core::IMessageBus> messageBus);

}  // namespace Orvex::Economy
