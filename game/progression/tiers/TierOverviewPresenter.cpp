/*
 * Hands the tier read and two callbacks to ExecuteAsync; the view and the franchise are looked up
 * when a callback runs, not when loading starts.
 */
#include "game/progression/tiers/TierOverviewPresenter.h"

#include <algorithm>
#include <functional>

namespace VNT::Progression {

Engine::Task<void> TierOverviewPresenter::LoadDataAsync() {
  auto tiers = _tiers->ProcessAsync();
  std::function<void(const Orvex::Content::BaseTierList&)> onLoaded = [this](const Orvex::Content::BaseTierList& read) {
    auto view = _view();
    // The view may have been unbound while the read was pending.
    if (!view) return;
    if (!read || read->empty()) {
      view->DidLoadNoData();
      return;
    }
    const auto& franchise = _franchise ? _franchise->current() : nullptr;
    Orvex::Content::TierViewModelList models =
        _mapper->MapMany(read, franchise ? franchise->tierPoints : 0, franchise ? franchise->highestTierPoints : 0);
    // Levels 1, 3, 2 become 3, 2, 1; a null model counts as level 0.
    std::stable_sort(models.begin(), models.end(), [](const Orvex::Content::TierViewModelPtr& a, const Orvex::Content::TierViewModelPtr& b) {
      return (a ? a->level : 0) > (b ? b->level : 0);
    });
    const auto& now = _franchise ? _franchise->current() : nullptr;
    view->DidLoadData(models, now ? now->tierPoints : 0);
  };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(tiers, onLoaded, onFailed);
}

}  // namespace VNT::Progression
