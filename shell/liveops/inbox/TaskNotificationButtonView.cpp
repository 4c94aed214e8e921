/*
 * Takes the hint from wake to its end through one exit, Finish, reached at once when a stored key
 * exists and otherwise on a click. The stored key carries the result over to later wakes.
 */
#include "shell/liveops/inbox/TaskNotificationButtonView.h"

#include "engine/content/PlayerPrefs.h"
#include "engine/core/GameObject.h"

namespace VNT::LiveOps {

void TaskNotificationButtonView::Awake() {
  UIComponent::Awake();
  if (Engine::PlayerPrefs::HasKey(kButtonClickedKey) || Engine::PlayerPrefs::HasKey(kOnboardingCompletedKey)) {
    Finish();
    return;
  }
  if (_sequenceController) _sequenceController->Play();
  auto* button = _taskNotificationButton.get();
  if (button) {
    _listenedButton = button->SharedAs<Orvex::UI::UIButton>();
    // The handler must not own the component, which Finish destroys.
    std::weak_ptr<TaskNotificationButtonView> weak = SharedAs<TaskNotificationButtonView>();
    _clickToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->Finish();
    });
  }
  if (auto* tooltip = _tooltip.get()) {
    tooltip->GetGameObject()->SetActive(true);
    tooltip->SetText(_tooltipText);
    if (button) tooltip->SetTargetRectTransform(button->rectTransform().SharedAs<Engine::RectTransform>());
    tooltip->Show();
  }
}

void TaskNotificationButtonView::Finish() {
  // Further calls stop here, so the teardown runs once.
  if (_finished) return;
  _finished = true;
  if (_sequenceController) _sequenceController->Kill(true);
  if (auto* tooltip = _tooltip.get()) {
    tooltip->Hide();
    tooltip->GetGameObject()->SetActive(false);
  }
  // Also written when only the onboarding key was found, so later wakes stop at the first test.
  Engine::PlayerPrefs::SetInt(kButtonClickedKey, 1);
  Engine::Destroy(this);
}

void TaskNotificationButtonView::OnDestroy() {
  // Null when Awake finished early or no button was set.
  if (_listenedButton) _listenedButton->onClick.Remove(_clickToken);
  _listenedButton.reset();
  UIComponent::OnDestroy();
}

}  // namespace VNT::LiveOps
