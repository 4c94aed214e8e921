#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

struct Entry {
  ICanvasElement* element;
  std::weak_ptr<void> owner;
  bool Alive() const { return element && !owner.expired() && !element->IsElementDestroyed(); }
};

}  // namespace

struct CanvasElementQueueAccess {
  static unsigned char& Queued(ICanvasElement& e) { return e.queued_; }
};

namespace {

// One queue: its entries in marking order, and on each element a bit saying it is in (cleared
// when the queue is taken or the element unregistered; a destroyed element's bit is never read).
struct Queue {
  explicit Queue(unsigned char bit) : bit(bit) {}
  unsigned char bit;
  std::vector<Entry> entries;
  size_t count = 0;

  bool Add(ICanvasElement* element, std::weak_ptr<void> owner) {
    unsigned char& queued = CanvasElementQueueAccess::Queued(*element);
    if (queued & bit) return false;
    queued |= bit;
    entries.push_back({element, std::move(owner)});
    ++count;
    return true;
  }
  void Remove(ICanvasElement* element) {
    unsigned char& queued = CanvasElementQueueAccess::Queued(*element);
    if (!(queued & bit)) return;
    queued &= static_cast<unsigned char>(~bit);
    --count;
    for (auto& e : entries)
      if (e.element == element) e.element = nullptr;
  }
  // Moves the entries into `out` (whose buffer the queue takes in exchange, so neither allocates
  // once grown); the elements are no longer queued.
  void TakeInto(std::vector<Entry>& out) {
    out.clear();
    out.swap(entries);
    for (auto& e : out)
      if (e.Alive()) CanvasElementQueueAccess::Queued(*e.element) &= static_cast<unsigned char>(~bit);
    count = 0;
  }
  void Clear() {
    for (auto& e : entries)
      if (e.Alive()) CanvasElementQueueAccess::Queued(*e.element) &= static_cast<unsigned char>(~bit);
    entries.clear();
    count = 0;
  }
};

struct State {
  // Room for a busy frame's marks from the start: a queue and the buffer it trades with grow in
  // turn, so without it a steady screen's frames allocate now and then until both have grown.
  static constexpr size_t kFirstCapacity = 64;
  State() {
    for (auto* buffer : {&layout.entries, &graphics.entries, &layoutTaken, &layoutSorted, &graphicsTaken})
      buffer->reserve(kFirstCapacity);
    layoutOrder.reserve(kFirstCapacity);
  }
  Queue layout{1};
  Queue graphics{2};
  // The buffers of the queue runs in progress (kept: a frame allocates nothing once they grew).
  std::vector<Entry> layoutTaken, layoutSorted, graphicsTaken;
  std::vector<std::pair<int, size_t>> layoutOrder;
  std::vector<IClipper*> clippers;
  // The clippers of the run in progress (a kept buffer: a frame allocates nothing).
  std::vector<IClipper*> runningClippers;
  bool runningClipperPass = false;
  bool rebuildingLayout = false;
  bool rebuildingGraphics = false;
  // Lives in the engine's frame handlers: expires with the engine that runs them.
  std::weak_ptr<int> attachedTo;
  // Entries of the run in progress, so an element unregistered during the run is skipped.
  std::vector<Entry>* running = nullptr;
};

State& S() {
  static State state;
  return state;
}

int Depth(const ICanvasElement& e) {
  int depth = 0;
  for (const RectTransform* t = e.transform(); t; t = t->parent()) ++depth;
  return depth;
}

void Guarded(ICanvasElement& e, void (*call)(ICanvasElement&)) {
  try {
    call(e);
  } catch (...) {
    Console::LogException(std::current_exception(), dynamic_cast<const Object*>(&e));
  }
}

void RunLayoutQueue() {
  State& s = S();
  if (s.layout.entries.empty()) return;
  // A run started from inside a rebuild (rare) takes buffers of its own.
  std::vector<Entry> nestedTaken, nestedSorted;
  std::vector<std::pair<int, size_t>> nestedOrder;
  const bool nested = s.rebuildingLayout;
  auto& entries = nested ? nestedTaken : s.layoutTaken;
  auto& sorted = nested ? nestedSorted : s.layoutSorted;
  auto& order = nested ? nestedOrder : s.layoutOrder;
  s.layout.TakeInto(entries);
  std::erase_if(entries, [](const Entry& e) { return !e.Alive(); });
  order.clear();
  order.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) order.emplace_back(Depth(*entries[i].element), i);
  // Stable by depth: insertion sort for the usual few (stable_sort takes a temporary buffer).
  const auto shallower = [](const std::pair<int, size_t>& a, const std::pair<int, size_t>& b) { return a.first < b.first; };
  if (order.size() <= 32) {
    for (size_t i = 1; i < order.size(); ++i)
      for (size_t j = i; j > 0 && shallower(order[j], order[j - 1]); --j) std::swap(order[j], order[j - 1]);
  } else {
    std::stable_sort(order.begin(), order.end(), shallower);
  }
  sorted.clear();
  sorted.reserve(entries.size());
  for (auto& [depth, i] : order) sorted.push_back(std::move(entries[i]));
  entries.clear();

  s.rebuildingLayout = true;
  std::vector<Entry>* const outerRunning = s.running;
  s.running = &sorted;
  for (int stage = 0; stage <= static_cast<int>(CanvasUpdate::PostLayout); ++stage) {
    for (auto& e : sorted) {
      if (!e.Alive()) continue;
      try {
        e.element->Rebuild(static_cast<CanvasUpdate>(stage));
      } catch (...) {
        Console::LogException(std::current_exception(), dynamic_cast<const Object*>(e.element));
      }
    }
  }
  for (auto& e : sorted)
    if (e.Alive()) Guarded(*e.element, [](ICanvasElement& x) { x.LayoutComplete(); });
  sorted.clear();
  s.running = outerRunning;
  s.rebuildingLayout = nested;
}

void RunClippers() {
  State& s = S();
  if (s.clippers.empty()) return;
  // A clipper that starts another update (rare) gets a list of its own.
  std::vector<IClipper*> nested;
  std::vector<IClipper*>& clippers = s.runningClipperPass ? nested : s.runningClippers;
  clippers.assign(s.clippers.begin(), s.clippers.end());
  const bool outer = !s.runningClipperPass;
  s.runningClipperPass = true;
  for (IClipper* c : clippers) {
    if (std::find(S().clippers.begin(), S().clippers.end(), c) == S().clippers.end()) continue;
    try {
      c->PerformClipping();
    } catch (...) {
      Console::LogException(std::current_exception(), dynamic_cast<const Object*>(c));
    }
  }
  if (outer) s.runningClipperPass = false;
}

void RunGraphicQueue() {
  State& s = S();
  if (s.graphics.entries.empty()) return;
  std::vector<Entry> nestedTaken;
  const bool nested = s.rebuildingGraphics;
  auto& entries = nested ? nestedTaken : s.graphicsTaken;
  s.graphics.TakeInto(entries);
  s.rebuildingGraphics = true;
  std::vector<Entry>* const outerRunning = s.running;
  s.running = &entries;
  for (int stage = static_cast<int>(CanvasUpdate::PreRender); stage <= static_cast<int>(CanvasUpdate::LatePreRender);
       ++stage) {
    for (auto& e : entries) {
      if (!e.Alive()) continue;
      try {
        e.element->Rebuild(static_cast<CanvasUpdate>(stage));
      } catch (...) {
        Console::LogException(std::current_exception(), dynamic_cast<const Object*>(e.element));
      }
    }
  }
  for (auto& e : entries)
    if (e.Alive()) Guarded(*e.element, [](ICanvasElement& x) { x.GraphicUpdateComplete(); });
  entries.clear();
  s.running = outerRunning;
  s.rebuildingGraphics = nested;
}

void LayoutPhase() {
  Canvas::UpdateRootCanvasRects();
  RunLayoutQueue();
}

void GraphicsPhase() {
  RunLayoutQueue();
  RunClippers();
  RunGraphicQueue();
}

// Joins the running engine's frame step once per engine.
void AttachOnce() {
  State& s = S();
  if (!s.attachedTo.expired() || !Runtime::Exists()) return;
  s.layout.Clear();
  s.graphics.Clear();
  s.clippers.clear();
  auto token = std::make_shared<int>(0);
  s.attachedTo = token;
  Runtime& runtime = Runtime::Current();
  runtime.AddFrameHandler(FramePhase::Layout, [token] { LayoutPhase(); });
  runtime.AddFrameHandler(FramePhase::Graphics, [token] { GraphicsPhase(); });
}

}  // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element, std::weak_ptr<void> owner) {
  if (!element) return false;
  AttachOnce();
  return S().layout.Add(element, std::move(owner));
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element, std::weak_ptr<void> owner) {
  if (!element) return false;
  AttachOnce();
  return S().graphics.Add(element, std::move(owner));
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
  if (!element) return;
  State& s = S();
  s.layout.Remove(element);
  s.graphics.Remove(element);
  if (s.running)
    for (auto& e : *s.running)
      if (e.element == element) e.element = nullptr;
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return S().rebuildingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return S().rebuildingGraphics; }

void CanvasUpdateRegistry::RegisterClipper(IClipper* clipper) {
  AttachOnce();
  auto& c = S().clippers;
  if (std::find(c.begin(), c.end(), clipper) == c.end()) c.push_back(clipper);
}

void CanvasUpdateRegistry::UnregisterClipper(IClipper* clipper) { std::erase(S().clippers, clipper); }

void CanvasUpdateRegistry::PerformUpdate() {
  LayoutPhase();
  Runtime::willRenderCanvases().Raise();
  GraphicsPhase();
}

void CanvasUpdateRegistry::Attach() { AttachOnce(); }

size_t CanvasUpdateRegistry::PendingLayoutCount() { return S().layout.count; }
size_t CanvasUpdateRegistry::PendingGraphicCount() { return S().graphics.count; }

}  // namespace Engine
