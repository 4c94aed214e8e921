#pragma once
// Delivering one event to a handler component of an object, or of the nearest object up its chain.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(object, data, &IPointerClickHandler::OnPointerClick);
//   GameObject* handler = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
//
// A component handles an event when it implements the interface and is active and enabled; every
// such component of the object receives it, in component order. A handler's failure is logged with
// the component as context and delivery goes on. Main thread only.
#include <exception>
#include <memory>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"

namespace Engine::ExecuteEvents {

template <class Handler>
bool CanHandle(const GameObject* object) {
  if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) return false;
  for (const auto& component : object->Components())
    if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
  return false;
}

// Calls `method` on every handler of `object`; true when there was one.
template <class Handler, class Data>
bool Execute(GameObject* object, Data& data, void (Handler::*method)(Data&)) {
  if (!CanHandle<Handler>(object)) return false;
  const auto components = object->Components();  // a handler may add or remove components
  for (const auto& component : components) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (!handler || component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
    try {
      (handler->*method)(data);
    } catch (...) {
      Console::LogException(std::current_exception(), component.get());
    }
  }
  return true;
}

template <class Handler, class Data>
bool Execute(const std::shared_ptr<GameObject>& object, Data& data, void (Handler::*method)(Data&)) {
  return Execute<Handler>(object.get(), data, method);
}

// The nearest object from `object` up its parent chain that can handle Handler, or null.
template <class Handler>
std::shared_ptr<GameObject> GetEventHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->Parent())
    if (CanHandle<Handler>(o)) return o->SharedAs<GameObject>();
  return nullptr;
}

// Delivers to GetEventHandler's object and returns it (null when none handles it).
template <class Handler, class Data>
std::shared_ptr<GameObject> ExecuteHierarchy(GameObject* object, Data& data, void (Handler::*method)(Data&)) {
  auto handler = GetEventHandler<Handler>(object);
  if (handler) Execute<Handler>(handler.get(), data, method);
  return handler;
}

}  // namespace Engine::ExecuteEvents
