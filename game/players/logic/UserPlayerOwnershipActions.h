#pragma once
// Owned cards made and removed: a granted card assigned to its franchise, a card removed, the remove
// step of the entity sale, and the quick sell.
//
//   IAssignPlayerAction                          (card, franchise id): the card's franchise set, the
//                                                card appended to "UserPlayer"; UserPlayerCreatedMessage
//   IPlayerAssignFromUserEntityReferenceAction   the grant step of entity type 3: a new Unassigned card
//                                                (focus 100, price 0, acquired at server time)
//   IRemovePlayerAction                          every card of the card's id out of "UserPlayer"
//   IUserPlayerRemoveHandler                     the sale's remove step of type 3: the first card of the
//                                                id, every card of it removed; UserPlayerRemovedMessage
//   IQuickSellPlayerAction                       sells a card back for its quick-sell value
//
// Each edit copies the cached list, changes the copy and puts it back in one synchronous step, so
// no other code interleaves. Mended: with no "UserPlayer" cached these used to fail, which stopped a
// whole grant; as the grants of every owned kind do, assigning then stores nothing (the next read
// brings the server's list, which holds the grant) and still outputs and announces the card, and
// removing changes and announces nothing. An assign of a card already listed adds a second entry.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/SellActions.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerMessages.h"

namespace VNT::Players {

struct AssignPlayerInput {
  UserPlayerPtr userPlayer;
  std::int64_t franchiseId = 0;
};
class IAssignPlayerAction : public virtual Orvex::Actions::IScriptableActionInputOutput<AssignPlayerInput, UserPlayerPtr> {};
class AssignPlayerAction final : public Orvex::Actions::ScriptableActionInputOutput<AssignPlayerInput, UserPlayerPtr>,
                                 public IAssignPlayerAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache>;
  explicit AssignPlayerAction(std::shared_ptr<Orvex::Core::ICache> cache) : _cache(std::move(cache)) {}

 protected:
  Engine::Task<UserPlayerPtr> GenerateOutputAsync(AssignPlayerInput input) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

// No content card of the granted id fails with KeyNotFoundException and adds nothing.
class IPlayerAssignFromUserEntityReferenceAction : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};
class PlayerAssignFromUserEntityReferenceAction final
    : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferenceAssignInput>,
      public IPlayerAssignFromUserEntityReferenceAction {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerGetAction, IAssignPlayerAction, Orvex::Core::IServerDateTime>;
  PlayerAssignFromUserEntityReferenceAction(std::shared_ptr<IPlayerGetAction> playerGetAction,
                                            std::shared_ptr<IAssignPlayerAction> assignPlayerAction,
                                            std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
      : _playerGetAction(std::move(playerGetAction)),
        _assignPlayerAction(std::move(assignPlayerAction)),
        _serverDateTime(std::move(serverDateTime)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput input) override;

 private:
  std::shared_ptr<IPlayerGetAction> _playerGetAction;
  std::shared_ptr<IAssignPlayerAction> _assignPlayerAction;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class IRemovePlayerAction : public virtual Orvex::Actions::IScriptableActionInputOutput<UserPlayerPtr, UserPlayerPtr> {};
class RemovePlayerAction final : public Orvex::Actions::ScriptableActionInputOutput<UserPlayerPtr, UserPlayerPtr>,
                                 public IRemovePlayerAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache>;
  explicit RemovePlayerAction(std::shared_ptr<Orvex::Core::ICache> cache) : _cache(std::move(cache)) {}

 protected:
  Engine::Task<UserPlayerPtr> GenerateOutputAsync(UserPlayerPtr player) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

class IUserPlayerRemoveHandler : public virtual Orvex::Economy::IEntityRemoveHandler {};
class UserPlayerRemoveHandler final : public Orvex::Actions::ScriptableActionInputVoid<std::int64_t>, public IUserPlayerRemoveHandler {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache, Orvex::Core::IMessageBus>;
  UserPlayerRemoveHandler(std::shared_ptr<Orvex::Core::ICache> cache, std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _cache(std::move(cache)), _messageBus(std::move(messageBus)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(std::int64_t userPlayerId) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

// What the callers put into `context` is theirs; the quick sell only carries it.
struct QuickSellPlayerInput {
  std::int64_t userPlayerId = 0;
  std::shared_ptr<Orvex::Core::Dictionary> context;
};
// The sold card and what it gave: a currency reference (type 8) of the sale's currency.
struct QuickSellPlayerResult {
  UserPlayerPtr userPlayer;
  Orvex::Content::EntityReferencePtr entity;
};
// Fails before anything is sold when the card is not the user's or has no content card; a failed
// sale passes on and the card stays. The sale's remove step takes the card out of "UserPlayer" and
// announces it; the handler on this action announces it a second time.
class IQuickSellPlayerAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<QuickSellPlayerInput, QuickSellPlayerResult> {};
class QuickSellPlayerAction final : public Orvex::Actions::ScriptableActionInputOutput<QuickSellPlayerInput, QuickSellPlayerResult>,
                                    public IQuickSellPlayerAction {
 public:
  using Dependencies = Orvex::Core::Deps<IRemovePlayerAction, Orvex::Economy::IEntitySellAction, IUserPlayerGetAllWithContentAction>;
  QuickSellPlayerAction(std::shared_ptr<IRemovePlayerAction> removePlayerAction,
                        std::shared_ptr<Orvex::Economy::IEntitySellAction> entitySellAction,
                        std::shared_ptr<IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction)
      : _removePlayerAction(std::move(removePlayerAction)),
        _entitySellAction(std::move(entitySellAction)),
        _userPlayerGetAllWithContentAction(std::move(userPlayerGetAllWithContentAction)) {}

 protected:
  Engine::Task<QuickSellPlayerResult> GenerateOutputAsync(QuickSellPlayerInput input) override;

 private:
  std::shared_ptr<IRemovePlayerAction> _removePlayerAction;
  std::shared_ptr<Orvex::Economy::IEntitySellAction> _entitySellAction;
  std::shared_ptr<IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
};

}  // namespace VNT::Players
