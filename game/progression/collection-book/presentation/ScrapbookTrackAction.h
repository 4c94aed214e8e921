#pragma once
// Records a newly owned item in the collection book, on the cached copies only (nothing is sent):
//
//   1. the book's groups; then the current user and the user's collection groups together
//   2. stop when the item is outside the book (collectible id 0), when some user group already holds
//      its collectible, or when its group is not among the groups
//   3. the collectible = the group's first with the item's id and type (none: fails, nothing changed)
//   4. the user's group of it: append the new record {id 0, user, collectible, group}; when that
//      makes it hold at least as many as the group lists and it was not complete, it completes now
//      (server time), CollectionGroupCompletedMessage {group id} goes out and the group's bonus joins
//      the gained points. No user group yet: a new one holding only the record, not complete (no
//      completion test, even for a group of one)
//   5. the list written back under "CollectionGroup" (expiry kept), the item added to the index, the
//      gained points added to the cached user's `collectionPoints`, CollectionPointsUpdatedMessage
//      {before, after} (also for 0 gained)
//
// The output is the user on every path. A failed read or a missing list of user groups fails before
// anything changed.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/progression/collection-book/logic/ScrapbookActions.h"
#include "game/progression/presentation/UserScrapbookCollection.h"
#include "startup/account/logic/UserActions.h"

namespace VNT::Progression {

struct ScrapbookTrackInput {
  Orvex::Content::VNTEntityType type = Orvex::Content::VNTEntityType::Unknown;
  std::int64_t id = 0;  // the content id (a card's id for a player)
};

class IScrapbookTrackAction : public virtual Orvex::Actions::IScriptableActionInputOutput<ScrapbookTrackInput, Account::UserPtr> {};

class ScrapbookTrackAction final : public Orvex::Actions::ScriptableActionInputOutput<ScrapbookTrackInput, Account::UserPtr>,
                                   public IScrapbookTrackAction {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUserGetCurrentAction, IUserScrapbookCollection, IBaseCollectibleGroupGetAllAction,
                                         ICollectionGroupGetAllAction, Orvex::Core::ICache, Orvex::Core::IMessageBus,
                                         Orvex::Core::IServerDateTime>;
  struct Parts {
    std::shared_ptr<Account::IUserGetCurrentAction> userGetCurrent;
    std::shared_ptr<IUserScrapbookCollection> collection;
    std::shared_ptr<IBaseCollectibleGroupGetAllAction> groups;
    std::shared_ptr<ICollectionGroupGetAllAction> collectionGroups;
    std::shared_ptr<Orvex::Core::ICache> cache;
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime;
  };
  ScrapbookTrackAction(std::shared_ptr<Account::IUserGetCurrentAction> userGetCurrent, std::shared_ptr<IUserScrapbookCollection> collection,
                       std::shared_ptr<IBaseCollectibleGroupGetAllAction> groups,
                       std::shared_ptr<ICollectionGroupGetAllAction> collectionGroups, std::shared_ptr<Orvex::Core::ICache> cache,
                       std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
      : _parts{std::move(userGetCurrent), std::move(collection), std::move(groups),        std::move(collectionGroups),
               std::move(cache),          std::move(messageBus), std::move(serverDateTime)} {}

 protected:
  Engine::Task<Account::UserPtr> GenerateOutputAsync(ScrapbookTrackInput input) override;

 private:
  Parts _parts;
};

}  // namespace VNT::Progression
