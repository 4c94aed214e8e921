/*
 * Refreshes balances, owned cards and owned packs one after the other once a pack open has gone
 * unanswered. Each call works on its own copy of the collaborators, and the packs come last
 * because their result decides whether the open is announced as done.
 */
#include "game/packs/experience/logic/PackOpenReadAgain.h"

#include <exception>
#include <string>

#include "framework/content/core/ContentList.h"
#include "framework/content/packs/PackDataSources.h"
#include "framework/core/foundation/Log.h"
#include "framework/economy/logic/BalanceReload.h"
#include "game/players/logic/OwnedCardsReadAgain.h"

namespace VNT::Packs {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;

namespace {
void LogFailedRead(const char* what, const std::exception_ptr& failure) {
  Log::Warning(LogChannel::Logic, std::string("The ") + what + " could not be read again after a pack open of unknown outcome.");
  Log::Exception(failure);
}
}  // namespace

Engine::Task<void> PackOpenReadAgain::ReadAgainAsync(std::int64_t packId) { return ReadAgain(_with, packId); }

Engine::Task<void> PackOpenReadAgain::ReadAgain(Collaborators with, std::int64_t packId) {
  // The exception is kept and logged after the handler, so a failed balance read does not stop the
  // two reads that follow.
  std::exception_ptr failure;
  try {
    co_await Orvex::Economy::ReloadBalancesAsync(with.cache, with.balances, with.messageBus);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) LogFailedRead("balances", failure);
  co_await Players::ReadOwnedCardsAgainAsync(with.cache, with.cards, with.messageBus, "a pack open of unknown outcome");
  co_await ReadPacksAgain(with, packId);
}

Engine::Task<void> PackOpenReadAgain::ReadPacksAgain(Collaborators with, std::int64_t packId) {
  const std::string key = Orvex::Content::UserPackCachedDataSource::GetCacheKey();
  Orvex::Content::UserPackPtr opened;
  // The pack must be taken from the cache before the delete below, since the server no longer
  // lists an opened pack and the message needs it.
  if (auto cached = with.cache->TryGet<Orvex::Content::UserPackList>(key); cached && *cached)
    opened = Orvex::Content::FindFirstById(*cached, packId);
  with.cache->Delete(key);
  Orvex::Content::UserPackList packs;
  std::exception_ptr failure;
  try {
    packs = co_await with.packs->ProcessAsync();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    LogFailedRead("owned packs", failure);
    co_return;
  }
  // With pack 7 cached before, a fresh list without 7 means it was opened and is announced; a list
  // still holding 7, or a 7 that was never cached, announces nothing.
  if (!opened || Orvex::Content::FindFirstById(packs, packId)) co_return;
  // The server opened it: those who show owned packs learn it as from an answered open.
  Orvex::Content::UserPackOpenedMessage message;
  message.pack = opened;
  with.messageBus->Publish(message);
}

}  // namespace VNT::Packs
