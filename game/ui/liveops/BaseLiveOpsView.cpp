/*
 * Keeps the popup's content off until the shared background routine turns it on. That routine gets
 * `onDismiss` as a member pointer, so a failed load calls whichever handler is set by then.
 */
#include "game/ui/liveops/BaseLiveOpsView.h"

#include "game/ui/liveops/LiveOpsPopupBackground.h"

namespace VNT::UI {

void BaseLiveOpsView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* group = _contentCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

BaseLiveOpsView& BaseLiveOpsView::WithBackground(std::string file) {
  internal::LoadPopupBackground(*this, &BaseLiveOpsView::onDismiss, std::move(file));
  return *this;
}

void BaseLiveOpsView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  Orvex::Core::Extensions::SafeInvoke(onDismiss);
}

}  // namespace VNT::UI
