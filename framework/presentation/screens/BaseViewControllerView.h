#pragma once
// The base view of presenter-driven screens (a screen base's `View`): the IView answers feature
// presenters call when a load brought no data or failed. Both do nothing here; feature views show
// an empty or an error state.
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/ui/contracts/IView.h"

namespace Orvex::Presentation {

class BaseViewControllerView : public UIViewController::View, public virtual IView {
 public:
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

}  // namespace Orvex::Presentation
