/*
 * Plays an explanation as a chain of entrance, tap prompt and exit, then closes the screen. Appear
 * starts the chain, and Skip moves it on according to which animation is playing. When the view
 * raises onDisappear, the controller removes itself from its navigation stack.
 */
#include "game/shop/presentation/MultiStepExplanationView.h"

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::Shop {

void MultiStepExplanationView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* button = _skipButton.get()) {
    _skipToken = button->onClick.Add([this] { Skip(); });
    // Remembers the button actually subscribed to, so OnDestroy takes the token back from that one
    // even if _skipButton has changed.
    _listenedSkipButton = button;
  }
}

void MultiStepExplanationView::OnDestroy() {
  if (auto* button = _listenedSkipButton.get()) button->onClick.Remove(_skipToken);
  _listenedSkipButton = nullptr;
  // The delay's callback captures this and must not fire after the view is gone.
  if (_skipDelay) _skipDelay.Kill();
  BaseViewControllerView::OnDestroy();
}

// Names the step that a tap leads to, not the one playing: during the entrance it is
// TapToContinue, during the prompt Disappear. Complete covers the rest, including the exit itself.
MultiStepExplanationView::State MultiStepExplanationView::state() const {
  if (_appearAnimation && _appearAnimation->IsPlaying()) return State::TapToContinue;
  if (_tapToContinueAnimation && _tapToContinueAnimation->IsPlaying()) return State::Disappear;
  return State::Complete;
}

void MultiStepExplanationView::Appear() {
  // A missing animation counts as finished, so the chain goes straight to the next step.
  if (_appearAnimation)
    _appearAnimation->Play([this] { PlayTapToContinue(); });
  else
    PlayTapToContinue();
}

void MultiStepExplanationView::PlayTapToContinue() {
  // No callback follows the prompt: the chain waits here for a tap.
  if (_tapToContinueAnimation) _tapToContinueAnimation->Play();
}

void MultiStepExplanationView::PlayDisappear() {
  if (_disappearAnimation)
    _disappearAnimation->Play([this] { HandleOnDisappear(); });
  else
    HandleOnDisappear();
}

void MultiStepExplanationView::Skip() {
  // A second tap within 0.1 s is ignored.
  if (_skipBlocked) return;
  _skipBlocked = true;
  if (auto* button = _skipButton.get()) button->SetInteractable(false);
  if (_skipDelay) _skipDelay.Kill();
  _skipDelay = Engine::Tweening::Sequence();
  _skipDelay.AppendInterval(0.1f);
  _skipDelay.OnComplete([this] {
    _skipBlocked = false;
    if (auto* button = _skipButton.get()) button->SetInteractable(true);
  });
  if (auto* object = GetGameObject()) _skipDelay.SetLink(*object);
  switch (state()) {
    case State::TapToContinue:
      // A tap during the entrance only finishes it; the exit needs another tap.
      if (_appearAnimation) _appearAnimation->Complete();
      break;
    case State::Disappear:
      if (_tapToContinueAnimation) _tapToContinueAnimation->Kill(true);
      PlayDisappear();
      break;
    case State::Complete:
    case State::Appear:
      // A tap during the exit brings it to its end at once.
      if (_disappearAnimation) _disappearAnimation->Complete();
      break;
  }
}

void MultiStepExplanationViewController::ViewDidLoad() {
  BaseOverlayViewController::ViewDidLoad();
  if (view) view->Appear();
}

void MultiStepExplanationViewController::AddListeners() {
  BaseOverlayViewController::AddListeners();
  if (!view || _listening) return;
  _disappearToken = view->onDisappear.Add([this] { HandleOnDisappear(); });
  _listening = true;
}

void MultiStepExplanationViewController::RemoveListeners() {
  if (view && _listening) view->onDisappear.Remove(_disappearToken);
  _listening = false;
  BaseOverlayViewController::RemoveListeners();
}

void MultiStepExplanationViewController::HandleOnDisappear() {
  // The shared pointer keeps the controller alive through the call, even if the stack held the
  // last other reference.
  auto self = SharedAs<Orvex::Presentation::UIViewController>();
  if (auto stack = navigationController.lock()) stack->Remove(self, true);
}

}  // namespace VNT::Shop
