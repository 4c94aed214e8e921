/*
 * Finds the RectTransform through the game object the component belongs to.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* UIBehaviour::rectTransform() const { return RectTransform::Of(GetGameObject()); }

}  // namespace Engine
