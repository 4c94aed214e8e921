#pragma once
// The bases of overlay screens: modal screens that raise `onFinalize` (IOverlay) when the
// navigation stack disposes of them.
//
//   BaseOverlayViewController<TView>                          over ModalViewController<TView>
//   BaseOverlayViewController<TView, TViewInterface, TPresenter>  over the presenter modal
//
// ViewDidLoad: the base hook (the plain form's modal highlight; the presenter form only the empty
// screen hook, its modal highlights on appear), then the completion handler joins `onFinalize`
// (after handlers added earlier, such as the overlay queue's). HandleDestroy: the handlers in the
// order added, then the modal's disposal (the plain form sends its item back, then the object is
// released). Main thread.
#include "framework/presentation/screens/IOverlay.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/presentation/screens/OverlayFinalizer.h"

namespace Orvex::Presentation {

template <class TView, class TViewInterface = void, class TPresenter = void>
class BaseOverlayViewController : public ModalViewController<TView, TViewInterface, TPresenter>, public IOverlay {
  using Base = ModalViewController<TView, TViewInterface, TPresenter>;

 public:
  void ViewDidLoad() override {
    UIViewController::ViewDidLoad();
    AddCompletionHandler();
  }
  void HandleDestroy() override {
    if (_onFinalize.HasHandlers()) _onFinalize.Raise(this);
    Base::HandleDestroy();
  }
  void AddOnFinalize(FinalizeHandler handler) override { _onFinalize.Add(std::move(handler)); }
  void RemoveOnFinalize(const FinalizeHandler& handler) override { _onFinalize.Remove(handler); }

 private:
  void AddCompletionHandler() {
    std::weak_ptr<UIViewController> weak = this->template SharedAs<UIViewController>();
    _onFinalize.Add(MakeFinalizeHandler([weak] {
      if (auto self = weak.lock()) OverlayFinalizer::CompleteContext(self->context(), self.get());
    }));
  }
  OverlayFinalizer _onFinalize;
};

template <class TView>
class BaseOverlayViewController<TView, void, void> : public ModalViewController<TView>, public IOverlay {
  using Base = ModalViewController<TView>;

 public:
  void ViewDidLoad() override {
    Base::ViewDidLoad();
    std::weak_ptr<UIViewController> weak = this->template SharedAs<UIViewController>();
    _onFinalize.Add(MakeFinalizeHandler([weak] {
      if (auto self = weak.lock()) OverlayFinalizer::CompleteContext(self->context(), self.get());
    }));
  }
  void HandleDestroy() override {
    if (_onFinalize.HasHandlers()) _onFinalize.Raise(this);
    Base::HandleDestroy();
  }
  void AddOnFinalize(FinalizeHandler handler) override { _onFinalize.Add(std::move(handler)); }
  void RemoveOnFinalize(const FinalizeHandler& handler) override { _onFinalize.Remove(handler); }

 private:
  OverlayFinalizer _onFinalize;
};

}  // namespace Orvex::Presentation
