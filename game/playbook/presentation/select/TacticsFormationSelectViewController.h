#pragma once
// The formation picker's screen, opened by a tactics editor with {"BaseTacticsViewModel": the
// preset's view model, "slotIndex": the slot}.
//
//   ViewDidLoad      the base's steps, then LoadData(the view model or none, the slot or 0)
//   AddListeners     the list's selection binds the preview; the close button hands the list's
//                    selected formation to DidPickFormation (closing commits; there is no cancel)
//   RemoveListeners  undoes both
//
// Main thread.
#include <memory>
#include <optional>

#include "engine/base/Event.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/playbook/presentation/select/TacticsFormationSelectPresenter.h"
#include "game/playbook/presentation/select/TacticsFormationSelectView.h"

namespace VNT::Playbook {

class TacticsFormationSelectViewController
    : public Orvex::Presentation::ViewController<TacticsFormationSelectView, ITacticsFormationSelectView,
                                                 ITacticsFormationSelectPresenter> {
  using Base = Orvex::Presentation::ViewController<TacticsFormationSelectView, ITacticsFormationSelectView,
                                                   ITacticsFormationSelectPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  std::shared_ptr<TacticsFormationSelectCollectionView> _list;
  std::shared_ptr<Orvex::UI::UIButton> _closeButton;
  std::optional<Engine::Event<FormationViewModelPtr>::Token> _selectionToken;
  std::optional<Engine::Event<>::Token> _closeToken;
};

}  // namespace VNT::Playbook
