#include "framework/presentation/screens/ScreenRelease.h"

#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

void ReleaseScreenObject(UIViewController& screen) {
  auto* object = screen.GetGameObject();
  if (!object || object->IsDestroyed()) return;
  // An object not made by the facility is simply destroyed.
  Engine::ContentDelivery::ReleaseInstance(object->SharedAs<Engine::GameObject>());
  if (!object->IsDestroyed()) Engine::Destroy(object);
}

}  // namespace Orvex::Presentation
