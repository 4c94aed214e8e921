#pragma once
// A component that plays clips, as state: the clip it holds, its volume (0..1), play position,
// whether it plays and loops, the mixer group it is routed to, and when playing starts (delayed
// or not). One-shots laid over whatever plays are recorded with their volume scale.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale;
  };

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float time = 0;
  bool loop = false;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  bool isPlaying() const noexcept { return playing_; }
  // Seconds the last Play waited before starting.
  float playDelay() const noexcept { return playDelay_; }
  const std::vector<OneShot>& oneShots() const noexcept { return oneShots_; }

  void Play() { PlayDelayed(0); }
  void PlayDelayed(float delay) {
    playing_ = clip != nullptr;
    playDelay_ = delay;
  }
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (oneShot) oneShots_.push_back({std::move(oneShot), volumeScale});
  }
  void Stop() { playing_ = false; }

 private:
  bool playing_ = false;
  float playDelay_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace Engine
