/*
 * Flies pooled icons from a start point through a scattered cloud to one destination, with one
 * sequence per call. Awake builds the pool; Play then takes icons from it and lays each icon's two
 * moves and its arrival callback on the sequence at a random delay. Arrivals are counted in a
 * record shared by the callbacks of that trail, which decides when the last hit and the caller's
 * completion are raised. The pool, the random generator and the events are common to all trails of
 * the component.
 */
#include "framework/ui/tweening/TrailTween.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace Orvex::UI {

using Core::Extensions::SafeInvoke;

void TrailTween::Awake() {
  BaseComponent::Awake();
  _objectPool.emplace(Engine::ObjectPool<Icon>::Options{
      .create =
          [this]() -> Icon {
            // The template and container are read when an icon is made, not in Awake, so a
            // container set later applies to icons created from then on. The copy starts inactive
            // because onGet switches it on.
            auto* templ = _template.get();
            auto* parent = _container.get();
            if (templ == nullptr || templ->GetGameObject() == nullptr) return nullptr;
            auto copy = Engine::Instantiate(*templ->GetGameObject(), parent ? parent->GetGameObject() : nullptr);
            copy->SetActive(false);
            return copy->GetComponent<UIImageView>();
          },
      .onGet = [](Icon& icon) { if (icon && icon->GetGameObject()) icon->GetGameObject()->SetActive(true); },
      .onRelease = [](Icon& icon) { if (icon && icon->GetGameObject()) icon->GetGameObject()->SetActive(false); },
      .defaultCapacity = _maxItems,
      .maxSize = 10000,
  });
}

void TrailTween::OnDestroy() {
  if (_objectPool) _objectPool->Clear();
  BaseComponent::OnDestroy();
}

Engine::Vector2 TrailTween::RandomInsideUnitCircle() {
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  const float angle = unit(random_) * 6.2831853f;
  // The square root spreads points evenly over the disc's area; a plain uniform radius would crowd
  // them at the centre. A draw of 0.25 gives radius 0.5, the circle that holds a quarter of the
  // area.
  const float radius = std::sqrt(unit(random_));
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Goes from world to screen, then into the container, whose local points are measured from its
// pivot. Adding pivot times size moves the origin to the corner: in a container 1000 wide with
// pivot 0.5, a local x of -200 becomes 300. Without a container the screen point is returned as it
// is.
Engine::Vector2 TrailTween::ConvertTransformToAbsoluteScreenCoordinate(const Engine::RectTransform& rect) const {
  const Engine::Vector2 s = Engine::RectTransformUtility::WorldToScreenPoint(rect.position());
  const Engine::Rect r = rect.rect();
  const Engine::Vector2 pivot = rect.pivot();
  const Engine::Vector2 p{r.width * pivot.x + r.x + s.x, r.height * pivot.y + r.y + s.y};
  auto* container = _container.get();
  if (container == nullptr) return p;
  Engine::Vector2 local;
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, p, local);
  const Engine::Rect c = container->rect();
  return {c.width * container->pivot().x + local.x, c.height * container->pivot().y + local.y};
}

void TrailTween::Play(std::shared_ptr<Engine::Sprite> sprite, int amount, Engine::Vector2 startPosition, Callback onStart,
                      Callback onComplete) {
  Play(std::move(sprite), amount, startPosition, std::move(onStart), std::move(onComplete), Engine::Color{1, 1, 1, 1});
}

void TrailTween::Play(std::shared_ptr<Engine::Sprite> sprite, int amount, Engine::Vector2 startPosition, Callback onStart,
                      Callback onComplete, Engine::Color spriteColor) {
  // Before Awake there is no pool, and the call returns without running either callback.
  if (!_objectPool) return;
  // The capped number is also the arrival count to reach: a request for 40 with _maxItems at 25
  // completes on the 25th arrival.
  const int n = std::max(0, std::min(amount, _maxItems));
  // Worked out once per call, so a destination that moves later is not followed. Without a
  // destination the icons return to where they started.
  const Engine::Vector2 end = _destination ? ConvertTransformToAbsoluteScreenCoordinate(*_destination.get()) : startPosition;
  struct Trail {
    int arrivals = 0;
    int count = 0;
    Callback onComplete;
  };
  // Held by shared pointer because the callbacks run after Play has returned, and made per call so
  // that overlapping trails do not count each other's arrivals.
  auto trail = std::make_shared<Trail>(Trail{.arrivals = 0, .count = n, .onComplete = std::move(onComplete)});
  std::weak_ptr<Engine::Object> weak = weak_from_this();

  auto sequence = Engine::Tweening::Sequence();
  sequence.InsertCallback(0, [this, weak, trail, onStart = std::move(onStart)] {
    // The lambda holds a raw this, so the weak reference has to be checked before any member is
    // touched.
    if (!weak.lock()) return;
    SafeInvoke(&onCloudExpand);
    SafeInvoke(onStart);
    // Nothing will arrive: a caller waiting for the end must not wait for ever.
    if (trail->count == 0) SafeInvoke(trail->onComplete);
  });
  // The distribution requires its lower bound first, so the pair is ordered here and a range may
  // be set either way round.
  std::uniform_real_distribution<float> delays(std::min(_randomStartDelayMax.x, _randomStartDelayMax.y),
                                               std::max(_randomStartDelayMax.x, _randomStartDelayMax.y));
  for (int i = 0; i < n; ++i) {
    Icon icon = _objectPool->Get();
    if (!icon) continue;
    if (sprite) {
      icon->SetSprite(sprite);
      icon->SetColor(spriteColor);
    }
    icon->rectTransform().SetAnchoredPosition(startPosition);
    // A lone icon skips the random scatter and moves by the fixed vertical offset.
    const Engine::Vector2 offset = n == 1 ? Engine::Vector2{0, static_cast<float>(_singleOffsetY)}
                                          : RandomInsideUnitCircle() * static_cast<float>(_randomOffsetRadius);
    const float delay = delays(random_);
    Engine::ComponentRef<UIImageView> ref = icon.get();
    auto getter = [ref] { return ref ? ref->rectTransform().anchoredPosition() : Engine::Vector2{}; };
    auto setter = [ref](Engine::Vector2 v) {
      if (ref) ref->rectTransform().SetAnchoredPosition(v);
    };
    auto spread = Engine::Tweening::To<Engine::Vector2>(getter, setter, startPosition + offset, _moveMiddleDuration);
    spread.SetEase(Engine::Ease::OutQuart);
    auto flight = Engine::Tweening::To<Engine::Vector2>(getter, setter, end, _moveEndDuration);
    flight.SetEase(Engine::Ease::OutCubic);
    sequence.Insert(delay, spread);
    // With the default durations and a delay of 0.1, the spread runs from 0.1 to 0.85, the flight
    // from 0.85 to 1.25, and the arrival fires at 1.25.
    sequence.Insert(delay + _moveMiddleDuration, flight);
    sequence.InsertCallback(delay + _moveMiddleDuration + _moveEndDuration, [this, weak, trail, icon] {
      if (!weak.lock() || !_objectPool) return;
      ++trail->arrivals;
      if (trail->arrivals == 1) SafeInvoke(&onFirstHit);
      SafeInvoke(&onHit);
      if (trail->arrivals == trail->count) {
        SafeInvoke(&onLastHit);
        SafeInvoke(trail->onComplete);
      }
      // Released after the events, so a trail started from one of them cannot be handed this icon
      // while its arrival is still being handled.
      _objectPool->Release(icon);
    });
  }
  if (auto owner = GameObjectPtr()) sequence.SetLink(*owner);
  sequence.Play();
  if (onPlay) onPlay(sequence);
}

}  // namespace Orvex::UI
