#pragma once
// The badge: shown while the tasks it tracks number at least 1, with an attention animation.
//
// Order:
//   injection  receives its own presenter and binds itself to it;
//   Awake      (after the injection) the badge hides — deactivating its object with
//              _deactivateOnEmpty, else fading its canvas group to 0 — and loads the count when it
//              has identifiers;
//   SetAmount  while active and enabled: applied at the end of the frame, replacing an update still
//              pending, so a burst of messages in one frame redraws once with the last amount
//              (below 1: animation stopped, hidden; else animation played, shown); while inactive
//              or disabled: at once and without animation;
//   OnDestroy  the base first, then the presenter is unbound.
// A badge copied with its host (a tab button copied per tab) plays the copy's own animation.
// SetTaskNotificationIdentifiers activates the badge's object exactly when there are identifiers
// (in both hide modes) and reloads once the badge has woken. Main thread only.
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/core/SharedInterfaceCloneRemap.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/BaseView.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorPresenter.h"

namespace Orvex::UI {

class TaskNotificationIndicatorView : public BaseView, public ITaskNotificationIndicatorView {
 public:
  TaskNotificationIndicatorView() = default;
  TaskNotificationIndicatorView(const TaskNotificationIndicatorView& other)
      : BaseView(other),
        ITaskNotificationIndicatorView(other),
        _canvasGroup(other._canvasGroup),
        _animation(other._animation),
        _identifiers(other._identifiers),
        _deactivateOnEmpty(other._deactivateOnEmpty),
        _presenter(other._presenter),
        _initialized(other._initialized),
        _pendingUpdate(other._pendingUpdate),
        _shownAmount(other._shownAmount) {
    Engine::RepointSharedInterfaceOnCopy(_animation);
  }
  TaskNotificationIndicatorView& operator=(const TaskNotificationIndicatorView&) = delete;

  void Constructor(std::shared_ptr<ITaskNotificationIndicatorPresenter> presenter);

  void SetTaskNotificationIdentifiers(TaskNotificationIdentifiers identifiers);
  void Refresh();
  void SetAmount(int amount) override;
  // The amount shown now (0 while hidden).
  int shownAmount() const noexcept { return _shownAmount; }
  void DidLoadNoData() override { SetAmount(0); }
  void DidFailToLoadData() override { SetAmount(0); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  std::shared_ptr<Engine::IAnimationSequenceController> _animation;
  TaskNotificationIdentifiers _identifiers;
  bool _deactivateOnEmpty = false;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    BaseView::CollectInjectionMethods(methods);
    methods.Add(&TaskNotificationIndicatorView::Constructor);
  }
  void Awake() override;
  void OnDestroy() override;

 private:
  void Apply(int amount, bool animated);
  void Hide();

  std::shared_ptr<ITaskNotificationIndicatorPresenter> _presenter;
  bool _initialized = false;
  std::shared_ptr<Engine::Coroutine> _pendingUpdate;
  int _shownAmount = 0;
};

}  // namespace Orvex::UI
