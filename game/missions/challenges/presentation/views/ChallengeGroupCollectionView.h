#pragma once
// The group screen's list of member challenges: one section (0) of challenges, each in a
// ChallengeCollectionViewCell bound to its challenge. Cell sizes come from the layout the view is
// configured with; asking the view for one is not supported.
//
//   DidSelectItem    the base's selection, then onChallengeSelected with the tapped challenge
//   UpdateChallenge  the first challenge of the same mission id takes the new model's place and the
//                    list reloads without animation from its first row; an unknown mission: nothing
// Main thread.
#include <cstdint>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "game/missions/challenges/presentation/ChallengeTrackers.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"

namespace Orvex::CollectionView {
extern template class UICollectionViewCell<VNT::Missions::UserChallengeViewModelPtr>;
extern template class BaseCollectionViewCell<VNT::Missions::UserChallengeViewModelPtr>;
extern template class UICollectionView<std::int32_t, VNT::Missions::UserChallengeViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Missions::UserChallengeViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Missions::UserChallengeViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Missions {

class ChallengeCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<UserChallengeViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(UserChallengeViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<UserChallengeBindableView> _challengeBindableView;
};

class ChallengeGroupCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, UserChallengeViewModelPtr> {
 public:
  Engine::Event<UserChallengeViewModelPtr> onChallengeSelected;

  void UpdateChallenge(UserChallengeViewModelPtr model);

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

}  // namespace VNT::Missions
