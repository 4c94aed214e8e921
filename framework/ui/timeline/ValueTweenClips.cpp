// The graphic, canvas-group, character-spacing and value-counter clips and their behaviours.
#include "engine/anim/ScriptPlayable.h"
#include "engine/core/Runtime.h"
#include "framework/ui/timeline/CanvasGroupTweenClip.h"
#include "framework/ui/timeline/CharacterSpacingTweenClip.h"
#include "framework/ui/timeline/CharacterSpacingTweenClipBehaviour.h"
#include "framework/ui/timeline/GraphicTweenClip.h"
#include "framework/ui/timeline/TimelineTweens.h"
#include "framework/ui/timeline/UITextViewValueCounterTextClip.h"

namespace Orvex::UI {

// ---- Graphic ----------------------------------------------------------------------------------------

Engine::Tween GraphicTweenClipBehaviour::GenerateTween() {
  // The binding is looked up again on each play because the graphic may have gone since
  // Initialize. The empty handle makes OnBehaviourPlay stop early, and the later hooks then find
  // no tween to move.
  Engine::Graphic* graphic = _trackBinding.get();
  if (!graphic) return {};
  // From pins the start to the clip's own value, so the result doesn't depend on the colour the
  // graphic has when the playhead enters. The tween lasts as long as the clip because ProcessFrame
  // passes it the local time unscaled: in a 2 s clip, local time 0.5 is a quarter of the tween's
  // time.
  return TimelineTweens::Color(*graphic, toValue, ClipDuration()).From(fromValue);
}

void GraphicTweenClipBehaviour::OnGraphStop(Engine::Playable playable) {
  TweenClipBehaviour::OnGraphStop(playable);
  // While playing, the graphic keeps the colour the timeline left it with. Only a preview is
  // undone, back to the value Initialize read before any tween ran.
  if (Engine::Application::isPlaying()) return;
  if (Engine::Graphic* graphic = _trackBinding.get()) graphic->SetColor(_startingValue);
}

// ---- Canvas group -----------------------------------------------------------------------------------

Engine::Tween CanvasGroupTweenClipBehaviour::GenerateTween() {
  Engine::CanvasGroup* group = _trackBinding.get();
  if (!group) return {};
  return TimelineTweens::Fade(*group, toValue, ClipDuration()).From(fromValue);
}

void CanvasGroupTweenClipBehaviour::OnGraphStop(Engine::Playable playable) {
  TweenClipBehaviour::OnGraphStop(playable);
  if (Engine::Application::isPlaying()) return;
  // _startingValue is the alpha from when the graph was built, not the clip's fromValue, so a
  // preview doesn't leave the group faded.
  if (Engine::CanvasGroup* group = _trackBinding.get()) group->SetAlpha(_startingValue);
}

// ---- Character spacing ------------------------------------------------------------------------------

Engine::Playable CharacterSpacingTweenClip::CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject&) {
  auto playable = Engine::ScriptPlayable<CharacterSpacingTweenClipBehaviour>::Create(graph, 0);
  CharacterSpacingTweenClipBehaviour* b = playable.GetBehaviour();
  // These settings must be in the behaviour before the track calls Initialize, which hands them on
  // to the animator.
  b->growthDirection = growthDirection;
  b->horizontalSpacingDirection = horizontalSpacingDirection;
  b->verticalSpacingDirection = verticalSpacingDirection;
  b->characterSpacing = characterSpacing;
  return playable;
}

void CharacterSpacingTweenClipBehaviour::Initialize(Engine::TimelineClip* clip, CharacterSpacingAnimator* animator,
                                                    Engine::GameObject* owner) {
  // The base call comes first because it stores the clip: until then ClipDuration() returns 0, and
  // the animator would be given that duration.
  TweenClipBehaviour::Initialize(clip, animator, owner);
  if (!animator) return;
  animator->SetDuration(ClipDuration());
  animator->SetGrowthDirection(growthDirection);
  animator->SetHorizontalSpacingDirection(horizontalSpacingDirection);
  animator->SetVerticalSpacingDirection(verticalSpacingDirection);
  animator->SetCharacterSpacing(characterSpacing);
}

Engine::Tween CharacterSpacingTweenClipBehaviour::GenerateTween() {
  CharacterSpacingAnimator* animator = _trackBinding.get();
  // The animator builds its own tween from the settings made in Initialize. OnBehaviourPlay pauses
  // it straight away, so the playhead moves it.
  return animator ? animator->Play() : Engine::Tween{};
}

// ---- Value counter ----------------------------------------------------------------------------------

Engine::Playable UITextViewValueCounterTextClip::CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject&) {
  // There is nothing to copy: the counter supplies its own values, and the clip contributes just
  // its duration, in GenerateTween.
  return Engine::ScriptPlayable<UITextViewValueCounterTextClipBehaviour>::Create(graph, 0);
}

Engine::Tween UITextViewValueCounterTextClipBehaviour::GenerateTween() {
  UITextViewValueCounterText* counter = _trackBinding.get();
  return counter ? counter->CreateTweenForTimeline(ClipDuration()) : Engine::Tween{};
}

void UITextViewValueCounterTextClipBehaviour::OnGraphStop(Engine::Playable playable) {
  TweenClipBehaviour::OnGraphStop(playable);
  if (Engine::Application::isPlaying()) return;
  // This behaviour has no _startingValue, so the counter itself brings back the text to show after
  // a preview.
  if (UITextViewValueCounterText* counter = _trackBinding.get()) counter->RestoreCachedTargetDisplay();
}

}  // namespace Orvex::UI
