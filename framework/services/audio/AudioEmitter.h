#pragma once
// A pooled player of one clip group on its object's audio source. Play picks a clip (random, or the
// emitter's own sequential counter, which starts at −1 so a fresh emitter plays the group's last
// clip first and is kept across pool returns), delays, fades and loops it, and raises
// onAudioFinished(group, emitter, sender) when the sound ends. FinishPlaying lets the current clip
// end; StopPlaying ends it at once.
//
// Every play is tagged: a completion still pending from an earlier play (its timer or fade-out)
// is ignored, so it can neither restart a stopped sound, end a later one, nor finish it twice.
#include <cstdint>
#include <memory>
#include <random>

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "framework/services/audio/AudioDefinitions.h"

namespace Orvex::Services {

class AudioEmitter : public Engine::Component {
 public:
  void Play(AudioClipGroupPtr definition, AudioMixerGroupPtr audioMixerGroup, std::int32_t sender);
  void FinishPlaying() { _isLooping = false; }
  void StopPlaying() { Finish(); }
  void ResetEmitter();

  Engine::Event<AudioClipGroupPtr, std::shared_ptr<AudioEmitter>, std::int32_t> onAudioFinished;

  std::int32_t sender() const noexcept { return _sender; }
  const AudioClipGroupPtr& group() const noexcept { return _group; }
  bool isLooping() const noexcept { return _isLooping; }
  Engine::AudioSource& source();
  void Seed(std::uint32_t seed) { _random.seed(seed); }

 protected:
  void OnDestroy() override;

 private:
  const AudioClipDefinition& PickClip();
  void PlayNextClip();
  enum class Completion { ClipEnd, Finish };
  void Schedule(float seconds, Completion completion);
  void Complete(std::uint64_t play);
  void Finish();
  void CancelPending();

  std::mt19937 _random{std::random_device{}()};
  AudioClipGroupPtr _group;
  std::int32_t _sender = -1;
  bool _isLooping = false;
  std::int64_t _audioClipIndex = -1;
  std::uint64_t _play = 0;  // the tag of the current play; completions of older ones are stale
};

}  // namespace Orvex::Services
