#pragma once
// A draggable UI element. It forwards its pointer events (click, down, up, begin drag, drag, end
// drag) to a handler and offers the moves a handler needs; it decides nothing itself.
//
//   ChangeParent(parent)        lifts the element into `parent` (a drag layer) without a visual jump:
//                               anchors (0.5, 0.5), world position kept; the anchored position it
//                               lands at is where a reset returns it
//   ResetToOriginalState(anim)  scales to 1 and glides back (0.2 s, OutSine), then returns to the
//                               first parent and sibling index with the old anchors, world position
//                               kept; unanimated, all of it has run when the call returns
//   HighLight / UnHighlight     drawn above the siblings at scale 1.2 / back in place at scale 1
//
// The first parent and sibling index are taken when the component starts. Events that arrive
// without a handler are ignored. Main thread.
#include <climits>
#include <cstdint>
#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweener.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIComponent.h"

namespace VNT::Playbook {

template <class T>
class IDragDropHandler {
 public:
  virtual ~IDragDropHandler() = default;
  virtual void OnClick(Engine::PointerEventData& eventData, T& component) = 0;
  virtual void OnBeginDrag(Engine::PointerEventData& eventData, T& component) = 0;
  virtual void OnDrag(Engine::PointerEventData& eventData, T& component) = 0;
  virtual void OnEndDrag(Engine::PointerEventData& eventData, T& component) = 0;
  virtual void OnPointerDown(Engine::PointerEventData& eventData, T& component) = 0;
  virtual void OnPointerUp(Engine::PointerEventData& eventData, T& component) = 0;
};

// The part that does not depend on what is dragged, compiled once.
class DragDropComponentBase : public Orvex::UI::UIComponent {
 public:
  static constexpr std::int32_t _topSiblingIndex = INT32_MAX;

  void ChangeParent(Engine::RectTransform& parent);
  Engine::Sequence ResetToOriginalState(bool animated);
  void HighLight();
  void UnHighlight();
  // A tween of the anchored position, tied to the element's object.
  static Engine::Tweener<Engine::Vector2> AnchorPosTween(Engine::RectTransform& rect, Engine::Vector2 end, float duration);

  Engine::Vector2 initialAnchoredPosition() const noexcept { return _initialAnchoredPosition; }
  Engine::GameObject* initialParent() const noexcept { return _initialParent; }

  // ---- Editor data ----------------------------------------------------------------------------
  float _resetScaleDuration = 0.2f;
  float _resetAnchorPositionDuration = 0.2f;
  Engine::Vector3 _highlightScaleValue{1.2f, 1.2f, 1.2f};
  float _highlightScaleDuration = 0.2f;
  Engine::Vector3 _unhighlightScaleValue{1, 1, 1};
  float _unhighlightScaleDuration = 0.2f;

 protected:
  void Start() override;

  std::int32_t _initialSiblingIndex = 0;
  Engine::Vector2 _initialAnchorMin;
  Engine::Vector2 _initialAnchorMax;
  Engine::GameObject* _initialParent = nullptr;
  Engine::Vector2 _initialAnchoredPosition;

 private:
  void ReturnHome();
};

template <class T>
class DragDropComponent : public DragDropComponentBase,
                          public Engine::IPointerClickHandler,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
 public:
  using Handler = IDragDropHandler<DragDropComponent<T>>;

  const std::shared_ptr<T>& target() const noexcept { return _target; }
  void SetTarget(std::shared_ptr<T> target) { _target = std::move(target); }
  void SetDragDropHandler(std::weak_ptr<Handler> handler) { _handler = std::move(handler); }

  void OnPointerClick(Engine::PointerEventData& e) override {
    if (auto h = _handler.lock()) h->OnClick(e, *this);
  }
  void OnBeginDrag(Engine::PointerEventData& e) override {
    if (auto h = _handler.lock()) h->OnBeginDrag(e, *this);
  }
  void OnEndDrag(Engine::PointerEventData& e) override {
    if (auto h = _handler.lock()) h->OnEndDrag(e, *this);
  }
  void OnDrag(Engine::PointerEventData& e) override {
    if (auto h = _handler.lock()) h->OnDrag(e, *this);
  }
  void OnPointerDown(Engine::PointerEventData& e) override {
    if (auto h = _handler.lock()) h->OnPointerDown(e, *this);
  }
  void OnPointerUp(Engine::PointerEventData& e) override {
    if (auto h = _handler.lock()) h->OnPointerUp(e, *this);
  }

  // The handler is held weakly: a screen owns its cards, not the other way round.
  std::weak_ptr<Handler> _handler;

 private:
  std::shared_ptr<T> _target;
};

}  // namespace VNT::Playbook
