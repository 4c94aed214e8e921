/*
 * Loads the player's settings and looks one up by name. The get-all action awaits the data
 * source's list, then passes it through Segment; the lookup runs on that filtered list, so a
 * setting that the segmentation leaves out is not found.
 */
#include "framework/content/settings/BaseSettingActions.h"

namespace Orvex::Content {

namespace {

// Needs a setting that is not null; Segment skips null elements before it asks for an id.
std::int64_t SettingId(const BaseSettingPtr& setting) { return setting->id; }

Engine::Task<BaseSettingPtr> FindByName(std::shared_ptr<IBaseSettingGetAllAction> getAllAction, std::string name) {
  BaseSettingList settings = co_await getAllAction->ProcessAsync();
  if (!settings) co_return nullptr;
  // The first match wins: with two settings of one name, the later one is never returned.
  for (const auto& setting : *settings)
    if (setting && setting->name == name) co_return setting;
  co_return nullptr;
}

}  // namespace

Engine::Task<BaseSettingList> BaseSettingGetAllAction::GenerateOutputAsync() {
  return LoadSegmented(_segmentationResultGetAction, _dataSource);
}

Engine::Task<BaseSettingList> BaseSettingGetAllAction::LoadSegmented(
    std::shared_ptr<ISegmentationResultGetAction> segmentation, std::shared_ptr<IBaseSettingDataSource> dataSource) {
  // The list comes first, so when it fails to load the segmentation is not asked for.
  BaseSettingList all = co_await dataSource->GetAllAsync();
  BaseSettingList active = co_await Segment(std::move(segmentation), std::move(all), BaseSetting::contentKey, SettingId);
  co_return active;
}

// Passes the get-all action by shared pointer, so the coroutine does not touch this object after
// its wait.
Engine::Task<BaseSettingPtr> BaseSettingGetAction::GenerateOutputAsync(std::string name) {
  return FindByName(_getAllAction, std::move(name));
}

}  // namespace Orvex::Content
