#pragma once
// What a component tells layout about the size it wants. Sizes below 0 mean "not set" (the next
// element of lower priority, or the default, answers instead; see LayoutUtility.h).
//
// The rebuild asks, for each axis in turn: CalculateLayoutInputHorizontal on every element of the
// tree children first, then the horizontal controllers parents first, then the same vertically —
// so a vertical size may depend on the width just set.
namespace Engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  // Among elements on one object, the highest priority that sets a value wins.
  virtual int layoutPriority() const = 0;
};

// An element that layout groups leave out of their arrangement when ignoreLayout() is true.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine
