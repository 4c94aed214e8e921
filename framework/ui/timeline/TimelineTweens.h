#pragma once
// Tweens of rect transforms, graphics and canvas groups for the timeline clips. Their targets are
// the objects (so Tweening::Kill(&object) finds them) and their destruction kills the tween
// without completion. Internal to the timeline clips.
#include "engine/anim/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Orvex::UI::TimelineTweens {

Engine::Tweener<Engine::Vector3> LocalMove(Engine::RectTransform& target, Engine::Vector3 endValue, float duration);
Engine::Tweener<Engine::Vector2> AnchorPos(Engine::RectTransform& target, Engine::Vector2 endValue, float duration);
// Over Euler degrees, each axis the shortest way.
Engine::Tweener<Engine::Vector3> LocalRotateFast(Engine::RectTransform& target, Engine::Vector3 endValue,
                                                 float duration);
Engine::Tweener<Engine::Vector3> Scale(Engine::RectTransform& target, Engine::Vector3 endValue, float duration);
Engine::Tweener<Engine::Color> Color(Engine::Graphic& target, Engine::Color endValue, float duration);
Engine::Tweener<float> Fade(Engine::CanvasGroup& target, float endValue, float duration);

}  // namespace Orvex::UI::TimelineTweens
