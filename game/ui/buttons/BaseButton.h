#pragma once
// The game's standard button: the framework button with a background restyled from a list of colour
// styles, an optional icon, a title (optionally through a localized format), a subtitle, a busy
// indicator that hides the content, and a toast for taps while it is not interactable.
//
//   button->SetStyle(BaseButton::ButtonColor::Green);   // look and default colour
//   button->SetColor(BaseButton::ButtonColor::Red);     // look only; interactable again is green
//   button->SetInteractable(false);                     // the Gray look, engine flag off
//   button->ShowIndicator();                            // busy: content hidden, spinner on
//
// Styles are looked up by colour, the first entry of `_styles` wins; a colour without an entry is an
// InvalidOperationException naming the colour and the button (every colour a button uses, its
// default and Gray, needs one). The busy state is purely visual (canvas groups and spinner, not
// `interactable`), and is changed only while the button's own object is set active; calls on an
// inactive button are ignored. A tap while not interactable, with the toast configured, publishes a
// High toast with the fixed id "BaseButton" (shared by all buttons, so repeated taps highlight the
// toast on screen) whose text is formatted with the arguments read when the toast is built.
//
// A click action (SetClickAction) runs on a tap of an interactable button after its click validation:
// `None` always, `Currency` only when the balance of `currencyId` covers `amount` (no balance known:
// it does not run). The balances are looked up at the tap, so buttons wake without them.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"

namespace Orvex::Economy {
class IUserBalances;
}

namespace VNT::UI {

class BaseButton : public Orvex::UI::UIButton, public Orvex::Core::IInjectable {
 public:
  // Numbered as the alert buttons' colours (AlertViewButtonColor), plus DarkGray.
  enum class ButtonColor : int32_t { Gray = 0, Green = 1, Orange = 2, LightBlue = 3, DarkBlue = 4, Red = 5, Blue = 6, DarkGray = 7 };

  struct StyleData {
    ButtonColor color = ButtonColor::Gray;
    std::shared_ptr<Orvex::UI::SpriteStyleDefinition> definition;
  };

  enum class OnClickValidation : int32_t { None = 0, Currency = 1 };

  using ArgumentsFunc = std::function<std::vector<Engine::FormatArg>()>;
  static constexpr const char* kNonInteractableToastId = "BaseButton";

  // Injection: stores the bus and subscribes the button to it (subclasses receive their messages so).
  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus);
  // The balances the `Currency` validation reads; unset, the registered ones at the tap.
  void SetBalances(std::shared_ptr<Orvex::Economy::IUserBalances> balances);

  void SetClickAction(std::function<void()> action) { _clickAction = std::move(action); }
  const std::function<void()>& clickAction() const noexcept { return _clickAction; }
  // Whether a tap now would run the click action's validation successfully.
  bool PassesClickValidation() const;

  Engine::CanvasGroup* rootCanvasGroup() const { return _rootCanvasGroup.get(); }
  Engine::CanvasGroup* contentCanvasGroup() const { return _contentCanvasGroup.get(); }

  // The engine flag; setting it restyles the background first (SetButtonInteractable).
  virtual bool interactable() const { return UIButton::interactable(); }
  virtual void SetInteractable(bool value);

  // The background of _defaultColor when interactable, else of Gray; nothing else changes.
  void SetButtonInteractable(bool isInteractable);
  void SetIcon(std::shared_ptr<Engine::Sprite> icon);
  // That colour's look; _defaultColor stays.
  void SetColor(ButtonColor color);
  // That colour's look, and it becomes _defaultColor.
  void SetStyle(ButtonColor color);
  void SetTitle(const std::string& title);
  // Through the title format when _hasTitleFormat (written whether or not _hasTitle), else SetTitle.
  void SetTitleWithFormat(const std::string& title);
  void SetSubtitle(const std::string& subtitle);
  void ToggleIndicator(bool isEnabled);
  void ShowIndicator();
  void HideIndicator();
  // Record the flag and, when the element exists, switch its object on or off.
  void SetTitleEnabled(bool isEnabled);
  void SetSubtitleEnabled(bool isEnabled);
  void SetIconEnabled(bool isEnabled);
  void SetIndicatorEnabled(bool isEnabled);
  void SetNonInteractableToastLocalization(Engine::LocalizedString localization, ArgumentsFunc argumentsFunc);

  void OnPointerClick(Engine::PointerEventData& eventData) override;

  // The first style entry of that colour; InvalidOperationException when there is none.
  const StyleData& GetStyleData(ButtonColor color) const;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _rootCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIImageView> _backgroundImageView;
  bool _hasIcon = false;
  Engine::ComponentRef<Orvex::UI::UIImageView> _iconImageView;
  bool _hasTitle = false;
  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  bool _hasTitleFormat = false;
  Engine::LocalizedString _titleFormatLocalizedString;
  bool _hasSubTitle = false;
  Engine::ComponentRef<Orvex::UI::UITextView> _subTitleTextView;
  bool _hasIndicator = false;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _indicator;
  bool _hasNonInteractableToast = false;
  Engine::LocalizedString _nonInteractableLocalizedString;
  ArgumentsFunc _nonInteractableArguments;
  std::vector<StyleData> _styles;
  ButtonColor _defaultColor = ButtonColor::Gray;
  std::int64_t currencyId = 0;
  OnClickValidation clickValidation = OnClickValidation::None;
  std::int64_t amount = 0;

 protected:
  void Awake() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  std::shared_ptr<Orvex::Economy::IUserBalances> _balances;
  std::function<void()> _clickAction;

 private:
  void ApplyBackground(ButtonColor color);
};

}  // namespace VNT::UI
