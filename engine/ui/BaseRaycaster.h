#pragma once
// The base of the components that find what lies under a pointer (GraphicRaycaster does it for the
// graphics of one canvas). Enabled raycasters are listed for the event system, in the order they
// were enabled; switching one off takes its canvas out of pointer input.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class BaseRaycaster : public Component {
 public:
  // Appends the hits under eventData.position, in any order (the event system sorts them).
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;

  // The enabled raycasters, in the order they were enabled.
  static const std::vector<BaseRaycaster*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  ~BaseRaycaster() override;
};

}  // namespace Engine
