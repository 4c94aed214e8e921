#pragma once
// Shape animations that loop with random pacing: each shape sequence runs after a random interval
// of `_delayMin`..`_delayMax` seconds at a random time scale `_timeScaleMin`..`_timeScaleMax`, and
// when it completes is built and run again with new values. The runs are driven by this view's
// frame at their time scale, so they stop with it. Main thread only.
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "framework/ui/components/UIView.h"

namespace VNT::Effects {

class AnimatedSpeedLinesView : public Orvex::UI::UIView {
 public:
  float _timeScaleMin = 1;
  float _timeScaleMax = 1;
  float _delayMin = 0;
  float _delayMax = 0;
  std::vector<std::shared_ptr<Engine::IAnimationSequenceController>> _shapeSequences;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Run {
    Engine::Sequence sequence;
    float timeScale = 1;
  };
  void Play(std::size_t index);

  std::vector<Run> _runs;
};

}  // namespace VNT::Effects
