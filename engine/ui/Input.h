#pragma once
// Polled input (touches, the mouse that follows the first touch, keys and typed text) and the
// queue through which the host, or a test, feeds raw input to the engine.
//
//   Input::QueuePointerDown(0, {100, 200});   // the host: a finger touched the screen
//   ...next frame, in FramePhase::Input...
//   Input::touchCount();                      // 1
//   Input::GetMouseButtonDown(0);             // true in this frame only
//   Input::GetKeyDown(KeyCode::Escape);       // the back key
//
// Order: at each frame's input phase the input sources (IInputSource, such as the headless
// TouchScreen) are polled first, in the order they were added, and what they give joins the
// queue; then the queued raw input is applied, event by event in queue order; after each event is
// applied to the polled state the current EventSystem's input module (if any, and enabled) turns
// it into pointer events, so a press and a release queued for the same frame both happen in that
// frame, in order. "Down"/"Up" answers hold for the frame in which the event was applied. The
// polled state, the queue, the sources and the multi-touch switch go back to their start when the
// engine that applied them ends.
// Main thread only (host and tests included).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"

namespace Engine {

enum class KeyCode : int {
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Delete = 127,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, KeypadEnter = 271, UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
  Mouse0 = 323, Mouse1 = 324, Mouse2 = 325,
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

// One raw input event as the host reports it.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp, Text };
  Kind kind = Kind::PointerDown;
  int pointerId = 0;
  Vector2 position;
  Vector2 scrollDelta;
  KeyCode key = KeyCode::None;
  std::string text;  // Kind::Text: UTF-8 typed this frame
};

// A source of raw input that the input phase polls at the start of every frame, as a phone's touch
// screen and keyboard are read once per frame: Poll appends the events due in this frame.
class IInputSource {
 public:
  virtual ~IInputSource() = default;
  virtual void Poll(std::vector<InputEvent>& events) = 0;
};

namespace Input {

// ---- Polled state ------------------------------------------------------------------------------
// Touches in the order they began; an ended touch is listed (phase Ended) in the frame it ended.
int touchCount();
Touch GetTouch(int index);  // ArgumentOutOfRangeException outside [0, touchCount())
// Button 0 mirrors the first touch; the mouse stays where the first touch last was.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();
Vector2 mouseScrollDelta();  // this frame's scroll
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
const std::string& inputString();  // text typed this frame
// With multi-touch off, touches beside the first are ignored entirely.
bool multiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// ---- Raw input from the host -------------------------------------------------------------------
void Queue(InputEvent event);
void QueuePointerDown(int pointerId, Vector2 position);
void QueuePointerMove(int pointerId, Vector2 position);
void QueuePointerUp(int pointerId, Vector2 position);
void QueueScroll(Vector2 position, Vector2 delta);
void QueueKeyDown(KeyCode key);
void QueueKeyUp(KeyCode key);
void QueueText(std::string utf8);

// ---- Input sources -----------------------------------------------------------------------------
// Polled every frame until removed or until the engine that polls them ends (which drops them).
void AddSource(std::shared_ptr<IInputSource> source);
void RemoveSource(const IInputSource* source);

// Installs the input phase on the running engine (idempotent; done by every call above and by
// EventSystem when it is enabled).
void EnsureInstalled();

}  // namespace Input
}  // namespace Engine
