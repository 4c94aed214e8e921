/*
 * Fetches the user's consumables, counts the units of the tracked bases and hands the number to
 * the bound view. LoadDataAsync remembers the base ids, and the message handlers use them to
 * decide whether to load again.
 */
#include "game/shop/presentation/ConsumablePresenter.h"

#include <algorithm>
#include <functional>

namespace VNT::Shop {

namespace {
constexpr std::int32_t kFitnessTimerType = 2;
}

// A null list counts as 0. With base ids {61, 62}, two timer units of 61 and one of 70 give 2.
std::int32_t ConsumablePresenter::CountTracked(const Orvex::Content::UserConsumableList& owned,
                                               const std::vector<std::int64_t>& baseIds) {
  if (!owned) return 0;
  std::int32_t count = 0;
  for (const auto& unit : *owned)
    if (unit && unit->type == kFitnessTimerType && std::find(baseIds.begin(), baseIds.end(), unit->baseId) != baseIds.end())
      ++count;
  return count;
}

Engine::Task<void> ConsumablePresenter::LoadDataAsync(std::vector<std::int64_t> baseIds) {
  // Stored before the first suspension, so messages that arrive during the load are already
  // matched against the new ids.
  _trackedBaseIds = std::move(baseIds);
  auto owned = _userConsumableGetAllAction->ProcessAsync();
  std::function<void(const Orvex::Content::UserConsumableList&)> onLoaded = [this](const Orvex::Content::UserConsumableList& list) {
    if (auto view = _view()) view->DidLoadItems(CountTracked(list, _trackedBaseIds));
  };
  co_await ExecuteAsync(owned, onLoaded);
}

bool ConsumablePresenter::IsTracked(const Orvex::Content::UserConsumablePtr& consumable) const {
  return consumable && std::find(_trackedBaseIds.begin(), _trackedBaseIds.end(), consumable->baseId) != _trackedBaseIds.end();
}

void ConsumablePresenter::OnMessage(const Orvex::Content::UserConsumableCreatedMessage& message) {
  // The parameter is taken by value, so the load works on a copy and can move it back into
  // _trackedBaseIds.
  if (IsTracked(message.consumable)) LoadDataAsync(_trackedBaseIds).Forget();
}

void ConsumablePresenter::OnMessage(const Orvex::Content::UserConsumableDeletedMessage& message) {
  if (IsTracked(message.consumable)) LoadDataAsync(_trackedBaseIds).Forget();
}

}  // namespace VNT::Shop
