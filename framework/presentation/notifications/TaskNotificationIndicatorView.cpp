/*
 * Shows or hides a badge according to the amount its presenter reports. Injection binds the two,
 * Awake hides the badge and starts the load, and the count comes back through SetAmount, which
 * hands it to Apply at once or at the end of the frame. `_deactivateOnEmpty` chooses between
 * switching the object and setting the canvas group's alpha.
 */
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"

#include "engine/core/GameObject.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace Orvex::UI {

void TaskNotificationIndicatorView::Constructor(std::shared_ptr<ITaskNotificationIndicatorPresenter> presenter) {
  _presenter = std::move(presenter);
  if (_presenter) _presenter->Bind(SharedAs<TaskNotificationIndicatorView>());
}

void TaskNotificationIndicatorView::Awake() {
  BaseView::Awake();
  // Identifiers given before this point are only stored, and the load below picks them up; later
  // ones trigger a reload themselves.
  _initialized = true;
  // Hiding comes before the load, since an amount that arrived at once would otherwise be hidden
  // again.
  Hide();
  if (!_identifiers.empty() && _presenter) _presenter->LoadDataAsync(_identifiers).Forget();
}

void TaskNotificationIndicatorView::OnDestroy() {
  BaseView::OnDestroy();
  if (_presenter) _presenter->Unbind();
}

void TaskNotificationIndicatorView::Hide() {
  _shownAmount = 0;
  if (_deactivateOnEmpty) {
    GetGameObject()->SetActive(false);
  } else if (auto* group = _canvasGroup.get()) {
    group->SetAlpha(0);
  }
}

void TaskNotificationIndicatorView::SetTaskNotificationIdentifiers(TaskNotificationIdentifiers identifiers) {
  _identifiers = std::move(identifiers);
  GetGameObject()->SetActive(!_identifiers.empty());
  if (_initialized) Refresh();
}

void TaskNotificationIndicatorView::Refresh() {
  if (_presenter) _presenter->LoadDataAsync(_identifiers).Forget();
}

void TaskNotificationIndicatorView::SetAmount(int amount) {
  // With `_deactivateOnEmpty` an empty badge is inactive, so going from 0 to 3 takes this branch
  // and switches the object on without animation.
  if (!IsActiveAndEnabled()) {
    Apply(amount, false);
    return;
  }
  if (_pendingUpdate) StopCoroutine(std::exchange(_pendingUpdate, nullptr));
  auto self = SharedAs<TaskNotificationIndicatorView>();
  // The view keeps the coroutine in `_pendingUpdate`, so a strong capture in the callback could
  // make the two hold each other.
  std::weak_ptr<TaskNotificationIndicatorView> weak = self;
  _pendingUpdate = StartCoroutine(Core::Extensions::RunAtEndOfFrame(self, [weak, amount] {
    auto view = weak.lock();
    if (!view) return;
    // Cleared before Apply, so the next SetAmount does not try to stop an update that has already
    // run.
    view->_pendingUpdate.reset();
    view->Apply(amount, true);
  }));
}

void TaskNotificationIndicatorView::Apply(int amount, bool animated) {
  auto* object = GetGameObject();
  _shownAmount = amount < 1 ? 0 : amount;
  if (!animated) {
    if (_deactivateOnEmpty)
      object->SetActive(amount != 0);
    else if (auto* group = _canvasGroup.get())
      group->SetAlpha(amount < 1 ? 0 : 1);
    return;
  }
  if (amount < 1) {
    if (_animation) _animation->Kill();
    if (_deactivateOnEmpty)
      object->SetActive(false);
    else if (auto* group = _canvasGroup.get())
      group->SetAlpha(0);
  } else {
    // Play is called for each animated amount of 1 or more, so a change from 2 to 3 calls it
    // again.
    if (_animation) _animation->Play();
    if (_deactivateOnEmpty)
      object->SetActive(true);
    else if (auto* group = _canvasGroup.get())
      group->SetAlpha(1);
  }
}

}  // namespace Orvex::UI
