#pragma once
// The header of one section of the logo change screen: its title is the localized string of the
// section key ("Free", "Franchise", "CollectionBook", "Season2024", "Season2025", "Season2026").
// Any other key (a "CollectibleGroup" tag the client does not know) shows the key itself, so the
// logos under it stay reachable; the collection view logs such keys when its data is set.
// Main thread.
#include <string>

#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/ui/components/UITextView.h"

namespace VNT::Profile {

class FranchiseLogoChangeHeaderCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<std::string> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(std::string model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // Whether `key` is one of the six section keys.
  static bool IsKnownSection(const std::string& key);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _titleHeaderText;
  Engine::LocalizedString _freeSectionLocalizdString;
  Engine::LocalizedString _franchiseSectionLocalizdString;
  Engine::LocalizedString _collectionbookSectionLocalizdString;
  Engine::LocalizedString _Season2024SectionLocalizdString;
  Engine::LocalizedString _Season2025SectionLocalizdString;
  Engine::LocalizedString _Season2026SectionLocalizdString;

 private:
  // The title string of a known key, else none.
  const Engine::LocalizedString* TitleOf(const std::string& key) const;
};

}  // namespace VNT::Profile
