/*
 * Plays one clip group at a time and reports its end. Play picks a clip and starts it, then a
 * timer or the fade-out tween marks the end; Complete either picks the next clip of a looping
 * group or goes on to Finish, which one-shots reach directly. Finish resets the emitter and raises
 * onAudioFinished. The tweens all have this emitter as their target, so CancelPending can drop
 * them together.
 */
#include "framework/services/audio/AudioEmitter.h"

#include <string>

#include "engine/anim/Tweening.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Orvex::Services {

Engine::AudioSource& AudioEmitter::source() {
  auto* object = GetGameObject();
  if (!object) throw Engine::InvalidOperationException("The audio emitter has no object.");
  auto found = object->GetComponent<Engine::AudioSource>();
  if (!found) found = object->AddComponent<Engine::AudioSource>();
  return *found;
}

void AudioEmitter::Play(AudioClipGroupPtr definition, AudioMixerGroupPtr audioMixerGroup, std::int32_t sender) {
  if (!definition) throw Engine::ArgumentNullException("definition");
  if (definition->clips.empty())
    throw Engine::InvalidOperationException("The clip group " + definition->Name() + " has no clips to play.");
  CancelPending();
  ++_play;
  _group = std::move(definition);
  _sender = sender;
  auto& audio = source();
  audio.outputAudioMixerGroup = std::move(audioMixerGroup);
  if (_group->isOneShot) {
    const auto& clip = PickClip();
    // ResetEmitter may have left the source at volume 0, which would silence the one-shot; the
    // clip's own volume is passed with the call instead.
    audio.volume = 1;
    audio.PlayOneShot(clip.audioClip, clip.volume);
    // Ends as a stop does: a pooled emitter's looping flag from an earlier sound must not replay it.
    Schedule(clip.audioClip ? clip.audioClip->length() : 0, Completion::Finish);
    return;
  }
  PlayNextClip();
}

const AudioClipDefinition& AudioEmitter::PickClip() {
  const auto& clips = _group->clips;
  auto count = static_cast<std::int64_t>(clips.size());
  switch (_group->decideMode) {
    case AudioClipDecideMode::Random:
      return clips[std::uniform_int_distribution<std::int64_t>(0, count - 1)(_random)];
    case AudioClipDecideMode::Sequential: {
      // Wraps the counter into 0..count−1, also from its negative start: with 3 clips, −1 gives
      // (−1 + 3) % 3 = 2, then come 0, 1, 2. Needs count above 0, which Play checks.
      std::int64_t index = ((_audioClipIndex % count) + count) % count;
      ++_audioClipIndex;
      return clips[static_cast<std::size_t>(index)];
    }
  }
  throw Engine::ArgumentOutOfRangeException("decideMode");
}

void AudioEmitter::PlayNextClip() {
  const AudioClipDefinition& clip = PickClip();
  auto& audio = source();
  audio.clip = clip.audioClip;
  // Set again for each clip; a flag cleared by FinishPlaying still counts, as Complete tests it
  // before coming back here.
  _isLooping = _group->loops;
  if (clip.startDelay > 0) {
    audio.PlayDelayed(clip.startDelay);
  } else {
    audio.Play();
  }
  float length = clip.audioClip ? clip.audioClip->length() : 0;
  // A clip too short for both fades plays at its plain volume: 3 s with two fades of 2 s fails,
  // since 3 < 4.
  if (clip.shouldFade && length >= clip.fadeInDuration + clip.fadeOutDuration) {
    std::uint64_t play = _play;
    Engine::WeakGuard guard(this);
    auto volumeOf = [guard] { auto self = guard.Lock(); return self ? self->source().volume : 0.0f; };
    auto setVolume = [guard](float v) { if (auto self = guard.Lock()) self->source().volume = v; };
    const Engine::Object& link = *GetGameObject();
    Engine::Tweening::To<float>(volumeOf, setVolume, clip.volume, clip.fadeInDuration)
        .SetDelay(clip.startDelay)
        .SetEase(clip.fadeEasing)
        .SetTarget(this)
        .SetLink(link);
    // Ends together with the clip: delay 1, length 10 and fade-out 3 start it at 8 and end it at
    // 11. Its completion takes the place of the Schedule timer.
    Engine::Tweening::To<float>(volumeOf, setVolume, 0.0f, clip.fadeOutDuration)
        .SetDelay(clip.startDelay + length - clip.fadeOutDuration)
        .SetEase(clip.fadeEasing)
        .SetTarget(this)
        .SetLink(link)
        .OnComplete([guard, play] { if (auto self = guard.Lock()) self->Complete(play); });
    return;
  }
  audio.volume = clip.volume;
  Schedule(length + clip.startDelay, Completion::ClipEnd);
}

void AudioEmitter::Schedule(float seconds, Completion completion) {
  std::uint64_t play = _play;
  Engine::WeakGuard guard(this);
  Engine::Tweening::Sequence()
      .AppendInterval(seconds)
      .AppendCallback([guard, play, completion] {
        auto self = guard.Lock();
        if (!self) return;
        if (completion == Completion::ClipEnd) {
          self->Complete(play);
        } else if (play == self->_play) {
          self->Finish();
        }
      })
      .SetTarget(this)
      .SetLink(*GetGameObject());
}

void AudioEmitter::Complete(std::uint64_t play) {
  if (play != _play || _sender == -1) return;  // an earlier play's completion
  if (_isLooping) {
    PlayNextClip();
    return;
  }
  Finish();
}

void AudioEmitter::Finish() {
  if (_sender == -1 && !_group) return;  // idle: nothing to end, nothing to report twice
  ++_play;
  CancelPending();
  source().Stop();
  // Copied first because ResetEmitter clears both; the event comes last, so a listener finds the
  // emitter already idle and can pool it.
  auto group = _group;
  auto sender = _sender;
  ResetEmitter();
  onAudioFinished.Raise(group, SharedAs<AudioEmitter>(), sender);
}

// Keeps the sequential counter and the looping flag, and leaves pending tweens to the caller.
void AudioEmitter::ResetEmitter() {
  auto& audio = source();
  if (audio.clip) {
    audio.volume = 0;
    audio.time = 0;
  }
  audio.clip = nullptr;
  _sender = -1;
  _group = nullptr;
}

void AudioEmitter::CancelPending() { Engine::Tweening::Kill(this); }

void AudioEmitter::OnDestroy() { CancelPending(); }

}  // namespace Orvex::Services
