/*
 * Writes the state of one challenge view model into UI components: a veil's alpha, an image's
 * fill, a status text, and a countdown as bar and as text. The code here stores nothing between
 * calls, so a component shows a change only once it is bound again. The fill and the status text
 * share the group helpers and rule out locked, claimed and claimable challenges before they look
 * at the counts. The two timer bindings switch the component's whole game object on or off.
 */
#include "game/missions/challenges/presentation/views/UserChallengeBindings.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/text/IntExtensions.h"

namespace VNT::Missions {

namespace {

// (members at their threshold, members) of a group.
std::pair<std::int32_t, std::int32_t> GroupCounts(const UserChallengeViewModel& model) {
  // A null member, or one without mission or content, is never done but still counts in the total,
  // so it holds the group below full. Members at 5 of 5, at 2 of 5 and a null one give {1, 3}.
  std::int32_t done = 0;
  for (const auto& member : model.challenges)
    if (member && member->mission && member->mission->content && member->mission->progress >= member->mission->content->threshold) ++done;
  return {done, static_cast<std::int32_t>(model.challenges.size())};
}

// False without a mission or content, so code behind a true answer may dereference
// `model.mission`.
bool IsGroup(const UserChallengeViewModel& model) { return model.mission && model.mission->content && model.mission->content->isGroup; }

void SetActive(Engine::Component& component, bool active) {
  if (auto* object = component.GetGameObject()) object->SetActive(active);
}

}  // namespace

void UserChallengeLockedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component, std::shared_ptr<UserChallengeViewModel> model) {
  CanvasGroupBinding::Bind(component, model);
  if (!component || !model) return;
  MissionLockedConditionDefinitionPtr condition;
  const bool locked = model->IsLockedByCondition(condition) || model->IsLocked();
  component->SetAlpha(locked ? _disabledAlpha : 0.0f);
}

void UserChallengeProgressCompletedProgressImageViewBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component,
                                                                  std::shared_ptr<UserChallengeViewModel> model) {
  if (!component) return;
  // Zeroed ahead of the early returns, so a reused image cannot keep the fill of the challenge it
  // showed before.
  component->SetFillAmount(0);
  // The group test has to stand before the claim tests, because it proves that `mission` is not
  // null.
  if (!model || !IsGroup(*model) || model->IsLocked() || model->mission->isClaimed() || model->mission->isClaimable()) return;
  const auto [done, members] = GroupCounts(*model);
  // Mended: a group without members has nothing to fill (the fraction would divide by zero).
  if (members == 0) return;
  // Both counts become floats before the division: 2 of 3 fills 0.67 of the image, where an
  // integer division would give 0.
  component->SetFillAmount(static_cast<float>(done) / static_cast<float>(members));
}

void UserChallengeProgressStatusTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                                  std::shared_ptr<UserChallengeViewModel> model) {
  if (!component || !model || !model->mission) return;
  // From here the first match ends the method, so a locked challenge reads as locked whatever its
  // claim state or progress.
  if (model->IsLocked()) return FormatString(*component, _lockedLocalizedString, {});
  if (model->mission->isClaimed()) return FormatString(*component, _completedLocalizedString, {});
  if (model->mission->isClaimable()) return FormatString(*component, _claimLocalizedString, {});
  if (IsGroup(*model)) {
    const auto [done, members] = GroupCounts(*model);
    // The order fixes the placeholders of the localized string: done first, members second.
    const std::array<Engine::FormatArg, 2> args{done, members};
    return FormatString(*component, _groupProgressLocalizedString, args);
  }
  FormatString(*component, model->hasProgress ? _inProgressLocalizedString : _todoLocalizedString, {});
}

void UserChallengeTemporaryTimerStackedProgressBarTimerBinding::Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> view,
                                                                     std::shared_ptr<UserChallengeViewModel> model) {
  if (!view) return;
  const auto& mission = model ? model->mission : nullptr;
  std::shared_ptr<MissionTimerHideMetadata> timer;
  // The order of the tests matters: each pointer is proved before it is followed, and `timer` is
  // read only after the lookup succeeded. A mission with a `groupMissionId` of 1 or more belongs
  // to a group and gets no bar of its own.
  const bool shown = mission && mission->content && mission->content->definition &&
                     mission->content->definition->metadata.TryGetMetaData(timer) && timer->shouldShowTimer &&
                     (mission->content->isGroup || mission->content->groupMissionId < 1) &&
                     (mission->startTimestamp != 0 || mission->endTimestamp != 0);
  if (!shown) {
    SetActive(*view, false);
    return;
  }
  SetActive(*view, true);
  view->SetRange(0, static_cast<float>(mission->endTimestamp - mission->startTimestamp));
  view->SetValue(0, static_cast<float>(Orvex::Core::Extensions::LongExtensions::TimestampToSecondsRemaining(mission->endTimestamp)));
  view->SetColor(0, _color);
}

void UserChallengeTemporaryTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<UserChallengeViewModel> model) {
  TimerTextBinding::Bind(view, model);
  // Outside play mode the text and the active state of the object stay as the base binding left
  // them.
  if (!Engine::Application::isPlaying() || !view) return;
  const auto& mission = model ? model->mission : nullptr;
  // Stricter than the bar above, which is content with either timestamp; the text needs both.
  if (mission && mission->startTimestamp != 0 && mission->endTimestamp != 0) {
    SetActive(*view, true);
    view->SetText(FormatTimeRemaining(mission->endTimestamp).first);
  } else {
    SetActive(*view, false);
  }
}

}  // namespace VNT::Missions
