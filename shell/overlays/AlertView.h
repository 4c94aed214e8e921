#pragma once
// The game's one general-purpose modal dialog: a title, texts, pictures and input fields in call
// order under the content container, a row of game buttons, a close button and a darkened
// background. Features never hold it: they publish DisplayAlertMessage, and the alert screen
// (AlertViewController) runs the message's builder on this view once, when it has loaded.
//
// Closing: SetOnComplete's callback (the last one set) runs on a background tap while tap-to-close
// is on, on the close button, and first thing in Dismiss, which then raises onDismiss with its
// completion; the screen removes itself and runs that completion after the removal. The back key
// (when the request allows it) removes the screen without the callback. A button's completion runs
// at the end of the frame of its click, with this view and the clicked button; the dialog never
// closes by itself. When the view is destroyed it lets go of every callback it holds, so whatever a
// builder captured is released with the screen. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/overlays/DialogView.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/contracts/IAlertView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/presentation/navigation/UINavigationController.h"  // complete for the dismiss component's injection
#include "framework/presentation/dismiss/BackgroundDismissComponent.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shell {

class AlertView : public DialogView, public Orvex::Presentation::IAlertView {
 public:
  using IAlertView::ButtonCompletion;
  static constexpr float kButtonWidth = 320;
  static constexpr float kButtonHeight = 86;

  // ---- IAlertView ---------------------------------------------------------------------------------
  IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>& args) override;
  IAlertView& SetTitle(const std::string& title) override;
  IAlertView& SetTapToClose(bool tapToCloseEnabled) override;
  IAlertView& AddText(const Engine::LocalizedString& text, float fontSize, const std::vector<Engine::FormatArg>& args) override;
  IAlertView& AddText(const std::string& text, float fontSize) override;
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite> sprite) override;
  IAlertView& AddInputField(const Engine::LocalizedString& placeholder, const std::string& text,
                            std::function<void(const std::string&)> onTextChanged, int32_t characterLimit,
                            int32_t preferredHeight, bool multiline) override;
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor color, const Engine::LocalizedString& title,
                        ButtonCompletion completion) override;
  IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor color, const std::string& title,
                        ButtonCompletion completion) override;
  IAlertView& SetHideCloseButton(bool hidden) override;
  IAlertView& SetBackgroundDismissComponent(bool isEnabled) override;
  void Dismiss(std::function<void()> completion) override;
  void SetOnComplete(std::function<void()> completion) override;
  void SetUserInteractionEnabled(bool isEnabled) override;
  void SetButtonLoading(bool isLoading, std::shared_ptr<Orvex::UI::UIButton> button) override;

  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // Runs the closing callback when one is set.
  void HandleOnComplete();
  Engine::CanvasGroup* backgroundCanvasGroup() const { return _backgroundCanvasGroup.get(); }

  // ---- Template parts -------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> _closeButton;
  Engine::ComponentRef<Engine::RectTransform> _contentContainer;
  Engine::ComponentRef<Engine::RectTransform> _buttonContainer;
  Engine::ComponentRef<Engine::CanvasGroup> _rootCanvasGroup;
  Engine::ComponentRef<Orvex::UI::BackgroundDismissComponent> _backgroundDismissComponent;
  Engine::ComponentRef<Engine::CanvasGroup> _backgroundCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIImageView> _imageTemplate;
  Engine::ComponentRef<Orvex::UI::UITextView> _textTemplate;
  Engine::ComponentRef<VNT::UI::BaseButton> _buttonTemplate;
  Engine::ComponentRef<Engine::InputField> _inputField;

  // Raised by Dismiss with its completion; the screen listens.
  Engine::Event<std::function<void()>> onDismiss;
  std::function<void()> onComplete;

 protected:
  void OnDestroy() override;

 private:
  Engine::Event<>::Token _closeButtonToken = 0;
};

}  // namespace VNT::Shell
