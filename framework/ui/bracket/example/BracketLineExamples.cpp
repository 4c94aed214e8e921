/*
 * Drives the two demo components. Awake builds the lines, hands them to the renderer and records
 * where the boxes stand; Update then circles the boxes around those recorded positions and sets
 * the reveal progress from the clock. The components keep shared pointers to their lines, which is
 * how Update and OnValidate change them after registration.
 */
#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "framework/ui/bracket/example/BracketLine2To1Example.h"
#include "framework/ui/bracket/example/BracketLineStaticExample.h"

namespace Orvex::UI::Example {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A missing box counts as standing at the origin, so callers need no check of their own.
Engine::Vector3 PositionOf(const Engine::ComponentRef<Engine::RectTransform>& box) {
  const Engine::RectTransform* t = box.get();
  return t ? t->position() : Engine::Vector3{};
}

Engine::Vector2 Flat(const Engine::ComponentRef<Engine::RectTransform>& box) {
  const Engine::Vector3 p = PositionOf(box);
  return {p.x, p.y};
}

// Moves `box` on a circle of `radius` around `origin` at `angle`, keeping its z.
void Circle(const Engine::ComponentRef<Engine::RectTransform>& box, Engine::Vector3 origin, float radius, float angle) {
  // The position is computed from the fixed origin, not from the previous frame, so no error
  // builds up. Callers pass seconds as radians, so one turn takes 2π ≈ 6.28 s; at angle π/2 and
  // radius 100 the box is 100 above its origin.
  Engine::RectTransform* t = box.get();
  if (!t) return;
  t->SetPosition({origin.x + std::cos(angle) * radius, origin.y + std::sin(angle) * radius, t->position().z});
}

// |(time mod 2) − 1|: 1 → 0 → 1 every two seconds.
float PingPong(float time) { return std::fabs(std::fmod(time, 2.0f) - 1); }

}  // namespace

// ---- BracketLine2To1Example ----------------------------------------------------------------------

void BracketLine2To1Example::Awake() {
  BracketLineRenderer* renderer = _bracketLineRenderer.get();
  // Without a renderer no line is made, and the null line then turns Update and OnValidate into
  // no-ops.
  if (!renderer) return;
  // The transition comes before the change point here; both are floats, so swapping them would
  // still compile.
  _bracketLine2To1 = std::make_shared<BracketLine2To1Linked>(&renderer->rectTransform(), _width, _transitionPoint,
                                                             _directionPoint, true, _color, _startBox.get(),
                                                             _startBox2.get(), _endBox.get());
  renderer->AddLineRender(_bracketLine2To1);
  // Taken once, before Update moves anything: these are the circle centres, and reading them later
  // would shift the circles.
  _originalPositions = {PositionOf(_startBox), PositionOf(_startBox2), PositionOf(_endBox)};
}

void BracketLine2To1Example::Update() {
  if (!_bracketLine2To1) return;
  const float time = Engine::Time::time();
  Circle(_startBox, _originalPositions[0], _circleRadius, time);
  Circle(_startBox2, _originalPositions[1], _circleRadius, time + kPi / 2);
  Circle(_endBox, _originalPositions[2], _circleRadius, time + kPi);
  // Only stores the value; it becomes visible when the renderer next rebuilds its mesh, each frame
  // with _continuousUpdates on. At time 2.5 the lerp is |0.5 − 1| = 0.5.
  _bracketLine2To1->lerp = PingPong(time);
}

void BracketLine2To1Example::OnValidate() {
  if (!_bracketLine2To1) return;
  _bracketLine2To1->width = _width;
  _bracketLine2To1->lineColor = _color;
  _bracketLine2To1->changeDirectionPoint = _directionPoint;
  _bracketLine2To1->transitionLeftToRightSide = _transitionPoint;
}

// ---- BracketLineStaticExample --------------------------------------------------------------------

void BracketLineStaticExample::Awake() {
  BracketLineRenderer* renderer = _bracketLineRenderer.get();
  if (!renderer) return;
  Engine::RectTransform* rt = &renderer->rectTransform();
  // The constructor generates the quads at once from the boxes' present positions.
  _bracketLineStatic = std::make_shared<BracketLineStatic>(rt, _width, _directionPoint, _isHorizontalLine, _color,
                                                           Flat(_startBox), Flat(_endBox));
  _bracketLineStatic2 = std::make_shared<BracketLineStatic>(rt, _width, _directionPoint, _isHorizontalLine, _color,
                                                            Flat(_startBox2), Flat(_endBox2));
  renderer->AddLineRender(_bracketLineStatic);
  renderer->AddLineRender(_bracketLineStatic2);
  _originalPositions = {PositionOf(_startBox), PositionOf(_startBox2), PositionOf(_endBox), PositionOf(_endBox2)};
}

void BracketLineStaticExample::Update() {
  // Awake creates both lines together, so testing the first covers the second.
  if (!_bracketLineStatic) return;
  const float time = Engine::Time::time();
  Circle(_startBox, _originalPositions[0], _circleRadius, time);
  Circle(_startBox2, _originalPositions[1], _circleRadius, time + kPi / 2);
  Circle(_endBox, _originalPositions[2], _circleRadius, time + kPi);
  Circle(_endBox2, _originalPositions[3], _circleRadius, time + 3 * kPi / 2);
  // Regenerates the quads between the stored end points, so the reveal advances while the line
  // stays where it was, even though the boxes have moved.
  _bracketLineStatic->AnimateLine(PingPong(time));
  // One second is half of the two-second cycle: at time 0 the first line gets 1 and this one |1 −
  // 1| = 0.
  _bracketLineStatic2->AnimateLine(PingPong(time + 1));
}

void BracketLineStaticExample::UpdatePositions() {
  if (!_bracketLineStatic) return;
  _bracketLineStatic->UpdateBothPos(Flat(_startBox), Flat(_endBox));
  _bracketLineStatic2->UpdateBothPos(Flat(_startBox2), Flat(_endBox2));
}

void BracketLineStaticExample::OnValidate() {
  // The list holds copies of the shared pointers, which still refer to the same lines; both are
  // null until Awake has run.
  for (const auto& line : {_bracketLineStatic, _bracketLineStatic2}) {
    if (!line) continue;
    // These assignments do not regenerate the quads; the next AnimateLine or UpdateBothPos call
    // does, using the new values.
    line->width = _width;
    line->lineColor = _color;
    line->changeDirectionPoint = _directionPoint;
    line->isHorizontalLine = _isHorizontalLine;
  }
}

}  // namespace Orvex::UI::Example
