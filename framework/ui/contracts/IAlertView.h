#pragma once
// The builder interface of an alert dialog. A sender publishes a DisplayAlertMessage; the alert
// screen runs its builder on this view when it loads. The adding and setting operations return the
// same view so that a builder can chain them:
//
//   alert.SetTitle("Delete?").AddText("This cannot be undone.", 32.0f)
//        .AddButton(AlertViewButtonColor::Red, "Delete", [](IAlertView& a, auto) { a.Dismiss({}); });
//
// Overloads taking a LocalizedString look the text up in the current language (formatted with the
// arguments when some are given); those taking a std::string show it unchanged. A button's
// completion runs at the end of the frame in which it was tapped. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/contracts/AlertViewButtonColor.h"
#include "framework/ui/contracts/IView.h"

namespace Engine {
class FormatArg;
class LocalizedString;
class Sprite;
}  // namespace Engine

namespace Orvex::UI {
class UIButton;
}

namespace Orvex::Presentation {

class IAlertView : public virtual IView {
 public:
  using ButtonCompletion = std::function<void(IAlertView& alert, std::shared_ptr<UI::UIButton> button)>;

  virtual IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>& args) = 0;
  virtual IAlertView& SetTitle(const std::string& title) = 0;
  // Whether a tap on the background closes the alert.
  virtual IAlertView& SetTapToClose(bool tapToCloseEnabled) = 0;
  virtual IAlertView& AddText(const Engine::LocalizedString& text, float fontSize,
                              const std::vector<Engine::FormatArg>& args) = 0;
  virtual IAlertView& AddText(const std::string& text, float fontSize) = 0;
  virtual IAlertView& AddImage(std::shared_ptr<Engine::Sprite> sprite) = 0;
  // Every change of the field's text calls `onTextChanged` with the new text; `multiline` makes its
  // texts wrap and align to the top left.
  virtual IAlertView& AddInputField(const Engine::LocalizedString& placeholder, const std::string& text,
                                    std::function<void(const std::string&)> onTextChanged, int32_t characterLimit,
                                    int32_t preferredHeight, bool multiline) = 0;
  virtual IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& title,
                                ButtonCompletion completion) = 0;
  virtual IAlertView& AddButton(AlertViewButtonColor color, const std::string& title, ButtonCompletion completion) = 0;
  virtual IAlertView& SetHideCloseButton(bool hidden) = 0;
  // The same switch as SetTapToClose.
  virtual IAlertView& SetBackgroundDismissComponent(bool isEnabled) = 0;
  // Runs the alert's completion (SetOnComplete), then removes the alert screen; `completion` runs
  // when the removal has finished.
  virtual void Dismiss(std::function<void()> completion) = 0;
  // Runs on a background tap (while that closing is on), on the close button and by Dismiss; a later
  // call replaces it.
  virtual void SetOnComplete(std::function<void()> completion) = 0;
  virtual void SetUserInteractionEnabled(bool isEnabled) = 0;
  // Shows or hides the busy indicator of a button added by AddButton; any other button is left alone.
  virtual void SetButtonLoading(bool isLoading, std::shared_ptr<UI::UIButton> button) = 0;
};

}  // namespace Orvex::Presentation
