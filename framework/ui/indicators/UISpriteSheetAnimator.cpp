#include "framework/ui/indicators/UISpriteSheetAnimator.h"

#include <algorithm>

#include "engine/core/Waits.h"

namespace Orvex::UI {

void UISpriteSheetAnimator::OnEnable() { Play(0); }

void UISpriteSheetAnimator::OnDisable() { Stop(_resetOnDisable); }

void UISpriteSheetAnimator::ShowFrame(int index) {
  if (auto* target = _target.get(); target && index >= 0 && index < static_cast<int>(_frames.size()))
    target->SetSprite(_frames[index]);
}

void UISpriteSheetAnimator::Play(int startFrameIndex) {
  if (_playRoutine) Stop(true);
  _isPlaying = true;
  _currentFrameIndex = std::clamp(startFrameIndex, 0, std::max(0, static_cast<int>(_frames.size()) - 1));
  _playRoutine = StartCoroutine(PlayFrames());
}

void UISpriteSheetAnimator::Stop(bool reset) {
  if (!_isPlaying) return;
  _isPlaying = false;
  if (reset) {
    _currentFrameIndex = 0;
    ShowFrame(0);
  }
  if (_playRoutine) {
    auto routine = std::move(_playRoutine);
    StopCoroutine(routine);
  }
}

Engine::Routine UISpriteSheetAnimator::PlayFrames() {
  const double secondsPerFrame = 1.0 / _framesPerSecond;
  const int count = static_cast<int>(_frames.size());
  while (_isPlaying) {
    ShowFrame(_currentFrameIndex);
    ++_currentFrameIndex;
    if (_currentFrameIndex < count) {
      co_await Engine::Delay(secondsPerFrame);
      continue;
    }
    if (!_loop) {
      // The last frame gets its frame time too before the animation ends on the first frame;
      // stopping at once would replace it in the step that showed it, so it would never be seen.
      co_await Engine::Delay(secondsPerFrame);
      if (!_isPlaying) co_return;
      _playRoutine.reset();
      Stop(true);
      co_return;
    }
    if (_loopDelay > 0) co_await Engine::Delay(_loopDelay);
    _currentFrameIndex = 0;
    co_await Engine::Delay(secondsPerFrame);
  }
}

}  // namespace Orvex::UI
