#include "framework/services/performance/presentation/RefreshRateTrailTweenBooster.h"

#include <cmath>
#include <limits>

#include "engine/async/WeakGuard.h"

namespace Orvex::Performance {

float RefreshRateTrailTweenBooster::BoostDurationOf(const Engine::Sequence& sequence) {
  // Endless loops of a non-empty sequence last for ever; the count of such loops (-1) must never
  // multiply a duration into a negative boost.
  if (sequence.Loops() < 0 && sequence.Duration(false) > 0) return std::numeric_limits<float>::infinity();
  const float duration = sequence.Duration(true);
  return std::isnan(duration) || duration < 0 ? 0.0f : duration;
}

void RefreshRateTrailTweenBooster::Awake() {
  BaseRefreshRateBooster::Awake();
  auto* trail = _trailTween.get();
  if (!trail) return;
  auto attached = std::make_shared<bool>(true);
  trail->onPlay = [previous = trail->onPlay, attached, guard = Engine::WeakGuard(this)](Engine::Sequence sequence) {
    if (previous) previous(sequence);
    if (!*attached) return;
    if (auto self = guard.Lock()) self->Boost(BoostDurationOf(sequence));
  };
  _attached = std::move(attached);
}

void RefreshRateTrailTweenBooster::OnDestroy() {
  if (_attached) *_attached = false;
  _attached.reset();
}

}  // namespace Orvex::Performance
