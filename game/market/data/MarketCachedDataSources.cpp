/*
 * Answers market reads from the cache where it can and carries confirmed changes over into the
 * cached lists. The reads hand a fetch function to the base class, which calls it on a miss. The
 * writes to the own listings run in free coroutines that await the inner source first and edit the
 * cached lists in place afterwards. These coroutines take the cache and the inner source as shared
 * pointers by value, so a write under way does not need the data source object to stay alive.
 */
#include "game/market/data/MarketCachedDataSources.h"

#include <algorithm>
#include <memory>

#include "game/players/data/PlayerDataSources.h"

namespace VNT::Market {

namespace {

using Orvex::Core::ICache;
using CachePtr = std::shared_ptr<ICache>;
using Location = Players::UserPlayer::Location;

template <class TRecord>
using List = std::shared_ptr<std::vector<std::shared_ptr<TRecord>>>;

// Replaces the first record equal to `record` or appends it; a missing list starts empty; the list
// is stored again with a new lifetime.
template <class TRecord>
void Merge(ICache& cache, const std::string& key, const std::shared_ptr<TRecord>& record, std::chrono::microseconds lifetime) {
  auto list = cache.Get<List<TRecord>>(key);
  if (!list) list = std::make_shared<std::vector<std::shared_ptr<TRecord>>>();
  // Equality is the record type's own. A match is replaced where it stands: {A, B, C} and a record
  // equal to B give {A, record, C}, while one equal to none becomes the fourth. The record itself
  // must not be null, as it is dereferenced here; the callers check that first.
  auto same = std::find_if(list->begin(), list->end(), [&](const auto& held) { return held && *held == *record; });
  if (same != list->end()) *same = record;
  else list->push_back(record);
  // A list made just above is not known to the cache until this call.
  cache.AddOrUpdate(key, list, lifetime);
}

bool Contains(const std::vector<std::int64_t>& ids, std::int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

Engine::Task<MarketPlayerPtr> AddToMarket(CachePtr cache, std::shared_ptr<IMarketPlayerDataSource> inner, std::int64_t playerId,
                                          std::int64_t price) {
  MarketPlayerPtr listing = co_await inner->AddToMarketAsync(playerId, price);
  // Without a listing neither cache entry is touched.
  if (!listing) co_return listing;
  // A listing without its card has nothing to put among the owned cards.
  if (listing->player) Merge(*cache, Players::UserPlayerCachedDataSource::GetCacheKey(), listing->player, kMarketPlayerCacheLifetime);
  Merge(*cache, MarketPlayerCachedDataSource::GetCacheKey(), listing, kMarketPlayerCacheLifetime);
  co_return listing;
}

Engine::Task<bool> RemoveFromMarket(CachePtr cache, std::shared_ptr<IMarketPlayerDataSource> inner,
                                    std::vector<MarketPlayerIdPair> marketPlayer) {
  // The pairs are needed again after the await to find the entries to edit, so a copy is sent and
  // the original stays here.
  std::vector<MarketPlayerIdPair> sent = marketPlayer;
  const bool removed = co_await inner->RemoveFromMarketAsync(std::move(sent));
  if (!removed) co_return false;
  // The two cached lists are searched by different ids: the pair (70, 8) takes listing 70 off the
  // market and moves card 8 among the owned cards.
  std::vector<std::int64_t> listingIds, playerIds;
  for (const auto& [listingId, playerId] : marketPlayer) {
    listingIds.push_back(listingId);
    playerIds.push_back(playerId);
  }
  const std::string ownedKey = Players::UserPlayerCachedDataSource::GetCacheKey();
  if (auto owned = cache->Get<Players::SharedUserPlayerList>(ownedKey)) {
    for (const auto& card : *owned)
      if (card && Contains(playerIds, card->id)) card->location = Location::Collection;
    cache->Update(ownedKey, owned);
  }
  const std::string listingsKey = MarketPlayerCachedDataSource::GetCacheKey();
  if (auto listings = cache->Get<MarketPlayerList>(listingsKey)) {
    // This has to come before the erase, after which the listings' cards can no longer be reached
    // from here. A listing may hold another object for its card than the owned list does, so both
    // are moved.
    for (const auto& listing : *listings)
      if (listing && listing->player && Contains(listingIds, listing->id)) listing->player->location = Location::Collection;
    std::erase_if(*listings, [&](const MarketPlayerPtr& listing) { return listing && Contains(listingIds, listing->id); });
    cache->Update(listingsKey, listings);
  }
  co_return true;
}

Engine::Task<MarketPlayerList> Relist(CachePtr cache, std::shared_ptr<IMarketPlayerDataSource> inner,
                                      std::vector<std::int64_t> marketPlayerIds) {
  std::vector<std::int64_t> sent = marketPlayerIds;
  MarketPlayerList relisted = co_await inner->RelistOnMarketAsync(std::move(sent));
  // Null and empty differ: null leaves the cache as it is, while an empty answer still takes the
  // sent ids out.
  if (!relisted) co_return relisted;
  const std::string key = MarketPlayerCachedDataSource::GetCacheKey();
  auto listings = cache->Get<MarketPlayerList>(key);
  // Merge would start a missing list by itself, so the return has to come before it.
  if (!listings) co_return relisted;
  // Merge replaces only equal records, so the old listings are taken out by the ids sent. With 4
  // and 5 cached, relisting 4 and getting 9 back leaves {5, 9}.
  std::erase_if(*listings, [&](const MarketPlayerPtr& listing) { return listing && Contains(marketPlayerIds, listing->id); });
  cache->Update(key, listings);
  for (const auto& listing : *relisted)
    if (listing) Merge(*cache, key, listing, kMarketPlayerCacheLifetime);
  co_return relisted;
}

Engine::Task<bool> DeleteResults(CachePtr cache, std::shared_ptr<IMarketPlayerResultDataSource> inner) {
  cache->Delete(MarketPlayerResultCachedDataSource::GetCacheKey());
  // The result is the server's answer alone; false does not bring the dropped entry back.
  co_return co_await inner->DeleteAllAsync();
}

}  // namespace

Engine::Task<MarketPlayerList> MarketPlayerCachedDataSource::GetAllByFranchiseAsync() {
  // The function holds its own pointer to the inner source, so the fetch can still run after this
  // call has returned.
  return GetOrAddFromCacheAsync<MarketPlayerList>(
      GetCacheKey(), [inner = _innerComponent] { return inner->GetAllByFranchiseAsync(); }, kMarketPlayerCacheLifetime);
}

Engine::Task<MarketPlayerList> MarketPlayerCachedDataSource::GetAllAsync(Players::PlayerFilter filter, std::int32_t limit) {
  // An answer fits only its own filter and limit, and the one key of this source could not tell
  // two searches apart.
  return _innerComponent->GetAllAsync(std::move(filter), limit);
}

Engine::Task<MarketPlayerPtr> MarketPlayerCachedDataSource::AddToMarketAsync(std::int64_t playerId, std::int64_t price) {
  return AddToMarket(_cache, _innerComponent, playerId, price);
}

Engine::Task<Players::UserPlayerPtr> MarketPlayerCachedDataSource::BuyFromMarketAsync(std::int64_t id) {
  return _innerComponent->BuyFromMarketAsync(id);
}

Engine::Task<bool> MarketPlayerCachedDataSource::RemoveFromMarketAsync(std::vector<MarketPlayerIdPair> marketPlayer) {
  return RemoveFromMarket(_cache, _innerComponent, std::move(marketPlayer));
}

Engine::Task<MarketPlayerList> MarketPlayerCachedDataSource::RelistOnMarketAsync(std::vector<std::int64_t> marketPlayerIds) {
  return Relist(_cache, _innerComponent, std::move(marketPlayerIds));
}

Engine::Task<MarketPlayerResultList> MarketPlayerResultCachedDataSource::GetAllAsync() {
  return GetOrAddFromCacheAsync<MarketPlayerResultList>(
      GetCacheKey(), [inner = _innerComponent] { return inner->GetAllAsync(); }, kMarketPlayerResultCacheLifetime);
}

Engine::Task<bool> MarketPlayerResultCachedDataSource::DeleteAllAsync() { return DeleteResults(_cache, _innerComponent); }

Engine::Task<MarketStatisticsPtr> MarketStatisticsCachedDataSource::GetAsync() {
  // Listing or withdrawing a card does not touch this entry: a change made 10 seconds after the
  // fetch can stay out of the count for another 50.
  return GetOrAddFromCacheAsync<MarketStatisticsPtr>(
      GetCacheKeyForMarketCount(), [inner = _innerComponent] { return inner->GetAsync(); }, kMarketStatisticsCacheLifetime);
}

}  // namespace VNT::Market
