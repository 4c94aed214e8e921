#pragma once
// A boost for as long as a trail's sequence lasts, loops included, whenever the trail starts
// playing; a trail that loops without end asks for an endless boost (+infinity). The trail holds
// one callback: the booster is chained after whatever it held, and once the booster is destroyed
// the chain calls only that. Main thread only.
#include <memory>

#include "engine/anim/Sequence.h"
#include "framework/services/performance/BaseRefreshRateBooster.h"
#include "framework/ui/tweening/TrailTween.h"

namespace Orvex::Performance {

class RefreshRateTrailTweenBooster : public BaseRefreshRateBooster {
 public:
  Engine::ComponentRef<UI::TrailTween> _trailTween;

  // The sequence's whole duration with its loops: +infinity for endless loops, never negative or
  // NaN (0 then).
  static float BoostDurationOf(const Engine::Sequence& sequence);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<bool> _attached;
};

}  // namespace Orvex::Performance
