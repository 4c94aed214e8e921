#pragma once
// A button of a section bar: shows its selected state by its style state (Selected or Default)
// and a larger scale. Main thread only.
#include "engine/base/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/styling/StyleBootstrap.h"

namespace Orvex::UI {

class UISectionBarButton : public Engine::Button {
 public:
  void SetSelected(bool isSelected) {
    if (auto* style = _styleBootstrap.get())
      style->ApplyStyles(isSelected ? StyleBootstrap::State::Selected : StyleBootstrap::State::Default);
    if (auto* rect = Engine::UIBehaviour::rectTransform()) rect->SetLocalScale(isSelected ? _scaleUp : _scaleNormal);
  }

  // Editor data.
  Engine::ComponentRef<StyleBootstrap> _styleBootstrap;
  Engine::Vector3 _scaleUp{1, 1, 1};
  Engine::Vector3 _scaleNormal{1, 1, 1};
};

}  // namespace Orvex::UI
