/*
 * Reads the book's groups and the user's groups as one awaited pair, checks that neither list is
 * null, and then fills the shared collection: the tables first, the held records second.
 */
#include "game/progression/collection-book/presentation/UserScrapbookCollectionMapHandler.h"

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"

namespace VNT::Progression {

namespace {

// The shared pointers are taken by value, so the coroutine's own frame keeps all three objects
// alive across the await.
Engine::Task<void> Build(std::shared_ptr<IUserScrapbookCollection> collection, std::shared_ptr<ICollectionGroupGetAllAction> userGroups,
                         std::shared_ptr<IBaseCollectibleGroupGetAllAction> groups) {
  auto both = Engine::WhenAll(groups->ProcessAsync(), userGroups->ProcessAsync());
  auto results = co_await both;
  auto book = std::get<0>(results);
  auto user = std::get<1>(results);
  if (!book) throw Engine::InvalidOperationException("The collection book's groups are missing.");
  if (!user) throw Engine::InvalidOperationException("The user's collection groups are missing.");
  IUserScrapbookCollection::CollectedArray collected;
  // A null group adds nothing; records are appended without a check for duplicates.
  for (const auto& group : *user)
    if (group) collected.insert(collected.end(), group->collectedEntities.begin(), group->collectedEntities.end());
  collection->SetupCaches(*book);
  collection->SetupCollection(collected);
}

}  // namespace

Engine::Task<void> UserScrapbookCollectionMapHandler::HandleAsync() { return Build(_collection, _collectionGroups, _groups); }

}  // namespace VNT::Progression
