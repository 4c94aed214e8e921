#pragma once
// Test-side input: presses, moves and releases at screen points (any number of pointer ids at
// once), scroll steps, keys and typed text. Everything is queued and applied at the next frame's
// input phase (Input.h), so a test queues, then runs a frame:
//
//   InputSimulator input;
//   input.Press({50, 50});          // finger 0
//   engine.RunFrames(1);
//   input.MoveTo({50, 90});
//   input.Release();                // where finger 0 last was
//   engine.RunFrames(1);
//
// Header-only; main thread.
#include <map>
#include <string>

#include "engine/ui/Input.h"

namespace Engine::Testing {

class InputSimulator {
 public:
  void Press(Vector2 position, int pointerId = 0) {
    last_[pointerId] = position;
    Input::QueuePointerDown(pointerId, position);
  }
  void MoveTo(Vector2 position, int pointerId = 0) {
    last_[pointerId] = position;
    Input::QueuePointerMove(pointerId, position);
  }
  // Moves in `steps` equal steps from where the pointer is to `position`.
  void MoveInSteps(Vector2 position, int steps, int pointerId = 0) {
    const Vector2 from = last_[pointerId];
    for (int i = 1; i <= steps; ++i) MoveTo(Vector2::LerpUnclamped(from, position, static_cast<float>(i) / steps), pointerId);
  }
  void Release(int pointerId = 0) { Input::QueuePointerUp(pointerId, last_[pointerId]); }
  void Release(Vector2 position, int pointerId = 0) {
    last_[pointerId] = position;
    Input::QueuePointerUp(pointerId, position);
  }
  void Tap(Vector2 position, int pointerId = 0) {
    Press(position, pointerId);
    Release(pointerId);
  }
  void Scroll(Vector2 position, Vector2 delta) { Input::QueueScroll(position, delta); }
  void KeyDown(KeyCode key) { Input::QueueKeyDown(key); }
  void KeyUp(KeyCode key) { Input::QueueKeyUp(key); }
  void PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
  }
  void Type(std::string utf8) { Input::QueueText(std::move(utf8)); }

  Vector2 LastPosition(int pointerId = 0) const {
    const auto found = last_.find(pointerId);
    return found == last_.end() ? Vector2{} : found->second;
  }

 private:
  std::map<int, Vector2> last_;
};

}  // namespace Engine::Testing
