/*
 * Serves the account's links from the cache and repeats each successful server change in the
 * cached list, so that later reads need no new request. The three methods share one cache key. Add
 * and delete wait for the server first and touch the cache only afterwards, once they have checked
 * that this object still exists.
 */
#include "framework/services/authentication/data/ExternalConnectionCachedDataSource.h"

#include <algorithm>

#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"

namespace Orvex::Authentication {

Engine::Task<ExternalConnectionList> ExternalConnectionCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<ExternalConnectionList>(
      kCacheKey, [inner] { return inner->GetAllAsync(); }, kLifetime);
}

Engine::Task<ExternalConnectionPtr> ExternalConnectionCachedDataSource::AddExternalConnectionAsync(
    AuthenticationPlatform authenticationPlatform, Credentials parameters) {
  // The guard does not keep this object alive. If it is gone after the await, the call ends as
  // cancelled, although the server may already have stored the link.
  Engine::WeakGuard guard(this);
  auto inner = _innerComponent;
  ExternalConnectionPtr link = co_await inner->AddExternalConnectionAsync(authenticationPlatform, std::move(parameters));
  auto self = guard.Lock();
  if (!self) throw Engine::OperationCanceledException();
  if (link) self->AddOrUpdateCollectionInCache<ExternalConnection>(kCacheKey, *link, kLifetime);
  co_return link;
}

Engine::Task<bool> ExternalConnectionCachedDataSource::DeleteExternalConnectionAsync(std::int64_t id) {
  Engine::WeakGuard guard(this);
  auto inner = _innerComponent;
  // This must precede the delete, since a list fetched afterwards would no longer hold the link.
  // If the read fails, the server is never asked to delete.
  ExternalConnectionList links = co_await GetAllAsync();
  bool ok = co_await inner->DeleteExternalConnectionAsync(id);
  auto self = guard.Lock();
  if (!self) throw Engine::OperationCanceledException();
  if (ok && links) {
    auto it = std::find_if(links->begin(), links->end(), [id](const ExternalConnection& link) { return link.id == id; });
    // An id that is not in the list leaves the cache alone, and the result is still true.
    if (it != links->end()) self->RemoveFromCollectionInCache<ExternalConnection>(kCacheKey, *it);
  }
  co_return ok;
}

}  // namespace Orvex::Authentication
