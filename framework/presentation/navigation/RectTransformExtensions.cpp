#include "framework/presentation/navigation/RectTransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvex::Presentation::RectTransformExtensions {

void Embed(Engine::RectTransform& child, Engine::RectTransform& parent) {
  child.SetAnchorMin({0, 0});
  child.SetAnchorMax({1, 1});
  child.SetPivot({0.5f, 0.5f});
  child.SetAnchoredPosition({0, 0});
  child.SetSizeDelta(parent.sizeDelta());
  // Re-parenting keeps the local placement (the world position does not stay).
  child.GetGameObject()->SetParent(parent.GetGameObject());
  child.SetOffsetMin({0, 0});
  child.SetOffsetMax({0, 0});
}

}  // namespace Orvex::Presentation::RectTransformExtensions
