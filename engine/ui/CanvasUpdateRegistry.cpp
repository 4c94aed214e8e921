#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <unordered_set>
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

struct Queue {
  std::vector<Entry> entries;
  std::unordered_set<ICanvasElement*> members;

  bool Add(ICanvasElement* element, std::weak_ptr<void> owner) {
    if (!members.insert(element).second) return false;
    entries.push_back({element, std::move(owner)});
    return true;
  }
  void Remove(ICanvasElement* element) {
    if (members.erase(element) == 0) return;
    for (auto& e : entries)
      if (e.element == element) e.element = nullptr;
  }
  std::vector<Entry> Take() {
    std::vector<Entry> out = std::move(entries);
    entries.clear();
    members.clear();
    return out;
  }
  void Clear() {
    entries.clear();
    members.clear();
  }
};

struct State {
  Queue layout;
  Queue graphics;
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
  auto entries = s.layout.Take();
  std::erase_if(entries, [](const Entry& e) { return !e.Alive(); });
  std::vector<std::pair<int, size_t>> order;
  order.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) order.emplace_back(Depth(*entries[i].element), i);
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Entry> sorted;
  sorted.reserve(entries.size());
  for (auto& [depth, i] : order) sorted.push_back(entries[i]);

  s.rebuildingLayout = true;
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
  s.running = nullptr;
  s.rebuildingLayout = false;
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
  auto entries = s.graphics.Take();
  s.rebuildingGraphics = true;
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
  s.running = nullptr;
  s.rebuildingGraphics = false;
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

size_t CanvasUpdateRegistry::PendingLayoutCount() { return S().layout.members.size(); }
size_t CanvasUpdateRegistry::PendingGraphicCount() { return S().graphics.members.size(); }

}  // namespace Engine
