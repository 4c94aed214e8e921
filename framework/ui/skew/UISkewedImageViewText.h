#pragma once
// Lets a skewed banner size itself to its label in a layout: every layout size and the priority
// are the text view's, and computing layout input asks the text view to compute its own. The
// banner image (`_backgroundImageView`) takes no part in the sizes. Without a text view every
// size is 0. Main thread only.
#include "engine/ui/ComponentRef.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/skew/UISkewedImageView.h"

namespace Orvex::UI {

class UISkewedImageViewText : public Engine::UIBehaviour, public Engine::ILayoutElement {
 public:
  Engine::ComponentRef<UISkewedImageView> _backgroundImageView;
  Engine::ComponentRef<UITextView> _textView;

  void CalculateLayoutInputHorizontal() override {
    if (UITextView* t = _textView.get()) t->CalculateLayoutInputHorizontal();
  }
  void CalculateLayoutInputVertical() override {
    if (UITextView* t = _textView.get()) t->CalculateLayoutInputVertical();
  }
  float minWidth() const override { return Ask(&UITextView::minWidth); }
  float preferredWidth() const override { return Ask(&UITextView::preferredWidth); }
  float flexibleWidth() const override { return Ask(&UITextView::flexibleWidth); }
  float minHeight() const override { return Ask(&UITextView::minHeight); }
  float preferredHeight() const override { return Ask(&UITextView::preferredHeight); }
  float flexibleHeight() const override { return Ask(&UITextView::flexibleHeight); }
  int layoutPriority() const override {
    const UITextView* t = _textView.get();
    return t ? t->layoutPriority() : 0;
  }

 private:
  float Ask(float (Engine::TextGraphic::*size)() const) const {
    const UITextView* t = _textView.get();
    return t ? (t->*size)() : 0.0f;
  }
};

}  // namespace Orvex::UI
