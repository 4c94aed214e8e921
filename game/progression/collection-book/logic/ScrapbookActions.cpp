/*
 * Reads the book's groups and the user's progress for callers, copying the first list and passing
 * the second through.
 */
#include "game/progression/collection-book/logic/ScrapbookActions.h"

namespace VNT::Progression {

namespace {

Engine::Task<BaseCollectibleGroupList> CopyGroups(std::shared_ptr<IBaseCollectibleGroupDataSource> dataSource) {
  auto reading = dataSource->GetAllCollectibleGroupsAsync();
  BaseCollectibleGroupList cached = co_await reading;
  if (!cached) co_return nullptr;
  // Only the pointers are copied: reordering this list leaves the cached one alone, but editing a
  // group changes it for everyone.
  co_return std::make_shared<std::vector<BaseCollectibleGroupPtr>>(*cached);
}

}  // namespace

Engine::Task<BaseCollectibleGroupList> BaseCollectibleGroupGetAllAction::GenerateOutputAsync() { return CopyGroups(_dataSource); }

Engine::Task<CollectionGroupList> CollectionGroupGetAllAction::GenerateOutputAsync() {
  return _dataSource->GetAllCollectionGroupsAsync();
}

}  // namespace VNT::Progression
