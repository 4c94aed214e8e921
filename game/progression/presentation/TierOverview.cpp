#include "game/progression/presentation/TierOverview.h"

namespace VNT::Progression {

Engine::Task<void> TierOverviewPresenter::LoadDataAsync() {
  auto view = _view();
  if (!view) return Engine::CompletedTask();
  const auto& franchise = _franchise ? _franchise->current() : nullptr;
  static const Orvex::Content::TierViewModelList kNone;
  view->DidLoadData(_tier ? _tier->allTiers() : kNone, franchise ? franchise->tierPoints : 0);
  return Engine::CompletedTask();
}

}  // namespace VNT::Progression
