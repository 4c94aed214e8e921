/*
 * Moves a dragged element from its home parent to a drag layer and back, with the tweens that go
 * with it. Start records the home, ChangeParent records the anchors and the landing point, and
 * ResetToOriginalState glides to that point before ReturnHome puts parent, index and anchors back.
 * The calls therefore build on each other: Start, then ChangeParent, then the reset.
 */
#include "game/playbook/presentation/lineup/DragDropComponent.h"

#include "engine/anim/Tween.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "engine/anim/Tweening.h"

namespace VNT::Playbook {

namespace {

// A new parent can shift the rectangle, whose anchored position is relative to it, so the saved
// world position is written back last.
void ReparentKeepingWorld(Engine::RectTransform& rect, Engine::GameObject& object, Engine::GameObject* parent) {
  const Engine::Vector3 world = rect.position();
  object.SetParent(parent);
  rect.SetPosition(world);
}

void SetAnchorsKeepingWorld(Engine::RectTransform& rect, Engine::Vector2 min, Engine::Vector2 max) {
  const Engine::Vector3 world = rect.position();
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  rect.SetPosition(world);
}

}  // namespace

Engine::Tweener<Engine::Vector2> DragDropComponentBase::AnchorPosTween(Engine::RectTransform& rect, Engine::Vector2 end, float duration) {
  Engine::RectTransform* target = &rect;
  auto tween = Engine::Tweening::To<Engine::Vector2>([target] { return target->anchoredPosition(); },
                                                     [target](Engine::Vector2 v) { target->SetAnchoredPosition(v); }, end, duration);
  // The getter and setter hold a raw pointer to the rectangle, so the tween is linked to its
  // object.
  if (auto* object = rect.GetGameObject()) tween.SetLink(*object);
  return tween;
}

void DragDropComponentBase::Start() {
  auto* object = GetGameObject();
  if (!object) return;
  _initialParent = object->Parent();
  _initialSiblingIndex = static_cast<std::int32_t>(object->GetSiblingIndex());
}

void DragDropComponentBase::ChangeParent(Engine::RectTransform& parent) {
  auto& rect = rectTransform();
  auto* object = GetGameObject();
  // Saved before the anchors are centred, or ReturnHome would restore 0.5 instead of the
  // designer's values.
  _initialAnchorMin = rect.anchorMin();
  _initialAnchorMax = rect.anchorMax();
  SetAnchorsKeepingWorld(rect, {0.5f, 0.5f}, {0.5f, 0.5f});
  if (object) ReparentKeepingWorld(rect, *object, parent.GetGameObject());
  // Read last: it is measured in the new parent with centred anchors, the frame in which the reset
  // tween runs.
  _initialAnchoredPosition = rect.anchoredPosition();
}

void DragDropComponentBase::ReturnHome() {
  auto* object = GetGameObject();
  if (!object || isNullOrDestroyed()) return;
  auto& rect = rectTransform();
  ReparentKeepingWorld(rect, *object, _initialParent);
  object->SetSiblingIndex(static_cast<size_t>(_initialSiblingIndex));
  // Anchors are fractions of the parent, so they go back only once the first parent is in place.
  SetAnchorsKeepingWorld(rect, _initialAnchorMin, _initialAnchorMax);
  _initialAnchoredPosition = rect.anchoredPosition();
}

Engine::Sequence DragDropComponentBase::ResetToOriginalState(bool animated) {
  auto& rect = rectTransform();
  auto sequence = Engine::Tweening::Sequence();
  sequence.Insert(0, Orvex::UI::QVTweenExtensions::DOScale(rect, Engine::Vector3{1, 1, 1}, _resetScaleDuration));
  // Both tweens start at 0 and run side by side; ReturnHome waits for the longer one.
  sequence.Insert(0, AnchorPosTween(rect, _initialAnchoredPosition, _resetAnchorPositionDuration).SetEase(Engine::Ease::OutSine));
  sequence.OnComplete([this] { ReturnHome(); });
  if (auto* object = GetGameObject()) sequence.SetLink(*object);
  if (!animated) sequence.Complete();
  return sequence;
}

void DragDropComponentBase::HighLight() {
  auto* object = GetGameObject();
  if (!object) return;
  object->SetSiblingIndex(static_cast<size_t>(_topSiblingIndex));
  Orvex::UI::QVTweenExtensions::DOScale(rectTransform(), _highlightScaleValue, _highlightScaleDuration).SetLink(*object);
}

void DragDropComponentBase::UnHighlight() {
  auto* object = GetGameObject();
  if (!object) return;
  auto& rect = rectTransform();
  if (object->Parent() != _initialParent) ReparentKeepingWorld(rect, *object, _initialParent);
  Orvex::UI::QVTweenExtensions::DOScale(rect, _unhighlightScaleValue, _unhighlightScaleDuration).SetLink(*object);
  // Set after any reparenting, since the index counts among the children of the current parent.
  object->SetSiblingIndex(static_cast<size_t>(_initialSiblingIndex));
}

}  // namespace VNT::Playbook
