#pragma once
// Scaffolding for input tests: the 1000 × 2000 screen canvas of UiFixture with a raycaster, an
// event system with its input module, simulated input, and helpers that place graphics by their
// screen rectangle.
#include <memory>
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/testing/InputSimulator.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace Engine::UiTest {

class InputFixture : public UiFixture {
 protected:
  InputFixture() {
    systemObject = GameObject::Create("EventSystem");
    eventSystem = systemObject->AddComponent<EventSystem>();
    systemObject->AddComponent<PointerInputModule>();
    canvas = MakeCanvas();
    raycaster = canvas->AddComponent<GraphicRaycaster>();
    engine.RunFrames(1);  // the canvas takes the screen
  }

  // A child of `parent` occupying the screen rectangle (x, y)–(x + w, y + h), pivot at its centre.
  std::shared_ptr<GameObject> Place(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    auto object = MakeChild(parent, name);
    RectTransform& rt = RT(*object);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({w, h});
    const Vector3 parentMin = RT(parent).GetWorldCorners()[0];
    rt.SetAnchoredPosition({x + w / 2 - parentMin.x, y + h / 2 - parentMin.y});
    return object;
  }
  // The same with a Graphic, so that pointers hit it.
  std::shared_ptr<GameObject> PlaceGraphic(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    auto object = Place(parent, name, x, y, w, h);
    object->AddComponent<Graphic>();
    return object;
  }

  std::shared_ptr<GameObject> systemObject;
  std::shared_ptr<EventSystem> eventSystem;
  std::shared_ptr<GameObject> canvas;
  std::shared_ptr<GraphicRaycaster> raycaster;
  Testing::InputSimulator input;
};

}  // namespace Engine::UiTest
