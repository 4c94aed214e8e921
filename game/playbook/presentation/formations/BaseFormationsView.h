#pragma once
// The base of the formation drawings: `_positions`, the spot views in drawing order. Configure
// places spot view i at spot i of the definition, (drawing width × x, drawing height × y) in the
// component's own rectangle, after ConfigurePosition(platoon, position, i) has shaped it. A spot
// view without a spot (no definition, no view, or i past the definition's spots) goes to (0, 0)
// and is not shaped. Placement takes effect at once, animated or not. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIComponent.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"

namespace VNT::Playbook {

template <class TView>
class BaseFormationsView : public Orvex::UI::UIComponent {
 public:
  virtual void Configure(const FormationDefinitionPtr& formation, bool animated) {
    (void)animated;  // every caller draws at once
    const Engine::Rect drawing = rectTransform().rect();
    for (std::size_t i = 0; i < _positions.size(); ++i) {
      TView* element = _positions[i].get();
      if (Engine::IsNullOrDestroyed(element)) continue;
      Engine::RectTransform* placed = GetPositionRectTransform(*element);
      if (!placed) continue;
      if (!formation || i >= formation->positions.size()) {
        placed->SetAnchoredPosition({0, 0});
        continue;
      }
      const auto& spot = formation->positions[i];
      ConfigurePosition(formation->platoon, spot.position, static_cast<std::int32_t>(i));
      placed->SetAnchoredPosition({drawing.width * spot.coordinates.x, drawing.height * spot.coordinates.y});
    }
  }

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<TView>> _positions;

 protected:
  virtual void ConfigurePosition(Platoon platoon, Position position, std::int32_t index) = 0;
  virtual Engine::RectTransform* GetPositionRectTransform(TView& view) = 0;
};

}  // namespace VNT::Playbook
