/*
 * Puts community mission view models on screen: canvas groups shown or hidden, texts, the progress
 * bar, the picture and the timers. The choice of goal text, status and progress text lies in free
 * functions, and each Bind passes their result or a model field to its view. A Bind with a null
 * view or model does nothing. What depends on time is worked out from the server clock at the
 * moment of the Bind, so a later change shows at the next one.
 */
#include "game/missions/community/presentation/CommunityMissionBindings.h"

#include "engine/text/FormatArg.h"
#include "engine/text/TextFormat.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Missions::Community {

namespace {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;

// Whole number with the culture's group separators: 12500 reads "12,500" in English.
std::string Number(std::int64_t value) { return Engine::Format("{0:N0}", {Engine::FormatArg(value)}); }

// The injected clock is preferred; the static one stands in while none has been injected, so a
// binding can work out its state before injection.
std::int64_t Now(const std::shared_ptr<Orvex::Core::IServerDateTime>& clock) {
  return clock ? clock->GetCurrentTimestamp() : Orvex::Core::ServerDateTime::CurrentTimestamp();
}

void Show(Engine::CanvasGroup& group, bool enabled) { CanvasGroups::SetCanvasGroupEnabled(group, enabled, false); }

// The current tier's bounds, 0 without one.
std::int32_t CurrentMin(const CommunityMissionViewModel& model) {
  const auto current = model.GetCurrent();
  return current ? current->min : 0;
}
std::int32_t CurrentMax(const CommunityMissionViewModel& model) {
  const auto current = model.GetCurrent();
  return current ? current->max : 0;
}

}  // namespace

// The order of the tests decides, as several flags may be set at once. A current reward at index
// 1, neither claimable nor claimed, gives CurrentReward; at index 0 with isCurrent set it gives
// Current. A tier that is claimed and also current reads Claimed, because that test comes first. A
// tier that is current and claimable but not the current reward falls through to Goal.
CommunityMissionGoalText GoalTextOf(const CommunityMissionProductViewModel& tier) noexcept {
  if (tier.isCurrentReward && tier.isClaimable) return CommunityMissionGoalText::Claim;
  if (tier.isCurrentReward && tier.isClaimed) return CommunityMissionGoalText::Claimed;
  if (tier.isCurrentReward && tier.index == 0 && tier.isCurrent) return CommunityMissionGoalText::Current;
  if (tier.isCurrentReward) return CommunityMissionGoalText::CurrentReward;
  if (tier.isClaimed) return CommunityMissionGoalText::Claimed;
  if (tier.isCurrent && !tier.isClaimable) return CommunityMissionGoalText::Current;
  return CommunityMissionGoalText::Goal;
}

// Availability comes before state: a mission that is not active and available has status None,
// whatever GetState would answer for it.
CommunityMissionState StatusOf(const CommunityMissionViewModel& mission, std::int64_t now) noexcept {
  if (!mission.IsActiveAndAvailable(now)) return CommunityMissionState::None;
  return mission.GetState(now);
}

// The total is the upper bound of the current tier, not of the last one: progress 1250 in a tier
// up to 5000 reads "1,250 / 5,000" in English. Without a current tier the second number is 0.
std::string ProgressText(const CommunityMissionViewModel& mission) {
  return Number(mission.progress) + " / " + Number(CurrentMax(mission));
}

// ---- Canvas groups ----

void CommunityMissionActiveAndAvailableCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                                std::shared_ptr<CommunityMissionViewModel> model) {
  if (group && model) Show(*group, model->IsActiveAndAvailable(Orvex::Core::ServerDateTime::CurrentTimestamp()));
}

void CommunityMissionClaimedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                     std::shared_ptr<CommunityMissionViewModel> model) {
  if (group && model) Show(*group, model->IsClaimed());
}

void CommunityMissionUnClaimedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                       std::shared_ptr<CommunityMissionViewModel> model) {
  // The exact opposite of the claimed binding for the same model, so a pair of groups bound with
  // the two never shows both or neither.
  if (group && model) Show(*group, !model->IsClaimed());
}

void CommunityMissionCompletedCanvasGroupBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  // The base class's injection methods are collected first, so this override adds to them and does
  // not replace them.
  CanvasGroupBinding::CollectInjectionMethods(methods);
  methods.Add(&CommunityMissionCompletedCanvasGroupBinding::Constructor);
}

void CommunityMissionCompletedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                       std::shared_ptr<CommunityMissionViewModel> model) {
  // Asks GetState directly, without the availability test of StatusOf, so this group can show for
  // a mission whose status text is empty.
  if (group && model) Show(*group, model->GetState(Now(_serverDateTime)) == CommunityMissionState::Completed);
}

void CommunityMissionExpiredCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                     std::shared_ptr<CommunityMissionProductViewModel> model) {
  if (group && model) Show(*group, model->isExpired);
}

// ---- Texts ----

void CommunityMissionNameTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) {
  if (text && model) text->SetText(model->name);
}

void CommunityMissionDescriptionTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                  std::shared_ptr<CommunityMissionViewModel> model) {
  if (!text || !model) return;
  // A claimed mission shows the binding's own localized text in place of the mission's
  // description.
  if (model->IsClaimed()) FormatString(*text, _claimedDescriptionText, {});
  else text->SetText(model->description);
}

void CommunityMissionProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                               std::shared_ptr<CommunityMissionViewModel> model) {
  if (text && model) text->SetText(ProgressText(*model));
}

void CommunityMissionMinTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) {
  if (!text || !model) return;
  // The number is formatted beforehand, so the localized string receives a finished text and needs
  // no number format of its own.
  const Engine::FormatArg min = Number(CurrentMin(*model));
  FormatString(*text, _communityMissionMinLocalizedString, std::span(&min, 1));
}

void CommunityMissionMaxTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<CommunityMissionViewModel> model) {
  if (!text || !model) return;
  const Engine::FormatArg max = Number(CurrentMax(*model));
  FormatString(*text, _communityMissionMaxLocalizedString, std::span(&max, 1));
}

void CommunityMissionGoalTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                           std::shared_ptr<CommunityMissionProductViewModel> model) {
  if (!text || !model) return;
  // Goal is the one case whose text takes an argument, the tier's upper bound; the others are
  // fixed texts.
  switch (GoalTextOf(*model)) {
    case CommunityMissionGoalText::Claim: FormatString(*text, _communityMissionClaimLocalizedString, {}); return;
    case CommunityMissionGoalText::Claimed: FormatString(*text, _communityMissionClaimedLocalizedString, {}); return;
    case CommunityMissionGoalText::Current: FormatString(*text, _communityMissionCurrentLocalizedString, {}); return;
    case CommunityMissionGoalText::CurrentReward: FormatString(*text, _communityMissionCurrentRewardLocalizedString, {}); return;
    case CommunityMissionGoalText::Goal: {
      const Engine::FormatArg max = Number(model->max);
      FormatString(*text, _communityMissionGoalLocalizedString, std::span(&max, 1));
      return;
    }
  }
}

// ---- Progress bar and picture ----

void CommunityMissionProgressBarBinding::Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar,
                                              std::shared_ptr<CommunityMissionViewModel> model) {
  if (!bar || !model) return;
  // The bar spans the current tier, not the whole mission: in a tier from 1000 to 5000, progress
  // 2000 lies a quarter of the way along. The range is set first so that the value is placed on
  // the new tier's scale. Without a current tier both bounds are 0.
  bar->SetRange(static_cast<float>(CurrentMin(*model)), static_cast<float>(CurrentMax(*model)));
  bar->SetValue(static_cast<float>(model->progress), false, false);
}

void CommunityMissionRemoteImageBinding::Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image,
                                              std::shared_ptr<CommunityMissionViewModel> model) {
  // The load is started and not awaited, so Bind returns before the picture has arrived.
  if (image && model) image->Bind(model->remoteImageUrl, image->sprite(), {}).Forget();
}

// ---- Timers ----

void CommunityMissionClaimDurationTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                         std::shared_ptr<CommunityMissionViewModel> model) {
  if (!text || !model) return;
  // Seconds until claiming opens: with claimTimestamp 1000 and the clock at 940 the timer gets 60.
  // Past that moment the number is negative.
  FormatTimer(*text, static_cast<std::int32_t>(model->claimTimestamp - Orvex::Core::ServerDateTime::CurrentTimestamp()));
}

// Must run before the first Bind that shows a period text: the two formats are read here once, and
// Text uses the stored copies.
void CommunityMissionDurationTimerTextBinding::Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _serverDateTime = std::move(serverDateTime);
  _claimPeriodText = _claimPeriodLocalizedString.GetLocalizedString();
  _runningPeriodText = _runningPeriodLocalizedString.GetLocalizedString();
}

void CommunityMissionDurationTimerTextBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  VNTTimerTextBinding::CollectInjectionMethods(methods);
  methods.Add(&CommunityMissionDurationTimerTextBinding::Constructor);
}

// The clock is read once, so the choice of period and the seconds left belong to the same moment.
// While the mission is claimable the timer counts down to its end, otherwise to the start of
// claiming.
std::string CommunityMissionDurationTimerTextBinding::Text(const CommunityMissionViewModel& model) {
  const std::int64_t now = Now(_serverDateTime);
  const bool claimable = model.IsClaimable(now);
  const std::string timer = GetFormatTimer(claimable ? model.GetSecondsUntilEnd(now)
                                                     : static_cast<std::int32_t>(model.claimTimestamp - now));
  // With _timerOnly set the bare time is returned and neither period text is used.
  if (_timerOnly) return timer;
  const Engine::FormatArg argument = timer;
  return Engine::SmartFormat(claimable ? _claimPeriodText : _runningPeriodText, std::span(&argument, 1), nullptr,
                             Engine::Culture::Current());
}

void CommunityMissionDurationTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                    std::shared_ptr<CommunityMissionViewModel> model) {
  if (text && model) text->SetText(Text(*model));
}

// The four status formats are read once at injection and kept, so Text does no lookup of its own.
// It has to run before Bind for the texts to be there.
void CommunityMissionStatusTimerTextBinding::Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) {
  _serverDateTime = std::move(serverDateTime);
  _notStartedText = _notStartedLocalizedString.GetLocalizedString();
  _inProgressText = _inProgressLocalizedString.GetLocalizedString();
  _claimableText = _claimableLocalizedString.GetLocalizedString();
  _completedText = _completedLocalizedString.GetLocalizedString();
}

void CommunityMissionStatusTimerTextBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  VNTTimerTextBinding::CollectInjectionMethods(methods);
  methods.Add(&CommunityMissionStatusTimerTextBinding::Constructor);
}

std::string CommunityMissionStatusTimerTextBinding::Text(const CommunityMissionViewModel& model) {
  const std::int64_t now = Now(_serverDateTime);
  // The span points into the braced list's temporary array, which lives until the end of the full
  // call expression. Formatting finishes within that call, so the span must not be stored.
  const auto smart = [](const std::string& format, std::initializer_list<Engine::FormatArg> arguments) {
    return Engine::SmartFormat(format, std::span(arguments.begin(), arguments.size()), nullptr, Engine::Culture::Current());
  };
  // The arguments follow the state: time until the start, progress and the current tier's upper
  // bound, or time until the end. None gives an empty text, and Completed returns its text as it
  // stands, without formatting.
  switch (StatusOf(model, now)) {
    case CommunityMissionState::None: return {};
    case CommunityMissionState::NotStarted: return smart(_notStartedText, {GetFormatTimer(model.GetSecondsUntilStart(now))});
    case CommunityMissionState::InProgress: return smart(_inProgressText, {Number(model.progress), Number(CurrentMax(model))});
    case CommunityMissionState::Claimable: return smart(_claimableText, {GetFormatTimer(model.GetSecondsUntilEnd(now))});
    case CommunityMissionState::Completed: return _completedText;
  }
  // Reached just for a state value outside the cases above, which then reads as empty.
  return {};
}

void CommunityMissionStatusTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                  std::shared_ptr<CommunityMissionViewModel> model) {
  if (text && model) text->SetText(Text(*model));
}

}  // namespace VNT::Missions::Community
