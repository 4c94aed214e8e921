#pragma once
// A tooltip bubble: a text with a pointer, placed above a target in the lower half of the screen
// (bottom pointer) and below one in the upper half (top pointer), left-aligned, centred or
// right-aligned with it by the third of the screen the target is in. It is open exactly while its
// canvas group is interactable; a touch outside it, or the back key with the pointer outside,
// closes it with the standard fade.
//
//   view->SetText("Stamina").SetTargetRectTransform(target);
//   view->Show();                       // laid out, placed and opened at the end of the frame
//
// Per frame while open: Update re-makes a per-frame dynamic text and checks the input; LateUpdate
// follows a moving target when per-frame updates are on. OnEnable forgets the dynamic text and
// turns per-frame updates off. A target destroyed meanwhile counts as none. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/contracts/ITooltipView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"

namespace Orvex::UI {

class UITooltipView : public UIView, public Presentation::ITooltipView {
 public:
  enum class ScreenAlignment : std::int32_t { Left = 0, Middle = 1, Right = 2, Top = 3, Bottom = 4 };

  UITooltipView& SetText(const std::string& text) override;
  UITooltipView& SetText(const Engine::LocalizedString& localizedString) override;
  UITooltipView& SetTargetRectTransform(std::shared_ptr<Engine::RectTransform> target) override;
  void Show() override;
  UITooltipView& SetDynamicText(std::shared_ptr<Presentation::TooltipCallbackEvent> dynamicCallback,
                                bool shouldUpdateEveryFrame) override;

  void Open(bool animated);
  void Close(bool animated);
  void Hide();
  void SetTarget(std::shared_ptr<Engine::RectTransform> target);

  bool isOpen() const;
  // The target, or null when none is set or it was destroyed.
  std::shared_ptr<Engine::RectTransform> targetRectTransform() const { return target(); }
  const std::optional<Engine::LocalizedString>& localization() const noexcept { return _localization; }
  // (horizontal, vertical) third and half of the screen the target is in.
  static std::pair<ScreenAlignment, ScreenAlignment> GetScreenSections(const Engine::RectTransform& target);
  // Places the bubble and its pointers at the target; nothing without one.
  void UpdatePosition();

  // Editor data.
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  Engine::ComponentRef<Engine::RectTransform> _container;
  Engine::ComponentRef<Engine::RectTransform> _pointerTopRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _pointerBottomRectTransform;
  Engine::ComponentRef<UITextView> _textView;
  int _pointerOffset = 30;

  static constexpr int _screenWidthDivider = 2;
  static constexpr int _screenSections = 3;

 protected:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void ProduceDynamicText();
  void CheckForClosing();
  std::shared_ptr<Engine::RectTransform> target() const;

  bool _shouldUpdateEveryFrame = true;
  bool _isOpening = false;
  std::weak_ptr<Engine::RectTransform> _targetRectTransform;
  std::shared_ptr<Presentation::TooltipCallbackEvent> _dynamicCallback;
  std::optional<Engine::LocalizedString> _localization;
};

}  // namespace Orvex::UI
