#include "framework/services/memory/RemoteTextureCachedDataSource.h"

#include "framework/services/memory/RefSprite.h"

namespace Orvex::Services {

Engine::Task<std::shared_ptr<RefSprite>> RemoteTextureCachedDataSource::GetSpriteReferenceAsync(std::string url) {
  auto cached = _cache->Get<std::shared_ptr<RefSprite>>(GetCacheKeyForSprite(url));
  // A forced release leaves the holder "valid" with a dead sprite: handing that out would show
  // nothing for the cache's whole lifetime, so it is missing too.
  if (cached && cached->IsValid() && cached->RefObject() && !cached->RefObject()->IsDestroyed()) {
    cached->Share();
    return Engine::Task<std::shared_ptr<RefSprite>>::FromResult(std::move(cached));
  }
  _cache->Delete(GetCacheKeyForSprite(url));
  _cache->Delete(GetCacheKeyForTexture2D(url));
  return Download(std::move(url));
}

Engine::Task<std::shared_ptr<RefSprite>> RemoteTextureCachedDataSource::Download(std::string url) {
  auto inner = _innerComponent;
  auto cache = _cache;
  auto holder = co_await inner->GetSpriteReferenceAsync(url);
  if (holder && holder->RefObject()) cache->AddOrUpdate(GetCacheKeyForSprite(url), holder, kLifetime);
  co_return holder;
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> RemoteTextureCachedDataSource::GetTexture2DAsync(std::string url) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<std::shared_ptr<Engine::Texture2D>>(
      GetCacheKeyForTexture2D(url), [inner, url] { return inner->GetTexture2DAsync(url); }, kLifetime);
}

}  // namespace Orvex::Services
