#pragma once
// The toast a completed mission raises: it appears with the mission as it was before the update,
// counts the progress up to the threshold, then shows the claimable mission highlighted. The toast
// listener creates it and calls Show; the appear animation (editor data) runs UpdateProgression at
// the moment it chooses.
//
//   Show(previous, claimable, onComplete, onToastClicked)
//       keeps both missions and the tap callback, applies style Default, binds `previous` to the
//       mission view and its content's collection to the collection view, then plays a new appear
//       sequence (linked to the toast's object) that ends in onComplete
//   UpdateProgression()
//       vibrates the device once and tweens the value from previous's progress to claimable's
//       threshold over _sliderAnimationTime seconds; each step writes the value (half to even) into
//       previous's progress, binds previous to the progress text and sets the fill to value ÷
//       threshold (a threshold of 0 or less: 1, not a division by zero); at the end claimable is
//       bound to the mission view, style Highlighted is applied and the fill is exactly 1
//   a tap   the button stops being interactable; at the end of the frame onToastClicked(claimable).
//           One tap per toast.
//
// `previous` and `claimable` are two view models of the same mission (old and new progress); the
// toast writes into `previous`. Main thread.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/images/UISlicedFilledImageView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/missions/presentation/MissionBindableViews.h"
#include "game/missions/screens/MissionBindings.h"

namespace VNT::Missions {

class MissionCompletedToastView : public Orvex::UI::UIView {
 public:
  // A one-shot of the device's vibrator with its fixed strength.
  static constexpr std::int64_t kVibrationMilliseconds = 400;

  void Show(UserMissionViewModelPtr previousMission, UserMissionViewModelPtr claimableMission, std::function<void()> onComplete,
            std::function<void(UserMissionViewModelPtr)> onToastClicked);
  Engine::Sequence GetSequence() const { return _sequence; }
  void UpdateProgression();

  // ---- Editor data ----
  Engine::ComponentRef<UserMissionBindableView> _missionBindableView;
  Engine::ComponentRef<MissionCollectionBindableView> _missionCollectionBindableView;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimationController;
  Engine::ComponentRef<Orvex::UI::UISlicedFilledImageView> _uiSlicedFilledImage;
  Engine::ComponentRef<MissionTextBindingWrapper> _progressTextBinding;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<Orvex::UI::UIButton> _button;
  float _sliderAnimationTime = 0.5f;

  // ---- State ----
  UserMissionViewModelPtr _previousMission;
  UserMissionViewModelPtr _claimAbleMission;
  std::function<void(UserMissionViewModelPtr)> _onToastClicked;
  // The appear sequence Show started (the refresh-rate booster reads its length).
  Engine::Sequence _sequence;

 protected:
  void Awake() override;

 private:
  void ApplyStyle(Orvex::UI::StyleBootstrap::State state);
  void SetFill(float value);
  void HandleTap();

  bool _tapped = false;
};

}  // namespace VNT::Missions
