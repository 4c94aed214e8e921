/*
 * Converts each input event into handler calls, using a PointerEventData kept per pointer id.
 * Press, move and scroll raycast first, and press and move then update the hover chain before
 * going on to press or drag handling; a release reuses the latest raycast. A pointer's record
 * survives its release, because the next press compares itself with the previous one to count
 * clicks. Moves and releases count only between a press and its release. The EventSystem is looked
 * up on the same object at each use, and most steps that need it are skipped when it is absent.
 */
#include "engine/ui/PointerInputModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {

namespace {

// Event data holds shared pointers, which can outlast the destruction of the object they refer to;
// this turns such a pointer into null.
std::shared_ptr<GameObject> Live(const std::shared_ptr<GameObject>& object) {
  return IsNullOrDestroyed(object) ? nullptr : object;
}

// The nearest object that is `a` or an ancestor of it and also `b` or an ancestor of `b`.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->Parent())
    for (GameObject* y = b; y; y = y->Parent())
      if (x == y) return x;
  // Reached when either argument is null or the two share no ancestor; the exit and enter walks
  // then run up to the top of the hierarchy.
  return nullptr;
}

}  // namespace

void PointerInputModule::OnEnable() {
  if (auto* system = GetComponent<EventSystem>().get()) system->UpdateModules();
}

void PointerInputModule::OnDisable() {
  // Pointers in flight end without clicks: their handlers hear of the release as an exit.
  for (auto& [id, data] : pointers_) {
    HandlePointerExitAndEnter(*data, nullptr);
    // End drag goes only to a drag that really began; a mere drag candidate hears nothing.
    if (data->dragging && data->pointerDrag)
      ExecuteEvents::Execute<IEndDragHandler>(data->pointerDrag, *data, &IEndDragHandler::OnEndDrag);
  }
  pointers_.clear();
  // A finger still down at this point is forgotten, so its later moves and release are ignored
  // until it presses again.
  pressed_.clear();
}

PointerEventData* PointerInputModule::GetPointerEventData(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : found->second.get();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerEventData(pointerId);
  return data && Live(data->pointerEnter) != nullptr;
}

PointerEventData& PointerInputModule::DataFor(int pointerId) {
  // The record is held by unique_ptr, so the returned reference stays valid while other pointers
  // are added, until OnDisable clears the map.
  auto& slot = pointers_[pointerId];
  if (!slot) {
    slot = std::make_unique<PointerEventData>(GetComponent<EventSystem>().get());
    slot->pointerId = pointerId;
  }
  return *slot;
}

void PointerInputModule::Raycast(PointerEventData& data) {
  // Cleared first, so a missing EventSystem or a ray that hits nothing leaves an empty result
  // instead of the previous target. The first valid hit is taken, so the order of the list decides
  // the target.
  data.pointerCurrentRaycast.Clear();
  EventSystem* system = GetComponent<EventSystem>().get();
  if (!system) return;
  std::vector<RaycastResult> hits;
  system->RaycastAll(data, hits);
  for (auto& hit : hits)
    if (hit.isValid()) {
      data.pointerCurrentRaycast = std::move(hit);
      break;
    }
}

void PointerInputModule::Process(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown: {
      PointerEventData& data = DataFor(event.pointerId);
      data.Reset();
      data.delta = {};
      data.position = event.position;
      data.scrollDelta = {};
      pressed_[event.pointerId] = true;
      Press(data);
      break;
    }
    case InputEvent::Kind::PointerMove: {
      // An id not seen before is inserted as false here, so a move without a press is dropped.
      if (!pressed_[event.pointerId]) return;
      PointerEventData& data = DataFor(event.pointerId);
      data.Reset();
      Move(data, event.position);
      break;
    }
    case InputEvent::Kind::PointerUp: {
      if (!pressed_[event.pointerId]) return;
      PointerEventData& data = DataFor(event.pointerId);
      data.Reset();
      // Catches up with a release at a new position, so Release tests for a click against the
      // object under the final position. An unchanged position keeps the earlier raycast.
      if (!Vector2::Exactly(event.position, data.position)) Move(data, event.position);
      pressed_[event.pointerId] = false;
      Release(data);
      break;
    }
    case InputEvent::Kind::Scroll: {
      // Scrolling has its own record, so it leaves the position, press and hover state of the
      // touches alone.
      PointerEventData& data = DataFor(kScrollPointerId);
      data.Reset();
      data.delta = event.position - data.position;
      data.position = event.position;
      data.scrollDelta = event.scrollDelta;
      Scroll(data);
      break;
    }
    case InputEvent::Kind::KeyDown: {
      if (event.key != KeyCode::Return && event.key != KeyCode::KeypadEnter) return;
      EventSystem* system = GetComponent<EventSystem>().get();
      if (!system) return;
      BaseEventData data(system);
      ExecuteEvents::Execute<ISubmitHandler>(system->currentSelectedGameObject(), data, &ISubmitHandler::OnSubmit);
      break;
    }
    case InputEvent::Kind::KeyUp:
    case InputEvent::Kind::Text: break;
  }
}

void PointerInputModule::UpdateSelected() {
  EventSystem* system = GetComponent<EventSystem>().get();
  if (!system) return;
  BaseEventData data(system);
  ExecuteEvents::Execute<IUpdateSelectedHandler>(system->currentSelectedGameObject(), data,
                                                 &IUpdateSelectedHandler::OnUpdateSelected);
}

// Sends exits from the old object upwards, then enters from the new one upwards, both stopping
// below the common ancestor. Going from a button to a label in the same panel exits the button and
// enters the label, while the panel hears nothing.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, const std::shared_ptr<GameObject>& newEnter) {
  const auto currentEnter = Live(data.pointerEnter);
  // With no new target, or with the old one destroyed, the ancestor walk cannot be used, so
  // everything recorded as hovered gets an exit.
  if (!newEnter || !currentEnter) {
    // Iterates over a copy, so a handler that changes the hovered list cannot disturb the loop.
    const auto hovered = data.hovered;
    for (const auto& object : hovered)
      ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (currentEnter == newEnter) return;

  GameObject* commonRoot = CommonRoot(currentEnter.get(), newEnter.get());
  for (GameObject* o = currentEnter.get(); o && o != commonRoot; o = o->Parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
    std::erase_if(data.hovered, [o](const std::shared_ptr<GameObject>& h) { return h.get() == o; });
  }
  // Set between the two walks: exit handlers still read the old object and enter handlers the new
  // one.
  data.pointerEnter = newEnter;
  for (GameObject* o = newEnter.get(); o && o != commonRoot; o = o->Parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(o, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(o->SharedAs<GameObject>());
  }
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
  EventSystem* system = GetComponent<EventSystem>().get();
  if (!system) return;
  const auto selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  // Compares the nearest select handler, not the object hit, so pressing a child of the selected
  // object keeps the selection.
  if (selectHandler.get() != system->currentSelectedGameObject()) system->SetSelectedGameObject(nullptr, data);
}

void PointerInputModule::Press(PointerEventData& data) {
  Raycast(data);
  const auto currentOver = Live(data.pointerCurrentRaycast.gameObject);
  HandlePointerExitAndEnter(data, currentOver);

  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  // Restored on each press, so a handler that clears it in initialize-potential-drag affects that
  // press alone.
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;

  DeselectIfSelectionChanged(currentOver.get(), data);

  auto newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOver.get(), data,
                                                                        &IPointerDownHandler::OnPointerDown);
  auto newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver.get());
  // Without a pointer-down handler, the nearest click handler takes the press, so it can still be
  // clicked.
  if (!newPressed) newPressed = newClick;

  const float now = Time::unscaledTime();
  // Must run before SetPointerPress below, which overwrites lastPress. The interval runs from the
  // previous press: presses of one object at 10.0, 10.2 and 10.6 s count 1, 2 and then 1 again,
  // since the last gap is 0.4 s.
  if (newPressed && newPressed == data.lastPress() && now - data.clickTime < kDoubleClickSeconds) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;

  data.SetPointerPress(newPressed);
  data.rawPointerPress = currentOver;
  data.pointerClick = newClick;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOver.get());
  if (data.pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag, data,
                                                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerInputModule::Move(PointerEventData& data, Vector2 position) {
  // Needs the old position, so it comes before the assignment below.
  data.delta = position - data.position;
  data.position = position;
  Raycast(data);
  HandlePointerExitAndEnter(data, Live(data.pointerCurrentRaycast.gameObject));
  ProcessDrag(data);
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !Live(data.pointerDrag)) return;
  if (!data.dragging) {
    const EventSystem* system = GetComponent<EventSystem>().get();
    const float threshold = system ? static_cast<float>(system->pixelDragThreshold()) : 0.0f;
    // Compares squares, which avoids a square root. With a threshold of 10, a pointer moved by (6,
    // 8) gives 36 + 64 = 100 and begins the drag.
    const bool past = !data.useDragThreshold ||
                      (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    if (past) {
      // The begin handler still sees `dragging` false. The same move then goes on to OnDrag, so
      // the first movement is delivered too.
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // A drag of something else takes the press away: the pressed object is released, unclicked.
  if (data.pointerPress() != data.pointerDrag) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, data, &IDragHandler::OnDrag);
}

void PointerInputModule::Release(PointerEventData& data) {
  const auto currentOver = Live(data.pointerCurrentRaycast.gameObject);
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(), data, &IPointerUpHandler::OnPointerUp);
  const auto clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver.get());
  // The press must match the click handler under the pointer now, so sliding off a button before
  // lifting gives no click. The null test keeps two missing handlers from matching.
  if (data.pointerPress() && data.pointerPress() == clickHandler && data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress(), data, &IPointerClickHandler::OnPointerClick);
  if (data.pointerDrag && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);

  // Cleared only after the handlers above, which may read the press and drag state.
  // SetPointerPress(nullptr) also moves the press into lastPress, where the next Press looks for a
  // repeated click.
  data.eligibleForClick = false;
  data.SetPointerPress(nullptr);
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A finger that lifts leaves whatever it was over.
  HandlePointerExitAndEnter(data, nullptr);
}

// Sends no enter or exit events; the raycast only finds where the search for a scroll handler
// starts.
void PointerInputModule::Scroll(PointerEventData& data) {
  Raycast(data);
  const auto currentOver = Live(data.pointerCurrentRaycast.gameObject);
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(currentOver.get(), data, &IScrollHandler::OnScroll);
}

}  // namespace Engine
