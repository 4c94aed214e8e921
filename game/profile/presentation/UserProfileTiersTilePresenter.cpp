/*
 * Loads the tiers, marks them against the current franchise's points and hands the view a sorted
 * list. Mapping and sorting both happen in the completion handler.
 */
#include "game/profile/presentation/UserProfileTiersTilePresenter.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

namespace VNT::Profile {

using Orvex::Content::BaseTierList;
using Orvex::Content::TierViewModelPtr;

Engine::Task<void> UserProfileTiersTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  co_await ExecuteAsync(
      baseTierGetAllAction->ProcessAsync(),
      [this](const BaseTierList& tiers) {
        // Read when the answer arrives, so the marks and the franchise given to the view agree.
        const auto current = franchise->current();
        if (!current) throw Engine::InvalidOperationException("There is no current franchise to mark the tiers for.");
        auto models = mapper->MapMany(tiers, current->tierPoints, current->highestTierPoints);
        // A null model counts as level 0: levels 1, null, 3 become 3, 1, null.
        std::stable_sort(models.begin(), models.end(), [](const TierViewModelPtr& a, const TierViewModelPtr& b) {
          return (a ? a->level : 0) > (b ? b->level : 0);
        });
        if (auto view = _view()) view->DidLoadData(current, std::move(models));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

}  // namespace VNT::Profile
