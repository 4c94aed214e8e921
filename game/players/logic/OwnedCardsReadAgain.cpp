/*
 * Replaces the cached owned cards with a fresh read and publishes a message for each card that is
 * new. The order matters: the old ids are copied out, the cache entry is deleted, and only then is
 * the list read, since a cached list would otherwise answer that read.
 */
#include "game/players/logic/OwnedCardsReadAgain.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "framework/core/foundation/Log.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/UserPlayerMessages.h"

namespace VNT::Players {

Engine::Task<void> ReadOwnedCardsAgainAsync(std::shared_ptr<Orvex::Core::ICache> cache,
                                            std::shared_ptr<IUserPlayerGetAllAction> getAll,
                                            std::shared_ptr<Orvex::Core::IMessageBus> bus, std::string what) {
  const std::string key = UserPlayerCachedDataSource::GetCacheKey();
  // Stays empty when nothing was cached, and then every card read counts as new.
  std::vector<std::int64_t> known;
  if (auto cached = cache->TryGet<SharedUserPlayerList>(key); cached && *cached)
    for (const auto& card : **cached)
      if (card) known.push_back(card->id);
  cache->Delete(key);
  UserPlayerList cards;
  std::exception_ptr failure;
  try {
    cards = co_await getAll->ProcessAsync();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Logic,
                              "The owned cards could not be read again after " + what + ".");
    Orvex::Core::Log::Exception(failure);
    co_return;
  }
  // Cards are matched by id alone: with 1 and 2 known and 1, 2 and 3 read, only 3 is announced.
  // Cards that disappeared are not announced.
  for (const auto& card : cards)
    if (card && std::find(known.begin(), known.end(), card->id) == known.end()) {
      UserPlayerCreatedMessage created;
      created.userPlayer = card;
      bus->Publish(created);
    }
}

}  // namespace VNT::Players
