#pragma once
// What a router can tell before routing: whether a view type has a route definition. A route to a
// type without one opens nothing and calls nothing back, so a caller that waits for the screen's
// "onComplete" asks first. Routers that do not implement it (test recorders) route every type.
#include "engine/base/TypeName.h"

namespace Orvex::Presentation {

class IRouter;

class IRouteAvailability {
 public:
  virtual ~IRouteAvailability() = default;
  virtual bool HasRouteToViewType(Engine::TypeId viewType) const = 0;
};

// False only for a router that knows it has no route to `viewType`.
bool CanRouteToViewType(const IRouter& router, Engine::TypeId viewType);

}  // namespace Orvex::Presentation
