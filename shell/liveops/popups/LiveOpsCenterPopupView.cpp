/*
 * Fills the popup's designer parts one call at a time. Each operation resolves its own part, skips
 * the step when that is unset and returns the same view, so a chain carries on past a missing
 * part.
 */
#include "shell/liveops/popups/LiveOpsCenterPopupView.h"

#include <exception>

#include "shell/liveops/popups/LiveOpsPopupArguments.h"
#include "engine/core/GameObject.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/core/foundation/Log.h"

namespace VNT::LiveOps {

LiveOpsCenterPopupView& LiveOpsCenterPopupView::WithTitle(std::string title) {
  if (auto* text = _titleTextView.get()) text->SetText(std::move(title));
  return *this;
}

LiveOpsCenterPopupView& LiveOpsCenterPopupView::WithMessage(std::string message) {
  if (auto* text = _descriptionTextView.get()) text->SetText(std::move(message));
  return *this;
}

LiveOpsCenterPopupView& LiveOpsCenterPopupView::WithConfirmButtonText(std::string title) {
  // Read before the move below, after which the content of title can't be relied on.
  const bool hasTitle = !title.empty();
  if (auto* text = _ctaTextView.get()) text->SetText(std::move(title));
  if (!hasTitle)
    if (auto* button = _ctaButton.get())
      if (auto* object = button->GetGameObject()) object->SetActive(false);
  return *this;
}

LiveOpsCenterPopupView& LiveOpsCenterPopupView::WithConfirmButtonColor(std::string buttonColor) {
  // Empty when the text names no colour; the button then keeps its style and nothing is logged.
  const auto color = TryParseButtonColor(buttonColor);
  auto* button = _ctaButton.get();
  if (!color || !button) return *this;
  // The colour comes from the template: one the designers gave the button no style for must not
  // break the popup.
  try {
    button->SetStyle(*color);
  } catch (const std::exception& failure) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The popup's confirm button has no " + std::string(Orvex::Core::EnumName(*color)) +
                                " style; its colour stays: " + failure.what(),
                            this);
  }
  return *this;
}

LiveOpsCenterPopupView& LiveOpsCenterPopupView::WithConfirmButtonAction(std::function<void()> action) {
  // Adds to the listeners already there, so two calls run both actions on one click. The inner
  // test matters because calling an empty std::function throws.
  if (auto* button = _ctaButton.get()) button->onClick.Add([action = std::move(action)] {
      if (action) action();
    });
  return *this;
}

LiveOpsCenterPopupView& LiveOpsCenterPopupView::Dismiss() {
  if (auto* object = GetGameObject()) Engine::Destroy(object);
  return *this;
}

}  // namespace VNT::LiveOps
