#pragma once
// After a pack open whose outcome the client cannot know (Orvex::Core::IsOutcomeUnknown): the
// server may have opened the pack and granted its contents, so the balances, the owned cards and
// the owned packs are read from the server again in place of the cached ones instead of guessing.
// What changed is announced: BalanceChangedMessage per balance (ReloadBalancesAsync),
// UserPlayerCreatedMessage per owned card not cached before (Players::ReadOwnedCardsAgainAsync,
// shared with the market buy), UserPackOpenedMessage (the pack as it
// was cached) when the opened pack is no longer held. A read that fails is logged on Logic and
// leaves its list uncached, so the next read asks the server; the others still run. The open is
// never sent again from here.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/content/packs/PackActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/logic/BalanceActions.h"
#include "game/players/logic/PlayerGetAllActions.h"

namespace VNT::Packs {

class IPackOpenReadAgain {
 public:
  virtual ~IPackOpenReadAgain() = default;
  // `packId`: the owned pack whose open went unanswered.
  virtual Engine::Task<void> ReadAgainAsync(std::int64_t packId) = 0;
};

class PackOpenReadAgain final : public IPackOpenReadAgain {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache, Orvex::Economy::IBalanceGetAllAction, Players::IUserPlayerGetAllAction,
                                         Orvex::Content::IUserPackGetAllAction, Orvex::Core::IMessageBus>;
  PackOpenReadAgain(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balances,
                    std::shared_ptr<Players::IUserPlayerGetAllAction> cards, std::shared_ptr<Orvex::Content::IUserPackGetAllAction> packs,
                    std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _with{std::move(cache), std::move(balances), std::move(cards), std::move(packs), std::move(messageBus)} {}

  Engine::Task<void> ReadAgainAsync(std::int64_t packId) override;

 private:
  struct Collaborators {
    std::shared_ptr<Orvex::Core::ICache> cache;
    std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balances;
    std::shared_ptr<Players::IUserPlayerGetAllAction> cards;
    std::shared_ptr<Orvex::Content::IUserPackGetAllAction> packs;
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
  };
  static Engine::Task<void> ReadAgain(Collaborators with, std::int64_t packId);
  static Engine::Task<void> ReadPacksAgain(Collaborators with, std::int64_t packId);
  Collaborators _with;
};

}  // namespace VNT::Packs
