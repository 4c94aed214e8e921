/*
 * Host calls and polled sources both feed one queue, and the input phase drains it once per frame
 * into a single static state that the getters read. Applying an event comes before handing it to
 * the input module, so handlers that poll see the state that event produced. Events the state
 * rejects, such as a second press of a held key, never reach the module. Per-frame answers are
 * cleared at the start of the next phase, not at the end of this one, so code running later in the
 * frame can still read them.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <set>

#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"

namespace Engine::Input {

namespace {

struct State {
  std::deque<InputEvent> queue;
  std::vector<Touch> touches;
  // An id stays here until its own release, so switching multi-touch on midway does not revive
  // that finger.
  std::set<int> ignoredPointers;  // multi-touch off: pointers beside the first
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  Vector2 mousePosition;
  Vector2 scrollDelta;
  std::set<KeyCode> keysHeld, keysDown, keysUp;
  std::string typed;
  bool multiTouch = true;
  bool installed = false;
  std::vector<std::shared_ptr<IInputSource>> sources;
  std::vector<InputEvent> polled;  // kept buffer
};

State& state() {
  static State s;
  return s;
}

// Lives inside the input-phase handler: when the engine that holds the handler ends, the polled
// state ends with it, so the next engine (the next test) starts clean.
struct InstallGuard {
  // The handler holds this through a shared_ptr, so copies of the handler share one guard and the
  // reset runs once, when the last copy goes.
  ~InstallGuard() { state() = State{}; }
};

// Touches that ended last frame leave the list only now, which is what keeps them visible for the
// whole frame of their release. Held keys and the held button carry over.
void BeginFrame(State& s) {
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.mouseDown = s.mouseUp = false;
  s.scrollDelta = {};
  s.keysDown.clear();
  s.keysUp.clear();
  s.typed.clear();
}

// Skips finished touches, so an id released and pressed again within one frame gets a second entry
// instead of reviving the first.
Touch* FindTouch(State& s, int id) {
  for (auto& t : s.touches)
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

bool ActiveTouches(const State& s) {
  return std::any_of(s.touches.begin(), s.touches.end(),
                     [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; });
}

// Applies one event to the polled state; false when it is to be dropped entirely.
bool Apply(State& s, const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PointerDown: {
      if (FindTouch(s, e.pointerId)) return false;  // already down
      if (!s.multiTouch && ActiveTouches(s)) {
        s.ignoredPointers.insert(e.pointerId);
        return false;
      }
      // Must be read before the push below, which would make the answer false every time.
      const bool first = !ActiveTouches(s);
      Touch touch;
      touch.fingerId = e.pointerId;
      touch.position = e.position;
      s.touches.push_back(touch);
      if (first) {
        s.mouseHeld = s.mouseDown = true;
      }
      break;
    }
    case InputEvent::Kind::PointerMove: {
      if (s.ignoredPointers.count(e.pointerId)) return false;
      Touch* t = FindTouch(s, e.pointerId);
      if (!t) return false;
      // Deltas add up over the frame: a touch at (10,10) moved to (13,10) and then (13,14) ends
      // with delta (3,4).
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // A touch that began this frame keeps Began even when it also moves, so pollers do not miss
      // its start.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      break;
    }
    case InputEvent::Kind::PointerUp: {
      // The release of an ignored pointer is swallowed too, and frees its id for a later press.
      if (s.ignoredPointers.erase(e.pointerId)) return false;
      Touch* t = FindTouch(s, e.pointerId);
      if (!t) return false;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::Ended;
      // The button goes up with the last active touch; with two fingers down, lifting either one
      // leaves it held.
      if (!ActiveTouches(s)) {
        s.mouseHeld = false;
        s.mouseUp = true;
      }
      break;
    }
    case InputEvent::Kind::Scroll: s.scrollDelta += e.scrollDelta; break;
    case InputEvent::Kind::KeyDown:
      // Repeats of a held key stop here, so GetKeyDown is true only for the first press. A press
      // and release in one frame leaves the key in both keysDown and keysUp but not in keysHeld.
      if (!s.keysHeld.insert(e.key).second) return false;
      s.keysDown.insert(e.key);
      break;
    case InputEvent::Kind::KeyUp:
      if (!s.keysHeld.erase(e.key)) return false;
      s.keysUp.insert(e.key);
      break;
    case InputEvent::Kind::Text: s.typed += e.text; break;
  }
  // An ended touch is still listed here, so a release also moves the mouse to its final point.
  // With no touches the last position stays.
  if (!s.touches.empty()) s.mousePosition = s.touches.front().position;
  return true;
}

void RunInputPhase() {
  State& s = state();
  BeginFrame(s);
  // By index, holding each source while it polls: a source may add or remove sources meanwhile.
  for (std::size_t i = 0; i < s.sources.size(); ++i) {
    const std::shared_ptr<IInputSource> source = s.sources[i];
    // The buffer is shared by all sources; without this clear, a source's events would be queued
    // again after the next poll.
    s.polled.clear();
    source->Poll(s.polled);
    for (auto& e : s.polled) s.queue.push_back(std::move(e));
  }
  s.polled.clear();
  while (!s.queue.empty()) {
    // Taken out of the queue before processing, because a handler may queue more events. Those
    // land at the back and are drained by this same loop, in this frame.
    InputEvent e = std::move(s.queue.front());
    s.queue.pop_front();
    if (!Apply(s, e)) continue;
    // Looked up afresh for each event, since handling one may change the current module.
    if (auto* module = EventSystem::CurrentInputModule()) module->Process(e);
  }
  // Runs once, after the queue is empty, when the frame's typed text and key sets are complete.
  if (auto* module = EventSystem::CurrentInputModule()) module->UpdateSelected();
}

}  // namespace

void EnsureInstalled() {
  State& s = state();
  // With no engine running the flag stays false, so a later call tries again; events queued until
  // then wait in the queue.
  if (s.installed || !Runtime::Exists()) return;
  s.installed = true;
  auto guard = std::make_shared<InstallGuard>();
  Runtime::Current().AddFrameHandler(FramePhase::Input, [guard] { RunInputPhase(); });
}

void AddSource(std::shared_ptr<IInputSource> source) {
  EnsureInstalled();
  if (source) state().sources.push_back(std::move(source));
}

void RemoveSource(const IInputSource* source) {
  // Drops every entry for this source if it was added more than once.
  std::erase_if(state().sources, [source](const auto& s) { return s.get() == source; });
}

int touchCount() { return static_cast<int>(state().touches.size()); }

Touch GetTouch(int index) {
  const auto& touches = state().touches;
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw ArgumentOutOfRangeException("index", "Index out of bounds.");
  return touches[static_cast<std::size_t>(index)];
}

// Only button 0 exists here. A tap pressed and released within one frame reads Down and Up both
// true, while this reads false.
bool GetMouseButton(int button) { return button == 0 && state().mouseHeld; }
bool GetMouseButtonDown(int button) { return button == 0 && state().mouseDown; }
bool GetMouseButtonUp(int button) { return button == 0 && state().mouseUp; }
Vector2 mousePosition() { return state().mousePosition; }
Vector2 mouseScrollDelta() { return state().scrollDelta; }
bool GetKey(KeyCode key) { return state().keysHeld.count(key) > 0; }
bool GetKeyDown(KeyCode key) { return state().keysDown.count(key) > 0; }
bool GetKeyUp(KeyCode key) { return state().keysUp.count(key) > 0; }
const std::string& inputString() { return state().typed; }
bool multiTouchEnabled() { return state().multiTouch; }
void SetMultiTouchEnabled(bool enabled) { state().multiTouch = enabled; }

void Queue(InputEvent event) {
  EnsureInstalled();
  state().queue.push_back(std::move(event));
}
namespace {
InputEvent Make(InputEvent::Kind kind, int pointerId = 0, Vector2 position = {}) {
  InputEvent event;
  event.kind = kind;
  event.pointerId = pointerId;
  event.position = position;
  return event;
}
}  // namespace

void QueuePointerDown(int id, Vector2 p) { Queue(Make(InputEvent::Kind::PointerDown, id, p)); }
void QueuePointerMove(int id, Vector2 p) { Queue(Make(InputEvent::Kind::PointerMove, id, p)); }
void QueuePointerUp(int id, Vector2 p) { Queue(Make(InputEvent::Kind::PointerUp, id, p)); }
void QueueScroll(Vector2 p, Vector2 d) {
  // The position travels with the event to the input module; Apply uses only the delta and leaves
  // the mouse position alone.
  InputEvent event = Make(InputEvent::Kind::Scroll, -1, p);
  event.scrollDelta = d;
  Queue(std::move(event));
}
void QueueKeyDown(KeyCode key) {
  InputEvent event = Make(InputEvent::Kind::KeyDown);
  event.key = key;
  Queue(std::move(event));
}
void QueueKeyUp(KeyCode key) {
  InputEvent event = Make(InputEvent::Kind::KeyUp);
  event.key = key;
  Queue(std::move(event));
}
void QueueText(std::string utf8) {
  InputEvent event = Make(InputEvent::Kind::Text);
  event.text = std::move(utf8);
  Queue(std::move(event));
}

}  // namespace Engine::Input
