/*
 * Runs the audio manager with its channel, emitters, mixers and stored master volume under a test
 * engine whose time moves only when a test advances it. Requests mostly enter through the channel;
 * the manager answers by playing on a pooled emitter, registered under the pair of clip group and
 * sender, and the tests look that pair up to see whether it still plays. The expected times follow
 * from clip length, start delay and fades, with small margins on either side of each end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/services/audio/AudioActions.h"
#include "framework/services/audio/AudioManager.h"

namespace Orvex::Services {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  // The channel has its mixer group before the manager wakes with it, so emitters can be routed to
  // that group.
  AudioTest() {
    channel->audioMixerGroup = ui->AddGroup("UI");
    manager = StartManager();
  }

  // The object is inactive while the channels and master mixer are assigned, because the manager
  // reads them once activation wakes it. The master volume test calls this a second time to act as
  // the next run of the program.
  std::shared_ptr<AudioManager> StartManager() {
    auto object = Engine::GameObject::Create("audio");
    object->SetActive(false);
    auto made = object->AddComponent<AudioManager>();
    made->_eventChannels = {channel};
    made->_masterMixer = master;
    object->SetActive(true);
    return made;
  }
  static std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float length) {
    return std::make_shared<Engine::AudioClip>(name, length);
  }
  static AudioClipGroupPtr Group(std::vector<AudioClipDefinition> clips, bool loops = false,
                                 AudioClipDecideMode mode = AudioClipDecideMode::Sequential) {
    auto group = std::make_shared<AudioClipGroupDefinition>("group");
    group->clips = std::move(clips);
    group->loops = loops;
    group->decideMode = mode;
    return group;
  }
  // The start value 12345 is one that no test expects, so a failed read cannot pass as a correct
  // volume.
  float Mixer(const std::shared_ptr<Engine::AudioMixer>& mixer, const char* parameter) {
    float value = 12345;
    EXPECT_TRUE(mixer->GetFloat(parameter, value));
    return value;
  }

  // The engine comes first so that it outlives the mixers, the channel and the manager, which are
  // destroyed before it in reverse order.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::AudioMixer> master = Engine::AudioMixer::Create("Master", {{"MasterVolume", -5}});
  std::shared_ptr<Engine::AudioMixer> ui = Engine::AudioMixer::Create("UI", {{"Volume", 0}});
  std::shared_ptr<AudioEventChannelListener> channel = std::make_shared<AudioEventChannelListener>();
  std::shared_ptr<AudioManager> manager;
};

// The request is clamped to 0 to 1 and then mapped linearly to -80 to 20 decibels, as volume * 100
// - 80: 0.25 gives -55 and 0.5 gives -30, while 2 is cut to 1 and gives 20. DeNormalizeVolume is
// the mapping alone, so 2 gives 120 there.
TEST_F(AudioTest, VolumeRequestsBecomeClampedDecibels) {
  const std::pair<float, float> cases[] = {{-0.01f, -80}, {-0.5f, -80}, {0, -80}, {0.25f, -55},
                                           {0.5f, -30},   {1, 20},      {2, 20},  {3, 20}};
  for (auto [volume, decibels] : cases) {
    SCOPED_TRACE(volume);
    channel->RaiseVolumeChangedEvent(volume);
    EXPECT_FLOAT_EQ(Mixer(ui, "Volume"), decibels);
  }
  EXPECT_FLOAT_EQ(AudioManager::DeNormalizeVolume(2), 120) << "not clamped itself";
}

// Four clips of one second in a looping group: each advance of one second ends a clip and brings
// the next pick. The order d, a, b, c shows that only the first pick is the last clip, after which
// the sequence wraps to the front.
TEST_F(AudioTest, AFreshEmittersSequentialPicksStartWithTheLastClip) {
  std::vector<AudioClipDefinition> clips;
  for (const char* name : {"a", "b", "c", "d"}) clips.push_back({.audioClip = Clip(name, 1)});
  auto group = Group(clips, true);
  channel->RaisePlayEvent(group, 7);
  auto emitter = manager->PlayingEmitter(group, 7);
  ASSERT_NE(emitter, nullptr);
  std::vector<std::string> played;
  for (int i = 0; i < 4; ++i) {
    // The name is read before time moves on, so the first entry is the clip started by the request
    // itself.
    played.push_back(emitter->source().clip->Name());
    engine.Advance(1.0);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"d", "a", "b", "c"}));
  EXPECT_EQ(emitter->source().outputAudioMixerGroup, channel->audioMixerGroup);
}

TEST_F(AudioTest, ClipsFadeOnlyWhenLongEnoughForBothFades) {
  auto fading = [&](float length) {
    return Group({{.audioClip = Clip("long", length), .volume = 0.8f, .startDelay = 0.5f, .shouldFade = true,
                   .fadeInDuration = 1, .fadeOutDuration = 1.5f}});
  };
  auto group = fading(2.5f);
  channel->RaisePlayEvent(group, 1);
  auto emitter = manager->PlayingEmitter(group, 1);
  ASSERT_NE(emitter, nullptr);
  EXPECT_FLOAT_EQ(emitter->source().playDelay(), 0.5f);
  // The fade-in runs from 0.5 to 1.5 and the fade-out starts at the same moment it ends, so the
  // full 0.8 is held for an instant only. The reading at 1.52 therefore allows a small tolerance.
  engine.Advance(1.52);  // fade-in done at 1.5
  EXPECT_NEAR(emitter->source().volume, 0.8f, 0.02f);
  engine.Advance(0.5);  // fade-out began at delay + 1.0 = 1.5
  EXPECT_LT(emitter->source().volume, 0.7f);
  engine.Advance(1.1);  // ends at 3.0
  EXPECT_EQ(manager->PlayingEmitter(group, 1), nullptr) << "the fade-out's end completes the clip";

  auto plain = fading(2.4f);
  channel->RaisePlayEvent(plain, 2);
  auto straight = manager->PlayingEmitter(plain, 2);
  ASSERT_NE(straight, nullptr);
  EXPECT_FLOAT_EQ(straight->source().volume, 0.8f) << "too short to fade: set at once";
  // 2.8 seconds is just short of the end at 2.9, and the next 0.2 goes past it, which pins the
  // start delay as part of the playing time.
  engine.Advance(2.8);
  EXPECT_NE(manager->PlayingEmitter(plain, 2), nullptr);
  engine.Advance(0.2);  // length + delay = 2.9
  EXPECT_EQ(manager->PlayingEmitter(plain, 2), nullptr);
}

// The key is the pair of group and sender: a repeated pair replaces its running sound, while
// another sender with the same group gets an emitter of its own. Finish lets the current clip run
// out, and stop ends it in the same call.
TEST_F(AudioTest, OnePairPlaysOnceAtATimeAndFinishOrStopEndIt) {
  auto group = Group({{.audioClip = Clip("loop", 1)}}, true);
  std::vector<std::int32_t> finished;
  channel->RaisePlayEvent(group, 1);
  auto first = manager->PlayingEmitter(group, 1);
  // The handler is added after the first request, so the one report it gets comes from the second
  // request ending that sound.
  first->onAudioFinished.Add([&](auto, auto, std::int32_t sender) { finished.push_back(sender); });
  channel->RaisePlayEvent(group, 1);
  EXPECT_EQ(finished, std::vector<std::int32_t>{1}) << "the first stops at once";
  EXPECT_EQ(manager->PlayingCount(), 1u);
  channel->RaisePlayEvent(group, 2);
  EXPECT_EQ(manager->PlayingCount(), 2u) << "two senders both play";

  // Finish: the looping clip plays out, then the emitter is released.
  auto finishing = manager->PlayingEmitter(group, 2);
  // Finish arrives at 0.5 of a one-second clip. The emitter still plays right after it and is
  // released by 1.1, where the loop would otherwise have gone on.
  engine.Advance(0.5);
  channel->RaiseFinishEvent(group, 2);
  EXPECT_TRUE(finishing->source().isPlaying());
  engine.Advance(0.6);
  EXPECT_EQ(manager->PlayingEmitter(group, 2), nullptr);
  EXPECT_FALSE(finishing->source().isPlaying());

  // Stop: cut at once.
  auto stopped = manager->PlayingEmitter(group, 1);
  // Sender 1 is still looping here, which shows that finishing sender 2 did not touch it.
  ASSERT_NE(stopped, nullptr);
  channel->RaiseStopEvent(group, 1);
  EXPECT_EQ(manager->PlayingEmitter(group, 1), nullptr);
  EXPECT_FALSE(stopped->source().isPlaying());
  // A stopped emitter gives up its sender and clip, so it carries nothing of the old sound into
  // its next use.
  EXPECT_EQ(stopped->sender(), -1);
  EXPECT_EQ(stopped->source().clip, nullptr);
  channel->RaiseStopEvent(group, 9);  // nothing registered: nothing happens
}

// One emitter is used three times with its earlier ends still pending. The fading clip would have
// ended at 2.0 and the short one, started at 0.3, at 1.3. The long one, also started at 0.3, runs
// to 3.3, so at 2.3 both old times have passed and it must still be playing.
TEST_F(AudioTest, AStaleCompletionNeverEndsTheNextSoundOfAPooledEmitter) {
  auto shortGroup = Group({{.audioClip = Clip("short", 1)}});
  auto longGroup = Group({{.audioClip = Clip("long", 3)}});
  auto fadeGroup = Group({{.audioClip = Clip("fade", 2), .shouldFade = true, .fadeInDuration = 0.5f, .fadeOutDuration = 0.5f}});
  channel->RaisePlayEvent(fadeGroup, 3);
  auto emitter = manager->PlayingEmitter(fadeGroup, 3);
  int finishes = 0;
  // The handler stays on the emitter when it is reused, so it counts the two stops and, at the
  // end, the long clip's own finish.
  emitter->onAudioFinished.Add([&](auto, auto, auto) { ++finishes; });
  engine.Advance(0.3);
  channel->RaiseStopEvent(fadeGroup, 3);
  channel->RaisePlayEvent(shortGroup, 4);
  EXPECT_EQ(manager->PlayingEmitter(shortGroup, 4), emitter) << "the pool hands the same emitter out again";
  channel->RaiseStopEvent(shortGroup, 4);
  channel->RaisePlayEvent(longGroup, 5);
  ASSERT_EQ(manager->PlayingEmitter(longGroup, 5), emitter);
  engine.Advance(2.0);  // past both earlier completions
  EXPECT_EQ(manager->PlayingEmitter(longGroup, 5), emitter);
  EXPECT_TRUE(emitter->source().isPlaying());
  EXPECT_EQ(emitter->source().clip->Name(), "long");
  EXPECT_EQ(finishes, 2) << "each stop reported once";
  engine.Advance(1.1);
  EXPECT_EQ(manager->PlayingEmitter(longGroup, 5), nullptr);
  EXPECT_EQ(finishes, 3);
}

// A one-shot passes its clip volume as the volume scale and leaves the source volume at 1. It is
// registered like other sounds and released after its length of 0.5, although its definition has a
// start delay of 3.
TEST_F(AudioTest, OneShotsPlayOverWhateverPlaysAndAGroupWithoutClipsLosesNoEmitter) {
  // The emitter comes from the pool after a looping sound was cut: the one-shot still plays once.
  auto looping = Group({{.audioClip = Clip("loop", 2)}}, true);
  channel->RaisePlayEvent(looping, 1);
  auto emitter = manager->PlayingEmitter(looping, 1);
  channel->RaiseStopEvent(looping, 1);

  auto group = Group({{.audioClip = Clip("tap", 0.5f), .volume = 0.4f, .startDelay = 3}});
  group->isOneShot = true;
  channel->RaisePlayEvent(group, 1);
  ASSERT_EQ(manager->PlayingEmitter(group, 1), emitter);
  ASSERT_EQ(emitter->source().oneShots().size(), 1u);
  EXPECT_FLOAT_EQ(emitter->source().oneShots()[0].volumeScale, 0.4f);
  EXPECT_FLOAT_EQ(emitter->source().volume, 1);
  engine.Advance(0.55);
  EXPECT_EQ(manager->PlayingEmitter(group, 1), nullptr) << "after its length; the delay does not apply";
  EXPECT_EQ(emitter->source().clip, nullptr) << "ended as a stop, not replayed as a clip";
  // Still one entry after the end: the looping sound that used this emitter before did not cause a
  // replay.
  EXPECT_EQ(emitter->source().oneShots().size(), 1u);

  // The failing request must leave the pool as large as it was and register nothing, or each empty
  // group would cost an emitter.
  int pooled = manager->PooledCount();
  EXPECT_THROW(channel->RaisePlayEvent(Group({}), 1), Engine::InvalidOperationException);
  EXPECT_EQ(manager->PooledCount(), pooled);
  EXPECT_EQ(manager->PlayingCount(), 0u);
}

TEST_F(AudioTest, TheMasterVolumeIsStoredWhenSwitchedAndMutedWithoutStoring) {
  // The fallback of 1 differs from the volumes expected in this test, so a missing key fails the
  // check.
  EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(AudioManager::kMasterVolumeKey, 1), -5) << "the authored value, stored";
  manager->DisableAudio(true);
  EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(AudioManager::kMasterVolumeKey, 1), -80);
  Engine::DestroyImmediate(manager->GetGameObject());
  // The mixer is set back to -5 before the second start, so the -80 read afterwards can only come
  // from the stored value.
  master->SetFloat("MasterVolume", -5);  // the authored mixer of the next run
  manager = StartManager();
  EXPECT_FLOAT_EQ(Mixer(master, "MasterVolume"), -80) << "restored at start";

  // Unmuting returns to the volume held before the mute, here -80, so it does not switch on audio
  // that was disabled.
  manager->MuteAudio();
  manager->UnmuteAudio();
  EXPECT_FLOAT_EQ(Mixer(master, "MasterVolume"), -80) << "back to the switched-off volume";
  // Sent without a reference to the manager, this changes the mixer and also stores the new
  // volume, unlike MuteAudio below.
  AudioVolumePublisher().RaiseMuteEvent(false);
  EXPECT_FLOAT_EQ(Mixer(master, "MasterVolume"), -5);
  EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(AudioManager::kMasterVolumeKey, 1), -5);
  manager->MuteAudio();
  EXPECT_FLOAT_EQ(Mixer(master, "MasterVolume"), -80);
  EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(AudioManager::kMasterVolumeKey, 1), -5) << "mute is not stored";
  manager->UnmuteAudio();
  EXPECT_FLOAT_EQ(Mixer(master, "MasterVolume"), -5);
}

TEST_F(AudioTest, TheAnimationStepRaisesItsActionsAtItsDelay) {
  auto group = Group({{.audioClip = Clip("whoosh", 5)}});
  auto start = std::make_shared<AudioStartAction>();
  start->definition = group;
  start->channel = channel;
  start->sender = 11;
  auto volume = std::make_shared<AudioChannelVolumeAction>();
  volume->channel = channel;
  volume->volume = 0.5f;
  AudioAnimationStep step;
  step._actions = {start, volume};
  step.delay = 0.3f;
  EXPECT_EQ(step.DisplayName(), "Audio Animation Step");
  auto sequence = Engine::Tweening::Sequence();
  step.AddTweenToSequence(sequence);
  engine.Advance(0.2);
  EXPECT_EQ(manager->PlayingCount(), 0u);
  engine.Advance(0.2);
  EXPECT_NE(manager->PlayingEmitter(group, 11), nullptr);
  EXPECT_FLOAT_EQ(Mixer(ui, "Volume"), -30);

  auto stop = std::make_shared<AudioStopAction>();
  stop->definition = group;
  stop->channel = channel;
  stop->sender = 11;
  // Called directly, an action takes effect at once, with no sequence or delay.
  stop->HandleAudioAction();
  EXPECT_EQ(manager->PlayingCount(), 0u);
}

}  // namespace
}  // namespace Orvex::Services
