#pragma once
// The content preload group's handler that builds the collection book's index: both get-alls
// together, then the tables from the groups and the held set from every collected record of the
// user's groups, in list order. A failed read, a missing list (the 404 of the user's groups) or a
// refused set-up fails the handler before the index changed.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "game/progression/collection-book/logic/ScrapbookActions.h"
#include "game/progression/presentation/UserScrapbookCollection.h"

namespace VNT::Progression {

class UserScrapbookCollectionMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  using Dependencies = Orvex::Core::Deps<IUserScrapbookCollection, ICollectionGroupGetAllAction, IBaseCollectibleGroupGetAllAction>;
  UserScrapbookCollectionMapHandler(std::shared_ptr<IUserScrapbookCollection> collection,
                                    std::shared_ptr<ICollectionGroupGetAllAction> collectionGroups,
                                    std::shared_ptr<IBaseCollectibleGroupGetAllAction> groups)
      : _collection(std::move(collection)), _collectionGroups(std::move(collectionGroups)), _groups(std::move(groups)) {}
  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<IUserScrapbookCollection> _collection;
  std::shared_ptr<ICollectionGroupGetAllAction> _collectionGroups;
  std::shared_ptr<IBaseCollectibleGroupGetAllAction> _groups;
};

}  // namespace VNT::Progression
