#pragma once
// A video clip player, as state: nothing is decoded or drawn here. Preparing a clip is the slow
// part on a phone, so a player first prepares (Prepare) and reports when it is ready
// (prepareCompleted); the host, or a test, says when that is (CompletePreparation).
//
//   auto video = object->AddComponent<VideoPlayer>();
//   video->prepareCompleted.Add([](VideoPlayer& player) { player.Play(); });
//   video->Prepare();
//   ...                                  // later, when the clip is ready
//   video->CompletePreparation();        // raises prepareCompleted once per Prepare
//
// Playing an unprepared clip prepares it at once. `timeReference` says what drives the clip's
// clock (FreeRunning: its own, whatever the frame time). Main thread only.
#include "engine/base/Event.h"
#include "engine/core/Component.h"

namespace Engine {

enum class VideoTimeReference { InternalTime = 0, FreeRunning = 1, ExternalTime = 2 };

class VideoPlayer : public Component {
 public:
  Event<VideoPlayer&> prepareCompleted;
  VideoTimeReference timeReference = VideoTimeReference::InternalTime;

  void Prepare() {
    if (!prepared_) preparing_ = true;
  }
  // The clip is ready: raises prepareCompleted when a Prepare was waiting for it.
  void CompletePreparation() {
    if (!preparing_) return;
    preparing_ = false;
    prepared_ = true;
    prepareCompleted.Raise(*this);
  }
  void Play() {
    preparing_ = false;
    prepared_ = true;
    playing_ = true;
  }
  void Stop() { playing_ = false; }

  bool isPreparing() const noexcept { return preparing_; }
  bool isPrepared() const noexcept { return prepared_; }
  bool isPlaying() const noexcept { return playing_; }

 private:
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
};

}  // namespace Engine
