#pragma once
// The logos of the logo change screen in sections, one per section key (LogoSection's names, or a
// logo's own "CollectibleGroup" tag), each with a header.
//
//   cells        headers: FranchiseLogoChangeHeaderCollectionViewCell with the section key; items:
//                FranchiseLogoChangeCollectionViewCell with the entry and the selected logo id
//   sizes        width = the layout's inset width of the content; items square, headers 70 high
//                (OrvexSettings::defaultHeaderHeight)
//   touch        only item rows of collected logos react: a tap releases the cell, makes its logo
//                the selected one, raises onSelect(owned id, logo id, true) and reloads
//   filter       SetLocationFilter(value) keeps the value; All (-1) shows the data as set again,
//                another LogoSection value only the section named after it (a value that names
//                no section, or a section not in the data, shows nothing); the data given to
//                SetDataSource stays as it was
//   data         SetDataSource logs, once per data, each key that is none of the six sections
//                (their headers show the key itself)
//
// SetSelectedStyle only stores the id: the next reload (setting the data does one) shows it.
// Main thread.
#include <cstdint>
#include <string>

#include "game/profile/presentation/IUserLogoChangeView.h"
#include "engine/base/Event.h"
#include "framework/collection-view/views/BaseCollectionView.h"

namespace VNT::Profile {

class FranchiseLogoChangeCollectionView : public Orvex::CollectionView::BaseCollectionView<std::string, Profile::LogoEntry> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::string, Profile::LogoEntry>;
  using Base::SetDataSource;

  // (owned collectible id, logo collectible id, collected) of each tapped logo.
  Engine::Event<std::int64_t, std::int64_t, bool> onSelect;

  void SetSelectedStyle(std::int64_t styleId) noexcept { _selectedCellStyleId = styleId; }
  std::int64_t selectedCellStyleId() const noexcept { return _selectedCellStyleId; }
  void SetLocationFilter(std::int64_t location);
  std::int64_t location() const noexcept { return _location; }

  void SetDataSource(std::shared_ptr<DataSource> dataSource) override;

 protected:
  bool SectionHasHeader(std::int32_t) override { return true; }
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void WillSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidUnselectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  // An item row whose logo the player owns.
  bool IsCollectedItem(const Orvex::CollectionView::IndexPath& indexPath) const;

  std::int64_t _selectedCellStyleId = 0;
  std::int64_t _location = -1;
};

}  // namespace VNT::Profile

namespace Orvex::CollectionView {
extern template class UICollectionView<std::string, VNT::Profile::LogoEntry>;
extern template class internal::StatusCollectionView<std::string, VNT::Profile::LogoEntry>;
extern template class BaseCollectionView<std::string, VNT::Profile::LogoEntry>;
}  // namespace Orvex::CollectionView
