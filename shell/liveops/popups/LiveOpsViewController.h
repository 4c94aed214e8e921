#pragma once
// LiveOpsViewController<TView>: the modal screen (no presenter) of a live-ops popup, whose view is a
// BaseLiveOpsView. The marketing bridge creates it, hands it the template's dismissal and adds it to
// the stack:
//
//   controller.WithDismissHandler([context] { context->SetDismissed(); });
//   controller.view->WithTitle(title).WithConfirmButtonAction(confirm);
//   stack->Add(controller, false, mode);
//
// The view's `onDismiss`, in the order a screen meets it:
//   Awake           (after the base's listeners) the controller's Dismiss joins the view's
//                   `onDismiss`, after whatever it held
//   WithDismissHandler(h)
//                   `onDismiss` becomes h alone, replacing the Dismiss (the controller wakes when it
//                   is created, before the bridge hands it the handler); h runs at most once however
//                   many ways the popup ends (a failed background tells the view's handler and then
//                   destroys it, and the view and its screen both tell it when they go)
//   OnDestroy       the base's (RemoveListeners: the Dismiss leaves `onDismiss` again), then the
//                   view's `onDismiss` is invoked and taken off the view, unless the view was
//                   destroyed first and so has told it already: one dismissal per popup
//   Dismiss()       asks the stack to remove this screen, animated
//
// Main thread only.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/WeakGuard.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "game/ui/liveops/BaseLiveOpsView.h"

namespace VNT::LiveOps {

namespace internal {

// `handler` made to run at most once, copies included; empty stays empty.
std::function<void()> DismissOnce(std::function<void()> handler);
// Appends `dismiss` to `chain` as the link of `owner`.
void AddDismissLink(std::function<void()>& chain, const void* owner, std::function<void()> dismiss);
// Takes the link of `owner` out of `chain` again when it is the last link; anything else stays.
void RemoveDismissLink(std::function<void()>& chain, const void* owner);
// The screen's destroy step: the view's handler once, unless the view is gone (it told it then).
void DismissOnScreenDestroyed(UI::BaseLiveOpsView& view);

}  // namespace internal

template <class TView>
class LiveOpsViewController : public Orvex::Presentation::ModalViewController<TView> {
  static_assert(std::is_base_of_v<UI::BaseLiveOpsView, TView>, "a live-ops popup's view is a BaseLiveOpsView");
  using Base = Orvex::Presentation::ModalViewController<TView>;

 public:
  LiveOpsViewController& WithDismissHandler(std::function<void()> onDismiss) {
    if (this->view) this->view->onDismiss = internal::DismissOnce(std::move(onDismiss));
    return *this;
  }

  void Dismiss() {
    auto stack = this->navigationController.lock();
    if (!stack) return;
    stack->Remove(std::static_pointer_cast<Orvex::Presentation::UIViewController>(this->template SharedAs<LiveOpsViewController>()),
                  true);
  }

  void AddListeners() override {
    Base::AddListeners();
    if (!this->view) return;
    internal::AddDismissLink(this->view->onDismiss, this, [guard = Engine::WeakGuard<LiveOpsViewController>(this)] {
      if (auto self = guard.Lock()) self->Dismiss();
    });
  }

  void RemoveListeners() override {
    Base::RemoveListeners();
    if (this->view) internal::RemoveDismissLink(this->view->onDismiss, this);
  }

 protected:
  void OnDestroy() override {
    Base::OnDestroy();
    if (this->view) internal::DismissOnScreenDestroyed(*this->view);
  }
};

}  // namespace VNT::LiveOps
