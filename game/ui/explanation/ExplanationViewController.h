#pragma once
// The screen of an explanation: starts its view's ConfigureAsync when the view has loaded and plays
// the appear animation once, when the later of two moments comes: the configuration completing,
// or the screen's first appearance (ViewWillAppear while hasAppearedBefore is false). Later
// appearances do not replay it.
//
//   class QuickGameExplanationViewController
//       : public ExplanationViewController<QuickGameExplanationView, IQuickGameExplanationView,
//                                          QuickGameExplanationPresenter> {};
//
// A failure of the configuration is logged (as an unobserved task failure) and the animation then
// never plays. The completion holds the screen weakly: once it is destroyed nothing runs.
// Main thread only.
#include <memory>

#include "framework/presentation/screens/ViewController.h"
#include "game/ui/explanation/ExplanationView.h"

namespace VNT::UI {

template <class TView, class TViewInterface, class TPresenter>
class ExplanationViewController : public Orvex::Presentation::ViewController<TView, TViewInterface, TPresenter> {
  using Base = Orvex::Presentation::ViewController<TView, TViewInterface, TPresenter>;

 public:
  void ViewDidLoad() override {
    Base::ViewDidLoad();
    if (!this->view) return;
    std::weak_ptr<ExplanationViewController> weak = this->template SharedAs<ExplanationViewController>();
    this->view
        ->ConfigureAsync([weak] {
          if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnConfigureCompleted();
        })
        .Forget();
  }
  void ViewWillAppear(bool animated) override {
    Base::ViewWillAppear(animated);
    _willAppear = true;
    if (!this->hasAppearedBefore()) Appear();
  }

  bool _willAppear = false;
  bool _didConfigure = false;

 protected:
  ExplanationViewController() = default;

 private:
  void HandleOnConfigureCompleted() {
    _didConfigure = true;
    Appear();
  }
  void Appear() {
    if (_willAppear && _didConfigure && this->view) this->view->PlayAppear();
  }
};

}  // namespace VNT::UI
