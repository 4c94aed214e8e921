#pragma once
// Scrubs the bound character spacing animator's own animation: at Initialize the animator takes
// the clip's duration and spacing settings; each play of the clip starts the animator's Play()
// (which ends its previous animation) and pauses it for the timeline to drive.
#include "engine/base/Vector3.h"
#include "framework/ui/text/CharacterSpacingAnimator.h"
#include "framework/ui/timeline/TweenClipBehaviour.h"

namespace Orvex::UI {

class CharacterSpacingTweenClipBehaviour : public TweenClipBehaviour<CharacterSpacingAnimator> {
 public:
  CharacterSpacingAnimator::GrowthDirection growthDirection = CharacterSpacingAnimator::GrowthDirection::Grow;
  CharacterSpacingAnimator::HorizontalSpacingDirection horizontalSpacingDirection =
      CharacterSpacingAnimator::HorizontalSpacingDirection::None;
  CharacterSpacingAnimator::VerticalSpacingDirection verticalSpacingDirection =
      CharacterSpacingAnimator::VerticalSpacingDirection::None;
  Engine::Vector3 characterSpacing;

  void Initialize(Engine::TimelineClip* clip, CharacterSpacingAnimator* trackBinding,
                  Engine::GameObject* owner) override;
  Engine::Tween GenerateTween() override;
};

}  // namespace Orvex::UI
