/*
 * Checks two publishers that turn UI activity into requests on an audio channel: one raised by
 * direct calls or on start, the other by selections in a collection view. The fixture wires a
 * channel to a recording handler, each test raises events, and the recorded sender numbers show
 * how many requests got through and from whom. No audio manager takes part, so these tests stop at
 * the request and no sound is played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/audio/presentation/AudioEventChannelPublisherCollectionView.h"
#include "framework/ui/overrides/AudioEventChannelPublisher.h"

namespace Orvex::Services {
namespace {

// The bare base is what the publisher binds to; any list view derives from it.
class SelectableList : public CollectionView::UICollectionView<void, void> {};

class AudioPublisherTest : public ::testing::Test {
 protected:
  // The handler checks group and mixer group on each start request, so the tests need only look at
  // the senders. Members are initialized before this body runs, so the channel already exists
  // here.
  AudioPublisherTest() {
    channel->onAudioStartRequest.Add([this](AudioClipGroupPtr d, AudioMixerGroupPtr g, std::int32_t s) {
      EXPECT_EQ(d, group);
      EXPECT_EQ(g, channel->audioMixerGroup);
      senders.push_back(s);
    });
  }
  std::shared_ptr<UI::AudioEventChannelPublisher> Publisher() {
    auto object = Engine::GameObject::Create("button");
    auto publisher = object->AddComponent<UI::AudioEventChannelPublisher>();
    publisher->definition = group;
    publisher->_channel = channel;
    return publisher;
  }

  // Declaration order matters: the engine is built first and destroyed last, and the mixer must
  // precede the channel, whose initializer adds a group to it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::AudioMixer> mixer = Engine::AudioMixer::Create("UI", {{"Volume", 0}});
  std::shared_ptr<AudioEventChannelListener> channel = [this] {
    auto made = std::make_shared<AudioEventChannelListener>();
    made->audioMixerGroup = mixer->AddGroup("UI");
    return made;
  }();
  AudioClipGroupPtr group = std::make_shared<AudioClipGroupDefinition>("tap");
  std::vector<std::int32_t> senders;
};

// An interval counts the skipped requests between two played ones: with 3, requests 1 to 3 are
// dropped and 4 plays, then 5 to 7 are dropped and 8 plays. The chances lie just above 1 and below
// 0, so the expected result does not depend on a random draw.
TEST_F(AudioPublisherTest, PlayModesThinRequests) {
  struct Case {
    UI::AudioEventChannelPublisher::PlayMode mode;
    int interval;
    float chance;
    std::vector<int> played;  // 1-based request numbers out of 9
  } cases[] = {
      {UI::AudioEventChannelPublisher::PlayMode::Always, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {UI::AudioEventChannelPublisher::PlayMode::Interval, 3, 1, {4, 8}},
      {UI::AudioEventChannelPublisher::PlayMode::Interval, 2, 1, {3, 6, 9}},
      {UI::AudioEventChannelPublisher::PlayMode::Chance, 0, 1.0001f, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {UI::AudioEventChannelPublisher::PlayMode::Chance, 0, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.interval);
    // A new publisher per case keeps requests counted in one case from shifting the next.
    auto publisher = Publisher();
    publisher->_playMode = c.mode;
    publisher->_interval = c.interval;
    publisher->_playChance = c.chance;
    std::vector<int> played;
    for (int request = 1; request <= 9; ++request) {
      senders.clear();
      publisher->RaisePlayEvent();
      if (!senders.empty()) played.push_back(request);
    }
    EXPECT_EQ(played, c.played);
  }
}

// Two frames are run so that a start request repeated per frame would show up as a second sender.
TEST_F(AudioPublisherTest, RequestsCarryTheObjectsIdentityAndPlayOnStartRequestsOnce) {
  auto publisher = Publisher();
  publisher->_playOnStart = true;
  engine.RunFrames(2);
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], publisher->GetGameObject()->GetInstanceID());

  std::vector<std::int32_t> stops, finishes;
  std::vector<float> volumes;
  channel->onAudioStopRequest.Add([&](auto, std::int32_t s) { stops.push_back(s); });
  channel->onAudioFinishRequest.Add([&](auto, std::int32_t s) { finishes.push_back(s); });
  channel->onVolumeChangeRequest.Add([&](auto, float v) { volumes.push_back(v); });
  publisher->RaiseStopEvent();
  publisher->RaiseFinishEvent();
  publisher->RaiseVolumeChangeEvent(0.3f);
  EXPECT_EQ(stops, senders);
  EXPECT_EQ(finishes, senders);
  EXPECT_EQ(volumes, std::vector<float>{0.3f});
}

TEST_F(AudioPublisherTest, CollectionSelectionsRequestTheGroupWhileThePublisherLives) {
  auto list = Engine::GameObject::Create("list");
  Engine::RectTransform::GetOrAdd(*list);
  auto view = list->AddComponent<SelectableList>();
  auto object = Engine::GameObject::Create("list sound");
  // The object stays inactive until the references are set, so that Awake finds them when
  // activation runs it.
  object->SetActive(false);
  auto publisher = object->AddComponent<AudioEventChannelPublisherCollectionView>();
  publisher->_definition = group;
  publisher->_channel = channel;
  publisher->_collectionView = view.get();
  object->SetActive(true);

  view->onDidSelectItem->Raise(CollectionView::IndexPath{});
  view->onDidSelectItem->Raise(CollectionView::IndexPath{});
  EXPECT_EQ(senders, (std::vector<std::int32_t>{object->GetInstanceID(), object->GetInstanceID()}));
  // After the destruction a further selection must add no sender, and the zero count shows that
  // the handler was removed from the view's event.
  Engine::DestroyImmediate(object.get());
  view->onDidSelectItem->Raise(CollectionView::IndexPath{});
  EXPECT_EQ(senders.size(), 2u);
  EXPECT_EQ(view->onDidSelectItem->Count(), 0u);
}

}  // namespace
}  // namespace Orvex::Services
