#pragma once
// A component that sets rect-transform sizes and positions during a layout rebuild. Within one
// object, self controllers (fitters: they size their own rect) run before the others (groups: they
// place their children inside their own rect); parents run before children.
namespace Engine {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Arranges its children; a chain of groups forms one layout tree rebuilt from its top group.
class ILayoutGroup : public ILayoutController {};

// Sizes its own rect (content-size and aspect-ratio fitters).
class ILayoutSelfController : public ILayoutController {};

}  // namespace Engine
