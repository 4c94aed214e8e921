#pragma once
// Turns raw input into pointer events for the current EventSystem (see EventSystemHandlers.h for
// the order a handler sees). One PointerEventData per pointer id; touches are pointers 0, 1, …
// and the scroll wheel is pointer -1.
//
//   press    raycast; enter; deselect when the press lands outside the selection; pointer down to
//            the nearest handler up the chain (else the nearest click handler takes the press);
//            click count (+1 when the same object is pressed again within 0.3 s); the drag handler
//            found up the chain gets initialize-potential-drag, where it may clear useDragThreshold
//   move     delta, raycast, exit/enter; a press whose pointer is `pixelDragThreshold` pixels or
//            more from its press position (any movement without the threshold) begins a drag; once
//            dragging, the pressed object, when it is not the dragged one, gets pointer up and no
//            click; then drag
//   release  the move first (if the pointer moved); pointer up; click when the object under the
//            pointer leads to the same click handler and the press is still eligible (also after a
//            drag of that same object, with `dragging` set); end drag; exit
//   scroll   to the nearest scroll handler up the chain from the object under the pointer
//   Return   submit to the selected object
// Every frame the selected object gets OnUpdateSelected. Main thread only.
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class PointerInputModule : public Component {
 public:
  static constexpr int kScrollPointerId = -1;
  static constexpr float kDoubleClickSeconds = 0.3f;

  PointerInputModule() = default;
  // Pointers in flight belong to one module; a copied object starts without them.
  PointerInputModule(const PointerInputModule& other) : Component(other) {}

  void Process(const InputEvent& event);
  void UpdateSelected();

  // The event data of a pointer seen before, or null.
  PointerEventData* GetPointerEventData(int pointerId) const;
  bool IsPointerOverGameObject(int pointerId) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  PointerEventData& DataFor(int pointerId);
  void Raycast(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, const std::shared_ptr<GameObject>& newEnter);
  void Press(PointerEventData& data);
  void Move(PointerEventData& data, Vector2 position);
  void ProcessDrag(PointerEventData& data);
  void Release(PointerEventData& data);
  void Scroll(PointerEventData& data);
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);

  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  std::map<int, bool> pressed_;
};

}  // namespace Engine
