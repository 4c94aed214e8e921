/*
 * Loads the coin stack list over the API, wraps that load in the cache, and answers a lookup by id
 * by searching the full list.
 */
#include "framework/content/coinstacks/CoinStackActions.h"

#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

namespace {
// The action is taken by value, so the coroutine keeps it alive across the co_await.
Engine::Task<CoinStackPtr> FindStack(std::shared_ptr<ICoinStackGetAllAction> getAllAction, std::int64_t id) {
  CoinStackList stacks = co_await getAllAction->ProcessAsync();
  co_return FindFirstById(stacks, id);
}
}  // namespace

Engine::Task<CoinStackList> CoinStackDataSource::GetAllAsync() {
  return ExecuteAsync<CoinStackList>("api/v1/content/coinstacks");
}

Engine::Task<CoinStackList> CoinStackCachedDataSource::GetAllAsync() {
  // The loader captures its own copy of the inner pointer, not `this`.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<CoinStackList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

Engine::Task<CoinStackPtr> CoinStackGetAction::GenerateOutputAsync(std::int64_t id) { return FindStack(_getAllAction, id); }

}  // namespace Orvex::Content
