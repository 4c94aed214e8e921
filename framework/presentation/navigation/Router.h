#pragma once
// The navigation service: the scene's router component, registered by the UI layer as found in
// the scene. Deep-link, screen-type and routing-request handling are added by the navigation
// layer.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"  // FindObjectOfType, for registration as found in the scene
#include "framework/presentation/navigation/IRouter.h"

namespace Orvex::Presentation {

class Router : public Engine::Component, public IRouter {};

}  // namespace Orvex::Presentation
