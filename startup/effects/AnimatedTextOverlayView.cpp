#include "startup/effects/AnimatedTextOverlayView.h"

#include "engine/core/GameObject.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/components/UIRoutineRunner.h"

namespace VNT::Effects {

void AnimatedTextOverlayView::Awake() {
  if (!_skipButton.get() || !_textAnimation) return;
  _setUp = true;
  std::weak_ptr<AnimatedTextOverlayView> weak = SharedAs<AnimatedTextOverlayView>();
  _skipToken = _skipButton->onClick.Add([weak] {
    if (auto self = weak.lock()) self->HandleSkip();
  });
  _sequence = Build();
  _sequence->Pause();
}

void AnimatedTextOverlayView::OnDestroy() {
  if (_skipToken != 0)
    if (auto* button = _skipButton.get()) button->onClick.Remove(_skipToken);
  _skipToken = 0;
  _setUp = false;
}

Engine::Sequence AnimatedTextOverlayView::Build() {
  auto sequence = _textAnimation->GenerateSequence();
  std::weak_ptr<AnimatedTextOverlayView> weak = SharedAs<AnimatedTextOverlayView>();
  sequence.OnStart([weak] {
    if (auto self = weak.lock(); self && self->_setUp) self->HandleStart();
  });
  return sequence;
}

// gcc 12 at -O2 takes moving out the copy of an empty optional for a read of its payload (a known
// false positive); the sequence is only read when there is one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::optional<Engine::Sequence> AnimatedTextOverlayView::PlayAnimation(bool runAtEndOfFrame) {
  if (!runAtEndOfFrame) {
    if (_sequence) _sequence->Play();
    return _sequence;
  }
  auto current = _sequence;
  if (!_setUp) return current;
  std::weak_ptr<AnimatedTextOverlayView> weak = SharedAs<AnimatedTextOverlayView>();
  // The overlay stays inactive until its run starts, so the shared runner waits for the frame's end.
  Orvex::UI::UIRoutineRunner::Instance()->StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<AnimatedTextOverlayView>(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->_sequence = self->Build();
    self->_sequence->Play();
  }));
  return current;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void AnimatedTextOverlayView::HandleStart() {
  GetGameObject()->SetActive(true);
  if (!_sequence) return;
  std::weak_ptr<AnimatedTextOverlayView> weak = SharedAs<AnimatedTextOverlayView>();
  _sequence->OnComplete([weak] {
    if (auto self = weak.lock()) self->HandleFinish();
  });
}

void AnimatedTextOverlayView::HandleSkip() {
  if (_sequence) _sequence->Complete();
}

void AnimatedTextOverlayView::HandleFinish() {
  _sequence.reset();
  GetGameObject()->SetActive(false);
  onAnimationFinish.Raise();
}

}  // namespace VNT::Effects
