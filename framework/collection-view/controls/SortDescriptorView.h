#pragma once
// One sort button of a sort header: the rule it asks for, its tap target and its direction arrow.
// `ascending` is the button's current direction (not saved); the arrow points up (180°) for
// ascending and down (0°) for descending while the button is the header's active one. Main thread
// only.
#include <memory>

#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/SortDescriptorDefinition.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UIImageView.h"

namespace Orvex::CollectionView {

template <class T>
class SortDescriptorView : public UI::UIComponent {
 public:
  // Shows the arrow for a direction (an absolute rotation) and takes the direction.
  void SetEnabled(bool isAscending) {
    SetArrowShown(true);
    if (UI::UIImageView* arrow = indicator.get()) arrow->rectTransform().SetLocalEulerAngles({0, 0, isAscending ? 180.0f : 0.0f});
    ascending = isAscending;
  }

  void SetArrowShown(bool shown) {
    if (UI::UIImageView* arrow = indicator.get()) {
      if (Engine::GameObject* object = arrow->GetGameObject()) object->SetActive(shown);
    }
  }

  // Editor validation: missing references are taken from the view's own object (the button) and
  // from it or below it (the first image).
  void OnValidate() {
    Engine::GameObject* object = GetGameObject();
    if (object == nullptr || (button.get() != nullptr && indicator.get() != nullptr)) return;
    button = object->GetComponent<UI::UIButton>().get();
    indicator = object->GetComponentInChildren<UI::UIImageView>(true).get();
  }

  bool ascending = true;
  // Editor data: "Views", then "Definition".
  Engine::ComponentRef<UI::UIButton> button;
  Engine::ComponentRef<UI::UIImageView> indicator;
  std::shared_ptr<SortDescriptorDefinition<T>> definition;
};

}  // namespace Orvex::CollectionView
