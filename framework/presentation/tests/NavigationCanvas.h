#pragma once
// The stack the route checks open screens on: "Canvas" holding "Navigation", a started
// navigation controller (the back key on) whose screens go under its "View".
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace Orvex::Presentation::Testing {

// Sets `canvas` to the new canvas; returns its navigation controller.
inline std::shared_ptr<UINavigationController> MakeNavigationCanvas(std::shared_ptr<Engine::GameObject>& canvas) {
  canvas = Engine::GameObject::Create("Canvas");
  Engine::RectTransform::GetOrAdd(*canvas);
  canvas->AddComponent<Engine::Canvas>();
  auto navigationObject = Engine::GameObject::Create("Navigation", canvas.get());
  navigationObject->SetActive(false);
  auto view = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get()))
                  .SharedAs<Engine::RectTransform>();
  auto navigation = navigationObject->AddComponent<UINavigationController>();
  navigation->SetTemplate(view, nullptr, {}, true);
  navigationObject->SetActive(true);
  return navigation;
}

}  // namespace Orvex::Presentation::Testing
