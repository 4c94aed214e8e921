#pragma once
// The filter of the logo change screen: one section "positions" of seven rows, All, Free,
// Franchise, CollectionBook, Season2024, Season2025 and Season2026, titled by their localized
// strings, whose values are the LogoSection values -1 to 5 (raised with onValueChanged).
//
// Order when it wakes: the rows are built (titles in the current language) and set, so a
// persistent dropdown's restore finds them; the dropdown's own wake; the root shown at once.
// Main thread.
#include <array>
#include <string>

#include "engine/text/LocalizedString.h"
#include "framework/collection-view/controls/UIDropdown.h"

namespace VNT::UI {

class LogoLocationFilterDropdown : public Orvex::CollectionView::UIDropdown<Orvex::CollectionView::UIDropdownCell> {
 public:
  using Base = Orvex::CollectionView::UIDropdown<Orvex::CollectionView::UIDropdownCell>;
  inline static const std::string kSectionKey = "positions";

  // ---- Editor data: the row titles ----------------------------------------------------------------
  Engine::LocalizedString _allLocalizedString;
  Engine::LocalizedString _freeLocalizedString;
  Engine::LocalizedString _franchiseLocalizedString;
  Engine::LocalizedString _collectionBookLocalizedString;
  Engine::LocalizedString _season2024LocalizedString;
  Engine::LocalizedString _season2025LocalizedString;
  Engine::LocalizedString _season2026LocalizedString;

 protected:
  void Awake() override;
};

}  // namespace VNT::UI
