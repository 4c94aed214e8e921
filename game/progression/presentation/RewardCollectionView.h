#pragma once
// The list of a reward's contents on reward screens (the weekend league's progression overlay): one
// section of rewards (SetDataSource(list)). The entity type of a reward's first entity reference
// chooses its cell and its width; its height is the layout's usable cross-axis length:
//
//   Pack 1             RewardCollectionViewPackCell            `_packCellWidth`
//   TierPointStack 5   RewardCollectionViewTierPointStackCell  `_tierPointStackCellWidth`
//   Item 7             RewardCollectionViewItemCell            `_itemCellWidth`
//   Currency 8         RewardCollectionViewCurrencyStackCell   `_currencyStackCellWidth`
//   any other type     RewardCollectionViewItemCell            `_itemCellWidth` (a coin stack or a
//                      player has no cell of its own; the item cell shows it plainly)
//
// Every cell is configured with its reward and the appear animation on, which writes the reward's
// amount (BaseRewardCollectionViewCell). The pack cell then binds the reward's pack references, in
// order, into its pack views (view i on and bound while i is below the number of packs, every
// further view off), then the whole reward into `_bindableView`. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "game/progression/presentation/BaseRewardCollectionViewCell.h"

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, Orvex::Content::RewardViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, Orvex::Content::RewardViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, Orvex::Content::RewardViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Progression {

class RewardCollectionViewCell : public BaseRewardCollectionViewCell<Orvex::Content::RewardViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Orvex::Content::RewardViewModelPtr reward, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;
};

class RewardCollectionViewPackCell : public RewardCollectionViewCell {
 public:
  using RewardCollectionViewCell::Configure;
  void Configure(Orvex::Content::RewardViewModelPtr reward, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _bindableView;
  std::vector<Engine::ComponentRef<Orvex::Content::EntityReferenceBindableView>> _packEntityReferenceBindableViews;
};

class RewardCollectionViewTierPointStackCell : public RewardCollectionViewCell {};
class RewardCollectionViewItemCell : public RewardCollectionViewCell {};
class RewardCollectionViewCurrencyStackCell : public RewardCollectionViewCell {};

class RewardCollectionView
    : public Orvex::CollectionView::BaseCollectionView<std::int32_t, Orvex::Content::RewardViewModelPtr> {
 public:
  enum class CellKind { Pack, TierPointStack, Item, CurrencyStack };

  static CellKind CellKindFor(const Orvex::Content::RewardViewModel& reward);
  // The width of a cell for an entity type.
  float GetCellWidth(std::int32_t typeId) const;
  // The width of the reward's cell (by its first entity reference; none: the item cell's).
  float CellWidthFor(const Orvex::Content::RewardViewModel& reward) const;

  // ---- Editor data -----------------------------------------------------------------------------
  float _itemCellWidth = 0;
  float _currencyStackCellWidth = 0;
  float _packCellWidth = 0;
  float _tierPointStackCellWidth = 0;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

  // Dequeues a TCell for the path and configures it with the reward there, appear animation on.
  template <class TCell>
  std::shared_ptr<Cell> DequeueCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) {
    auto cell = this->template Dequeue<TCell>(indexPath);
    if (cell) cell->Configure(GetValue(indexPath), indexPath, true);
    return cell;
  }
};

}  // namespace VNT::Progression
