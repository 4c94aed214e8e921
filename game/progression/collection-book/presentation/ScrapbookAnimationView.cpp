/*
 * Draws a book whose pages curl after the pointer, and can also turn them by itself along an arc.
 * Starting a drag picks the turning paper, shows both its faces and places them; then the pointer
 * or the page flipper moves the corner, and Flip settles the papers. Each placement derives the
 * fold from the corner, lays the clipping plane along it and hangs both faces under that plane.
 * The geometry is in the panel's local space and becomes world positions when applied. Paper index
 * and flip mode link the steps, so Flip belongs after a start that returned true.
 */
#include "game/progression/collection-book/presentation/ScrapbookAnimationView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Ease.h"
#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Input.h"

namespace VNT::Progression {

namespace {

using Engine::RectTransform;
using Engine::Vector3;

constexpr float kDegrees = ScrapbookAnimationView::kRadiansToDegrees;

// Null in gives null out, so the turning faces and the plane may be unset and callers test just
// the result.
RectTransform* TransformOf(const Engine::Component* component) {
  return component ? RectTransform::Of(component->GetGameObject()) : nullptr;
}

// Moves `child` under `parent` keeping where it is drawn.
void Reparent(RectTransform* child, RectTransform* parent) {
  if (!child || !parent) return;
  // The world pose has to be read before the parent changes, since the same local values mean
  // another place under the new parent. Scale is not restored.
  const Vector3 position = child->position();
  const Engine::Quaternion rotation = child->rotation();
  child->GetGameObject()->SetParent(parent->GetGameObject());
  child->SetPosition(position);
  child->SetRotation(rotation);
}

void SetLocalRotationZ(RectTransform* transform, float degrees) {
  if (transform) transform->SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees));
}

}  // namespace

// ---- Page curl ----------------------------------------------------------------------------------

float ScrapbookAnimationView::Height() const {
  auto* panel = Panel();
  return panel ? panel->rect().height : 0.0f;
}

RectTransform* ScrapbookAnimationView::Plane() const { return TransformOf(clippingPlane.get()); }

Vector3 ScrapbookAnimationView::World(Vector3 local) const {
  auto* panel = Panel();
  return panel ? panel->TransformPoint(local) : local;
}

void ScrapbookAnimationView::Start() {
  UIView::Start();
  if (auto* object = GetGameObject()) {
    // Climbs from the direct parent and stops at the nearest ancestor that has a canvas.
    for (auto* at = object->Parent(); at && !_canvas; at = at->Parent()) _canvas = Engine::Canvas::Of(at);
  }
  UpdatePages();
  SetupCriticalPoints();
}

// Derives the fixed points and radii of the curl from the panel's size, with the origin at the
// panel's centre; it must run again if that size changes. For a panel of 800 by 600 the spine runs
// from (0, -300) to (0, 300), the outer corners are (400, -300) and (-400, -300), and the radii
// are 400 and about 721.
void ScrapbookAnimationView::SetupCriticalPoints() {
  auto* panel = Panel();
  if (!panel) return;
  const float w = panel->rect().width;
  const float h = panel->rect().height;
  _spineBottom = Vector3(0, -h / 2, 0);
  _spineTop = Vector3(0, h / 2, 0);
  _edgeBottomRight = Vector3(w / 2, -h / 2, 0);
  _edgeBottomLeft = Vector3(-w / 2, -h / 2, 0);
  _radius1 = Vector3::Distance(_spineBottom, _edgeBottomRight);
  _radius2 = std::sqrt(w / 2 * (w / 2) + h * h);
  // Made much larger than the book (1400 by 1800 in the same example) so that it still covers the
  // page when tilted.
  if (auto* plane = Plane()) plane->SetSizeDelta(Engine::Vector2(w + h, 3 * h));
}

void ScrapbookAnimationView::ShowPage(Engine::CanvasGroup* canvas) {
  if (!canvas) return;
  canvas->SetAlpha(1);
  canvas->SetBlocksRaycasts(true);
}

// Hidden pages stay active; they become transparent, stop catching touches and go behind their
// siblings.
void ScrapbookAnimationView::HidePage(Engine::GameObject* page, Engine::CanvasGroup* canvas) {
  if (canvas) {
    canvas->SetAlpha(0);
    canvas->SetBlocksRaycasts(false);
  }
  if (page) page->SetAsFirstSibling();
}

// Position and rotation are world values but scale is local, so the sizes agree only when both
// parents are scaled alike.
void ScrapbookAnimationView::CopyTransform(const RectTransform& from, RectTransform& to) {
  to.SetPosition(from.position());
  to.SetRotation(from.rotation());
  to.SetLocalScale(from.localScale());
}

// Rebuilds the resting spread: every face goes back to the panel and is hidden, then the back of
// the paper left of the spine and the front of the current one are shown.
void ScrapbookAnimationView::UpdatePages() {
  auto* panel = Panel();
  const auto count = static_cast<std::int32_t>(papers.size());
  for (auto& paper : papers) {
    Reparent(paper.Front.get(), panel);
    Reparent(paper.Back.get(), panel);
    HidePage(paper.Front ? paper.Front->GetGameObject() : nullptr, paper.FrontCanvas.get());
    HidePage(paper.Back ? paper.Back->GetGameObject() : nullptr, paper.BackCanvas.get());
  }
  // During a drag, paper `_currentPaper - 1` is in the air, so the left side shows the one before
  // it. With `_currentPaper` 2, the left page is the back of paper 1 at rest and of paper 0 in a
  // drag.
  const std::int32_t previous = _pageDragging ? _currentPaper - 2 : _currentPaper - 1;
  if (previous >= 0 && previous < count) {
    Paper& paper = papers[static_cast<std::size_t>(previous)];
    ShowPage(paper.BackCanvas.get());
    if (paper.Back && leftPageTransform) CopyTransform(*leftPageTransform.get(), *paper.Back.get());
  }
  // `_currentPaper` equal to the count means that all papers are turned, and the right side stays
  // empty.
  if (_currentPaper >= 0 && _currentPaper <= count - 1) {
    Paper& paper = papers[static_cast<std::size_t>(_currentPaper)];
    ShowPage(paper.FrontCanvas.get());
    if (paper.Front) {
      // This comes to count - 1 at rest and count - 2 in a drag, so 4 or 3 with five papers. The
      // clamp below keeps a negative value from becoming a huge unsigned index.
      const std::int32_t sibling = previous + count - _currentPaper;
      paper.Front->GetGameObject()->SetSiblingIndex(static_cast<std::size_t>(std::max(sibling, 0)));
      if (rightPageTransform) CopyTransform(*rightPageTransform.get(), *paper.Front.get());
    }
  }
}

// Limits the corner to where paper can reach without stretching: within `_radius1` of the spine's
// bottom, then within `_radius2` of its top. In an 800 by 600 panel the pointer (500, -300) gives
// the corner (400, -300). The unlimited point is kept in `_followPoint`, so the easing continues
// from there.
Vector3 ScrapbookAnimationView::Calc_C_Position(Vector3 followPoint) {
  _followPoint = followPoint;
  Vector3 c = followPoint;
  const float dx = followPoint.x - _spineBottom.x;
  const float dy = followPoint.y - _spineBottom.y;
  if (std::sqrt(dx * dx + dy * dy) >= _radius1) {
    const float theta = std::atan2(dy, dx);
    c = Vector3(_spineBottom.x + _radius1 * std::cos(theta), _spineBottom.y + _radius1 * std::sin(theta), 0);
  }
  const float ex = c.x - _spineTop.x;
  const float ey = c.y - _spineTop.y;
  if (std::sqrt(ex * ex + ey * ey) > _radius2) {
    const float phi = std::atan2(ey, ex);
    c = Vector3(_spineTop.x + _radius2 * std::cos(phi), _spineTop.y + _radius2 * std::sin(phi), 0);
  }
  return c;
}

// The fold is the perpendicular bisector between the page's resting corner `k` and its lifted
// corner `c`: `t0` is their midpoint and `t1` the point where the fold meets the bottom edge. With
// k (400, -300) and c (200, -100), t0 is (300, -200), t1 is (200, -300) and the returned angle is
// -135 degrees.
float ScrapbookAnimationView::Calc_T0_T1_Angle(Vector3 c, Vector3 k, Vector3& t0, Vector3& t1) const {
  t0 = Vector3((c.x + k.x) / 2, (c.y + k.y) / 2, 0);
  const float dy = k.y - t0.y;
  const float dx = k.x - t0.x;
  float x = t0.x - dy * std::tan(std::atan2(dy, dx));
  const float spine = _spineBottom.x;
  // The paper is bound at the spine, so a fold that would cross to the other half is stopped
  // there.
  if ((x < spine && spine < k.x) || (k.x < spine && spine < x)) x = spine;
  t1 = Vector3(x, _spineBottom.y, 0);
  return std::atan2(_spineBottom.y - t0.y, t1.x - t0.x) * kDegrees;
}

void ScrapbookAnimationView::UpdateBookRTLToPoint(Vector3 followPoint) {
  _mode = FlipMode::RightToLeft;
  _followPoint = followPoint;
  auto* plane = Plane();
  auto* panel = Panel();
  Reparent(TransformOf(_right), plane);
  // The other face leaves the plane before the plane moves and rejoins it afterwards. Left inside,
  // it would be carried along instead of lying still on the page.
  Reparent(TransformOf(_left), panel);
  _cornerPage = Calc_C_Position(followPoint);
  Vector3 t0, t1;
  const float angle = Calc_T0_T1_Angle(_cornerPage, _edgeBottomRight, t0, t1);
  // Turns the fold's direction into a tilt from upright. An angle of -135 gives -45; with the
  // corner pulled below the bottom edge, an angle of 112 becomes -68 and then 22.
  const float clipAngle = (angle < -90 ? angle : angle - 180) + 90;
  if (plane) {
    plane->SetPivot(Engine::Vector2(1, 0.35f));
    SetLocalRotationZ(plane, clipAngle);
    plane->SetPosition(World(t1));
  }
  if (auto* right = TransformOf(_right)) {
    right->SetPosition(World(_cornerPage));
    // The plane's tilt is subtracted because the page is its child and inherits it.
    SetLocalRotationZ(right, std::atan2(t1.y - _cornerPage.y, t1.x - _cornerPage.x) * kDegrees - clipAngle);
  }
  if (auto* left = TransformOf(_left); left && plane) {
    Reparent(left, plane);
    left->GetGameObject()->SetAsFirstSibling();
  }
}

void ScrapbookAnimationView::UpdateBookLTRToPoint(Vector3 followPoint) {
  _mode = FlipMode::LeftToRight;
  _followPoint = followPoint;
  auto* plane = Plane();
  auto* panel = Panel();
  Reparent(TransformOf(_left), plane);
  Reparent(TransformOf(_right), panel);
  _cornerPage = Calc_C_Position(followPoint);
  Vector3 t0, t1;
  const float angle = Calc_T0_T1_Angle(_cornerPage, _edgeBottomLeft, t0, t1);
  // Mirror of the other direction: a fold angle of -45 becomes 135 and then a tilt of 45.
  const float clipAngle = (angle < 0 ? angle + 180 : angle) - 90;
  if (plane) {
    SetLocalRotationZ(plane, clipAngle);
    plane->SetPosition(World(t1));
  }
  if (auto* left = TransformOf(_left)) {
    left->SetPosition(World(_cornerPage));
    // The extra 180 is there because this page is held by its bottom right corner, so its lower
    // edge runs from the pivot the opposite way.
    SetLocalRotationZ(left, std::atan2(t1.y - _cornerPage.y, t1.x - _cornerPage.x) * kDegrees - 180 - clipAngle);
  }
  if (auto* right = TransformOf(_right); right && plane) {
    Reparent(right, plane);
    right->GetGameObject()->SetAsFirstSibling();
  }
}

// Begins turning the current paper to the left. A refusal returns before the event is raised or
// any state changes.
bool ScrapbookAnimationView::DragRightPageToPoint(Vector3 point) {
  if (_currentPaper > EndFlippingPaper) return false;
  onStartFlip.Raise(FlipMode::RightToLeft);
  _mode = FlipMode::RightToLeft;
  _pageDragging = true;
  _followPoint = point;
  if (auto* plane = Plane()) plane->SetPivot(Engine::Vector2(1, 0.35f));
  // The index advances at the start of this turn, so Flip leaves it alone. Going from 2 to 3,
  // paper 2 is the one turning and the front of paper 3 appears beneath.
  _currentPaper += 1;
  UpdatePages();
  const std::int32_t turning = _currentPaper - 1;
  _left = nullptr;
  _right = nullptr;
  if (turning >= 0 && turning < static_cast<std::int32_t>(papers.size())) {
    Paper& paper = papers[static_cast<std::size_t>(turning)];
    _left = paper.FrontImage.get();
    _right = paper.BackImage.get();
    // UpdatePages has just hidden both faces of the turning paper, so they are shown again.
    ShowPage(paper.FrontCanvas.get());
    ShowPage(paper.BackCanvas.get());
    if (auto* left = TransformOf(_left)) {
      left->SetPivot(Engine::Vector2(0, 0));
      if (rightPageTransform) left->SetPosition(rightPageTransform->position());
      left->SetRotation(Engine::Quaternion::identity());
    }
    if (auto* right = TransformOf(_right)) {
      if (rightPageTransform) right->SetPosition(rightPageTransform->position());
      right->SetRotation(Engine::Quaternion::identity());
    }
  }
  if (auto* plane = clippingPlane.get()) plane->GetGameObject()->SetActive(true);
  UpdateBookRTLToPoint(_followPoint);
  return true;
}

// Begins turning the last turned paper back to the right. The index keeps its value during the
// turn and drops by one in Flip.
bool ScrapbookAnimationView::DragLeftPageToPoint(Vector3 point) {
  if (_currentPaper <= StartFlippingPaper) return false;
  onStartFlip.Raise(FlipMode::LeftToRight);
  _followPoint = point;
  _pageDragging = true;
  _mode = FlipMode::LeftToRight;
  UpdatePages();
  if (auto* plane = Plane()) plane->SetPivot(Engine::Vector2(0, 0.35f));
  const std::int32_t turning = _currentPaper - 1;
  _left = nullptr;
  _right = nullptr;
  if (turning >= 0 && turning < static_cast<std::int32_t>(papers.size())) {
    Paper& paper = papers[static_cast<std::size_t>(turning)];
    _right = paper.BackImage.get();
    _left = paper.FrontImage.get();
    ShowPage(paper.BackCanvas.get());
    if (auto* right = TransformOf(_right)) {
      if (leftPageTransform) right->SetPosition(leftPageTransform->position());
      right->SetRotation(Engine::Quaternion::identity());
      right->GetGameObject()->SetAsFirstSibling();
    }
    ShowPage(paper.FrontCanvas.get());
    if (auto* left = TransformOf(_left)) {
      left->GetGameObject()->SetActive(true);
      left->SetPivot(Engine::Vector2(1, 0));
      if (leftPageTransform) left->SetPosition(leftPageTransform->position());
      left->SetRotation(Engine::Quaternion::identity());
    }
  }
  if (auto* plane = clippingPlane.get()) plane->GetGameObject()->SetActive(true);
  UpdateBookLTRToPoint(_followPoint);
  return true;
}

void ScrapbookAnimationView::Flip() {
  // Must be cleared before UpdatePages, which otherwise lays out the spread as if a paper were
  // still in the air.
  _pageDragging = false;
  if (_mode == FlipMode::LeftToRight) _currentPaper -= 1;
  auto* panel = Panel();
  if (auto* left = TransformOf(_left)) {
    // The faces leave the plane before it is deactivated, or they would disappear with it; the
    // pivot changed by a turn to the right is put back.
    Reparent(left, panel);
    left->SetPivot(Engine::Vector2(0, 0));
  }
  Reparent(TransformOf(_right), panel);
  UpdatePages();
  if (auto* plane = clippingPlane.get()) plane->GetGameObject()->SetActive(false);
}

void ScrapbookAnimationView::PlaceTurn(Vector3 point) {
  if (_mode == FlipMode::RightToLeft) UpdateBookRTLToPoint(point);
  else UpdateBookLTRToPoint(point);
}

void ScrapbookAnimationView::Update() {
  UIView::Update();
  if (!_pageDragging || !interactable) return;
  auto* panel = Panel();
  if (!panel) return;
  // Headless canvases draw in screen space: a screen point is a world point.
  const Engine::Vector2 screen = Engine::Input::mousePosition();
  const Vector3 pointer = panel->InverseTransformPoint(Vector3(screen.x, screen.y, 0));
  // Covers a share of the remaining distance per frame, about a sixth at 60 frames per second. The
  // upper limit stops a frame longer than 0.1 s from overshooting the pointer.
  const float t = std::clamp(Engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
  _followPoint += (pointer - _followPoint) * t;
  PlaceTurn(_followPoint);
}

// ---- Automatic turn -------------------------------------------------------------------------------

float ScrapbookAnimationPageFlipper::ParabolaY(float x) const {
  if (_pageWidth == 0) return 0;
  const float d = x - _xc;
  return -(_pageHeight / (_pageWidth * _pageWidth)) * d * d;
}

// Hands the turn to `flipper` when one is set, lending it this book if it has none. Without a
// book, the callback runs at once so the caller is not left waiting.
void ScrapbookAnimationPageFlipper::FlipPage(float turnDuration, FlipMode mode, std::function<void()> onComplete) {
  ScrapbookAnimationPageFlipper* target = flipper.get() ? flipper.get() : this;
  if (target != this) {
    if (!target->book) target->book = book.get();
    target->FlipPage(turnDuration, mode, std::move(onComplete));
    return;
  }
  auto* view = book.get();
  if (!view) {
    if (onComplete) onComplete();
    return;
  }
  const Vector3 right = view->EndBottomRight();
  const Vector3 left = view->EndBottomLeft();
  _xc = (right.x + left.x) / 2;
  _pageWidth = (right.x - left.x) / 2;
  _pageHeight = std::fabs(right.y);
  // Starts slightly inside the outer corner, because on the corner itself the lifted and resting
  // points coincide and define no fold.
  const float x0 = mode == FlipMode::RightToLeft ? _xc + 0.99f * _pageWidth : _xc - 0.99f * _pageWidth;
  const Vector3 start(x0, ParabolaY(x0), 0);
  // Mended: a turn the view refuses is not timed and ended later; it completes at once.
  const bool started = mode == FlipMode::RightToLeft ? view->DragRightPageToPoint(start) : view->DragLeftPageToPoint(start);
  if (!started) {
    if (onComplete) onComplete();
    return;
  }
  // Update does the timing, so the component is enabled for the turn and disabled at its end.
  SetEnabled(true);
  _isFlipping = true;
  duration = turnDuration - Engine::Time::deltaTime();
  _finish = std::move(onComplete);
  _flipMode = mode;
  _elapsedTime = 0;
}

void ScrapbookAnimationPageFlipper::Update() {
  UIView::Update();
  if (!_isFlipping) return;
  auto* view = book.get();
  _elapsedTime += Engine::Time::deltaTime();
  if (duration > _elapsedTime && view) {
    const float e = Engine::EaseManager::Evaluate(Engine::Ease::InOutCirc, _elapsedTime, duration);
    // Maps progress 0 to 1 onto 1 to -1, so the corner crosses from one outer edge to the other
    // and is over the spine at one half.
    const float s = (0.5f - e) * 2;
    const float x = _flipMode == FlipMode::RightToLeft ? _xc + s * _pageWidth : _xc - s * _pageWidth;
    if (_flipMode == FlipMode::RightToLeft) view->UpdateBookRTLToPoint(Vector3(x, ParabolaY(x), 0));
    else view->UpdateBookLTRToPoint(Vector3(x, ParabolaY(x), 0));
    return;
  }
  if (view) view->Flip();
  _isFlipping = false;
  SetEnabled(false);
  // The callback is moved out and the flags are cleared before it is called, so it can start the
  // next turn without having its new state overwritten here.
  auto finish = std::move(_finish);
  _finish = nullptr;
  if (finish) finish();
}

}  // namespace VNT::Progression
