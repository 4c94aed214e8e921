#pragma once
// The toolkit's grid layout with the framework's rectTransform() accessor (looked up on every
// access; InvalidCastException when the object has none).
#include "engine/ui/GridLayoutGroup.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UIGridLayoutGroup : public Engine::GridLayoutGroup {
 public:
  Engine::RectTransform& rectTransform() const { return internal::RequireRectTransform(*this); }
};

}  // namespace Orvex::UI
