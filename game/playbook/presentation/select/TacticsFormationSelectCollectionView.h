#pragma once
// The formation picker's list: one section (0) of the offered formations, each a cell with its
// small diagram, its texts and a selection mark.
//
//   cells      configured with the formation (diagram not animated, bindable view), marked when
//              its id is the selected formation's
//   sizes      height = the layout's usable cross-axis length, width = height × the layout's
//              aspect ratio
//   selection  a tap on the selected cell does nothing more than the base handling; another cell
//              moves the mark (the old cell unmarked at once), becomes the selected formation,
//              scrolls to the centre (animated) and raises onFormationSelected
//   scrolling  ScrollToFormation centres the formation's item at the end of the frame
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "game/playbook/presentation/TacticsViewModels.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/playbook/presentation/formations/FormationViews.h"

namespace VNT::Playbook {

class TacticsFormationSelectCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<FormationViewModelPtr> {
 public:
  void Configure(FormationViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void SetSelected(bool flag);
  const FormationViewModelPtr& formation() const noexcept { return _model; }

  bool selected = false;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<FormationSmallSpotView> _formationSmallSpotView;
  Engine::ComponentRef<FormationBindableView> _formationBindableView;
  Engine::ComponentRef<Engine::CanvasGroup> _selectedCanvasGroup;
};

class TacticsFormationSelectCollectionView
    : public Orvex::CollectionView::BaseCollectionView<std::int32_t, FormationViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, FormationViewModelPtr>;

  FormationViewModelPtr GetSelectedFormation() const { return _selectedFormation; }
  void SetSelectedFormation(FormationViewModelPtr formation) { _selectedFormation = std::move(formation); }
  void SetSelectedSlotIndex(std::int32_t index) { _selectedSlotIndex = index; }
  void ScrollToFormation(const FormationViewModelPtr& formation);

  // The newly selected formation.
  Engine::Event<FormationViewModelPtr> onFormationSelected;

  // The row of the formation's id in section 0, or -1.
  std::int32_t RowOf(std::int32_t formationId) const;

  // The tap handling, as the framework runs it on a click.
  void HandleSelection(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) { DidSelectItem(cell, indexPath); }

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  FormationViewModelPtr _selectedFormation;
  std::int32_t _selectedSlotIndex = 0;
  // The cells configured so far (pooled cells come back), to move the mark without a reload.
  std::vector<std::weak_ptr<TacticsFormationSelectCollectionViewCell>> _configuredCells;
};

}  // namespace VNT::Playbook

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Playbook::FormationViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Playbook::FormationViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Playbook::FormationViewModelPtr>;
}  // namespace Orvex::CollectionView
