#include "framework/collection-view/engine/UICollectionView.h"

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

Engine::Routine CompleteNextFrame(std::function<void()> completion) {
  co_await Engine::NextFrame();
  if (completion) completion();
}

}  // namespace Orvex::CollectionView::internal
