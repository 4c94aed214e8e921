/*
 * Turns server purchases into view models, files them by product id and answers which of them
 * count for a product now. A reload awaits the server's list, empties the store and adds each
 * purchase through the mapper, so listeners hear of reloaded purchases just as of new ones.
 * Schedules matter only to readers: listeners get the unfiltered list.
 */
#include "framework/economy/presentation/UserProductPurchases.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

namespace Orvex::Economy {

bool UserProductPurchaseViewModel::operator==(const UserProductPurchaseViewModel& other) const {
  // The pointer test also makes two missing products equal; one missing product never equals a
  // present one.
  const bool sameProduct = product == other.product || (product && other.product && *product == *other.product);
  return sameProduct && createdTimestamp == other.createdTimestamp;
}

UserProductPurchaseViewModelPtr UserProductPurchaseViewModelMapper::MapSingle(const UserProductPurchasePtr& purchase) {
  if (!purchase) return nullptr;
  // Without a product collection the view model has no product, and AddPurchase then drops it.
  return std::make_shared<UserProductPurchaseViewModel>(UserProductPurchaseViewModel{
      _products ? _products->GetByIdentifier(purchase->productId) : nullptr, purchase->createdTimestamp});
}

std::vector<UserProductPurchaseViewModelPtr> UserProductPurchaseViewModelMapper::MapMany(const UserProductPurchaseList& purchases) {
  std::vector<UserProductPurchaseViewModelPtr> out;
  if (purchases)
    for (const auto& purchase : *purchases) out.push_back(MapSingle(purchase));
  return out;
}

void UserProductPurchases::AddListener(std::shared_ptr<IUserProductPurchaseListener> listener) {
  _listeners.push_back(std::move(listener));
}

void UserProductPurchases::RemoveListener(const std::shared_ptr<IUserProductPurchaseListener>& listener) {
  auto found = std::find(_listeners.begin(), _listeners.end(), listener);
  if (found != _listeners.end()) _listeners.erase(found);
}

void UserProductPurchases::AddPurchase(UserProductPurchaseViewModelPtr purchase) {
  if (!purchase || !purchase->product) return;
  const std::int64_t productId = purchase->product->id;
  auto& list = _trackedPurchases[productId];
  if (!list) list = std::make_shared<std::vector<UserProductPurchaseViewModelPtr>>();
  list->push_back(std::move(purchase));
  // This is a read-only view of the stored vector, not a copy, so a listener that keeps it sees
  // purchases added to it later.
  const UserProductPurchaseViewModels whole = list;
  // Walking by index with the size read each time allows a listener to add others during the call;
  // the copied pointer keeps the current one alive until it returns.
  for (std::size_t i = 0; i < _listeners.size(); ++i) {
    auto listener = _listeners[i];
    if (listener) listener->OnUpdated(productId, whole);
  }
}

UserProductPurchaseViewModels UserProductPurchases::GetByProduct(const ProductViewModel& product) {
  auto found = _trackedPurchases.find(product.id);
  if (found == _trackedPurchases.end() || !found->second) return _emptyResult;
  const auto& settings = product.settings;
  if (settings.startSchedule.empty() || settings.endSchedule.empty()) return found->second;
  std::int64_t start = 0, end = 0;
  try {
    start = _serverDateTime->GetPreviousOccurrenceFromCrontab(settings.startSchedule);
    end = _serverDateTime->GetNextOccurrenceFromCrontab(settings.endSchedule);
  } catch (const Engine::InvalidOperationException&) {
    return _emptyResult;  // no current window
  }
  auto inWindow = std::make_shared<std::vector<UserProductPurchaseViewModelPtr>>();
  // With a window from 1000 to 2000, purchases made at 1000 and 2000 count and one at 999 does
  // not.
  for (const auto& purchase : *found->second)
    if (purchase->createdTimestamp >= start && purchase->createdTimestamp <= end) inWindow->push_back(purchase);
  return inWindow;
}

Engine::Task<void> UserProductPurchasesMapAction::HandleAsync() { return Reload(_userProductPurchases, _getAllAction, _mapper); }

// Static, with its pointers taken by value: the coroutine frame owns them, so a reload under way
// does not depend on the handler staying alive.
Engine::Task<void> UserProductPurchasesMapAction::Reload(std::shared_ptr<IUserProductPurchases> store,
                                                         std::shared_ptr<IUserProductPurchaseGetAllAction> getAllAction,
                                                         std::shared_ptr<IUserProductPurchaseViewModelMapper> mapper) {
  UserProductPurchaseList purchases = co_await getAllAction->ProcessAsync();
  // Cleared only after the await, so readers keep the old purchases while the request is pending.
  store->Clear();
  if (!purchases) co_return;
  for (const auto& purchase : *purchases)
    if (purchase) store->AddPurchase(mapper->MapSingle(purchase));
}

}  // namespace Orvex::Economy
