#pragma once
// The sorting rules of owned-player lists and the views that offer them. Every rule is a stable
// sort on one key of the owned card's view model (a new list; the given one is left as it is), so
// cards with equal keys keep their order in both directions:
//
//   PlayerNameSortDescriptor                     content full name, the current locale's collation
//   PlayerPositionSortDescriptor                 content position by its number (S 10 before DT 11
//                                                and DE 12), not the display order of the sections
//   PlayerPrimaryRatingSortDescriptor            primaryRating
//   PlayerPrimaryRating{Ascending,Descending}SortDescriptor  primaryRating, a fixed direction
//   PlayerRating{1,2,3}SortDescriptor            rating1 .. rating3
//
// Ratings are the content card's, unreduced; an entry without content reads as an empty name,
// position 0 and ratings 0. Main thread.
#include <memory>

#include "framework/collection-view/controls/SortableHeaderViewBase.h"
#include "framework/collection-view/views/SortDescriptorDefinition.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/ui/dropdowns/VNT_UIDropdownCell.h"
#include "game/ui/kit/VNTSortableDropDownView.h"

namespace VNT::Players {

using PlayerSortDescriptorBase = Orvex::CollectionView::SortDescriptorDefinition<UserPlayerViewModelPtr>;

#define VNT_PLAYER_SORT_DESCRIPTOR(Name)                             \
  class Name : public PlayerSortDescriptorBase {                     \
   public:                                                           \
    ListPtr Sort(ListPtr dataSource, bool ascending) override;       \
  };
VNT_PLAYER_SORT_DESCRIPTOR(PlayerNameSortDescriptor)
VNT_PLAYER_SORT_DESCRIPTOR(PlayerPositionSortDescriptor)
VNT_PLAYER_SORT_DESCRIPTOR(PlayerPrimaryRatingSortDescriptor)
VNT_PLAYER_SORT_DESCRIPTOR(PlayerPrimaryRatingAscendingSortDescriptor)
VNT_PLAYER_SORT_DESCRIPTOR(PlayerPrimaryRatingDescendingSortDescriptor)
VNT_PLAYER_SORT_DESCRIPTOR(PlayerRating1SortDescriptor)
VNT_PLAYER_SORT_DESCRIPTOR(PlayerRating2SortDescriptor)
VNT_PLAYER_SORT_DESCRIPTOR(PlayerRating3SortDescriptor)
#undef VNT_PLAYER_SORT_DESCRIPTOR

}  // namespace VNT::Players

namespace VNT::UI {

// The sort header and the sort drop-down of owned-player lists; nothing of their own.
class PlayerSortableHeaderView : public Orvex::CollectionView::SortableHeaderViewBase<Players::UserPlayerViewModelPtr> {};
class PlayerSortableDropDownView : public VNTSortableDropDownView<Players::UserPlayerViewModelPtr, VNT_UIDropdownCell> {};

}  // namespace VNT::UI
