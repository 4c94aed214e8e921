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
// A currency button (ConfigureAsCurrency) checks the spend on every click before its action: short
// of a purchasable currency it routes to INotEnoughCurrencyView with {"currency"}; short of another
// it shows a Low toast with the shortfall; with enough it runs the action at once, or after a High
// confirmation alert when the currency asks for one (only once the alert's dismissal completed).
// The balance is read from the cache's "Balance" at each click, so a button woken before the
// balances were cached, or kept across a restart that emptied the cache, checks against the current
// ones; a currency without a balance logs an error and runs and shows nothing. Other click
// listeners run as usual; the check gates only the currency action. Main thread only.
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

namespace VNT::UI {

class BaseButton : public Orvex::UI::UIButton, public Orvex::Core::IInjectable {
 public:
  // Numbered as the alert buttons' colours (AlertViewButtonColor), plus DarkGray.
  enum class ButtonColor : int32_t { Gray = 0, Green = 1, Orange = 2, LightBlue = 3, DarkBlue = 4, Red = 5, Blue = 6, DarkGray = 7 };

  enum class OnClickValidation : int32_t { None = 0, Currency = 1 };

  struct StyleData {
    ButtonColor color = ButtonColor::Gray;
    std::shared_ptr<Orvex::UI::SpriteStyleDefinition> definition;
  };

  using ArgumentsFunc = std::function<std::vector<Engine::FormatArg>()>;
  static constexpr const char* kNonInteractableToastId = "BaseButton";

  // Injection: stores the bus and subscribes the button to it (subclasses receive their messages so).
  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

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
  // Makes this a currency button; with formatAmount the title is SetTitleWithFormat of the amount in
  // the currency definition's format. May be called again to change currency, price and action.
  void ConfigureAsCurrency(std::int64_t currencyId, std::int64_t amount, std::function<void()> onCurrencyClick,
                           bool formatAmount);
  OnClickValidation validation() const { return _validation; }
  std::int64_t currencyId() const { return _currencyId; }
  std::int64_t amount() const { return _amount; }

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

 protected:
  void Awake() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&BaseButton::Constructor);
  }

  void OnDestroy() override;
  // The check of a currency button; see the header comment.
  void HandleCurrencyValidation();

  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  std::function<void()> _onCurrencyClick;
  OnClickValidation _validation = OnClickValidation::None;
  std::int64_t _currencyId = -1;
  std::int64_t _amount = 0;

 private:
  void ApplyBackground(ButtonColor color);
  void HandleClick();
  std::string InstanceIdText() const;

  Engine::Event<>::Token _clickToken = 0;
  bool _clickAdded = false;
};

}  // namespace VNT::UI
