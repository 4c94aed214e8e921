/*
 * Tracks enabled event systems in one shared list whose last entry is current, and holds the
 * selection and input module through weak references. Enabling a system moves it to the end and
 * looks up its module; disabling or destroying it takes it out, which hands control back to the
 * one enabled before it. RaycastAll gathers hits from the raycasters and orders them front to back
 * for the caller.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerInputModule.h"

namespace Engine {

namespace {
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}
}  // namespace

GameObject* BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

// Only settings are copied. The selection, the module and the selecting flag start empty, and
// OnEnable finds the module on the copy's own object.
EventSystem::EventSystem(const EventSystem& other)
    : Component(other),
      firstSelectedGameObject(other.firstSelectedGameObject),
      pixelDragThreshold_(other.pixelDragThreshold_),
      sendNavigationEvents_(other.sendNavigationEvents_) {}

// The list holds raw pointers, so an entry must not outlive its system; erasing one that is
// already gone does nothing.
EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

// Stricter than currentInputModule(), which also returns a module that is switched off.
PointerInputModule* EventSystem::CurrentInputModule() {
  EventSystem* system = current();
  if (!system || !system->IsActiveAndEnabled()) return nullptr;
  PointerInputModule* module = system->currentInputModule();
  return module && module->IsActiveAndEnabled() ? module : nullptr;
}

void EventSystem::OnEnable() {
  // Removing first keeps each system in the list once and moves a re-enabled one to the back.
  std::erase(Systems(), this);
  Systems().push_back(this);
  UpdateModules();
  Input::EnsureInstalled();
}

void EventSystem::OnDisable() { std::erase(Systems(), this); }

void EventSystem::Start() {
  if (firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.get());
}

GameObject* EventSystem::currentSelectedGameObject() const {
  // An object can be destroyed while references still hold its memory, so a successful lock alone
  // does not make it a valid selection.
  auto selected = selected_.lock();
  return IsNullOrDestroyed(selected) ? nullptr : selected.get();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  BaseEventData data(this);
  SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
  // A handler that selects something else while selection changes would recurse.
  if (selecting_) return;
  GameObject* previous = currentSelectedGameObject();
  if (selected == previous) return;
  // From here until the flag drops, nested calls return at once. During OnDeselect the current
  // selection is still the old object; during OnSelect it is already the new one.
  selecting_ = true;
  ExecuteEvents::Execute<IDeselectHandler>(previous, eventData, &IDeselectHandler::OnDeselect);
  selected_ = selected ? std::weak_ptr<GameObject>(selected->SharedAs<GameObject>()) : std::weak_ptr<GameObject>();
  ExecuteEvents::Execute<ISelectHandler>(selected, eventData, &ISelectHandler::OnSelect);
  selecting_ = false;
}

PointerInputModule* EventSystem::currentInputModule() const {
  auto module = module_.lock();
  return IsNullOrDestroyed(module) ? nullptr : module.get();
}

void EventSystem::UpdateModules() {
  module_ = GetComponent<PointerInputModule>();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  // Kept buffers, so a cast allocates nothing once they have grown; a cast started from inside a
  // raycaster (rare) takes buffers of its own.
  struct Buffers {
    std::vector<BaseRaycaster*> raycasters;
    std::vector<std::size_t> rank, order;
    std::vector<RaycastResult> sorted;
  };
  static Buffers kept;
  static bool busy = false;
  Buffers nested;
  Buffers& b = busy ? nested : kept;
  const bool outer = !busy;
  busy = true;
  // Clears busy on every way out, even when a raycaster throws. A nested cast leaves it set,
  // because the outer cast still uses the kept buffers.
  struct Release {
    bool outer;
    ~Release() {
      if (outer) busy = false;
    }
  } release{outer};

  // A copy, so the loop does not depend on the registry's list staying unchanged during a cast.
  b.raycasters.assign(BaseRaycaster::All().begin(), BaseRaycaster::All().end());
  b.rank.clear();
  for (std::size_t r = 0; r < b.raycasters.size(); ++r) {
    BaseRaycaster* raycaster = b.raycasters[r];
    if (!raycaster->IsActiveAndEnabled()) continue;
    const std::size_t before = results.size();
    raycaster->Raycast(eventData, results);
    // rank runs parallel to results and records which raycaster produced each hit.
    b.rank.resize(results.size(), r);
    for (std::size_t i = before; i < results.size(); ++i) b.rank[i] = r;
  }
  b.order.resize(results.size());
  // Indices are sorted instead of hits, because the comparison looks up rank by a hit's original
  // position.
  for (std::size_t i = 0; i < b.order.size(); ++i) b.order[i] = i;
  const auto& rank = b.rank;
  const auto above = [&](std::size_t a, std::size_t c) {
    const RaycastResult& x = results[a];
    const RaycastResult& y = results[c];
    // The first differing key decides: layer 1 with order 0 comes before layer 0 with order 5.
    if (x.sortingLayer != y.sortingLayer) return x.sortingLayer > y.sortingLayer;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
    // Canvases of equal order: the raycaster enabled later draws on top.
    if (rank[a] != rank[c]) return rank[a] > rank[c];
    if (x.depth != y.depth) return x.depth > y.depth;
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.index < y.index;
  };
  // The usual handful of hits is sorted in place (stable_sort takes a temporary buffer).
  if (b.order.size() <= 16) {
    // Swapping only when strictly above keeps equal hits in their original order, as stable_sort
    // does.
    for (std::size_t i = 1; i < b.order.size(); ++i)
      for (std::size_t j = i; j > 0 && above(b.order[j], b.order[j - 1]); --j) std::swap(b.order[j], b.order[j - 1]);
  } else {
    std::stable_sort(b.order.begin(), b.order.end(), above);
  }
  b.sorted.clear();
  b.sorted.reserve(results.size());
  // Each index occurs once, so no hit is moved from twice.
  for (std::size_t i : b.order) b.sorted.push_back(std::move(results[i]));
  // The caller gets the sorted storage and the buffer keeps the caller's old one for the next
  // cast.
  results.swap(b.sorted);
  b.sorted.clear();
  b.raycasters.clear();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerInputModule* module = currentInputModule();
  return module && module->IsPointerOverGameObject(pointerId);
}

}  // namespace Engine
