#pragma once
// Showing, hiding, enabling, disabling and dimming a canvas group, faded or at once: the standard
// fade of the whole user interface (0.2 s, in-out-sine, no delay).
//
//   CanvasGroupExtensions::EnableCanvasGroup(*group, true);          // fade in, input on now
//   CanvasGroupExtensions::DisableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine, 0,
//                                             [] { ... });          // when the fade ends
//   CanvasGroupExtensions::SetCanvasGroupEnabled(*group, true, true); // the same, 0.1 s late
//
// States: enabled = alpha 1, raycasts and interactable on; disabled = alpha 0, both off;
// shown / hidden = alpha 1 / 0 only; inactive = alpha 0.6, both off unless asked to stay
// interactable.
//
// Animated (animated = true), in this order:
//   1. every tween whose target is the group is completed (its end value and completion run),
//      then killed, so a new fade always starts from where the previous one was meant to end;
//   2. an alpha tween to the target starts (duration, ease, delay), tied to the group's object:
//      destroying the object kills it without its completion;
//   3. raycast blocking and interactivity switch at once; they never wait for the fade.
// At once (animated = false): alpha and flags are set, then the completion runs. A fade still
// running on the group is not stopped and goes on to its own end value.
//
// Stateless; main thread only. A null group is not guarded against.
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace Orvex::UI::CanvasGroupExtensions {

inline constexpr float kDefaultDuration = 0.2f;
inline constexpr Engine::Ease kDefaultEase = Engine::Ease::InOutSine;
inline constexpr float kInactiveAlpha = 0.6f;
// SetCanvasGroupEnabled's fade-in starts this much later than its input switch.
inline constexpr float kEnableDelay = 0.1f;

void EnableCanvasGroup(Engine::CanvasGroup& group, bool animated, float duration = kDefaultDuration,
                       Engine::Ease ease = kDefaultEase, float delay = 0, std::function<void()> completion = {});
void DisableCanvasGroup(Engine::CanvasGroup& group, bool animated, float duration = kDefaultDuration,
                        Engine::Ease ease = kDefaultEase, float delay = 0, std::function<void()> completion = {});
void SetCanvasGroup(Engine::CanvasGroup& group, bool animated, float alpha = 1, bool enabled = true,
                    float duration = kDefaultDuration, Engine::Ease ease = kDefaultEase, float delay = 0,
                    std::function<void()> completion = {});
void ShowCanvasGroup(Engine::CanvasGroup& group, bool animated, float duration = kDefaultDuration,
                     Engine::Ease ease = kDefaultEase, float delay = 0, std::function<void()> completion = {});
void HideCanvasGroup(Engine::CanvasGroup& group, bool animated, float duration = kDefaultDuration,
                     Engine::Ease ease = kDefaultEase, float delay = 0, std::function<void()> completion = {});
void InactiveCanvasGroup(Engine::CanvasGroup& group, bool animated, bool interactable = false,
                         float duration = kDefaultDuration, Engine::Ease ease = kDefaultEase, float delay = 0);
void SetCanvasGroupVisibility(Engine::CanvasGroup& group, bool visible, bool animated,
                              float duration = kDefaultDuration, Engine::Ease ease = kDefaultEase, float delay = 0,
                              std::function<void()> completion = {});
// Enabling fades in 0.1 s late; disabling fades out at once; the input switches at once in both.
void SetCanvasGroupEnabled(Engine::CanvasGroup& group, bool isEnabled, bool animated);

}  // namespace Orvex::UI::CanvasGroupExtensions
