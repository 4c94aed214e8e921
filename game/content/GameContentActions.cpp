/*
 * Runs the content actions that need more than their data source's list: events paired with
 * schedules, trainings cut down by segmentation, and the choice of one quick-sell row. Each
 * GenerateOutputAsync only starts a free or static coroutine and hands it the collaborators by
 * value. The coroutine therefore holds its own references across its awaits and touches no member
 * of the action.
 */
#include "game/content/GameContentActions.h"

#include <algorithm>

#include "engine/async/WhenAll.h"

namespace Orvex::Content {

namespace {

Engine::Task<BaseEventWithSchedules> BothLists(std::shared_ptr<IBaseEventGetAllAction> events,
                                               std::shared_ptr<IBaseEventScheduleGetAllAction> schedules) {
  // Both started before either is awaited.
  Engine::Task<BaseEventList> eventsRun = events->ProcessAsync();
  // Both tasks stay locals of this coroutine until WhenAll has finished, so neither is destroyed
  // while it is being awaited.
  Engine::Task<BaseEventScheduleList> schedulesRun = schedules->ProcessAsync();
  auto [eventList, scheduleList] = co_await Engine::WhenAll(eventsRun, schedulesRun);
  co_return BaseEventWithSchedules{std::move(eventList), std::move(scheduleList)};
}

Engine::Task<BaseQuickSellPricePtr> Lookup(std::shared_ptr<IBaseQuickSellPriceDataSource> dataSource,
                                           BaseQuickSellPriceQuery query) {
  BaseQuickSellPriceList prices = co_await dataSource->GetAllAsync();
  // A missing list gives no row, the same answer as a list without a match.
  if (!prices) co_return nullptr;
  co_return BaseQuickSellPriceCollection::GetByTypeRarityAndRating(*prices, query.entityType, query.rarity, query.rating);
}

std::int64_t TrainingId(const std::shared_ptr<BasePlayerTraining>& training) { return training->id; }

}  // namespace

BaseQuickSellPricePtr BaseQuickSellPriceCollection::GetByTypeRarityAndRating(const std::vector<BaseQuickSellPricePtr>& prices,
                                                                           VNTEntityType entityType, Rarity rarity,
                                                                           std::int32_t rating) {
  std::vector<BaseQuickSellPricePtr> ordered;
  ordered.reserve(prices.size());
  // Null rows are dropped first because the comparator below dereferences both of its arguments.
  for (const auto& price : prices)
    if (price) ordered.push_back(price);
  // Highest rating first; stability keeps list order within one rating. Only the copied pointers
  // are sorted, so the caller's list keeps its order. With rows rated 60, 80 and 70 and a query of
  // 75, the order is 80, 70, 60: 80 is above 75 and skipped, so 70 is returned.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const BaseQuickSellPricePtr& a, const BaseQuickSellPricePtr& b) { return a->rating > b->rating; });
  for (const auto& price : ordered)
    if (price->entityType == entityType && price->rarity == rarity && price->rating <= rating) return price;
  return nullptr;
}

Engine::Task<BaseEventWithSchedules> BaseEventWithScheduleGetAllAction::GenerateOutputAsync() {
  return BothLists(_events, _schedules);
}

Engine::Task<BasePlayerTrainingList> BasePlayerTrainingGetAllAction::GenerateOutputAsync() {
  return LoadSegmented(_segmentationResultGetAction, _dataSource);
}

Engine::Task<BasePlayerTrainingList> BasePlayerTrainingGetAllAction::LoadSegmented(
    std::shared_ptr<ISegmentationResultGetAction> segmentation, std::shared_ptr<IBasePlayerTrainingDataSource> dataSource) {
  BasePlayerTrainingList all = co_await dataSource->GetAllAsync();
  // TrainingId tells Segment which id belongs to each training, and contentKey names the kind.
  BasePlayerTrainingList active = co_await Segment(std::move(segmentation), std::move(all), BasePlayerTraining::contentKey, TrainingId);
  co_return active;
}

Engine::Task<BaseQuickSellPricePtr> BaseQuickSellPriceGetAction::GenerateOutputAsync(BaseQuickSellPriceQuery query) {
  return Lookup(_dataSource, query);
}

}  // namespace Orvex::Content
