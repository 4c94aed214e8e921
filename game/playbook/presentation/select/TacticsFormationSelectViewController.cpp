/*
 * Connects the picker's route, list and close button to its view and presenter. The preset and
 * slot from the route go to LoadData once the view has loaded; afterwards a selection in the list
 * refills the view, and closing hands the list's selected formation, or none without a list, to
 * DidPickFormation. The listeners hold the controller weakly, and the widgets they sit on are kept
 * beside their tokens until RemoveListeners.
 */
#include "game/playbook/presentation/select/TacticsFormationSelectViewController.h"

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/ValueOr.h"

namespace VNT::Playbook {

void TacticsFormationSelectViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (!_presenter) return;
  const auto& route = context();
  auto tactics = Orvex::Core::ValueOr<BaseTacticsViewModelPtr>(route, "BaseTacticsViewModel", nullptr);
  const auto slot = Orvex::Core::ValueOr<std::int32_t>(route, "slotIndex", 0);
  _presenter->LoadData(std::move(tactics), slot);
}

void TacticsFormationSelectViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  std::weak_ptr<TacticsFormationSelectViewController> weak = SharedAs<TacticsFormationSelectViewController>();
  if (auto* list = view->collectionView.get()) {
    _list = list->SharedAs<TacticsFormationSelectCollectionView>();
    _selectionToken = list->onFormationSelected.Add([weak](FormationViewModelPtr formation) {
      if (auto self = weak.lock(); self && self->view) self->view->Bind(formation);
    });
  }
  if (auto* button = view->closeButton.get()) {
    _closeButton = button->SharedAs<Orvex::UI::UIButton>();
    _closeToken = button->onClick.Add([weak] {
      auto self = weak.lock();
      if (!self || !self->_presenter) return;
      self->_presenter->DidPickFormation(self->_list ? self->_list->GetSelectedFormation() : nullptr);
    });
  }
}

// AddListeners stored the list and the button, so each token goes back to the very object that
// issued it, whatever the view refers to by now.
void TacticsFormationSelectViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (_list && _selectionToken) _list->onFormationSelected.Remove(*_selectionToken);
  if (_closeButton && _closeToken) _closeButton->onClick.Remove(*_closeToken);
  _selectionToken.reset();
  _closeToken.reset();
  _list.reset();
  _closeButton.reset();
}

}  // namespace VNT::Playbook
