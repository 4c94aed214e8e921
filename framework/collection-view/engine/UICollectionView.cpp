#include "framework/collection-view/engine/UICollectionView.h"

#include <exception>

#include "engine/anim/Tweening.h"

namespace Orvex::CollectionView::internal {

bool IsAnyPointInRange(float contentMin, float contentMax, float point) {
  return contentMin <= point && point <= contentMax;  // false for NaN
}

EdgeVisibility AreAllPointsInRange(float contentMin, float contentMax, float cellMin, float cellMax) {
  EdgeVisibility visibility{.min = IsAnyPointInRange(contentMin, contentMax, cellMin),
                            .max = IsAnyPointInRange(contentMin, contentMax, cellMax)};
  // An element longer than the band covers it: fully visible.
  if (!visibility.min && !visibility.max &&
      ((cellMin < contentMin && cellMax > contentMax) || (cellMin > contentMax && cellMax < contentMin))) {
    visibility.min = true;
    visibility.max = true;
  }
  return visibility;
}

namespace {
// Clears the view's busy flag when the wrapper's frame goes without finishing (its routine was
// stopped with the runner), so the queue is never left busy for ever.
struct BusyFlag {
  std::shared_ptr<bool> active;
  bool released = false;
  ~BusyFlag() {
    if (!released) *active = false;
  }
};
}  // namespace

Engine::Routine RunWithCompletion(std::shared_ptr<bool> activeRoutine, Engine::Routine routine,
                                  std::function<void()> completion) {
  *activeRoutine = true;
  BusyFlag busy{.active = activeRoutine};
  // A routine that fails is logged by the runner and ends; its completion still comes.
  auto started = UI::UIRoutineRunner::Instance()->StartCoroutine(std::move(routine));
  if (started && started->IsRunning()) co_await started->Completion();
  *activeRoutine = false;
  busy.released = true;
  completion();
}

Engine::Routine RunBlock(std::function<void()> block) {
  if (block) block();
  co_await Engine::NextFrame();
}

Engine::Routine PlayTimeline(std::function<Engine::Tween()> build, std::function<void()> completion) {
  Engine::Tween timeline;
  try {
    if (build) timeline = build();
  } catch (...) {
    // A failing build must not keep the batch's input off: it is logged and the routine ends.
    Engine::Console::LogException(std::current_exception());
  }
  if (timeline && timeline.IsActive()) {
    // Made before the await: g++ 12 mishandles temporaries inside a co_await expression.
    std::function<bool()> ended = [timeline] { return !timeline.IsActive(); };
    Engine::Task<void> wait = Engine::WaitUntil(std::move(ended));
    co_await wait;
  }
  if (completion) completion();
}

Engine::Tweener<Engine::Vector2> Glide(Engine::RectTransform& transform, Engine::Vector2 from, Engine::Vector2 to,
                                       float duration, std::function<bool()> live) {
  Engine::RectTransform* t = &transform;
  auto glide = Engine::Tweening::To<Engine::Vector2>(
      [t] { return t->anchoredPosition(); },
      [t, live](Engine::Vector2 v) {
        if (!live || live()) t->SetAnchoredPosition(v);
      },
      to, duration);
  glide.From(from, true);
  glide.SetTarget(t);
  if (Engine::GameObject* object = transform.GetGameObject()) glide.SetLink(*object);
  return glide;
}

Engine::Tweener<Engine::Vector3> Scale(Engine::RectTransform& transform, float end, float duration,
                                       std::function<bool()> live) {
  Engine::RectTransform* t = &transform;
  auto tween = Engine::Tweening::To<Engine::Vector3>(
      [t] { return t->localScale(); },
      [t, live](Engine::Vector3 v) {
        if (!live || live()) t->SetLocalScale(v);
      },
      Engine::Vector3{end, end, end}, duration);
  tween.SetTarget(t);
  if (Engine::GameObject* object = transform.GetGameObject()) tween.SetLink(*object);
  return tween;
}

Engine::Sequence NewTimeline(const Engine::GameObject* view) {
  Engine::Sequence timeline = Engine::Tweening::Sequence();
  if (view != nullptr) timeline.SetLink(*view);
  return timeline;
}

BatchInput::~BatchInput() {
  if (restored_) return;
  if (Engine::BaseRaycaster* raycaster = raycaster_.get()) raycaster->SetEnabled(true);
}

void BatchInput::Restore() {
  restored_ = true;
  if (Engine::BaseRaycaster* raycaster = raycaster_.get()) raycaster->SetEnabled(true);
}

}  // namespace Orvex::CollectionView::internal
