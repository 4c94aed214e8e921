#pragma once
// The event system: which object is selected, which module turns raw input into pointer events,
// and the front-to-back raycast through every enabled raycaster.
//
//   auto system = root->AddComponent<EventSystem>();   // becomes EventSystem::current()
//   root->AddComponent<PointerInputModule>();
//   system->SetPixelDragThreshold(10);
//
// The most recently enabled event system is current; input reaches only the current one and only
// while it and its input module are enabled (switching the module off stops pointer events while
// polled input goes on). Selection: SetSelectedGameObject sends OnDeselect to the old object, then
// OnSelect to the new one; a call made from inside those handlers is ignored. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class PointerInputModule;

class EventSystem : public Component {
 public:
  EventSystem() = default;
  EventSystem(const EventSystem& other);
  ~EventSystem() override;

  static EventSystem* current();
  // The current system's module when both are enabled, else null.
  static PointerInputModule* CurrentInputModule();

  // ---- Settings ----------------------------------------------------------------------------------
  int pixelDragThreshold() const noexcept { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }
  bool sendNavigationEvents() const noexcept { return sendNavigationEvents_; }
  void SetSendNavigationEvents(bool send) { sendNavigationEvents_ = send; }
  // Selected when the system starts.
  std::shared_ptr<GameObject> firstSelectedGameObject;

  // ---- Selection ---------------------------------------------------------------------------------
  GameObject* currentSelectedGameObject() const;
  bool alreadySelecting() const noexcept { return selecting_; }
  void SetSelectedGameObject(GameObject* selected);
  void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);

  // ---- Modules and raycasts ----------------------------------------------------------------------
  PointerInputModule* currentInputModule() const;
  // Finds the input module on this object again (after one was added, removed or re-enabled).
  void UpdateModules();
  // Every hit under eventData.position from every enabled raycaster, front-most first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const;
  // True when `pointerId` is over an object that takes pointer events.
  bool IsPointerOverGameObject(int pointerId = -1) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  int pixelDragThreshold_ = 10;
  bool sendNavigationEvents_ = true;
  bool selecting_ = false;
  std::weak_ptr<GameObject> selected_;
  std::weak_ptr<PointerInputModule> module_;
};

}  // namespace Engine
