/*
 * Plays one toast from appearance to tap. Show stores both missions and the callback and starts
 * the appear sequence; UpdateProgression, called separately, reads those stored missions and so
 * has to come after Show. Its tween moves the old mission's progress up to the threshold and
 * finally swaps in the claimable one. The callbacks that may outlive the toast hold it weakly and
 * do nothing once it is gone.
 */
#include "game/missions/screens/MissionCompletedToastView.h"

#include <cmath>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Vibrator.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace VNT::Missions {

void MissionCompletedToastView::Awake() {
  UIView::Awake();
  if (auto* button = _button.get()) {
    // The toast may die before its button (one tree): the handler holds it weakly.
    std::weak_ptr<MissionCompletedToastView> weak = SharedAs<MissionCompletedToastView>();
    button->onClick.Add([weak] {
      // lock alone is not enough: a destroyed component can still be kept in memory by another
      // shared pointer.
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleTap();
    });
  }
}

void MissionCompletedToastView::ApplyStyle(Orvex::UI::StyleBootstrap::State state) {
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(state);
}

void MissionCompletedToastView::SetFill(float value) {
  if (auto* fill = _uiSlicedFilledImage.get()) fill->SetFillAmount(value);
}

void MissionCompletedToastView::Show(UserMissionViewModelPtr previousMission, UserMissionViewModelPtr claimableMission,
                                     std::function<void()> onComplete, std::function<void(UserMissionViewModelPtr)> onToastClicked) {
  // The missions and the callback are stored before the sequence starts, because the progress
  // tween and a tap read them from the fields.
  _previousMission = std::move(previousMission);
  _claimAbleMission = std::move(claimableMission);
  _onToastClicked = std::move(onToastClicked);
  ApplyStyle(Orvex::UI::StyleBootstrap::State::Default);
  if (auto* view = _missionBindableView.get()) view->Bind(_previousMission);
  if (auto* view = _missionCollectionBindableView.get())
    view->Bind(_previousMission && _previousMission->content ? _previousMission->content->collection : nullptr);
  // onComplete runs only as the end of the sequence generated below.
  if (!_appearAnimationController) return;
  Engine::Sequence sequence = _appearAnimationController->GenerateSequence();
  sequence.AddOnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  // Linked before it plays, so the sequence is bound to the toast's object from its first step.
  sequence.SetLink(*GetGameObject());
  sequence.Play();
  _sequence = sequence;
}

void MissionCompletedToastView::UpdateProgression() {
  // Without both missions there is nothing to count towards.
  if (!_previousMission || !_claimAbleMission || !_claimAbleMission->content) return;
  const float start = static_cast<float>(_previousMission->progress);
  const float aim = static_cast<float>(_claimAbleMission->content->threshold);
  if (auto vibrator = Engine::VibratorService().Installed()) vibrator->vibrate(kVibrationMilliseconds);

  // The getter and setter share this value through the pointer, so it lives as long as the tween
  // does, even after this method returns.
  auto value = std::make_shared<float>(start);
  std::weak_ptr<MissionCompletedToastView> weak = SharedAs<MissionCompletedToastView>();
  auto tween = Engine::Tweening::To<float>([value] { return *value; },
                                           [value, weak, aim](float next) {
                                             *value = next;
                                             auto self = weak.lock();
                                             if (!self || !self->_previousMission) return;
                                             // From progress 3 to threshold 10, a step at 6.4
                                             // stores 6 and sets the fill to 0.64: the count moves
                                             // in whole numbers while the bar moves smoothly. 6.5
                                             // also stores 6, under the default rounding mode.
                                             self->_previousMission->progress = static_cast<std::int64_t>(std::nearbyint(next));
                                             if (auto* text = self->_progressTextBinding.get()) text->Bind(self->_previousMission);
                                             self->SetFill(aim > 0 ? next / aim : 1.0f);
                                           },
                                           aim, _sliderAnimationTime);
  tween.OnComplete([weak] {
    auto self = weak.lock();
    if (!self) return;
    // The fill is set last, so it ends at 1 whatever the binding or the style wrote before.
    if (auto* view = self->_missionBindableView.get()) view->Bind(self->_claimAbleMission);
    self->ApplyStyle(Orvex::UI::StyleBootstrap::State::Highlighted);
    self->SetFill(1);
  });
  tween.SetLink(*GetGameObject());
}

void MissionCompletedToastView::HandleTap() {
  // The flag is never reset, so the limit of one tap holds even if something makes the button
  // interactable again.
  if (_tapped) return;
  _tapped = true;
  if (auto* button = _button.get()) button->SetInteractable(false);
  std::weak_ptr<MissionCompletedToastView> weak = SharedAs<MissionCompletedToastView>();
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [weak] {
    auto self = weak.lock();
    if (!self || !self->_onToastClicked) return;
    // Calling a copy keeps the function alive while it runs, even if the call replaces
    // _onToastClicked.
    auto clicked = self->_onToastClicked;
    clicked(self->_claimAbleMission);
  }));
}

}  // namespace VNT::Missions
