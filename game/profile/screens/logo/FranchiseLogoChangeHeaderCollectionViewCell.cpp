/*
 * Turns a section key into the header's text. The key is looked up in a fixed table, and its index
 * picks the localized string; a key outside the table becomes the text itself.
 */
#include "game/profile/screens/logo/FranchiseLogoChangeHeaderCollectionViewCell.h"

#include <array>
#include <string_view>

namespace VNT::Profile {

namespace {
// The order must match `titles` in TitleOf, which pairs the two by index: "Season2024" at index 3
// takes titles[3]. A new key needs its title at the same index and both array sizes raised.
constexpr std::array<std::string_view, 6> kSections{"Free", "Franchise", "CollectionBook", "Season2024", "Season2025", "Season2026"};
}  // namespace

// Exact, case-sensitive match: "free" is not known.
bool FranchiseLogoChangeHeaderCollectionViewCell::IsKnownSection(const std::string& key) {
  for (std::string_view section : kSections)
    if (section == key) return true;
  return false;
}

// The result points into this cell's own members, so it is valid only as long as the cell lives.
const Engine::LocalizedString* FranchiseLogoChangeHeaderCollectionViewCell::TitleOf(const std::string& key) const {
  const std::array<const Engine::LocalizedString*, 6> titles{&_freeSectionLocalizdString,       &_franchiseSectionLocalizdString,
                                                             &_collectionbookSectionLocalizdString, &_Season2024SectionLocalizdString,
                                                             &_Season2025SectionLocalizdString,  &_Season2026SectionLocalizdString};
  for (std::size_t i = 0; i < kSections.size(); ++i)
    if (kSections[i] == key) return titles[i];
  return nullptr;
}

void FranchiseLogoChangeHeaderCollectionViewCell::Configure(std::string model, Orvex::CollectionView::IndexPath indexPath,
                                                            bool shouldAnimateAppear) {
  const Engine::LocalizedString* title = TitleOf(model);
  // Taken before `model` is moved to the base, since an unknown key is itself the text.
  std::string text = title ? title->GetLocalizedString() : model;
  BaseCollectionViewCell::Configure(std::move(model), indexPath, shouldAnimateAppear);
  if (auto* view = _titleHeaderText.get()) view->SetText(std::move(text));
}

}  // namespace VNT::Profile
