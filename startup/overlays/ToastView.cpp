/*
 * Fills, animates and dismisses one reusable toast banner. The setters write texts and icons,
 * AnimateIn places the view and plays the entry and the waiting time, and a tap, a long enough
 * sideways drag or the end of the wait leads to an exit. _sequence holds whichever of entry or
 * exit was started last, and _isAnimatingOut blocks a second exit until the next AnimateIn clears
 * it. _startPosition links the two, since the exit slides back to the x from which the entry
 * began.
 */
#include "startup/overlays/ToastView.h"

#include <cmath>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/tweening/QVTweenExtensions.h"

namespace VNT::Startup {

namespace Tw = Orvex::UI::QVTweenExtensions;

namespace {
std::string Localized(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& arguments) {
  return arguments.empty() ? text.GetLocalizedString()
                           : text.GetLocalizedString(std::span<const Engine::FormatArg>(arguments.data(), arguments.size()));
}
void SetTextOf(const Engine::ComponentRef<Orvex::UI::UITextView>& view, const std::string& text) {
  if (auto* t = view.get()) t->SetText(text);
}
}  // namespace

void ToastView::Awake() {
  BaseView::Awake();
  SetIconContainerActive(false);
  SetTextOf(_title, "");
  SetTextOf(_text, "");
  if (auto* button = _button.get()) {
    // The view may die before its button (both are parts of one tree): the handler holds it weakly.
    std::weak_ptr<ToastView> weak = SharedAs<ToastView>();
    // Added once in Awake and not in PrepareForReuse, so repeated use from the pool does not stack
    // up tap handlers.
    button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleTap();
    });
  }
}

void ToastView::SetIconContainerActive(bool active) {
  if (auto* container = _iconContainer.get())
    if (auto* object = container->GetGameObject()) object->SetActive(active);
}

Orvex::Presentation::IToastView& ToastView::SetRawTitle(const std::string& text) {
  SetTextOf(_title, text);
  return *this;
}

Orvex::Presentation::IToastView& ToastView::SetRawText(const std::string& text) {
  SetTextOf(_text, text);
  return *this;
}

Orvex::Presentation::IToastView& ToastView::SetTitle(const Engine::LocalizedString& localizedString,
                                                     const std::vector<Engine::FormatArg>& arguments) {
  SetTextOf(_title, Localized(localizedString, arguments));
  return *this;
}

Orvex::Presentation::IToastView& ToastView::SetText(const Engine::LocalizedString& localizedString,
                                                    const std::vector<Engine::FormatArg>& arguments) {
  SetTextOf(_text, Localized(localizedString, arguments));
  return *this;
}

Orvex::Presentation::IToastView& ToastView::SetRawIcon(std::shared_ptr<Engine::Texture2D> texture) {
  SetIconContainerActive(true);
  if (auto* raw = _rawIcon.get()) raw->SetTexture(std::move(texture));
  if (auto* icon = _icon.get()) icon->SetColor({0, 0, 0, 0});
  return *this;
}

Orvex::Presentation::IToastView& ToastView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
  SetIconContainerActive(true);
  if (auto* icon = _icon.get()) icon->SetSprite(std::move(sprite));
  if (auto* raw = _rawIcon.get()) raw->SetColor({0, 0, 0, 0});
  return *this;
}

Orvex::Presentation::IToastView& ToastView::SetAutoDismissAfter(float duration) {
  _autoDismissAfter = duration;
  return *this;
}

void ToastView::PrepareForReuse() {
  if (auto* randomizer = _imageSpriteRandomizerComponent.get()) randomizer->RandomizeSprite();
  SetIconContainerActive(false);
  SetTextOf(_title, "");
  SetTextOf(_text, "");
}

float ToastView::_dragToDismissThreshold() const { return rectTransform().rect().width / 2; }

Engine::Sequence ToastView::AnimateIn(float currentY, std::function<void()> onComplete) {
  // Killed without completing, so the earlier sequence's completion callback cannot run against
  // the new use.
  if (_sequence) _sequence.Kill(false);
  _isAnimatingOut = false;
  _onComplete = std::move(onComplete);

  Engine::RectTransform& rect = rectTransform();
  // The builder has just changed the texts; without an immediate rebuild the size read next could
  // still be that of the previous content.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  const Engine::Rect size = rect.rect();
  // Converts the top edge currentY into a pivot position: top -132, height 100 and pivot.y 0.5
  // give y -182.
  _startPosition = {rect.anchoredPosition().x, currentY - size.height * rect.pivot().y};
  rect.SetAnchoredPosition(_startPosition);

  std::weak_ptr<ToastView> weak = SharedAs<ToastView>();
  Engine::Sequence sequence = Engine::Tweening::Sequence();
  sequence.InsertCallback(0, [weak] {
    if (auto self = weak.lock()) self->onToastWillAppear.Raise();
  });
  sequence.Insert(0, Tw::DOAnchorPosX(rect, -(size.width * rect.pivot().x), _moveInDuration).SetEase(_moveInEase));
  if (auto* group = _canvasGroup.get())
    sequence.Insert(0, Tw::DOFade(*group, 1, _fadeInDuration).SetEase(_fadeInEase));
  sequence.AppendCallback([weak] {
    if (auto self = weak.lock()) self->onToastDidAppear.Raise();
  });
  // With the defaults the exit is due after 0.5 + 5 = 5.5 seconds. At zero or below no interval is
  // added, so completion follows the slide-in directly.
  if (_autoDismissAfter > 0) sequence.AppendInterval(_autoDismissAfter);
  sequence.OnComplete([weak] {
    auto self = weak.lock();
    if (!self) return;
    // Copied: the callback may start a new use of this view that replaces it.
    auto complete = self->_onComplete;
    if (complete) complete();
  });
  sequence.SetLink(*GetGameObject());
  _sequence = sequence;
  return sequence;
}

void ToastView::AnimateOut(std::function<void()> onComplete) {
  if (_isAnimatingOut) return;
  _isAnimatingOut = true;
  if (_sequence && _sequence.IsActive()) _sequence.Kill(false);
  // A slide back from a drag writes the same anchored position and would fight the exit for x.
  if (_dragBackTween && _dragBackTween.IsActive()) _dragBackTween.Kill(false);

  Engine::RectTransform& rect = rectTransform();
  Engine::Sequence sequence = Engine::Tweening::Sequence();
  sequence.Insert(0, Tw::DOAnchorPosX(rect, _startPosition.x, _moveOutDuration, true).SetEase(_moveOutEase));
  // With the defaults the fade runs from 0.25 to 0.5 seconds and ends together with the slide. A
  // longer delay or fade lengthens the whole sequence, and completion waits for it.
  if (auto* group = _canvasGroup.get())
    sequence.Insert(_fadeOutDelay, Tw::DOFade(*group, 0, _fadeOutDuration).SetEase(_fadeOutEase));
  sequence.OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  sequence.SetLink(*GetGameObject());
  _sequence = sequence;
}

// If an exit is already running, the callback passed on here is discarded and AnimateOutComplete
// is not raised; the first exit's own callback reports the end.
void ToastView::AnimateOut() {
  std::weak_ptr<ToastView> weak = SharedAs<ToastView>();
  AnimateOut([weak] {
    if (auto self = weak.lock()) {
      const std::string id = self->messageId;
      self->AnimateOutComplete.Raise(self.get(), id);
    }
  });
}

void ToastView::HandleTap() {
  // Copied because the callback may replace _onComplete while it runs. The AnimateOut call after
  // it takes effect when the callback is empty or has started no exit.
  auto complete = _onComplete;
  if (complete) complete();
  AnimateOut();
}

void ToastView::PlayHighlightAnimation() {
  // A punch ends at the scale it started from, so starting one in the middle of another would
  // leave the toast slightly too large or small.
  if (_scaleUpAnimation && _scaleUpAnimation.IsActive()) _scaleUpAnimation.Complete();
  _scaleUpAnimation = Tw::DOPunchScale(rectTransform(), {0.1f, 0.1f, 0}, 0.2f, 10, 1);
}

void ToastView::OnBeginDrag(Engine::PointerEventData& eventData) {
  _originalAnchoredPosition = rectTransform().anchoredPosition();
  _isDragHorizontal = true;
  _isDragging = false;
  _initialDragDelta = eventData.delta;
}

void ToastView::OnDrag(Engine::PointerEventData& eventData) {
  if (!_isDragHorizontal) return;
  Engine::RectTransform& rect = rectTransform();
  // The first movement decides the whole gesture: (3, 8) is vertical and ignored until the next
  // OnBeginDrag, (8, 3) is sideways, and a tie such as (5, 5) counts as sideways.
  if (std::abs(_initialDragDelta.x) < std::abs(_initialDragDelta.y)) {
    rect.SetAnchoredPosition(_originalAnchoredPosition);
    _isDragHorizontal = false;
    return;
  }
  _isDragging = true;
  const Engine::Vector2 position = rect.anchoredPosition();
  rect.SetAnchoredPosition({position.x + eventData.delta.x, position.y});
}

void ToastView::OnEndDrag(Engine::PointerEventData&) {
  if (!_isDragging) return;
  Engine::RectTransform& rect = rectTransform();
  // Distance counts in either direction. For a toast 400 wide that began at x -200, release at 10
  // is 210 away and dismisses it, while release at -50 is 150 away and slides it back.
  if (std::abs(_originalAnchoredPosition.x - rect.anchoredPosition().x) >= _dragToDismissThreshold()) {
    AnimateOut();
    return;
  }
  Engine::RectTransform* target = &rect;
  _dragBackTween = Engine::Tweening::To<Engine::Vector2>([target] { return target->anchoredPosition(); },
                                                         [target](Engine::Vector2 v) { target->SetAnchoredPosition(v); },
                                                         _originalAnchoredPosition, 0.25f);
  _dragBackTween.SetTarget(target).SetLink(*GetGameObject());
}

}  // namespace VNT::Startup
