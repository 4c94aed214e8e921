#pragma once
// TextBinding<TViewModel>: the binding asset base of texts on a UITextView. A feature binding
// overrides Bind and either sets the text itself or picks one of its localized strings by the
// model and calls FormatString with the model's values:
//
//   void Bind(std::shared_ptr<UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) override {
//     const Engine::FormatArg week = model->week;
//     FormatString(*view, model->isPlayOff ? _playOffText : _seasonText, std::span(&week, 1));
//   }
//
// FormatString looks the string up in the current language (synchronously) and formats it with
// the arguments (by position), only while the application is playing; in the editor's edit mode
// the text stays as it is. Lookup and formatting errors reach the caller. Abstract. Main thread.
#include <span>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class TextBinding : public BaseBinding<UI::UITextView, TViewModel> {
 protected:
  TextBinding() = default;
  explicit TextBinding(std::string name) : BaseBinding<UI::UITextView, TViewModel>(std::move(name)) {}

  void FormatString(UI::UITextView& view, const Engine::LocalizedString& localization,
                    std::span<const Engine::FormatArg> parameters) {
    if (!Engine::Application::isPlaying()) return;
    view.SetText(localization.GetLocalizedString(parameters));
  }
};

}  // namespace Orvex::Presentation
