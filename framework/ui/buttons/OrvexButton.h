#pragma once
// The framework's general-purpose button: a UIButton with a fixed palette of colour styles, an
// optional title, an optional busy spinner and two canvas groups (the whole button, its content).
//
//   button->SetColor(OrvexButton::ButtonColor::Green);   // background and title from the palette
//   button->SetInteractable(false);                      // grey background, engine flag off
//   button->ShowIndicator();                             // busy: content hidden, spinner shown
//
// The palette is looked up by colour (first entry wins). The enabled look is always _defaultColor
// and the disabled look always Gray, so enabling again undoes a SetColor made in between; the
// title's colour is only touched by SetColor. With _hasCustomStyle every colour operation does
// nothing and the look is left to the designer. A colour without a palette entry changes nothing.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "framework/ui/styling/TextColorStyleDefinition.h"

namespace Orvex::UI {

class OrvexButton : public UIButton {
 public:
  enum class ButtonColor : int32_t { Gray = 0, Green = 1, Yellow = 2, LightBlue = 3, DarkBlue = 4, Red = 5, Blue = 6 };

  // One palette entry.
  struct StyleData {
    ButtonColor color = ButtonColor::Gray;
    std::shared_ptr<SpriteStyleDefinition> definition;
    std::shared_ptr<TextColorStyleDefinition> textColorStyleDefinition;
  };

  Engine::CanvasGroup* rootCanvasGroup() const { return _rootCanvasGroup.get(); }
  Engine::CanvasGroup* contentCanvasGroup() const { return _contentCanvasGroup.get(); }

  // The engine flag; setting it restyles the background first.
  bool interactable() const noexcept { return UIButton::interactable(); }
  void SetInteractable(bool value);

  // The enabled (_defaultColor) or disabled (Gray) background; the engine flag is left alone.
  void SetButtonInteractable(bool isInteractable);
  void SetColor(ButtonColor color);
  void SetTitle(const std::string& title);
  // Busy: the button stops taking input, its content fades out and the spinner shows.
  void ShowIndicator();
  void HideIndicator();
  void ToggleIndicator(bool isEnabled);
  void SetTitleEnabled(bool isEnabled);
  void SetIndicatorEnabled(bool isEnabled);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _rootCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<UIImageView> _backgroundImageView;
  bool _hasTitle = false;
  Engine::ComponentRef<UITextView> _titleTextView;
  bool _hasIndicator = false;
  Engine::ComponentRef<UIActivityIndicator> _indicator;
  bool _hasCustomStyle = false;
  std::vector<StyleData> _styles;
  ButtonColor _defaultColor = ButtonColor::Gray;

 private:
  const StyleData* FindStyle(ButtonColor color) const;
};

}  // namespace Orvex::UI
