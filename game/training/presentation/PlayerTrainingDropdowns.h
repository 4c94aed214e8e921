#pragma once
// The training screens' two dropdowns.
//
//   PlayerTrainingReplenishmentDropdown  the fitness list's choice: one section "positions" with the
//                            whole roster (0) and the starters (1), titled when it wakes; the first
//                            is selected and the root fades in (0.2 s, in-out-sine). Screens follow
//                            onValueChanged.
//   PlayerTrainingSortableDropDownView   the sort choice of the training player lists (a row: the
//                            owned player, starter flag, depth index); it keeps the chosen entry as an
//                            integer preference under its designer-set key.
//
// Main thread.
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/text/LocalizedString.h"
#include "framework/collection-view/controls/BaseDropdown.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/ui/dropdowns/VNT_UIDropdownCell.h"
#include "game/ui/kit/VNTSortableDropDownView.h"

namespace VNT::Training {

class PlayerTrainingReplenishmentDropdown : public Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell> {
 public:
  using Base = Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell>;
  inline static const std::string kSectionKey = "positions";

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::LocalizedString _allLocalizedString;
  Engine::LocalizedString _startersLocalizedString;

 protected:
  void Awake() override;
};

using PlayerTrainingPlayerRow = std::tuple<Players::UserPlayerViewModelPtr, bool, std::int32_t>;

class PlayerTrainingSortableDropDownView : public UI::VNTSortableDropDownView<PlayerTrainingPlayerRow, UI::VNT_UIDropdownCell> {};

}  // namespace VNT::Training
