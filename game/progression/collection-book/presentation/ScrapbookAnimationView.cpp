#include "game/progression/collection-book/presentation/ScrapbookAnimationView.h"

#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/Waits.h"

namespace VNT::Progression {

namespace {
Engine::Routine TurnFor(float duration, std::function<void()> onComplete) {
  co_await Engine::Delay(duration);
  if (onComplete) onComplete();
}
}  // namespace

void ScrapbookAnimationPageFlipper::FlipPage(float duration, FlipMode mode, std::function<void()> onComplete) {
  if (auto* curl = _scrapbookAnimationView.get()) curl->onStartFlip.Raise(mode);
  StartCoroutine(TurnFor(duration, std::move(onComplete)));
}

}  // namespace VNT::Progression
