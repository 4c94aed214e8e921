#pragma once
// One item of the navigation bar: a button with its own canvas (front or back sorting), a canvas
// group (its transparency while it is in front but hidden) and appear/disappear animations.
//
//   Show(animated)   completes a playing disappear animation; nothing more when Visible; else
//                    Visible and the appear animation plays (completed at once unless animated)
//   Hide(animated)   the mirror image with the disappear animation
//   SendToFront(u)   canvas overrides sorting, layer `definition.foregroundLayer`, order 100; a
//                    Hidden item becomes opaque; the button's interactable switch = u
//   SendToBack()     canvas inherits sorting again, layer `definition.defaultLayer`, order 1; a
//                    Hidden item becomes transparent again; the button interactable
// The visibility state (Unknown until the first Show or Hide) and the layering are independent.
// Waking: the component's wake step, then method injection on the item. Main thread.
#include <cstdint>
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/navigation/UINavigationBarItemDefinition.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

class UINavigationBarItem : public UI::UIComponent, public Core::IInjectable {
 public:
  enum class State : std::int32_t { Unknown = 0, Visible = 1, Hidden = 2 };

  const std::shared_ptr<UINavigationBarItemDefinition>& definition() const noexcept { return _definition; }
  void SetDefinition(std::shared_ptr<UINavigationBarItemDefinition> definition) { _definition = std::move(definition); }
  State state() const noexcept { return _state; }
  // The click event of the item's button.
  Engine::Event<>& onClick() { return _button->onClick; }
  const std::shared_ptr<UI::UIButton>& button() const noexcept { return _button; }

  virtual void Hide(bool animated);
  virtual void Show(bool animated);
  void SendToFront(bool userInteractionEnabled);
  void SendToBack();

  // Template parts.
  void SetParts(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> canvasGroup,
                std::shared_ptr<UI::UIButton> button, std::shared_ptr<Engine::IAnimationSequenceController> appear,
                std::shared_ptr<Engine::IAnimationSequenceController> disappear);

 protected:
  void Awake() override;

  std::shared_ptr<Engine::Canvas> _canvas;
  std::shared_ptr<Engine::CanvasGroup> _canvasGroup;
  std::shared_ptr<UI::UIButton> _button;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearAnimation;

 private:
  State _state = State::Unknown;
  std::shared_ptr<UINavigationBarItemDefinition> _definition;
};

}  // namespace Orvex::Presentation
