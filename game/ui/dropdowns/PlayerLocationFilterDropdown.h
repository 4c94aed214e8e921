#pragma once
// The location filter above player lists: one section "positions" of four rows, All 0, Roster 1,
// Market 3 and Collection 2 (the owned-player location numbers, 0 for every location), titled in
// the language current when the dropdown wakes. Screens listen to onValueChanged.
//
// Order when it wakes: the dropdown's own wake (injection twice, see BaseDropdown), then the rows
// are set, the first row is selected and the root fades in (0.2 s, in-out-sine). Main thread.
#include <string>

#include "engine/text/LocalizedString.h"
#include "framework/collection-view/controls/BaseDropdown.h"

namespace VNT::UI {

class PlayerLocationFilterDropdown : public Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell> {
 public:
  using Base = Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell>;
  inline static const std::string kSectionKey = "positions";

  // ---- Editor data: the row titles ----------------------------------------------------------------
  Engine::LocalizedString _allLocalizedString;
  Engine::LocalizedString _rosterLocalizedString;
  Engine::LocalizedString _marketLocalizedString;
  Engine::LocalizedString _collectionLocalizedString;

 protected:
  void Awake() override;
};

}  // namespace VNT::UI
