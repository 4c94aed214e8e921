#pragma once
// A dropdown that loads its own entries: its view contract and the presenter that fills it.
#include <vector>

#include "engine/async/Task.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/ui/dropdowns/DropdownViewModel.h"

namespace VNT::UI {

class IDropdownView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<DropdownViewModel> models) = 0;
};

class IDropdownPresenter : public virtual Orvex::Presentation::IPresenter<IDropdownView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

}  // namespace VNT::UI
