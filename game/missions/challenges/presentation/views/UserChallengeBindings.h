#pragma once
// The binding assets that show a challenge's state on challenge tiles and cells, each recomputed
// from the model on every Bind:
//
//   UserChallengeLockedCanvasGroupBinding          veil at `_disabledAlpha` while locked by a
//                                                  condition or an unclaimed mission, else 0
//   UserChallengeProgressCompletedProgressImageViewBinding  a group's fill: members at their
//                                                  threshold over members (0 when locked, claimable,
//                                                  claimed, not a group, or a group without members)
//   UserChallengeProgressStatusTextBinding         first match: locked, completed (claimed), claim
//                                                  (claimable), group ({0} at threshold, {1} members),
//                                                  in progress (a stored slot), to do
//   UserChallengeTemporaryTimerStackedProgressBarTimerBinding  with `shouldShowTimer`, for a group or
//                                                  a mission of no group with a start or an end: range
//                                                  0 to end − start, bar 0 at the seconds left to the
//                                                  end on the server clock, in `_color`; else hidden
//   UserChallengeTemporaryTimerTextBinding         the time left to the end while both start and end
//                                                  are set, else hidden
//
// MissionTimerHideMetadata is the mission definition's switch of the timer. Main thread.
#include <memory>

#include "engine/base/Color.h"
#include "engine/text/LocalizedString.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/ImageViewBinding.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TimerTextBinding.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"

namespace VNT::Missions {

class UserChallengeLockedCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<UserChallengeViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, std::shared_ptr<UserChallengeViewModel> model) override;
  float _disabledAlpha = 1.0f;
};

class UserChallengeProgressCompletedProgressImageViewBinding : public Orvex::Presentation::ImageViewBinding<UserChallengeViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, std::shared_ptr<UserChallengeViewModel> model) override;
};

class UserChallengeProgressStatusTextBinding : public Orvex::Presentation::TextBinding<UserChallengeViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<UserChallengeViewModel> model) override;
  Engine::LocalizedString _todoLocalizedString;
  Engine::LocalizedString _lockedLocalizedString;
  Engine::LocalizedString _inProgressLocalizedString;
  Engine::LocalizedString _claimLocalizedString;
  Engine::LocalizedString _completedLocalizedString;
  Engine::LocalizedString _groupProgressLocalizedString;
};

class UserChallengeTemporaryTimerStackedProgressBarTimerBinding
    : public Orvex::Presentation::StackedProgressBarBinding<UserChallengeViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> view, std::shared_ptr<UserChallengeViewModel> model) override;
  Engine::Color _color = Engine::Color::white();
};

class UserChallengeTemporaryTimerTextBinding : public Orvex::Presentation::TimerTextBinding<UserChallengeViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<UserChallengeViewModel> model) override;
};

class UserChallengeStackedProgressBarBindingWrapper final
    : public Orvex::Presentation::StackedProgressBarWrapper<UserChallengeViewModel> {};

}  // namespace VNT::Missions
