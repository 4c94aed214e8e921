#pragma once
// The binding assets that write a community mission or one of its tiers into components (texts,
// pictures, styles are the assets' editor data). "now" is the server clock's current second; the
// current tier is GetCurrent(); numbers are written "{0:N0}".
//
//   Goal text of a tier, first match: current reward and claimable: claim; current reward and
//   claimed: claimed; current reward, index 0 and current: current; current reward: current
//   reward; claimed: claimed; current and not claimable: current; otherwise the goal text with the
//   tier's max.
//   Duration timer: claimable now: the time to the end in the claim-period text; otherwise the
//   time to the claim period in the running-period text (`_timerOnly`: the bare timer).
//   Status timer: not active and available now: empty; else by the state now: not started (time
//   to the start), in progress (progress and the current tier's max), claimable (time to the end),
//   completed.
//
// A model without a current tier (none is current only when the data is inconsistent) writes 0
// for its min and max. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/LocalizedString.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/ProgressBarBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/services/memory/presentation/RemoteSpriteBinding.h"
#include "game/missions/community/presentation/CommunityMissionViewModels.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::Missions::Community {

enum class CommunityMissionGoalText { Claim, Claimed, Current, CurrentReward, Goal };
CommunityMissionGoalText GoalTextOf(const CommunityMissionProductViewModel& tier) noexcept;

// What the status text shows at `now`; None: the empty text.
CommunityMissionState StatusOf(const CommunityMissionViewModel& mission, std::int64_t now) noexcept;
// "{0:N0} / {1:N0}" of progress and the current tier's max.
std::string ProgressText(const CommunityMissionViewModel& mission);

// ---- Canvas groups ----

class CommunityMissionActiveAndAvailableCanvasGroupBinding final
    : public Orvex::Presentation::CanvasGroupBinding<CommunityMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<CommunityMissionViewModel> model) override;
};
class CommunityMissionClaimedCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<CommunityMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<CommunityMissionViewModel> model) override;
};
class CommunityMissionUnClaimedCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<CommunityMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<CommunityMissionViewModel> model) override;
};
class CommunityMissionCompletedCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<CommunityMissionViewModel> {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) { _serverDateTime = std::move(serverDateTime); }
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<CommunityMissionViewModel> model) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};
class CommunityMissionExpiredCanvasGroupBinding final
    : public Orvex::Presentation::CanvasGroupBinding<CommunityMissionProductViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<CommunityMissionProductViewModel> model) override;
};

// ---- Texts ----

class CommunityMissionNameTextBinding final : public Orvex::Presentation::TextBinding<CommunityMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) override;
};
class CommunityMissionDescriptionTextBinding final : public Orvex::Presentation::TextBinding<CommunityMissionViewModel> {
 public:
  Engine::LocalizedString _claimedDescriptionText;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) override;
};
class CommunityMissionProgressTextBinding final : public Orvex::Presentation::TextBinding<CommunityMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) override;
};
class CommunityMissionMinTextBinding final : public Orvex::Presentation::TextBinding<CommunityMissionViewModel> {
 public:
  Engine::LocalizedString _communityMissionMinLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) override;
};
class CommunityMissionMaxTextBinding final : public Orvex::Presentation::TextBinding<CommunityMissionViewModel> {
 public:
  Engine::LocalizedString _communityMissionMaxLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) override;
};
class CommunityMissionGoalTextBinding final : public Orvex::Presentation::TextBinding<CommunityMissionProductViewModel> {
 public:
  Engine::LocalizedString _communityMissionClaimLocalizedString;
  Engine::LocalizedString _communityMissionClaimedLocalizedString;
  Engine::LocalizedString _communityMissionCurrentLocalizedString;
  Engine::LocalizedString _communityMissionCurrentRewardLocalizedString;
  Engine::LocalizedString _communityMissionGoalLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionProductViewModel> model) override;
};

// ---- Progress bar and picture ----

class CommunityMissionProgressBarBinding final : public Orvex::Presentation::ProgressBarBinding<CommunityMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar, std::shared_ptr<CommunityMissionViewModel> model) override;
};
class CommunityMissionRemoteImageBinding final : public Orvex::Services::RemoteSpriteBinding<CommunityMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image, std::shared_ptr<CommunityMissionViewModel> model) override;
};

// ---- Timers (re-bound every second by their wrapper) ----

class CommunityMissionClaimDurationTimerTextBinding final : public UI::VNTTimerTextBinding<CommunityMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) override;
};

class CommunityMissionDurationTimerTextBinding final : public UI::VNTTimerTextBinding<CommunityMissionViewModel> {
 public:
  Engine::LocalizedString _claimPeriodLocalizedString;
  Engine::LocalizedString _runningPeriodLocalizedString;
  bool _timerOnly = false;
  void Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) override;
  std::string Text(const CommunityMissionViewModel& model);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::string _claimPeriodText;
  std::string _runningPeriodText;
};

class CommunityMissionStatusTimerTextBinding final : public UI::VNTTimerTextBinding<CommunityMissionViewModel> {
 public:
  Engine::LocalizedString _notStartedLocalizedString;
  Engine::LocalizedString _inProgressLocalizedString;
  Engine::LocalizedString _claimableLocalizedString;
  Engine::LocalizedString _completedLocalizedString;
  void Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) override;
  std::string Text(const CommunityMissionViewModel& model);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::string _notStartedText;
  std::string _inProgressText;
  std::string _claimableText;
  std::string _completedText;
};

// ---- Bindable views and wrappers ----

class CommunityMissionBindableView : public Orvex::Presentation::BaseBindableView<CommunityMissionViewModel> {};
class CommunityMissionProductBindableView : public Orvex::Presentation::BaseBindableView<CommunityMissionProductViewModel> {};

class CommunityMissionCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<CommunityMissionViewModel> {};
class CommunityMissionProductCanvasGroupBindingWrapper
    : public Orvex::Presentation::CanvasGroupBindingWrapper<CommunityMissionProductViewModel> {};
class CommunityMissionTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<CommunityMissionViewModel> {};
class CommunityMissionProductTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<CommunityMissionProductViewModel> {};
class CommunityMissionTimerTextBindingWrapper : public UI::VNTTimerTextBindingWrapper<CommunityMissionViewModel> {};
class CommunityMissionProgressBarBindingWrapper : public Orvex::Presentation::ProgressBarBindingWrapper<CommunityMissionViewModel> {};
class CommunityMissionRemoteImageBindingWrapper : public Orvex::Services::RemoteSpriteBindingWrapper<CommunityMissionViewModel> {};

}  // namespace VNT::Missions::Community
