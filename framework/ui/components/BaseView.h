#pragma once
// A composite view that receives its collaborators when it wakes: the base's wake handling,
// then InjectDependencies() (every listed Constructor method with services from the container;
// nothing while the application is not playing). See UIComponent.h for the hook order.
//
//   class BalanceView : public BaseView {
//    public:
//     void Constructor(std::shared_ptr<IBalancePresenter> presenter);
//    protected:
//     void CollectInjectionMethods(Core::InjectionMethods& methods) override {
//       BaseView::CollectInjectionMethods(methods);
//       methods.Add(&BalanceView::Constructor);
//     }
//     void Awake() override {
//       BaseView::Awake();  // first: the presenter is there from here on
//       ...
//     }
//   };
#include "framework/core/container/InjectionUtils.h"
#include "framework/ui/components/UIView.h"

namespace Orvex::UI {

class BaseView : public UIView, public Core::IInjectable {
 protected:
  void Awake() override {
    UIView::Awake();
    InjectDependencies();
  }
  void InjectDependencies() { Core::InjectionUtils::HandleConstructorInjection(*this); }
};

}  // namespace Orvex::UI
