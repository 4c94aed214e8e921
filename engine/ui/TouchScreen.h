#pragma once
// The headless counterpart of the phone's touch screen and keyboard: gestures at screen points
// (canvas units, origin bottom left) that reach the client as the hardware's would, as raw input
// the input phase polls each frame (Input.h), so every press goes through the current
// EventSystem's input module and its raycasters like a finger's.
//
//   auto screen = TouchScreen::Current();  // added as an input source of the running engine
//   screen->Tap({500, 300});
//   screen->LongPress({500, 300}, 1.5);    // held for 1.5 s of the engine's unscaled time
//   screen->Drag({500, 300}, {500, 900});
//   while (!screen->idle()) runtime.Step(dt);
//
// Gestures play one after another, in the order asked; each spans frames as a finger does:
//   tap         down; up one frame later
//   long press  down; up once `seconds` of unscaled time and at least one frame have passed
//   drag        down; `steps` moves one frame apart, evenly to the end point; up one frame later
//   scroll      one wheel step of `rows` at the point: positive rows move the view further down
//               (or right) through its content, as a finger's flick up does
//   type        the text typed in one frame (an InputField takes it while focused)
//   back        the back key (Escape) down, up one frame later
// All on finger 0 (the scroll wheel is pointer -1). Main thread only.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/ui/Input.h"

namespace Engine {

class TouchScreen final : public IInputSource {
 public:
  static constexpr int kFingerId = 0;
  static constexpr int kDragSteps = 8;

  // The running engine's touch screen, added as its input source on first use; a new engine
  // (which starts without sources) gets a new one.
  static std::shared_ptr<TouchScreen> Current();

  void Tap(Vector2 point);
  void LongPress(Vector2 point, double seconds);
  void Drag(Vector2 from, Vector2 to, int steps = kDragSteps);
  void Scroll(Vector2 point, float rows);
  void Type(std::string utf8);
  void PressBack();

  // Every gesture asked for has been delivered.
  bool idle() const noexcept { return steps_.empty(); }

  void Poll(std::vector<InputEvent>& events) override;

 private:
  struct Step {
    InputEvent event;
    int holdFrames = 1;        // frames before the next step
    double holdSeconds = 0;    // unscaled seconds before the next step
  };
  void Add(InputEvent::Kind kind, Vector2 position, int holdFrames = 1, double holdSeconds = 0);

  std::deque<Step> steps_;
  long long frame_ = 0;
  long long nextFrame_ = 0;
  double nextTime_ = 0;
};

}  // namespace Engine
