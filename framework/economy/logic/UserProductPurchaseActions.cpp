/*
 * Copies the data source's purchase list into a new vector: the pointers are copied, not the
 * records behind them.
 */
#include "framework/economy/logic/UserProductPurchaseActions.h"

#include <vector>

namespace Orvex::Economy {

Engine::Task<UserProductPurchaseList> UserProductPurchaseGetAllAction::GenerateOutputAsync() { return CopyOf(_dataSource); }

// Static, so the coroutine holds the source itself and needs no live action.
Engine::Task<UserProductPurchaseList> UserProductPurchaseGetAllAction::CopyOf(
    std::shared_ptr<IUserProductPurchaseDataSource> dataSource) {
  UserProductPurchaseList list = co_await dataSource->GetAllAsync();
  if (!list) co_return nullptr;
  co_return std::make_shared<std::vector<UserProductPurchasePtr>>(*list);
}

}  // namespace Orvex::Economy
