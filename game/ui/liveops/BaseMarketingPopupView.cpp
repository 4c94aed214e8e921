/*
 * Runs the shared background routine with `_onClose` as its handler member. The handler is looked
 * up only when a load fails, so one set after WithBackground but before the failure still gets
 * called.
 */
#include "game/ui/liveops/BaseMarketingPopupView.h"

#include "game/ui/liveops/LiveOpsPopupBackground.h"

namespace VNT::UI {

void BaseMarketingPopupView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* group = _contentCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

BaseMarketingPopupView& BaseMarketingPopupView::WithBackground(std::string file) {
  internal::LoadPopupBackground(*this, &BaseMarketingPopupView::_onClose, std::move(file));
  return *this;
}

void BaseMarketingPopupView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  Orvex::Core::Extensions::SafeInvoke(_onClose);
}

}  // namespace VNT::UI
