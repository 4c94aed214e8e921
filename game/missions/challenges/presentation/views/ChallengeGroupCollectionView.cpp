/*
 * Fills the list with one bound cell per challenge, passes taps on to listeners and swaps a single
 * challenge when its data changes. A cell is dequeued for a path, given the challenge stored there
 * and then hands it to its bindable view. An update writes into the stored section first and
 * reloads afterwards, so the rebuilt cells read the new model.
 */
#include "game/missions/challenges/presentation/views/ChallengeGroupCollectionView.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

namespace Orvex::CollectionView {
// These definitions match the extern template declarations in the header; dropping one would leave
// users of the header with unresolved symbols.
template class UICollectionViewCell<VNT::Missions::UserChallengeViewModelPtr>;
template class BaseCollectionViewCell<VNT::Missions::UserChallengeViewModelPtr>;
template class UICollectionView<std::int32_t, VNT::Missions::UserChallengeViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Missions::UserChallengeViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Missions::UserChallengeViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Missions {

using Path = Orvex::CollectionView::IndexPath;

void ChallengeCollectionViewCell::Configure(UserChallengeViewModelPtr model, Path indexPath, bool shouldAnimateAppear) {
  // The base gets its copy first, because the next line moves the model away.
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* bindable = _challengeBindableView.get()) bindable->Bind(std::move(model));
}

std::shared_ptr<ChallengeGroupCollectionView::Cell> ChallengeGroupCollectionView::GetCellForIndexPath(const Path& indexPath) {
  auto cell = Dequeue<ChallengeCollectionViewCell>(indexPath);
  // Without a cell there is nothing to configure, so the caller gets null.
  if (!cell) return nullptr;
  cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 ChallengeGroupCollectionView::SizeForItemAtIndexPath(const Path&) {
  throw Engine::NotImplementedException("The group's list takes its cell sizes from its layout.");
}

void ChallengeGroupCollectionView::DidSelectItem(Cell& cell, const Path& indexPath) {
  BaseCollectionView::DidSelectItem(cell, indexPath);
  onChallengeSelected.Raise(GetValue(indexPath));
}

void ChallengeGroupCollectionView::UpdateChallenge(UserChallengeViewModelPtr model) {
  // The count check comes before section 0 is read, so an empty list is left untouched.
  if (!model || !model->mission || _dataSource->Count() == 0) return;
  // Taken by reference, so the assignment below changes the stored list itself.
  auto& challenges = *GetValuesInSection(0);
  const std::int64_t missionId = model->mission->id;
  auto found = std::find_if(challenges.begin(), challenges.end(),
                            [missionId](const UserChallengeViewModelPtr& c) { return c && c->mission && c->mission->id == missionId; });
  if (found == challenges.end()) return;
  *found = std::move(model);
  ReloadData(false, Path{.section = 0, .row = 0, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell});
}

}  // namespace VNT::Missions
