#pragma once
// A text beside a collection view with its number of items, written through a localized smart
// format with the count as its one argument after every completed reload. With `_appearOnFormat`
// the text is hidden at once when the component starts and fades in (0.2 s, in-out-sine) at each
// count; without it every count shows it at full alpha at once. Main thread.
#include <cstdint>

#include "engine/anim/Ease.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewRowCountComponent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/extensions/UITextViewExtensions.h"

namespace VNT::UI {

template <class TKey, class TModel>
class VNTBaseCollectionViewCountComponent : public Orvex::CollectionView::BaseCollectionViewRowCountComponent<TKey, TModel> {
 public:
  static constexpr float kFadeDuration = 0.2f;

  Orvex::UI::UITextView* textView() const { return _textView.get(); }
  // Screens call it when their presenter loaded nothing.
  void SetEmptyCount() { FormatCount(0); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _textView;
  Engine::LocalizedString _localizedString;
  bool _appearOnFormat = false;

 protected:
  void Start() override {
    Orvex::CollectionView::BaseCollectionViewRowCountComponent<TKey, TModel>::Start();
    if (_appearOnFormat)
      if (Orvex::UI::UITextView* text = _textView.get())
        Orvex::UI::UITextViewExtensions::FadeOut(*text, false, kFadeDuration, Engine::Ease::InOutSine, 0);
  }

  void FormatCount(std::int32_t count) override {
    Orvex::UI::UITextView* text = _textView.get();
    if (text == nullptr) return;
    text->SetText(_localizedString.GetLocalizedString({count}));
    Orvex::UI::UITextViewExtensions::FadeIn(*text, _appearOnFormat, kFadeDuration, Engine::Ease::InOutSine, 0);
  }
};

}  // namespace VNT::UI
