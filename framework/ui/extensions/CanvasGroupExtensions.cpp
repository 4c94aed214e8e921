/*
 * Sets a canvas group's alpha and, where asked, its raycast blocking and interactivity. The public
 * functions only pick a target alpha and flag values, which reach Apply directly or through
 * another public function; Apply then sets them at once or starts a tween. Nothing is stored here:
 * a running fade is found again by its tween target, the group itself.
 */
#include "framework/ui/extensions/CanvasGroupExtensions.h"

#include <optional>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"

namespace Orvex::UI::CanvasGroupExtensions {

namespace {

// flags: the value raycast blocking and interactivity take, or nothing to leave them alone.
void Apply(Engine::CanvasGroup& group, bool animated, float alpha, std::optional<bool> flags, float duration,
           Engine::Ease ease, float delay, std::function<void()> completion) {
  if (!animated) {
    group.SetAlpha(alpha);
    if (flags) {
      group.SetBlocksRaycasts(*flags);
      group.SetInteractable(*flags);
    }
    // Runs last, so the callback already sees the final alpha and flags.
    if (completion) completion();
    return;
  }
  // Completing the old tween runs its callback inside this call, before the new tween exists;
  // SetTarget below is what lets a later call find this one.
  Engine::Tweening::Kill(&group, true);
  Engine::CanvasGroup* target = &group;
  auto tween = Engine::Tweening::To<float>([target] { return target->alpha(); },
                                           [target](float value) { target->SetAlpha(value); }, alpha, duration);
  tween.SetEase(ease).SetDelay(delay).SetTarget(target);
  // The getter and setter hold a bare pointer, so the tween is tied to the lifetime of the group's
  // object.
  if (auto* object = group.GetGameObject()) tween.SetLink(*object);
  if (completion) tween.OnComplete(std::move(completion));
  // Set after the kill, so these values win over whatever the completed fade's callback did to the
  // flags.
  if (flags) {
    group.SetBlocksRaycasts(*flags);
    group.SetInteractable(*flags);
  }
}

}  // namespace

void EnableCanvasGroup(Engine::CanvasGroup& group, bool animated, float duration, Engine::Ease ease, float delay,
                       std::function<void()> completion) {
  Apply(group, animated, 1, true, duration, ease, delay, std::move(completion));
}

void DisableCanvasGroup(Engine::CanvasGroup& group, bool animated, float duration, Engine::Ease ease, float delay,
                        std::function<void()> completion) {
  Apply(group, animated, 0, false, duration, ease, delay, std::move(completion));
}

void SetCanvasGroup(Engine::CanvasGroup& group, bool animated, float alpha, bool enabled, float duration,
                    Engine::Ease ease, float delay, std::function<void()> completion) {
  Apply(group, animated, alpha, enabled, duration, ease, delay, std::move(completion));
}

void ShowCanvasGroup(Engine::CanvasGroup& group, bool animated, float duration, Engine::Ease ease, float delay,
                     std::function<void()> completion) {
  Apply(group, animated, 1, std::nullopt, duration, ease, delay, std::move(completion));
}

void HideCanvasGroup(Engine::CanvasGroup& group, bool animated, float duration, Engine::Ease ease, float delay,
                     std::function<void()> completion) {
  Apply(group, animated, 0, std::nullopt, duration, ease, delay, std::move(completion));
}

void InactiveCanvasGroup(Engine::CanvasGroup& group, bool animated, bool interactable, float duration,
                         Engine::Ease ease, float delay) {
  // Passing true does not switch input on: the empty optional leaves both flags as they were, so a
  // group that was off stays off.
  Apply(group, animated, kInactiveAlpha, interactable ? std::nullopt : std::optional<bool>(false), duration, ease,
        delay, {});
}

void SetCanvasGroupVisibility(Engine::CanvasGroup& group, bool visible, bool animated, float duration,
                              Engine::Ease ease, float delay, std::function<void()> completion) {
  if (visible)
    ShowCanvasGroup(group, animated, duration, ease, delay, std::move(completion));
  else
    HideCanvasGroup(group, animated, duration, ease, delay, std::move(completion));
}

void SetCanvasGroupEnabled(Engine::CanvasGroup& group, bool isEnabled, bool animated) {
  // The delay counts only when animated; otherwise Apply ignores duration, ease and delay.
  if (isEnabled)
    EnableCanvasGroup(group, animated, kDefaultDuration, kDefaultEase, kEnableDelay);
  else
    DisableCanvasGroup(group, animated, kDefaultDuration, kDefaultEase, 0);
}

}  // namespace Orvex::UI::CanvasGroupExtensions
