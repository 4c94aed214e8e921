/*
 * Hands a bound view model on to the optional nested view: the base class binds first, then the
 * child receives the entities or the content. A null model, or an unset or destroyed child, ends
 * the pass there.
 */
#include "game/missions/presentation/MissionBindableViews.h"

#include "engine/core/Object.h"

namespace VNT::Missions {

void MissionBindableView::Bind(std::shared_ptr<MissionViewModel> viewModel) {
  BaseEntityReferenceBindableView::Bind(viewModel);
  if (viewModel && !Engine::IsNullOrDestroyed(_entityReferencesBindableView))
    _entityReferencesBindableView->Bind(viewModel->entities);
}

void UserMissionBindableView::Bind(std::shared_ptr<UserMissionViewModel> viewModel) {
  BaseBindableView::Bind(viewModel);
  if (viewModel && !Engine::IsNullOrDestroyed(_missionBindableView)) _missionBindableView->Bind(viewModel->content);
}

}  // namespace VNT::Missions
