#pragma once
// The list of a reward's contents on reward screens (the weekend league's progression overlay).
// It keeps the rewards it was given, in order, and answers, by the entity type of a reward's first
// entity reference, which cell shows it and how wide:
//
//   Pack 1             pack cell              `_packCellWidth`
//   TierPointStack 5   tier-point-stack cell  `_tierPointStackCellWidth`
//   Item 7             item cell              `_itemCellWidth`
//   Currency 8         currency cell          `_currencyStackCellWidth`
//   any other type     item cell              `_itemCellWidth` (a coin stack or a player has no
//                                             cell of its own; the item cell shows it plainly)
//
// RewardCollectionViewPackCell.Configure binds the reward's pack references, in order, into its
// pack views (view i on and bound while i is below the number of packs, every further view off),
// then the whole reward into `_bindableView`. Main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/ui/components/UIComponent.h"

namespace VNT::Progression {

class RewardCollectionView : public Orvex::UI::UIComponent {
 public:
  enum class CellKind { Pack, TierPointStack, Item, CurrencyStack };

  void SetRewards(std::vector<Orvex::Content::RewardViewModelPtr> rewards) { _rewards = std::move(rewards); }
  const std::vector<Orvex::Content::RewardViewModelPtr>& rewards() const noexcept { return _rewards; }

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

 private:
  std::vector<Orvex::Content::RewardViewModelPtr> _rewards;
};

class RewardCollectionViewPackCell : public Orvex::UI::UIComponent {
 public:
  void Configure(Orvex::Content::RewardViewModelPtr reward);

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _bindableView;
  std::vector<Engine::ComponentRef<Orvex::Content::EntityReferenceBindableView>> _packEntityReferenceBindableViews;
};

}  // namespace VNT::Progression
