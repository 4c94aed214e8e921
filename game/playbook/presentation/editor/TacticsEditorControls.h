#pragma once
// The controls of the tactics editors.
//
//   TacticSliderView       the focus slider with a step button on each side: left Deduct(1), right
//                          Add(1). A step changes the value through the slider (clamped, event
//                          raised) and refreshes its own button; the silent setter the bindings use
//                          refreshes both (left interactable above the minimum, right below the
//                          maximum)
//   TacticStepperView      a stepper that wraps: above max becomes min, below min becomes max, also
//                          when a binding sets the index silently
//   TacticsPlayerLineView  one position's row of cards: the starters in line-up order, each card's
//                          deep-link button carrying {"player": the starter}; every other card shows
//                          no player and leaves the row's layout, which is recomputed at once
// Main thread.
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/ui/components/UISlider.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/controls/UIStepper.h"
#include "game/playbook/presentation/TacticsViewModels.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Playbook {

class TacticSliderView : public Orvex::UI::UISlider {
 public:
  void Add(float step);
  void Deduct(float step);
  void SetValueWithoutNotify(float value) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> _leftButton;
  Engine::ComponentRef<UI::BaseButton> _rightButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Token _leftToken = 0;
  Engine::Event<>::Token _rightToken = 0;
};

class TacticStepperView : public Orvex::UI::UIStepper {
 protected:
  void WillValueChange(int& index) override;
};

class TacticsPlayerLineView : public Orvex::UI::UIComponent {
 public:
  void Bind(const std::vector<TacticsLineupEntry>& entries);

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton>> _buttons;
  std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>> _bindableView;
  std::vector<Engine::ComponentRef<Engine::LayoutElement>> _playerLayoutElements;
  Engine::ComponentRef<Engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
};

}  // namespace VNT::Playbook
