#pragma once
// A selectable that raises onClick when it is clicked (or submitted with Return while selected),
// provided it is active and interactable at that moment.
#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  std::string DumpKind() const override { return "button"; }

 private:
  void Press();
};

}  // namespace Engine
