/*
 * Copies a progress bar's fill to a set of border images. Awake schedules one copy for the end of
 * the frame and subscribes to later changes; OnDestroy removes the subscription.
 */
#include "framework/ui/progress/UIProgressBarBorderView.h"

#include <memory>

#include "framework/core/platform/CallbackExtensions.h"

namespace Orvex::UI {

void UIProgressBarBorderView::Awake() {
  UIComponent::Awake();
  auto self = SharedAs<UIProgressBarBorderView>();
  std::weak_ptr<UIProgressBarBorderView> weak = self;
  StartCoroutine(Core::Extensions::RunAtEndOfFrame(self, [weak] {
    auto view = weak.lock();
    if (!view || view->isNullOrDestroyed()) return;
    // Read from the image itself, so this also picks up a fill that was set without raising the
    // event.
    auto* bar = view->_progressBar.get();
    if (bar && bar->fill) view->SetFill(bar->fill->fillAmount());
  }));
  if (auto* bar = _progressBar.get()) {
    handler_ = bar->OnValueChanged.Add([weak](float p) {
      if (auto view = weak.lock(); view && !view->isNullOrDestroyed()) view->SetFill(p);
    });
    // Tells OnDestroy that handler_ came from a real subscription; without a bar there is none to
    // remove.
    subscribed_ = true;
  }
}

void UIProgressBarBorderView::OnDestroy() {
  UIComponent::OnDestroy();
  if (auto* bar = _progressBar.get(); bar && subscribed_) bar->OnValueChanged.Remove(handler_);
  subscribed_ = false;
}

void UIProgressBarBorderView::SetFill(float amount) {
  for (auto& image : _borderImageViews)
    if (auto* view = image.get()) view->SetFillAmount(amount);
}

}  // namespace Orvex::UI
