#pragma once
// Plays a list of sprites on an image at a fixed frame rate, for looping frame animations.
//
// Enabling plays from the first frame; disabling stops (by default showing the first frame
// again). Frame routine, with secondsPerFrame = 1 / _framesPerSecond fixed when it starts: show
// the current frame and advance; wait secondsPerFrame while frames remain. After the last frame:
// without looping it waits secondsPerFrame (so the last frame is seen), then stops and shows the
// first frame; with looping it waits _loopDelay (when > 0), starts over at the first frame and
// waits secondsPerFrame. All waits are in game time.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Orvex::UI {

class UISpriteSheetAnimator : public Engine::Component {
 public:
  // Plays from `startFrameIndex` (clamped to the frames), restarting a running animation.
  void Play(int startFrameIndex = 0);
  // Nothing when not playing; with `reset` the first frame is shown again.
  void Stop(bool reset = true);
  bool isPlaying() const noexcept { return _isPlaying; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::Image> _target;
  std::vector<std::shared_ptr<Engine::Sprite>> _frames;  // must not be empty
  float _framesPerSecond = 12;
  bool _loop = true;
  float _loopDelay = 1;
  bool _resetOnDisable = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine PlayFrames();
  void ShowFrame(int index);

  std::shared_ptr<Engine::Coroutine> _playRoutine;
  int _currentFrameIndex = 0;
  bool _isPlaying = false;
};

}  // namespace Orvex::UI
