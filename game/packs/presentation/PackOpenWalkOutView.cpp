/*
 * Plays the walk-out and then the reveal of one card and raises a single completion at the end.
 * Each sequence's end callback starts the next step, and a skip click completes the running
 * sequence, so skipping goes through the same callbacks as waiting. The phase isn't stored but
 * read from which sequence is playing.
 */
#include "game/packs/presentation/PackOpenWalkOutView.h"

#include "engine/core/Waits.h"

namespace VNT::Packs {

namespace {
// Without this pause a double tap would complete the walk-out and then at once the reveal that
// follows it.
constexpr double kSkipCooldownSeconds = 0.2;
}  // namespace

void PackOpenWalkOutView::Awake() {
  UIView::Awake();
  if (Engine::IsNullOrDestroyed(_skipButton) || _skipToken != 0) return;
  std::weak_ptr<PackOpenWalkOutView> weak = SharedAs<PackOpenWalkOutView>();
  _skipToken = _skipButton->onClick.Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnSkip();
  });
}

void PackOpenWalkOutView::OnDestroy() {
  if (!Engine::IsNullOrDestroyed(_skipButton) && _skipToken != 0) _skipButton->onClick.Remove(_skipToken);
  _skipToken = 0;
  UIView::OnDestroy();
}

void PackOpenWalkOutView::Bind(Players::UserPlayerViewModelPtr model) {
  for (const auto& view : _bindableViews)
    if (!Engine::IsNullOrDestroyed(view)) view->Bind(model);
}

void PackOpenWalkOutView::Play() {
  _completionRaised = false;
  std::weak_ptr<PackOpenWalkOutView> weak = SharedAs<PackOpenWalkOutView>();
  // A missing sequence counts as one that has ended. With neither the walk-out nor the reveal set,
  // onCompletion is raised inside Play, so its handlers must be added before the call.
  if (!_walkOutAnimation) {
    HandleOnWalkoutCompleted();
    return;
  }
  _walkOutAnimation->Play([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnWalkoutCompleted();
  });
}

void PackOpenWalkOutView::HandleOnWalkoutCompleted() {
  std::weak_ptr<PackOpenWalkOutView> weak = SharedAs<PackOpenWalkOutView>();
  if (!_revealAnimation) {
    RaiseCompletion();
    return;
  }
  _revealAnimation->Play([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->RaiseCompletion();
  });
}

void PackOpenWalkOutView::HandleOnCardAnimatingCompleted() {
  if (_pulseContinueAnimation) _pulseContinueAnimation->Play();
}

void PackOpenWalkOutView::EnableSkipButton(bool isEnabled) {
  if (!Engine::IsNullOrDestroyed(_skipButton)) _skipButton->SetInteractable(isEnabled);
}

PackOpenWalkOutView::State PackOpenWalkOutView::state() const {
  // The walk-out is asked first, so it wins if both sequences should be playing.
  if (_walkOutAnimation && _walkOutAnimation->IsPlaying()) return State::WalkoutAnimating;
  if (_revealAnimation && _revealAnimation->IsPlaying()) return State::CardAnimating;
  return State::Done;
}

void PackOpenWalkOutView::HandleOnSkip() {
  EnableSkipButton(false);
  StartCoroutine(EnableSkipButtonAfter(kSkipCooldownSeconds));
  // The state is read once per click. Completing the walk-out starts the reveal, but this click
  // doesn't go on to skip that as well.
  switch (state()) {
    case State::WalkoutAnimating:
      _walkOutAnimation->Complete();
      break;
    case State::CardAnimating:
      _revealAnimation->Complete();
      break;
    case State::Done:
      if (_pulseContinueAnimation) _pulseContinueAnimation->Complete();
      RaiseCompletion();
      break;
  }
}

void PackOpenWalkOutView::RaiseCompletion() {
  if (_completionRaised) return;
  // Set before raising, so a handler that leads back here can't raise it twice, and one that calls
  // Play again keeps the flag Play has just cleared.
  _completionRaised = true;
  onCompletion.Raise();
}

Engine::Routine PackOpenWalkOutView::EnableSkipButtonAfter(double seconds) {
  co_await Engine::Delay(seconds);
  EnableSkipButton(true);
}

}  // namespace VNT::Packs
