/*
 * Hands the caller the API client's own task, with no waiting or handling added here.
 */
#include "framework/economy/data/UserProductPurchase.h"

namespace Orvex::Economy {

Engine::Task<UserProductPurchaseList> UserProductPurchaseDataSource::GetAllAsync() {
  return _apiClient->GetAsync<UserProductPurchaseList>("api/v2/user/limitedproductpurchases", false);
}

}  // namespace Orvex::Economy
