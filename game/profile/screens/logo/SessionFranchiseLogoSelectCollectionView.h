#pragma once
// The logo grid of account creation: the logos a new franchise may take, the first
// `_maxFreeLogos` (85) definitions of the editor-set collectible definition collection, as one
// section (fewer when the collection holds fewer; none without a collection, which is logged).
//
//   Awake              the collection view's wake, then the data: the first 85 definitions
//   SetSelectedStyle   stores the selected position and reloads
//   a tap on a row     the cell's release, the row's definition remembered, the row selected,
//                      onSelectionChanged(row, definition), a reload
//
// Cells (SessionFranchiseLogoSelectCollectionViewCell) show the large logo of their definition's
// style, in the Selected style state on the selected row and Default elsewhere. The grid answers
// no item sizes: its layout sizes the cells (a Custom layout asking for one fails with
// NotImplementedException). Main thread.
#include <cstdint>
#include <memory>

#include "engine/base/Event.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"

namespace VNT::Profile {

class SessionFranchiseLogoSelectCollectionView
    : public Orvex::CollectionView::BaseCollectionView<std::int32_t, Orvex::Content::CollectibleDefinitionPtr> {
 public:
  static constexpr std::int32_t _maxFreeLogos = 85;

  // (position, definition) of each row the player taps.
  Engine::Event<std::int64_t, Orvex::Content::CollectibleDefinitionPtr> onSelectionChanged;

  void SetSelectedStyle(std::int64_t position);
  std::int64_t selectedCellStyleId() const noexcept { return _selectedCellStyleId; }
  // The definition of the last tapped row (none before the first tap).
  const Orvex::Content::CollectibleDefinitionPtr& collectibleDefinition() const noexcept { return _collectibleDefinition; }

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Orvex::Content::ICollectibleDefinitionCollection> _collectibleDefinitionCollection;

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  std::int64_t _selectedCellStyleId = 0;
  Orvex::Content::CollectibleDefinitionPtr _collectibleDefinition;
};

}  // namespace VNT::Profile

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, Orvex::Content::CollectibleDefinitionPtr>;
extern template class internal::StatusCollectionView<std::int32_t, Orvex::Content::CollectibleDefinitionPtr>;
extern template class BaseCollectionView<std::int32_t, Orvex::Content::CollectibleDefinitionPtr>;
}  // namespace Orvex::CollectionView
