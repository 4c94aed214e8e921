/*
 * Drives the visible parts of the pack screen from the presenter's state and feeds the presenter
 * its input. The controller starts the load when the view has loaded and forwards skip clicks; the
 * presenter answers through DidChangeState, where the view updates its sequence, its two canvas
 * groups and the skip button. The view decides nothing about the order of states.
 */
#include "game/packs/experience/presentation/PackExperienceScreen.h"

#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Packs {

namespace {

void SetGroupEnabled(const std::shared_ptr<Engine::CanvasGroup>& group, bool enabled) {
  // Either group may be left unassigned or be destroyed already; the call then does nothing.
  if (Engine::IsNullOrDestroyed(group)) return;
  if (enabled) {
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, false);
  } else {
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
  }
}

}  // namespace

void PackExperienceView::Awake() {
  BaseViewControllerView::Awake();
  if (!Engine::IsNullOrDestroyed(_activityIndicator)) _activityIndicator->SetEnabled(false);
  SetGroupEnabled(_revealViewControllerCanvasGroup, false);
  SetGroupEnabled(_assignViewControllerCanvasGroup, false);
}

void PackExperienceView::DidChangeState(PackExperienceState state) {
  if (state == PackExperienceState::RevealStarted) {
    if (!Engine::IsNullOrDestroyed(_activityIndicator)) _activityIndicator->SetDisabled();
    if (_sequence) _sequence.Kill(false);
    _sequence = {};
    if (_animationSequencer) {
      _sequence = _animationSequencer->GenerateSequence();
      // The sequence is linked to this view's object before it plays, which ties its lifetime to
      // that object.
      if (auto* object = GetGameObject()) _sequence.SetLink(*object);
      _sequence.Play();
    }
  } else {
    // Completing matters when the reveal is skipped: the animated objects jump to their end values
    // instead of stopping halfway.
    if (_sequence) _sequence.Kill(true);
    _sequence = {};
  }
  const auto value = static_cast<std::int32_t>(state);
  // These are thresholds, not matches, so the reveal group stays enabled during the assign step.
  // At RevealCompleted itself the assign group is still off.
  SetGroupEnabled(_revealViewControllerCanvasGroup, value > static_cast<std::int32_t>(PackExperienceState::Loading));
  SetGroupEnabled(_assignViewControllerCanvasGroup, value > static_cast<std::int32_t>(PackExperienceState::RevealCompleted));
  // The same two states in which SkipState has an effect.
  if (!Engine::IsNullOrDestroyed(skipButton)) {
    if (auto* object = skipButton->GetGameObject())
      object->SetActive(state == PackExperienceState::RevealStarted || state == PackExperienceState::AssignWillAppear);
  }
}

void PackExperienceViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // A missing entry gives null, which LoadDataAsync answers by closing the screen.
  auto reference = Orvex::Core::ValueOr<Orvex::Content::UserEntityReferencePtr>(context(), "UserEntityReference", nullptr);
  if (_presenter) _presenter->LoadDataAsync(std::move(reference)).Forget();
}

void PackExperienceViewController::AddListeners() {
  Base::AddListeners();
  if (!view || Engine::IsNullOrDestroyed(view->skipButton) || _skipToken != 0) return;
  // Remembers the button that was subscribed, so RemoveListeners takes the token back from that
  // same button even if the view's field has changed. The weak reference does not prolong its
  // life.
  _skipButton = view->skipButton;
  std::weak_ptr<PackExperienceViewController> weak = SharedAs<PackExperienceViewController>();
  _skipToken = view->skipButton->onClick.Add([weak] {
    auto self = weak.lock();
    if (self && !self->IsDestroyed() && self->_presenter) self->_presenter->SkipState();
  });
}

void PackExperienceViewController::RemoveListeners() {
  if (auto button = _skipButton.lock(); button && _skipToken != 0) button->onClick.Remove(_skipToken);
  _skipToken = 0;
  _skipButton.reset();
  Base::RemoveListeners();
}

void RegisterPackExperienceViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<PackExperienceView, IPackExperienceView>();
}

}  // namespace VNT::Packs
