#pragma once
// One hit of a pointer raycast: the object hit and where it ranks. EventSystem::RaycastAll sorts
// hits front-most first: higher canvas sorting order first, then greater depth (drawn later).
#include <memory>

#include "engine/base/Vector2.h"

namespace Engine {

class GameObject;
class BaseRaycaster;

struct RaycastResult {
  std::shared_ptr<GameObject> gameObject;
  BaseRaycaster* module = nullptr;
  float distance = 0;
  int index = 0;         // position in the raycaster's own hit list
  int depth = 0;         // draw order inside the canvas: greater is in front
  int sortingLayer = 0;
  int sortingOrder = 0;  // the canvas's sorting order
  Vector2 screenPosition;

  bool isValid() const noexcept { return gameObject != nullptr && module != nullptr; }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace Engine
