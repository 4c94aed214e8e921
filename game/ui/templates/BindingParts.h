#pragma once
// The bound parts of screen templates: a component under a bindable view that one binding asset
// writes each model into, as the editor's binding components pair them.
#include <memory>

#include "engine/core/GameObject.h"
#include "framework/ui/components/UITextView.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::UI::Templates {

// A bindable view as a template made in code fills it: its list of binding components is the
// editor's data, filled before the view wakes.
template <class TView>
class MadeBindable final : public TView {
 public:
  using TView::_bindings;
};

// A bindable view of type `TView` named `name` under `parent`, to hand to `Bound`.
template <class TView>
MadeBindable<TView>* Bindable(const char* name, Engine::GameObject* parent) {
  return Part(name, parent)->template AddComponent<MadeBindable<TView>>().get();
}

// A `TComponent` named `name` under `parent`, written by a new `TBinding` through a `TWrapper`
// appended to `view`'s bindings (the view binds it with every model it gets).
template <class TWrapper, class TBinding, class TComponent, class TView>
TComponent* Bound(const char* name, Engine::GameObject* parent, MadeBindable<TView>& view) {
  auto object = Part(name, parent);
  auto component = object->template AddComponent<TComponent>();
  auto wrapper = object->template AddComponent<TWrapper>();
  wrapper->component = component;
  wrapper->binding = std::make_shared<TBinding>();
  view._bindings.push_back(wrapper);
  return component.get();
}

// The common case: a text.
template <class TWrapper, class TBinding, class TView>
Orvex::UI::UITextView* BoundText(const char* name, Engine::GameObject* parent, MadeBindable<TView>& view) {
  return Bound<TWrapper, TBinding, Orvex::UI::UITextView>(name, parent, view);
}

}  // namespace VNT::UI::Templates
