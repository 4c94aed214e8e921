/*
 * Raises an event for the link under a pointer click, and resizes a list of texts in step with the
 * height of a rectangle. The resizing is deferred: layout and render callbacks only set a dirty
 * flag, and the next LateUpdate does the work once however often the flag was set.
 */
#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/text/UITextMeshLinkFinder.h"
#include "framework/ui/text/UITextScaler.h"

namespace Orvex::UI {

void UITextMeshLinkFinder::OnPointerClick(Engine::PointerEventData& eventData) {
  auto* text = _textView.get();
  if (text == nullptr) return;
  const int index = Engine::TextGraphic::FindIntersectingLink(*text, eventData.position);
  if (index < 0 || index >= static_cast<int>(text->textInfo().linkInfo.size())) return;
  if (onLinkClicked.Count() == 0) return;
  onLinkClicked.Raise(index, text->textInfo().linkInfo[static_cast<size_t>(index)]);
}

void UITextScaler::Awake() {
  UIComponent::Awake();
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  willRenderToken_ = Engine::Canvas::willRenderCanvases().Add([this, weak] {
    // The weak pointer is tested before any member is touched, as the event may outlive the
    // component.
    if (!weak.lock()) return;
    StopWaitingForRender();
    _isMarkedAsDirty = true;
  });
}

void UITextScaler::StopWaitingForRender() {
  if (willRenderToken_) Engine::Canvas::willRenderCanvases().Remove(*willRenderToken_);
  willRenderToken_.reset();
}

void UITextScaler::OnDestroy() {
  StopWaitingForRender();
  UIComponent::OnDestroy();
}

void UITextScaler::OnRectTransformDimensionsChange() {
  UIComponent::OnRectTransformDimensionsChange();
  _isMarkedAsDirty = true;
}

void UITextScaler::LateUpdate() {
  if (!_isMarkedAsDirty) return;
  // Cleared before Compute() so that a size change raised while fonts are being set stays marked
  // for the next frame.
  _isMarkedAsDirty = false;
  Compute();
}

void UITextScaler::Compute() {
  // A zero reference height has no proportion to keep (and would divide by zero).
  if (!(_referenceHeight > 0)) return;
  ++computeCount_;
  // At height 960 with reference 1920 the factor is 0.5, so a reference size of 40 becomes 20, or
  // the range 10 to 20 with a _minSizeFactor of 0.5.
  const float factor = rectTransform().rect().height / _referenceHeight;
  for (auto& entry : _textData) {
    auto* text = entry.textView.get();
    if (text == nullptr) continue;
    const float size = factor * entry.referenceSize;
    if (entry.useMinSizeFactor) {
      text->SetEnableAutoSizing(true);
      text->SetFontSizeMin(size * _minSizeFactor);
      text->SetFontSizeMax(size);
    } else {
      text->SetFontSize(size);
      text->SetEnableAutoSizing(false);
    }
  }
}

}  // namespace Orvex::UI
