/*
 * Turns gestures into a queue of single input events released over successive frames. The gesture
 * methods only append steps through Add; Poll sends the front step once its wait is over. A wait
 * belongs to the step before it, so the last step of one gesture also holds back the first step of
 * the next.
 */
#include "engine/ui/TouchScreen.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/PointerInputModule.h"

namespace Engine {

std::shared_ptr<TouchScreen> TouchScreen::Current() {
  // The input state drops its sources when its engine ends; the weak reference then expires.
  static std::weak_ptr<TouchScreen> current;
  if (auto screen = current.lock()) return screen;
  auto screen = std::make_shared<TouchScreen>();
  Input::AddSource(screen);
  current = screen;
  return screen;
}

void TouchScreen::Add(InputEvent::Kind kind, Vector2 position, int holdFrames, double holdSeconds) {
  Step step;
  step.event.kind = kind;
  step.event.pointerId = kFingerId;
  step.event.position = position;
  step.holdFrames = holdFrames;
  step.holdSeconds = holdSeconds;
  steps_.push_back(std::move(step));
}

void TouchScreen::Tap(Vector2 point) {
  Add(InputEvent::Kind::PointerDown, point);
  Add(InputEvent::Kind::PointerUp, point);
}

void TouchScreen::LongPress(Vector2 point, double seconds) {
  // The hold sits on the press, so it delays the release; a negative time counts as zero.
  Add(InputEvent::Kind::PointerDown, point, 1, std::max(0.0, seconds));
  Add(InputEvent::Kind::PointerUp, point);
}

void TouchScreen::Drag(Vector2 from, Vector2 to, int steps) {
  steps = std::max(1, steps);
  Add(InputEvent::Kind::PointerDown, from);
  // Starts at 1 because the press already covers the start point: from x 0 to 80 in 8 steps, the
  // moves land on 10, 20 and so on up to 80.
  for (int i = 1; i <= steps; ++i)
    Add(InputEvent::Kind::PointerMove, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  Add(InputEvent::Kind::PointerUp, to);
}

void TouchScreen::Scroll(Vector2 point, float rows) {
  Add(InputEvent::Kind::Scroll, point);
  Step& step = steps_.back();
  step.event.pointerId = PointerInputModule::kScrollPointerId;
  // A wheel turned towards the user (negative y) shows what lies further down.
  step.event.scrollDelta = {0, -rows};
}

void TouchScreen::Type(std::string utf8) {
  Add(InputEvent::Kind::Text, {});
  steps_.back().event.text = std::move(utf8);
}

void TouchScreen::PressBack() {
  Add(InputEvent::Kind::KeyDown, {});
  steps_.back().event.key = KeyCode::Escape;
  Add(InputEvent::Kind::KeyUp, {});
  steps_.back().event.key = KeyCode::Escape;
}

void TouchScreen::Poll(std::vector<InputEvent>& events) {
  ++frame_;
  const double now = Time::unscaledTimeAsDouble();
  // Both limits must have passed. Every gesture holds its steps for one frame, so after a send
  // nextFrame_ is frame_ + 1 and the loop ends with at most one event per poll.
  while (!steps_.empty() && frame_ >= nextFrame_ && now >= nextTime_) {
    Step step = std::move(steps_.front());
    steps_.pop_front();
    nextFrame_ = frame_ + step.holdFrames;
    nextTime_ = now + step.holdSeconds;
    events.push_back(std::move(step.event));
  }
}

}  // namespace Engine
